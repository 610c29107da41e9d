/*
 * Stores keyed curves per object path and property, along with timed events, and writes the values
 * for a given time onto an object tree. The Add methods turn key lists into up to four float
 * curves, one per channel, in a binding that is found or created for that path and property.
 * SampleAnimation then resolves each path and replaces only the channels that have a curve. Events
 * are only kept in time order here; sampling does not fire them.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "engine/anim/color_target.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Keys joined by straight lines: each key's tangents are the slopes of the
// segments on either side.
AnimationCurve linearCurve(std::vector<Keyframe> keys) {
    // Slopes are taken between neighbours, so the keys must be in time order first.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        float dt = keys[i + 1].time - keys[i].time;
        // Keys at 0 and 0.5 with values 1 and 3 give a slope of 4, written to the facing sides of
        // both. Two keys at the same time get 0 instead of a division by zero.
        float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0.f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

// The value of the last key at or before t.
float stepped(const AnimationCurve& curve, float t) {
    const auto& keys = curve.keys();
    if (keys.empty()) return 0;
    // Before the first key its value already applies.
    float v = keys.front().value;
    for (auto& k : keys) {
        if (k.time > t) break;
        v = k.value;
    }
    return v;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, AnimationWrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

float AnimationClip::length() const {
    // A stored length of zero or more wins; a negative one means the length follows from the
    // content.
    if (length_ >= 0) return length_;
    float end = 0;
    for (auto& b : bindings_)
        for (int i = 0; i < 4; ++i)
            if (b.has[i] && !b.curves[i].keys().empty()) end = std::max(end, b.curves[i].keys().back().time);
    // Events count too, so one placed after the last key is still reached.
    for (auto& e : events_) end = std::max(end, e.time);
    return end;
}

// Finds the binding for the path and property or appends an empty one, so there is one per pair.
// The reference holds only until the next binding is added, because the vector may move.
AnimationClip::Binding& AnimationClip::binding(std::string path, AnimatedProperty property) {
    for (auto& b : bindings_)
        if (b.path == path && b.property == property) return b;
    bindings_.push_back(Binding{std::move(path), property});
    return bindings_.back();
}

void AnimationClip::setVectorKeys(std::string path, AnimatedProperty property,
                                  const std::vector<AnimationKey<Vector3>>& keys) {
    Binding& b = binding(std::move(path), property);
    // Each axis gets its own curve with the same key times, and all three replace what was there
    // before.
    for (int c = 0; c < 3; ++c) {
        std::vector<Keyframe> k;
        for (auto& key : keys) k.push_back({key.time, key.value[c], 0, 0});
        b.curves[c] = linearCurve(std::move(k));
        b.has[c] = true;
    }
}

AnimationClip& AnimationClip::AddPosition(std::string path, const std::vector<AnimationKey<Vector3>>& keys) {
    setVectorKeys(std::move(path), AnimatedProperty::Position, keys);
    return *this;
}

// The keys are Euler angles and each axis is interpolated as a plain number. From 350 to 10 the
// midpoint is 180, so the turn goes the long way round.
AnimationClip& AnimationClip::AddRotation(std::string path, const std::vector<AnimationKey<Vector3>>& keys) {
    setVectorKeys(std::move(path), AnimatedProperty::Rotation, keys);
    return *this;
}

AnimationClip& AnimationClip::AddScale(std::string path, const std::vector<AnimationKey<Vector3>>& keys) {
    setVectorKeys(std::move(path), AnimatedProperty::Scale, keys);
    return *this;
}

AnimationClip& AnimationClip::AddColor(std::string path, const std::vector<AnimationKey<Color>>& keys) {
    Binding& b = binding(std::move(path), AnimatedProperty::Color);
    for (int c = 0; c < 4; ++c) {
        std::vector<Keyframe> k;
        for (auto& key : keys) {
            const Color& v = key.value;
            // Channel order is r, g, b, a, the same as SampleAnimation reads them.
            float channel = c == 0 ? v.r : c == 1 ? v.g : c == 2 ? v.b : v.a;
            k.push_back({key.time, channel, 0, 0});
        }
        b.curves[c] = linearCurve(std::move(k));
        b.has[c] = true;
    }
    return *this;
}

AnimationClip& AnimationClip::AddAlpha(std::string path, const std::vector<AnimationKey<float>>& keys) {
    std::vector<Keyframe> k;
    for (auto& key : keys) k.push_back({key.time, key.value, 0, 0});
    // Only channel 3 is set, so the object's own red, green and blue stay unless the same path
    // also has colour keys.
    return SetCurve(std::move(path), AnimatedProperty::Color, 3, linearCurve(std::move(k)));
}

AnimationClip& AnimationClip::AddActive(std::string path, const std::vector<AnimationKey<bool>>& keys) {
    std::vector<Keyframe> k;
    for (auto& key : keys) k.push_back({key.time, key.value ? 1.f : 0.f, 0, 0});
    // These keys skip linearCurve because on and off are not blended; stepped needs them sorted,
    // and of two keys at the same time the later added one wins.
    std::stable_sort(k.begin(), k.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return SetCurve(std::move(path), AnimatedProperty::Active, 0, AnimationCurve(std::move(k)));
}

AnimationClip& AnimationClip::SetCurve(std::string path, AnimatedProperty property, int channel,
                                       AnimationCurve curve) {
    // A channel outside 0 to 3 is ignored without a message, before any binding is created for it.
    if (channel < 0 || channel > 3) return *this;
    Binding& b = binding(std::move(path), property);
    b.curves[channel] = std::move(curve);
    b.has[channel] = true;
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName, std::any parameter) {
    AnimationEvent e{time, std::move(functionName), std::move(parameter)};
    // upper_bound inserts behind events of equal time, so those keep the order in which they were
    // added.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& ev) { return t < ev.time; });
    events_.insert(it, std::move(e));
    return *this;
}

void AnimationClip::SampleAnimation(GameObject* go, float time) const {
    if (!go) return;
    // Times outside the clip show its first or last pose.
    float t = std::clamp(time, 0.f, length());
    for (auto& b : bindings_) {
        // An empty path means the object itself. A path that finds nothing is skipped, and the
        // other bindings still apply.
        Transform* target = b.path.empty() ? go->transform() : go->transform()->Find(b.path);
        if (!target) continue;
        // Takes the current value and overwrites just the keyed axes, so a clip that moves only x
        // leaves y and z to other code.
        auto channels = [&](Vector3 v) {
            for (int c = 0; c < 3; ++c)
                if (b.has[c]) v[c] = b.curves[c].Evaluate(t);
            return v;
        };
        switch (b.property) {
            case AnimatedProperty::Position:
                target->setLocalPosition(channels(target->localPosition()));
                break;
            case AnimatedProperty::Rotation:
                // With all three axes keyed the current angles are not read, so
                // the keyed values are used as written.
                target->setLocalEulerAngles(
                    channels(b.has[0] && b.has[1] && b.has[2] ? Vector3(0) : target->localEulerAngles()));
                break;
            case AnimatedProperty::Scale:
                target->setLocalScale(channels(target->localScale()));
                break;
            case AnimatedProperty::Color:
                // An object may have several colour targets; each starts from its own current
                // colour, so unkeyed channels can differ between them.
                for (auto& ct : anim_detail::colorTargetsOf(target->gameObject(), false)) {
                    Color c = ct.get();
                    if (b.has[0]) c.r = b.curves[0].Evaluate(t);
                    if (b.has[1]) c.g = b.curves[1].Evaluate(t);
                    if (b.has[2]) c.b = b.curves[2].Evaluate(t);
                    if (b.has[3]) c.a = b.curves[3].Evaluate(t);
                    ct.set(c);
                }
                break;
            case AnimatedProperty::Active: {
                // Keys hold 1 for on and 0 for off. A curve without keys reads 0 and switches the
                // object off.
                bool active = stepped(b.curves[0], t) > 0.5f;
                // SetActive is called only on a change, not on every sampled frame.
                if (target->gameObject()->activeSelf() != active) target->gameObject()->SetActive(active);
                break;
            }
        }
    }
}

}  // namespace engine
