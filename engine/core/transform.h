#pragma once
// Position, rotation and scale in a parent chain. World values are cached and
// recomputed lazily; a change marks the whole subtree dirty and bumps its
// version so systems (physics, render) can see what moved.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void setEulerAngles(const Vector3& e) { setRotation(Euler(e)); }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s);
    Vector3 lossyScale() const;
    void setPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Transform* parent() const { return parent_; }
    // keepWorld keeps the world pose; else the local values stay as they are.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null (and a logged error) when out of range
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path "a/b/c" below this transform (inactive included).
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void LookAt(const Vector3& target, const Vector3& up = vec3::up);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Rises whenever this transform's world pose may have changed.
    uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;
    void markDirty();
    void updateWorld() const;
    // The inverse of the world matrix, kept until the pose changes: many
    // children set their world positions through one parent each frame.
    const Matrix4x4& inverseWorld() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 1;
    mutable bool dirty_ = true;
    mutable Matrix4x4 world_{1.f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Matrix4x4 inverseWorld_{1.f};
    mutable bool inverseValid_ = false;
};

}  // namespace engine
