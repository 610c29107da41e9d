/*
 * Supplies the engine's scalar, vector, rotation, colour, curve and gradient arithmetic. Angles go
 * in and out in degrees and are turned into radians only around the trigonometric calls.
 * Normalized returns a zero vector for tiny input, and the rotation builders test for that to fall
 * back on the identity. Curves and gradients keep their keys sorted by time, which their Evaluate
 * methods rely on.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace Mathf {
bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, so 1000 and 1000.0005 match; near zero the
    // fixed Epsilon * 8 takes over.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
float Repeat(float t, float length) {
    // floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. Clamp
    // catches rounding at the ends. length must not be 0.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    // With length 3, t = 4 stays 4 in the doubled range and folds back to 3 - 1 = 2.
    return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.f);
    // Picks the shorter way round: from 10 to 350 the difference 340 becomes -20.
    if (delta > 180.f) delta -= 360.f;
    return delta;
}
float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}
int SaturatedInt(double v) {
    // Casting NaN or an out-of-range double to int is undefined, so these cases are settled before
    // the cast, which drops the fraction.
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return INT_MAX;
    if (v < -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}
int RoundToInt(float v) {
    // In the default rounding mode halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give
    // 2.
    return SaturatedInt(std::rint(v));
}
}  // namespace Mathf

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float dist = glm::length(d);
    // The test for 0 matters when maxDistance is negative: it prevents a division by zero below.
    if (dist <= maxDistance || dist == 0.f) return target;
    return current + d / dist * maxDistance;
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Magnitude(const Vector3& v) {
    return glm::length(v);
}
float SqrMagnitude(const Vector3& v) {
    return glm::dot(v, v);
}
Vector3 Normalized(const Vector3& v) {
    float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector3(0);
}
float Dot(const Vector3& a, const Vector3& b) {
    return glm::dot(a, b);
}
Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}
float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float c = Mathf::Clamp(glm::dot(from, to) / denom, -1.f, 1.f);
    return std::acos(c) * Mathf::Rad2Deg;
}
Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
float Distance(const Vector2& a, const Vector2& b) {
    return glm::length(a - b);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == Vector3(0)) return IdentityQuaternion();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion Euler(float x, float y, float z) {
    // Z first, then X, then Y.
    return AngleAxis(y, vec3::up) * AngleAxis(x, vec3::right) * AngleAxis(z, vec3::forward);
}

namespace {
float wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    // A tiny negative remainder plus 360 can round to exactly 360, which has to become 0.
    if (r >= 360.f) r -= 360.f;
    // Tiny negative noise would otherwise show as 359.99998.
    if (360.f - r < 1e-4f) r = 0.f;
    return r;
}
}  // namespace

// Undoes Euler by reading the angles from the rotation matrix. asin limits x to -90..90 before
// wrapping, so the angles may differ from those put in while the rotation is the same: Euler(100,
// 0, 0) comes back as (80, 180, 180).
Vector3 EulerAngles(const Quaternion& qIn) {
    Quaternion q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);  // m[col][row]
    auto R = [&](int r, int c) { return m[c][r]; };
    float sx = Mathf::Clamp(-R(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Near x = 90 or -90 the cosine of x vanishes from both arguments of each atan2, leaving only
    // noise to take y and z from.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Gimbal lock: fold the roll into the yaw.
        z = 0.f;
        y = std::atan2(-R(2, 0), R(0, 0));
    }
    return {wrap360(x * Mathf::Rad2Deg), wrap360(y * Mathf::Rad2Deg), wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return IdentityQuaternion();
    Vector3 x = Normalized(glm::cross(up, z));
    // An up vector parallel to forward, or zero, gives no sideways axis. Another reference is
    // chosen, and vec3::up is passed over when forward is already close to it.
    if (x == Vector3(0)) x = Normalized(glm::cross(std::fabs(z.y) < 0.9f ? vec3::up : vec3::right, z));
    Vector3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}
Quaternion QuaternionLerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b to the nearer sign makes the blend take the
    // shorter way.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                     a.z + (bb.z - a.z) * t));
}
float QuaternionAngle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::fabs(glm::dot(a, b)), 1.f);
    // acos is imprecise close to 1, so rotations less than about 0.16 degrees apart count as
    // equal.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Reads RRGGBB or RRGGBBAA with an optional '#'. Alpha is 255 when absent, and out is written only
// on success.
bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = text[i * 2 + k];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            byte = byte * 16 + static_cast<unsigned>(d);
        }
        v[i] = byte;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

std::string Color::ToHtmlRGBA() const {
    // Clamping keeps each channel at two hex digits; 0.5 becomes 127.5, rounds to 128 and prints
    // as 80.
    auto b = [](float f) { return static_cast<unsigned>(std::lround(Mathf::Clamp01(f) * 255.f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b(r), b(g), b(this->b), b(a));
    return buf;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal slopes at the two facing ends reduce the cubic in Evaluate to a straight line. Equal
    // times would divide by zero, hence slope 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}
void AnimationCurve::AddKey(Keyframe k) {
    // upper_bound keeps the keys in time order and puts a new key after existing ones of the same
    // time.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                               [](float t, const Keyframe& key) { return t < key.time; });
    keys_.insert(it, k);
}
float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    size_t i = 1;
    while (i < keys_.size() && keys_[i].time < t) ++i;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    float dt = b.time - a.time;
    if (dt <= 0.f) return b.value;
    // Cubic Hermite blend between the two keys around t. Tangents are slopes per unit of time, so
    // they are scaled by dt to suit s, which runs from 0 to 1. With flat keys (0, 0) and (2, 10),
    // t = 0.5 gives s = 0.25, h01 = 0.15625 and a value of 1.5625.
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    std::sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    if (colors.empty()) colors.push_back({Color::white(), 0});
    if (alphas.empty()) alphas.push_back({1, 0});
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

// Colour and alpha have separate key lists and are blended independently. Before the first key and
// after the last, the end key's value holds.
Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color c = colors_.front().color;
    if (t >= colors_.back().time) {
        c = colors_.back().color;
    } else if (t > colors_.front().time) {
        for (size_t i = 1; i < colors_.size(); ++i)
            if (t <= colors_[i].time) {
                float span = colors_[i].time - colors_[i - 1].time;
                float s = span > 0 ? (t - colors_[i - 1].time) / span : 1.f;
                c = Color::Lerp(colors_[i - 1].color, colors_[i].color, s);
                break;
            }
    }
    float a = alphas_.front().alpha;
    if (t >= alphas_.back().time) {
        a = alphas_.back().alpha;
    } else if (t > alphas_.front().time) {
        for (size_t i = 1; i < alphas_.size(); ++i)
            if (t <= alphas_[i].time) {
                float span = alphas_[i].time - alphas_[i - 1].time;
                float s = span > 0 ? (t - alphas_[i - 1].time) / span : 1.f;
                a = Mathf::LerpUnclamped(alphas_[i - 1].alpha, alphas_[i].alpha, s);
                break;
            }
    }
    // Replaces the alpha that came with the colour keys, which therefore has no effect.
    c.a = a;
    return c;
}

}  // namespace engine
