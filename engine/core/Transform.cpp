/*
 * Maintains the parent and child tree and converts between local and world space. Only local
 * position, rotation and scale are stored: world getters work up through the parents and world
 * setters convert back through the parent, so nothing cached goes stale when an ancestor moves.
 * Reparenting updates the sibling lists, the owning scene and the active state first, and leaves
 * wake and disable callbacks to World at the end.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* self = GetGameObject();
    if (parent == m_parent || IsDestroyed()) return;
    // Refusing itself or a descendant keeps the tree free of cycles, which would make every upward
    // walk endless.
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) return;

    // Read before m_parent changes, since these values are computed through the old parent.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = self->ActiveInHierarchy();

    Scene* scene = self->GetScene();
    // Siblings() picks its list from m_parent, so the removal has to come before the assignment
    // below.
    if (SiblingList* siblings = Siblings()) siblings->Remove(this);
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.Add(this);
        Scene* target = parent->GetGameObject()->GetScene();
        if (target != scene) World::MoveSubtree(*self, target);
    } else if (scene != nullptr) {
        scene->m_roots.Add(this);
    }
    self->RefreshActiveInHierarchy();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 becomes a local 3; a zero parent axis keeps
        // the world value instead of dividing by zero.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        m_localScale = Vector3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                               divide(worldScale.z, parentScale.z)};
    }

    if (parent != nullptr && parent->GetGameObject()->IsDestroyed()) {
        World::Destroy(self);  // a child made under a destroyed object goes with it
        return;
    }
    // Comes last because it can run component callbacks, which then see the finished hierarchy and
    // pose.
    if (self->ActiveInHierarchy() != wasActive) World::ActiveChanged(*self, wasActive);
}

// Takes the first living child with a matching name at each level and does not go back to try a
// later namesake. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->Children()) {
            if (!child->GetGameObject()->IsDestroyed() && child->GetGameObject()->Name() == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        // "a/b/c" continues as "b/c". Without the npos check, slash + 1 would wrap to 0 and search
        // for the last name again.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent != nullptr) t = t->m_parent;
    return t;
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == ancestor) return true;
    }
    return false;
}

SiblingList* Transform::Siblings() const {
    if (m_parent != nullptr) return &m_parent->m_children;
    Scene* scene = GetGameObject()->GetScene();
    return scene != nullptr ? &scene->m_roots : nullptr;
}

int Transform::GetSiblingIndex() const {
    const SiblingList* siblings = Siblings();
    return siblings != nullptr ? siblings->IndexOf(*this) : 0;
}

void Transform::SetSiblingIndex(int index) {
    SiblingList* siblings = Siblings();
    if (siblings == nullptr || IsDestroyed()) return;
    // Removed first, so the index refers to the list without this transform.
    siblings->Remove(this);
    siblings->Insert(this, index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // The parent's matrix stands on the left, so the local transform applies first.
    return m_parent != nullptr ? m_parent->LocalToWorldMatrix() * local : local;
}

Vector3 Transform::Position() const {
    return m_parent != nullptr ? m_parent->LocalToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& p) {
    m_localPosition = m_parent != nullptr ? m_parent->WorldToLocalMatrix().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::Rotation() const {
    return m_parent != nullptr ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left to recover local.
    m_localRotation = m_parent != nullptr ? Quaternion::Inverse(m_parent->Rotation()) * q : q;
}

// Multiplies per axis and ignores rotation, so it is only approximate below a rotated, unevenly
// scaled parent.
Vector3 Transform::LossyScale() const {
    if (m_parent == nullptr) return m_localScale;
    Vector3 p = m_parent->LossyScale();
    return Vector3{p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::Self) {
        // TransformDirection rotates without scaling, so delta keeps its length in world units.
        SetPosition(Position() + TransformDirection(delta));
    } else {
        SetPosition(Position() + delta);
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        m_localRotation = m_localRotation * q;
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        m_localRotation = m_localRotation * q;
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    Vector3 direction = target - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point: about the origin, (1, 0, 0) turned 180 degrees around y
    // lands at (-1, 0, 0).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

}  // namespace engine
