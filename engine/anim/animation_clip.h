#pragma once
// Animation clips authored in code: keyframed tracks of local position,
// rotation (Euler degrees), scale, colour, alpha and active state, each on
// the animated object itself (path "") or on a child below it ("a/b"), plus
// events that call a named method on the animated object when the play head
// passes their time. Animators and the clip player share clips.
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

enum class AnimationWrapMode {
    Once,          // stops at the end (the clip player rewinds it)
    Loop,          // starts over
    ClampForever,  // holds the last pose and keeps counting
};

enum class AnimatedProperty { Position, Rotation, Scale, Color, Active };

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::any parameter;
};

template <class V>
struct AnimationKey {
    float time = 0;
    V value{};
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}, AnimationWrapMode wrapMode = AnimationWrapMode::Once);
    static std::shared_ptr<AnimationClip> Create(std::string name = {},
                                                 AnimationWrapMode wrapMode = AnimationWrapMode::Once) {
        return std::make_shared<AnimationClip>(std::move(name), wrapMode);
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    AnimationWrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(AnimationWrapMode mode) { wrapMode_ = mode; }
    bool isLooping() const { return wrapMode_ == AnimationWrapMode::Loop; }

    // The explicit length when set, else the time of the last key or event.
    float length() const;
    void setLength(float seconds) { length_ = seconds; }

    // Vector and colour tracks run straight from key to key; active tracks
    // switch at each key. A track replaces an earlier one on the same
    // property and path.
    AnimationClip& AddPosition(std::string path, const std::vector<AnimationKey<Vector3>>& keys);
    AnimationClip& AddRotation(std::string path, const std::vector<AnimationKey<Vector3>>& keys);
    AnimationClip& AddScale(std::string path, const std::vector<AnimationKey<Vector3>>& keys);
    AnimationClip& AddColor(std::string path, const std::vector<AnimationKey<Color>>& keys);
    AnimationClip& AddAlpha(std::string path, const std::vector<AnimationKey<float>>& keys);
    AnimationClip& AddActive(std::string path, const std::vector<AnimationKey<bool>>& keys);
    // One channel (x, y, z or r, g, b, a: 0 to 3) on a curve of its own;
    // channels left without a curve keep the object's current value.
    AnimationClip& SetCurve(std::string path, AnimatedProperty property, int channel, AnimationCurve curve);

    AnimationClip& AddEvent(float time, std::string functionName, std::any parameter = {});
    // Sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Poses the object (and the children the tracks name) as the clip
    // stands at `time`, clamped to [0, length]. Missing children are skipped.
    void SampleAnimation(GameObject* go, float time) const;

private:
    struct Binding {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curves[4];
        bool has[4] = {false, false, false, false};
    };
    Binding& binding(std::string path, AnimatedProperty property);
    void setVectorKeys(std::string path, AnimatedProperty property,
                       const std::vector<AnimationKey<Vector3>>& keys);

    std::string name_;
    AnimationWrapMode wrapMode_;
    float length_ = -1;
    std::vector<Binding> bindings_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
