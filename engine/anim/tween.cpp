/*
 * Runs timed changes of position, scale, rotation, alpha or a plain value on game objects. Each
 * public call reads its argument bag into a Run, which launch adds to a shared registry.
 * advanceTweens then steps every live run once per pass: it waits out the delay, reads the start
 * values in begin, poses the object and sends the callbacks. Callbacks may start or stop tweens
 * during the pass, so a stopped run is only marked dead and is erased when the pass ends.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

#include "engine/anim/anim_system.h"
#include "engine/anim/color_target.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

void warn(std::string_view text) {
    log::warning("[Tween] " + std::string(text));
}

// ---- reading arguments ------------------------------------------------------

std::optional<float> asFloat(const std::any& a) {
    // any_cast matches the exact type, so a long or an unsigned is not taken as a number.
    if (auto* f = std::any_cast<float>(&a)) return *f;
    if (auto* d = std::any_cast<double>(&a)) return static_cast<float>(*d);
    if (auto* i = std::any_cast<int>(&a)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<std::string> asString(const std::any& a) {
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    if (auto* c = std::any_cast<const char*>(&a)) return std::string(*c);
    return std::nullopt;
}

std::optional<Vector3> asVector3(const std::any& a) {
    if (auto* v = std::any_cast<Vector3>(&a)) return *v;
    // A Vector2 also aims z, at 0, unless a separate "z" argument overrides it.
    if (auto* v = std::any_cast<Vector2>(&a)) return Vector3(v->x, v->y, 0);
    return std::nullopt;
}

// Typed access to one call's arguments. An absent key gives the fallback silently; a value of the
// wrong type gives it with a warning that names the call. It borrows the bag and the name, so it
// must not outlive them.
class Reader {
public:
    Reader(const TweenArgs& args, const char* kind) : args_(args), kind_(kind) {}

    const std::any* raw(std::string_view key) const { return args_.Find(key); }
    bool has(std::string_view key) const { return args_.Contains(key); }

    float number(std::string_view key, float fallback) const {
        const std::any* a = raw(key);
        if (!a) return fallback;
        if (auto f = asFloat(*a)) return *f;
        wrongType(key);
        return fallback;
    }
    std::optional<float> optionalNumber(std::string_view key) const {
        const std::any* a = raw(key);
        if (!a) return std::nullopt;
        if (auto f = asFloat(*a)) return f;
        wrongType(key);
        return std::nullopt;
    }
    bool flag(std::string_view key, bool fallback) const {
        const std::any* a = raw(key);
        if (!a) return fallback;
        if (auto* b = std::any_cast<bool>(a)) return *b;
        // An int works as a flag too, with any value but 0 meaning true.
        if (auto* i = std::any_cast<int>(a)) return *i != 0;
        wrongType(key);
        return fallback;
    }
    // Empty for an absent key, which call() later takes as no callback.
    std::string text(std::string_view key) const {
        const std::any* a = raw(key);
        if (!a) return {};
        if (auto s = asString(*a)) return *s;
        wrongType(key);
        return {};
    }
    std::optional<Vector3> vector(std::string_view key) const {
        const std::any* a = raw(key);
        if (!a) return std::nullopt;
        if (auto v = asVector3(*a)) return v;
        wrongType(key);
        return std::nullopt;
    }
    // The object a callback goes to; `fallback` when the key is absent.
    Ref<GameObject> target(std::string_view key, GameObject* fallback) const {
        const std::any* a = raw(key);
        if (!a) return Ref<GameObject>(fallback);
        // A reference that is present but empty is kept as it is, so the callback then goes
        // nowhere rather than to the fallback.
        if (auto* r = std::any_cast<Ref<GameObject>>(a)) return *r;
        if (auto* p = std::any_cast<GameObject*>(a)) return Ref<GameObject>(*p);
        wrongType(key);
        return Ref<GameObject>(fallback);
    }
    EaseType ease() const {
        // Takes the enum value or its name; an unknown name still lets the tween run, on the
        // default curve.
        const std::any* a = raw("easetype");
        if (!a) return EaseType::easeOutExpo;
        if (auto* e = std::any_cast<EaseType>(a)) return *e;
        if (auto s = asString(*a)) {
            if (auto e = easing::FromName(*s)) return *e;
            warn(std::string(kind_) + ": unknown easetype '" + *s + "', using easeOutExpo");
            return EaseType::easeOutExpo;
        }
        wrongType("easetype");
        return EaseType::easeOutExpo;
    }
    LoopType loop() const {
        const std::any* a = raw("looptype");
        if (!a) return LoopType::none;
        if (auto* l = std::any_cast<LoopType>(a)) return *l;
        if (auto s = asString(*a)) {
            std::string n = lower(*s);
            if (n == "none") return LoopType::none;
            if (n == "loop") return LoopType::loop;
            if (n == "pingpong") return LoopType::pingPong;
            warn(std::string(kind_) + ": unknown looptype '" + *s + "'");
            return LoopType::none;
        }
        wrongType("looptype");
        return LoopType::none;
    }

private:
    void wrongType(std::string_view key) const {
        warn(std::string(kind_) + ": argument '" + std::string(key) + "' has the wrong type");
    }
    const TweenArgs& args_;
    const char* kind_;
};

// ---- running tweens ---------------------------------------------------------

enum class Kind { Move, Scale, Rotate, Fade, Value };

enum class ValueKind { Float, Int, Vector2, Vector3, Color };

struct Callback {
    std::string method;
    Ref<GameObject> target;
    std::any params;
};

// The full state of one tween. It owns copies of everything it needs, so the argument bag can go
// once the call returns.
struct Run {
    Kind kind;
    Ref<GameObject> object;
    EaseType ease = EaseType::easeOutExpo;
    LoopType loop = LoopType::none;
    double duration = 1;
    // Seconds still to wait; begin runs only after this is used up.
    double delayLeft = 0;
    bool ignoreTimeScale = false;
    bool local = false;
    // Set by begin. A run still waiting out its delay has no start values and is not replaced by
    // another tween of its kind.
    bool started = false;
    // True on the way back of a pingPong tween, when progress runs from 1 to 0.
    bool reverse = false;
    // Marks a run that is finished, stopped or replaced. It stays in the registry until the next
    // erase.
    bool dead = false;
    double elapsed = 0;  // into the current cycle

    // Move, scale, turn: the aimed axes and their ends.
    std::optional<float> aim[3];
    // Filled by begin. An axis without an aim gets the same start and end.
    Vector3 from{0}, to{0};
    // Fade.
    float toAlpha = 0;
    std::vector<std::pair<anim_detail::ColorTarget, float>> fades;  // target, start alpha
    // Value.
    ValueKind valueKind = ValueKind::Float;
    // Numbers use x alone, a Vector2 x and y, a colour all four parts.
    Vector4 valueFrom{0}, valueTo{0};

    Callback onUpdate, onComplete;
};

// The runs are held by pointer so that a Run keeps its address when a callback starts a tween and
// the vector grows. `updating` tells removeWhere that a pass is under way and erasing must wait.
struct Registry {
    std::vector<std::unique_ptr<Run>> runs;
    bool updating = false;
};

Registry& registry() {
    static Registry r;
    return r;
}

// t is not clamped, so a curve that overshoots carries the value past its end.
Vector4 lerp4(const Vector4& a, const Vector4& b, float t) {
    return a + (b - a) * t;
}

std::any currentValue(const Run& r, float eased) {
    Vector4 v = lerp4(r.valueFrom, r.valueTo, eased);
    switch (r.valueKind) {
        case ValueKind::Float:
            return v.x;
        case ValueKind::Int:
            // Rounded after easing: from 0 to 10 at an eased 0.26 gives 2.6, passed on as 3.
            return Mathf::RoundToInt(v.x);
        case ValueKind::Vector2:
            return Vector2(v.x, v.y);
        case ValueKind::Vector3:
            return Vector3(v.x, v.y, v.z);
        case ValueKind::Color:
            return Color(v.x, v.y, v.z, v.w);
    }
    return v.x;
}

// An exception from the called method is logged and goes no further, so the other tweens still get
// their step and advanceTweens reaches its cleanup.
void call(const Callback& cb, const std::any& arg) {
    if (cb.method.empty()) return;
    GameObject* go = cb.target.get();
    if (!go) return;  // the receiver is gone: nothing to tell
    try {
        go->SendMessage(cb.method, arg);
    } catch (const std::exception& e) {
        log::error("[Tween] exception in " + cb.method + ": " + e.what());
    } catch (...) {
        log::error("[Tween] unknown exception in " + cb.method);
    }
}

// Reads the start values once the delay is over.
void begin(Run& r) {
    // The caller has already checked that the object exists. Reading the start here and not at
    // launch lets a delayed tween set off from wherever the object is by then.
    r.started = true;
    GameObject* go = r.object.get();
    Transform* t = go->transform();
    switch (r.kind) {
        case Kind::Move:
            r.from = r.local ? t->localPosition() : t->position();
            break;
        case Kind::Scale:
            r.from = t->localScale();
            break;
        case Kind::Rotate:
            r.from = r.local ? t->localEulerAngles() : t->eulerAngles();
            break;
        case Kind::Fade:
            // Each target keeps its own start alpha, so parts that begin at different alphas all
            // arrive at the same end.
            for (auto& ct : anim_detail::colorTargetsOf(go, true)) r.fades.emplace_back(ct, ct.get().a);
            break;
        case Kind::Value:
            break;
    }
    if (r.kind == Kind::Move || r.kind == Kind::Scale || r.kind == Kind::Rotate) {
        for (int i = 0; i < 3; ++i) {
            // An axis with no aim ends where it starts. For a turn from 350 to 10 the end becomes
            // 370, so the object turns 20 degrees forward and not 340 back.
            float aim = r.aim[i] ? *r.aim[i] : r.from[i];
            // Turns go the short way round.
            if (r.kind == Kind::Rotate && r.aim[i]) aim = r.from[i] + Mathf::DeltaAngle(r.from[i], aim);
            r.to[i] = aim;
        }
    }
    // Value tweens replace nothing, so several can run on one object. The other kinds end an
    // earlier started run of their kind, without sending its completion callback.
    if (r.kind == Kind::Value) return;
    // One tween of a kind per object: the newcomer wins.
    for (auto& other : registry().runs)
        if (other.get() != &r && !other->dead && other->started && other->kind == r.kind &&
            other->object.get() == go)
            other->dead = true;
}

// Puts the object where the tween stands; `progress` runs 0 to 1 over a cycle.
void apply(Run& r, float progress) {
    GameObject* go = r.object.get();
    if (!go) return;
    float e = easing::Evaluate(r.ease, progress);
    Transform* t = go->transform();
    switch (r.kind) {
        case Kind::Move: {
            // All three axes are written, so an axis without an aim is held at its start value
            // while the tween runs.
            Vector3 p = r.from + (r.to - r.from) * e;
            r.local ? t->setLocalPosition(p) : t->setPosition(p);
            break;
        }
        case Kind::Scale:
            // Scale is always local; "islocal" matters only to moves and turns.
            t->setLocalScale(r.from + (r.to - r.from) * e);
            break;
        case Kind::Rotate: {
            Vector3 a = r.from + (r.to - r.from) * e;
            r.local ? t->setLocalEulerAngles(a) : t->setEulerAngles(a);
            break;
        }
        case Kind::Fade:
            for (auto& [ct, start] : r.fades) {
                if (!ct.alive()) continue;
                // The colour is read afresh on each step and only its alpha changed, so a change
                // of tint made elsewhere survives the fade.
                Color c = ct.get();
                c.a = start + (r.toAlpha - start) * e;
                ct.set(c);
            }
            break;
        case Kind::Value:
            break;
    }
}

void update(Run& r, float progress) {
    // The pose comes first, so the called method sees the object where this step put it.
    apply(r, progress);
    // A value tween passes its current value as the argument, and "onupdateparams" goes unused.
    if (r.kind == Kind::Value)
        call(r.onUpdate, currentValue(r, easing::Evaluate(r.ease, progress)));
    else
        call(r.onUpdate, r.onUpdate.params);
}

// One frame of one tween.
void advance(Run& r) {
    GameObject* go = r.object.get();
    if (!go) {
        r.dead = true;  // its object was destroyed: no callbacks
        return;
    }
    // The delay stands still too, as nothing is counted down before this test.
    if (!go->activeInHierarchy()) return;  // paused while hidden
    double dt = r.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (r.delayLeft > 0) {
        r.delayLeft -= dt;
        if (r.delayLeft > 0) return;
        // With 0.010 s of delay left and a frame of 0.016 s, the tween itself starts with 0.006 s.
        dt = -r.delayLeft;  // what is left of this frame after the delay
        r.delayLeft = 0;
    }
    if (!r.started) begin(r);

    constexpr double kSlack = 1e-6;  // float frame times adding up to the duration
    // Bounds the work of one frame when a very short cycle meets a long frame.
    constexpr int kMaxCycles = 1000;
    r.elapsed += dt;
    // Each turn of this loop finishes one cycle. With a duration of 0.5 and 1.2 s elapsed, two
    // cycles complete with a callback each, and 0.2 s remains, giving a progress of 0.4.
    for (int cycles = 0;; ++cycles) {
        // A duration of zero completes at once and never reaches the division below.
        bool cycleDone = r.duration <= 0 || r.elapsed + kSlack >= r.duration;
        if (!cycleDone) {
            float p = static_cast<float>(r.elapsed / r.duration);
            // The reversed progress goes through the same curve, so the way back retraces the way
            // out.
            update(r, r.reverse ? 1 - p : p);
            return;
        }
        // Poses the exact end of the cycle before its completion callback, however far the frame
        // overran it.
        update(r, r.reverse ? 0.f : 1.f);
        if (r.loop == LoopType::none) {
            // Marked before the callback, so a Count made there no longer includes this tween.
            r.dead = true;
            call(r.onComplete, r.onComplete.params);
            return;
        }
        // The overrun carries into the next cycle. The clamp is needed because the slack can end a
        // cycle slightly before its duration.
        r.elapsed = r.duration > 0 ? std::max(0.0, r.elapsed - r.duration) : 0;
        if (r.loop == LoopType::pingPong) r.reverse = !r.reverse;
        Ref<GameObject> keep(go);
        // A repeating tween reports completion after every cycle, not just once.
        call(r.onComplete, r.onComplete.params);
        if (r.dead || !keep.get()) return;  // stopped from its own callback
        // A zero duration gets one cycle per frame. At the cycle limit the time left over stays in
        // `elapsed` for the next frame.
        if (r.duration <= 0 || cycles >= kMaxCycles) {
            apply(r, r.reverse ? 1.f : 0.f);
            return;
        }
        if (r.elapsed + kSlack < r.duration) {
            float p = static_cast<float>(r.elapsed / r.duration);
            // The remainder is posed without a second update callback.
            apply(r, r.reverse ? 1 - p : p);
            return;
        }
    }
}

// Reads the arguments that all kinds share. A null result means the tween was refused with a
// warning, and callers pass on nothing.
std::unique_ptr<Run> prepare(Kind kind, GameObject* target, const TweenArgs& args, const char* name) {
    if (!target) {
        warn(std::string(name) + ": no object to tween");
        return nullptr;
    }
    Reader in(args, name);
    auto r = std::make_unique<Run>();
    r->kind = kind;
    r->object = Ref<GameObject>(target);
    // Negative times and delays count as zero.
    r->duration = std::max(0.f, in.number("time", 1.f));
    r->delayLeft = std::max(0.f, in.number("delay", 0.f));
    r->ease = in.ease();
    r->loop = in.loop();
    r->local = in.flag("islocal", false);
    r->ignoreTimeScale = in.flag("ignoretimescale", false);
    r->onUpdate.method = in.text("onupdate");
    // Both callbacks go to the tweened object unless a target is named.
    r->onUpdate.target = in.target("onupdatetarget", target);
    if (const std::any* p = in.raw("onupdateparams")) r->onUpdate.params = *p;
    r->onComplete.method = in.text("oncomplete");
    r->onComplete.target = in.target("oncompletetarget", target);
    if (const std::any* p = in.raw("oncompleteparams")) r->onComplete.params = *p;
    return r;
}

// Fills the aimed axes from the main vector and then "x", "y", "z".
bool readAim(Run& r, const TweenArgs& args, const char* key, const char* name) {
    Reader in(args, name);
    // The vector is read first so that single axes can override it: position (1, 2, 3) with y = 5
    // aims at (1, 5, 3). Any one axis is enough, and the others stay unset.
    if (auto v = in.vector(key))
        for (int i = 0; i < 3; ++i) r.aim[i] = (*v)[i];
    const char* axes[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        if (auto f = in.optionalNumber(axes[i])) r.aim[i] = *f;
    if (!r.aim[0] && !r.aim[1] && !r.aim[2]) {
        warn(std::string(name) + ": needs \"" + key + "\" or \"x\", \"y\", \"z\"");
        return false;
    }
    return true;
}

// Takes ownership and leaves the object untouched; the first pose comes from a later
// advanceTweens.
void launch(std::unique_ptr<Run> r) {
    if (!r) return;
    anim_detail::ensureHooks();
    registry().runs.push_back(std::move(r));
}

void transformTween(Kind kind, GameObject* target, const TweenArgs& args, const char* key, const char* name) {
    auto r = prepare(kind, target, args, name);
    if (!r || !readAim(*r, args, key, name)) return;
    launch(std::move(r));
}

std::optional<std::pair<ValueKind, Vector4>> valueOf(const std::any& a) {
    // Tested before asFloat, which accepts an int as well and would lose the fact that it was one.
    if (auto* i = std::any_cast<int>(&a)) return std::pair{ValueKind::Int, Vector4(float(*i), 0, 0, 0)};
    if (auto f = asFloat(a)) return std::pair{ValueKind::Float, Vector4(*f, 0, 0, 0)};
    if (auto* v = std::any_cast<Vector2>(&a)) return std::pair{ValueKind::Vector2, Vector4(v->x, v->y, 0, 0)};
    if (auto* v = std::any_cast<Vector3>(&a)) return std::pair{ValueKind::Vector3, Vector4(*v, 0)};
    if (auto* c = std::any_cast<Color>(&a))
        return std::pair{ValueKind::Color, Vector4(c->r, c->g, c->b, c->a)};
    return std::nullopt;
}

// Outside a pass the dead runs are erased at once. Within one, erasing would shift the indexes
// advanceTweens walks by and could destroy the very run whose callback is executing.
void removeWhere(auto&& pred) {
    for (auto& r : registry().runs)
        if (!r->dead && pred(*r)) r->dead = true;
    if (!registry().updating) std::erase_if(registry().runs, [](auto& r) { return r->dead; });
}

}  // namespace

// ---- the argument bag -------------------------------------------------------

TweenArgs& TweenArgs::Add(std::string_view key, std::any value) {
    // Keys are stored in lower case and Find lowers its key too, so spelling may vary in case. A
    // repeated key replaces the earlier value.
    std::string k = lower(key);
    for (auto& [name, v] : entries_)
        if (name == k) {
            v = std::move(value);
            return *this;
        }
    entries_.emplace_back(std::move(k), std::move(value));
    return *this;
}

// The pointer leads into the bag and should not be kept across a later Add.
const std::any* TweenArgs::Find(std::string_view key) const {
    std::string k = lower(key);
    for (auto& [name, v] : entries_)
        if (name == k) return &v;
    return nullptr;
}

// ---- the package ------------------------------------------------------------

void Tween::MoveTo(GameObject* target, const TweenArgs& args) {
    transformTween(Kind::Move, target, args, "position", "MoveTo");
}
void Tween::MoveTo(GameObject* target, const Vector3& position, float time) {
    MoveTo(target, Hash("position", position, "time", time));
}

void Tween::ScaleTo(GameObject* target, const TweenArgs& args) {
    transformTween(Kind::Scale, target, args, "scale", "ScaleTo");
}
void Tween::ScaleTo(GameObject* target, const Vector3& scale, float time) {
    ScaleTo(target, Hash("scale", scale, "time", time));
}

void Tween::RotateTo(GameObject* target, const TweenArgs& args) {
    transformTween(Kind::Rotate, target, args, "rotation", "RotateTo");
}
void Tween::RotateTo(GameObject* target, const Vector3& eulerAngles, float time) {
    RotateTo(target, Hash("rotation", eulerAngles, "time", time));
}

void Tween::FadeTo(GameObject* target, const TweenArgs& args) {
    auto r = prepare(Kind::Fade, target, args, "FadeTo");
    if (!r) return;
    Reader in(args, "FadeTo");
    auto alpha = in.optionalNumber("alpha");
    // "amount" is a second name for the end alpha, consulted only when "alpha" gives no number.
    if (!alpha) alpha = in.optionalNumber("amount");
    if (!alpha) {
        warn("FadeTo: needs \"alpha\"");
        return;
    }
    r->toAlpha = *alpha;
    launch(std::move(r));
}
void Tween::FadeTo(GameObject* target, float alpha, float time) {
    FadeTo(target, Hash("alpha", alpha, "time", time));
}

void Tween::ValueTo(GameObject* target, const TweenArgs& args) {
    auto r = prepare(Kind::Value, target, args, "ValueTo");
    if (!r) return;
    const std::any* from = args.Find("from");
    const std::any* to = args.Find("to");
    // An absent key and an unsupported type both end up empty and are refused by the same test.
    auto a = from ? valueOf(*from) : std::nullopt;
    auto b = to ? valueOf(*to) : std::nullopt;
    if (!a || !b) {
        warn("ValueTo: needs \"from\" and \"to\" of a number, vector or colour");
        return;
    }
    bool numbers = (a->first == ValueKind::Int || a->first == ValueKind::Float) &&
                   (b->first == ValueKind::Int || b->first == ValueKind::Float);
    // An int may be paired with a float, 0 to 2.5f for example, and the tween then yields floats.
    // Other kinds must match exactly.
    if (a->first != b->first && !numbers) {
        warn("ValueTo: \"from\" and \"to\" differ in type");
        return;
    }
    // An int only when both ends are ints.
    r->valueKind = numbers ? (a->first == ValueKind::Int && b->first == ValueKind::Int ? ValueKind::Int
                                                                                       : ValueKind::Float)
                           : a->first;
    r->valueFrom = a->second;
    r->valueTo = b->second;
    // Only a warning: the tween still runs and can report its completion.
    if (r->onUpdate.method.empty()) warn("ValueTo: no \"onupdate\" to pass the value to");
    launch(std::move(r));
}

// Ends every kind of tween on the object, including those still waiting out a delay, and sends no
// completion callback. The object stays where the last step left it. A null target stops nothing.
void Tween::Stop(GameObject* target, bool includeChildren) {
    if (!target) return;
    Transform* root = target->transform();
    removeWhere([&](const Run& r) {
        GameObject* go = r.object.get();
        return go && (go == target || (includeChildren && go->transform()->IsChildOf(root)));
    });
}

void Tween::Stop() {
    removeWhere([](const Run&) { return true; });
}

int Tween::Count(GameObject* target) {
    if (!target) return 0;
    int n = 0;
    // Counts delayed and paused tweens as well; runs already marked dead are left out even before
    // they are erased.
    for (auto& r : registry().runs) n += !r->dead && r->object.get() == target;
    return n;
}

int Tween::Count() {
    int n = 0;
    // A run whose object was destroyed may stay in the list until its next step, so it is excluded
    // here.
    for (auto& r : registry().runs) n += !r->dead && r->object.get() != nullptr;
    return n;
}

namespace anim_detail {

void advanceTweens() {
    Registry& reg = registry();
    reg.updating = true;
    // Tweens started during this pass begin next frame.
    size_t n = reg.runs.size();
    // Walks by index up to the size taken before the loop, because a callback may append runs and
    // invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        Run& r = *reg.runs[i];
        if (!r.dead) advance(r);
    }
    reg.updating = false;
    // Sweeps up all runs that were marked during the pass, whether finished, stopped or replaced.
    std::erase_if(reg.runs, [](auto& r) { return r->dead; });
}

// Destroys the runs at once, without callbacks and without marking them, so it belongs outside an
// advanceTweens pass.
void clearTweens() {
    registry().runs.clear();
    registry().updating = false;
}

}  // namespace anim_detail
}  // namespace engine
