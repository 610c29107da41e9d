#pragma once
// The value-tweening package, driven by named arguments:
//
//   Tween::MoveTo(cell, Tween::Hash("position", Vector3(x, y, z), "time", 3.f, "islocal", true,
//                                   "oncomplete", "oncontinue", "oncompletetarget", cell));
//
// Kinds: MoveTo ("position"), ScaleTo ("scale", local), RotateTo ("rotation",
// Euler degrees, the shortest way round on each axis), FadeTo ("alpha", or
// "amount": the alpha of every UI graphic, sprite and renderer material
// "_Color" on the object and below it) and ValueTo ("from", "to": float, int,
// Vector2, Vector3 or Color; "onupdate" gets the current value, an int when
// both ends are ints). "x", "y" and "z" aim one axis of a move, scale or turn.
//
// Shared arguments: "time" (seconds, default 1), "delay" (seconds before it
// starts; start values are read then), "easetype" (a name of easing.h or an
// EaseType, default easeOutExpo), "looptype" ("none", "loop", "pingpong"),
// "islocal" (move and turn in the parent's space, default false),
// "ignoretimescale", "onupdate" / "onupdatetarget" / "onupdateparams",
// "oncomplete" / "oncompletetarget" / "oncompleteparams". Keys ignore case.
//
// Callbacks are named methods called through GameObject::SendMessage on the
// target object (default: the tweened object), each frame for "onupdate" and
// at the end of each run for "oncomplete" (every cycle of a looping tween).
// A tween pauses while its object is inactive and stops silently when its
// object is destroyed. A new move, scale, turn or fade replaces a running one
// of the same kind on the same object. Tweens advance after routines and
// before LateUpdate, on scaled frame time unless "ignoretimescale" is set.
#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/easing.h"
#include "engine/core/game_object.h"

namespace engine {

enum class LoopType { none, loop, pingPong };

// The argument bag: keys without case, values of any type.
class TweenArgs {
public:
    TweenArgs() = default;
    // Text values are kept as std::string, doubles as float, objects (and
    // components, by their object) as Ref<GameObject>.
    TweenArgs& Add(std::string_view key, std::any value);
    template <class V>
    TweenArgs& Add(std::string_view key, V&& value) {
        return Add(key, normalise(std::forward<V>(value)));
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const std::any* Find(std::string_view key) const;
    size_t Count() const { return entries_.size(); }

    template <class V>
    static std::any normalise(V&& value) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, std::any>) {
            return std::forward<V>(value);
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> ||
                             std::is_same_v<D, std::string_view>) {
            return std::any(std::string(value));
        } else if constexpr (std::is_same_v<D, double>) {
            return std::any(static_cast<float>(value));
        } else if constexpr (std::is_pointer_v<D> &&
                             std::is_base_of_v<GameObject, std::remove_pointer_t<D>>) {
            return std::any(Ref<GameObject>(value));
        } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>) {
            return std::any(Ref<GameObject>(value ? value->gameObject() : nullptr));
        } else {
            return std::any(D(std::forward<V>(value)));
        }
    }

private:
    std::vector<std::pair<std::string, std::any>> entries_;
};

class Tween {
public:
    // Tween::Hash("time", 0.5f, "easetype", "easeOutQuad", ...): key, value, key, value...
    template <class... KV>
    static TweenArgs Hash(KV&&... kv) {
        static_assert(sizeof...(KV) % 2 == 0, "Tween::Hash takes key and value pairs");
        TweenArgs args;
        if constexpr (sizeof...(KV) > 0) addPairs(args, std::forward<KV>(kv)...);
        return args;
    }

    static void MoveTo(GameObject* target, const TweenArgs& args);
    static void MoveTo(GameObject* target, const Vector3& position, float time);
    static void ScaleTo(GameObject* target, const TweenArgs& args);
    static void ScaleTo(GameObject* target, const Vector3& scale, float time);
    static void RotateTo(GameObject* target, const TweenArgs& args);
    static void RotateTo(GameObject* target, const Vector3& eulerAngles, float time);
    static void FadeTo(GameObject* target, const TweenArgs& args);
    static void FadeTo(GameObject* target, float alpha, float time);
    static void ValueTo(GameObject* target, const TweenArgs& args);

    // Removes every tween on the object (and below it when asked), with no callbacks.
    static void Stop(GameObject* target, bool includeChildren = false);
    // Removes every tween.
    static void Stop();
    // Tweens on the object, waiting, running or paused.
    static int Count(GameObject* target);
    static int Count();

private:
    template <class K, class V, class... Rest>
    static void addPairs(TweenArgs& args, K&& key, V&& value, Rest&&... rest) {
        args.Add(std::string_view(key), std::forward<V>(value));
        if constexpr (sizeof...(Rest) > 0) addPairs(args, std::forward<Rest>(rest)...);
    }
};

}  // namespace engine
