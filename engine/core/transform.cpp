/*
 * Keeps local position, rotation and scale as the source of truth and derives world values from
 * them on demand. Setters write the local values and call markDirty; readers go through
 * updateWorld, which first brings the parent up to date. World-space setters convert into the
 * parent's space before storing. SetParent relinks both ends of the chain and then lets the World
 * recompute which objects are active.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Transform::~Transform() = default;

void Transform::markDirty() {
    // A subtree already dirty has dirty descendants too, except that versions
    // must still rise for systems watching them; walk it all.
    dirty_ = true;
    // Raised for each descendant as well, so a write costs time in proportion to the size of the
    // subtree.
    ++version_;
    for (Transform* c : children_) c->markDirty();
}

void Transform::updateWorld() const {
    // Stopping here is right only because markDirty reaches the whole subtree: a clean transform
    // never sits below a dirty one.
    if (!dirty_) return;
    // Applied right to left: scale, then rotate, then move. With scale 2 and position (1,0,0), the
    // local point (1,0,0) lands at (3,0,0).
    Matrix4x4 local = glm::translate(Matrix4x4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.f), localScale_);
    if (parent_) {
        parent_->updateWorld();
        world_ = parent_->world_ * local;
        // Rotation is carried beside the matrix so that scale never mixes into it; normalizing
        // stops rounding errors from building up down the chain.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
    inverseValid_ = false;
}

const Matrix4x4& Transform::inverseWorld() const {
    updateWorld();
    if (!inverseValid_) {
        inverseWorld_ = glm::inverse(world_);
        inverseValid_ = true;
    }
    return inverseWorld_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    updateWorld();
    return world_;
}
Matrix4x4 Transform::worldToLocalMatrix() const {
    return inverseWorld();
}

Vector3 Transform::position() const {
    updateWorld();
    return Vector3(world_[3]);
}
void Transform::setPosition(const Vector3& p) {
    // Only the parent's pose matters for the conversion, so this transform's own rotation and
    // scale don't affect it.
    setLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}
void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    markDirty();
}
Quaternion Transform::rotation() const {
    updateWorld();
    return worldRotation_;
}
void Transform::setRotation(const Quaternion& q) {
    // Undoes the parent's rotation first, so that parent times local gives q again.
    setLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q));
}
void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    markDirty();
}
void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    markDirty();
}
void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
    setPosition(p);
    setRotation(q);
}
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies scales axis by axis and ignores rotation, so it's exact only while the axes of
    // the chain line up. A scale of 3 under a parent of 2 gives 6.
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

Vector3 Transform::forward() const { return rotation() * vec3::forward; }
Vector3 Transform::right() const { return rotation() * vec3::right; }
Vector3 Transform::up() const { return rotation() * vec3::up; }

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.f)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(inverseWorld() * Vector4(p, 1.f));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
// The w of 0 leaves out translation but keeps scale; TransformDirection above uses the rotation
// alone and so keeps the length.
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.f)); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(inverseWorld() * Vector4(v, 0.f));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}
void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    Quaternion q = AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}
void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::Self)
        setPosition(position() + TransformDirection(delta));
    else
        setPosition(position() + delta);
}
void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 d = target - position();
    // A target at this very position gives no direction, so the rotation is left as it is.
    if (SqrMagnitude(d) > 0) setRotation(LookRotation(d, up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        log::error("Transform child out of bounds: " + std::to_string(index) + " of " +
                   std::to_string(childCount()) + " on '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Walks one name per pass: "a/b" matches "a", then goes on with "b". The first sibling with the
// name is taken and never reconsidered, so a second "a" that does hold "b" isn't tried. An empty
// path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so with three children an index of 3 becomes 2, the last place.
    // SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as its own child here, which is how SetParent also refuses to parent
// something to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        log::error("cannot parent '" + name() + "' under its own child");
        return;
    }
    // The world pose has to be read before the links change, since it's computed through the old
    // parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        if (parent_) {
            Vector3 ps = parent_->lossyScale();
            // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes
            // 3. An axis the parent has flattened to zero gets 0 instead of a division by zero.
            localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
            localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * wr);
            dirty_ = true;
            localPosition_ = parent_->InverseTransformPoint(wp);
        } else {
            localScale_ = ws;
            localRotation_ = wr;
            localPosition_ = wp;
        }
    }
    markDirty();
    // Comes last because it may run Awake, OnEnable or OnDisable, and those must see the final
    // links and pose.
    World::Get().hierarchyActiveChanged(gameObject());
}

}  // namespace engine
