/*
 * Builds scene nodes, attaches their components and keeps each node's cached active-in-hierarchy
 * flag in step with its ancestors. Creation and attachment are reported to the world, which also
 * hears of active changes once the whole subtree has been refreshed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool rectTransform) : m_name(std::move(name)) {
    std::unique_ptr<Transform> transform;
    if (rectTransform) {
        auto rect = std::make_unique<RectTransform>();
        m_rectTransform = rect.get();
        transform = std::move(rect);
    } else {
        transform = std::make_unique<Transform>();
    }
    // The transform skips Attach, so its back pointer is set here and Create reports it to the
    // world. It is therefore the first component.
    transform->m_gameObject = this;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() {
    ForgetLookups();
    // Components go first, newest last-in first-out, while the object is still whole.
    while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rectTransform) {
    auto object = std::unique_ptr<GameObject>(new GameObject(name, rectTransform));
    GameObject* raw = object.get();
    Scene* scene = parent != nullptr ? parent->GetGameObject()->GetScene() : World::ActiveScene();
    World::Adopt(std::move(object), scene);
    World::ComponentAttached(*raw->m_transform);
    if (parent != nullptr) {
        raw->m_transform->SetParent(parent, false);
    }
    // The caller still receives the pointer, though Destroy has already been called on it.
    if (raw->m_scene->m_sealed) World::Destroy(raw);  // its scene is past its teardown's round limit
    return raw;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active || IsDestroyed()) return;
    // Read before the refresh overwrites it, so the world can compare old and new states.
    bool was = m_activeInHierarchy;
    m_activeSelf = active;
    RefreshActiveInHierarchy();
    World::ActiveChanged(*this, was);
}

void GameObject::RefreshActiveInHierarchy() {
    if (IsDestroyed()) return;
    const Transform* parent = m_transform->Parent();
    // Relies on the parent's cached flag, so parents must be refreshed before children, as the
    // recursion below does.
    bool now = m_activeSelf && (parent == nullptr || parent->GetGameObject()->m_activeInHierarchy);
    if (now == m_activeInHierarchy) return;  // the subtree below follows this object alone
    m_activeInHierarchy = now;
    for (Transform* child : m_transform->Children()) child->GetGameObject()->RefreshActiveInHierarchy();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    // A remembered lookup may hold null for this very type, and GetComponent would go on returning
    // it.
    ForgetLookups();
    World::ComponentAttached(*raw);
    return raw;
}

// Defined here because the header's templates see Component only as a forward declaration.
bool GameObject::IsGone(const Component* c) { return c->IsDestroyed(); }

GameObject* GameObject::ParentObject() const {
    Transform* parent = m_transform->Parent();
    return parent != nullptr ? parent->GetGameObject() : nullptr;
}

std::vector<const GameObject*> GameObject::PreOrder(bool includeInactive) const {
    std::vector<const GameObject*> out;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        // Skipping happens before the children are pushed, so a destroyed or filtered object hides
        // its whole subtree.
        if (o->IsDestroyed() || (!includeInactive && !o->ActiveInHierarchy())) continue;
        out.push_back(o);
        const auto& children = o->m_transform->Children();
        // Pushed in reverse so the first child is popped first: for children A and B, A's whole
        // subtree comes out before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->GetGameObject());
    }
    return out;
}

}  // namespace engine
