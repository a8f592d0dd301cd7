#pragma once

#include "engine/core/Component.h"
#include "engine/core/SiblingList.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale relative to the parent, and the hierarchy itself.
class Transform : public Component {
public:
    Transform* Parent() const { return m_parent; }
    // Moves the object (and its subtree) under `parent`, into the parent's scene; null makes
    // it a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return m_children.Size(); }
    Transform* GetChild(size_t index) const {
        const auto& children = m_children.Items();
        return index < children.size() ? children[index] : nullptr;
    }
    const std::vector<Transform*>& Children() const { return m_children.Items(); }
    // A direct child by name, or a descendant by "a/b/c"; exact names.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) { m_localPosition = p; }
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q) { m_localRotation = q; }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) { m_localScale = s; }
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { m_localRotation = Quaternion::Euler(e); }

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vector3& target, const Vector3& up = Vector3::Up());
    // Turns position and rotation about the world-space line through `point` along `axis`
    // (a positive angle turns clockwise looking along the axis).
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

private:
    friend class GameObject;
    friend class SiblingList;
    friend class World;

    // The list this transform is in: its parent's children or its scene's roots.
    SiblingList* Siblings() const;

    Transform* m_parent = nullptr;
    SiblingList m_children;
    int m_siblingIndex = 0;  // valid while its list is numbered
    bool m_detached = false;  // destroyed, and still in its list until the list is next read
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
};

}  // namespace engine
