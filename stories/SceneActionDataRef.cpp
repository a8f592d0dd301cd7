/*
 * Resolves a scene reference that holds either a resource path or a weak pointer. A live pointer
 * wins in Get, while WrittenPath prefers the path.
 */
#include "stories/SceneActionDataRef.h"

#include "engine/scene/Resources.h"
#include "stories/SceneActionData.h"

namespace Zentor::Dino {

SceneActionDataRef::SceneActionDataRef(const std::shared_ptr<SceneActionData>& a_refScene) : m_refScene(a_refScene) {}

SceneActionDataRef SceneActionDataRef::FromPath(std::string a_strPath) {
    SceneActionDataRef reference;
    reference.m_strPath = std::move(a_strPath);
    return reference;
}

std::shared_ptr<SceneActionData> SceneActionDataRef::Get() const {
    if (auto scene = m_refScene.lock()) return scene;
    if (m_strPath.empty()) return nullptr;
    return engine::Resources::Load<SceneActionData>(m_strPath);
}

bool SceneActionDataRef::IsSet() const { return !m_strPath.empty() || !m_refScene.expired(); }

std::string SceneActionDataRef::WrittenPath() const {
    if (!m_strPath.empty()) return m_strPath;
    auto scene = m_refScene.lock();
    if (scene == nullptr) return {};
    return scene->Path().empty() ? scene->Name() : scene->Path();
}

// An expired scene locks to null and so equals an empty reference. A path reference and a direct
// one to the same scene compare unequal, as both parts must match.
bool SceneActionDataRef::operator==(const SceneActionDataRef& a_refOther) const {
    return m_strPath == a_refOther.m_strPath && m_refScene.lock() == a_refOther.m_refScene.lock();
}

}  // namespace Zentor::Dino
