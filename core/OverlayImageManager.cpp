/*
 * Keeps one manager alive across scenes and lets it hold one overlay, instantiated by template
 * name under the canvas. Showing, removing and reordering all work through
 * m_refCustomOverlayObject, and whether that reference is alive decides if a new overlay may be
 * made.
 */
#include "core/OverlayImageManager.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TemplateAsset.h"

namespace Zentor {

void OverlayImageManager::Describe(engine::TypeBuilder<OverlayImageManager>& type) {
    type.Field("m_refCanvas", &OverlayImageManager::m_refCanvas)
        .Method("RemoveOverlayImage", &OverlayImageManager::RemoveOverlayImage)
        .Method("MoveOverlayImageToLastChildIndex", &OverlayImageManager::MoveOverlayImageToLastChildIndex);
}

void OverlayImageManager::Awake() {
    // A second manager, such as one from a scene loaded again, destroys its own object and leaves
    // the first in place. If the earlier one has been destroyed, the newcomer takes over.
    if (Instance.IsAlive() && Instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    Instance = engine::Ref<OverlayImageManager>(this);
    engine::DontDestroyOnLoad(GetGameObject());
}

void OverlayImageManager::ShowCustomOverlayScreenObjectInCanvas(const std::string& a_strTemplateName) {
    if (m_refCustomOverlayObject.IsAlive()) return;
    engine::Canvas* canvas = m_refCanvas.Get();
    // Falls back to this object's own transform when no canvas is set.
    engine::Transform* parent = canvas != nullptr ? canvas->GetTransform() : GetTransform();
    engine::GameObject* overlay = engine::Instantiate(a_strTemplateName, parent);
    if (overlay == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [OverlayImageManager/ShowCustomOverlayScreenObjectInCanvas] : "
                                  "Template not found : " + a_strTemplateName);
        return;
    }
    m_refCustomOverlayObject = engine::Ref<engine::GameObject>(overlay);
}

void OverlayImageManager::RemoveCustomOverlayScreenObject() {
    if (engine::GameObject* overlay = m_refCustomOverlayObject.Get()) engine::Destroy(overlay);
    // Cleared at once, so another overlay can be shown straight after, whenever the destruction
    // takes effect.
    m_refCustomOverlayObject.Reset();
}

void OverlayImageManager::RemoveOverlayImage() { RemoveCustomOverlayScreenObject(); }

void OverlayImageManager::MoveOverlayImageToLastChildIndex() {
    if (engine::GameObject* overlay = m_refCustomOverlayObject.Get()) overlay->GetTransform()->SetAsLastSibling();
}

}  // namespace Zentor
