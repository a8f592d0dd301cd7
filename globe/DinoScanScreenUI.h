#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Zentor::Dino {

class ARStarHandler;
class DinoAROverlayHandler;

// What the scan screens share: the overlay and the scan star over the camera view, and the
// home button laid out by the screen's shape.
class DinoScanScreenUI : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Canvas> m_refCanvas;
    engine::Ref<engine::GameObject> m_refHomeButton;

    engine::Ref<DinoAROverlayHandler> m_refAROverlayHandler;
    engine::Ref<ARStarHandler> m_refARStarHandler;

    void RemoveAROverlay();
    void RemoveARStar();
    void RemoveAllUI();
    void OnTrackerFound();
    void OnAllTrackersLost();

protected:
    // At 1.6 or more (a phone) the larger button, further in.
    void LayoutHomeButton();
    // Each creates its piece once; null when the template is missing.
    DinoAROverlayHandler* CreateAROverlay(const std::string& a_strTemplateName);
    void CreateARStar();

    // The component of a freshly made template, or null when the template is missing.
    template <class T>
    static T* InstantiateWith(const std::string& a_strTemplateName, engine::Transform* a_refParent) {
        engine::GameObject* created = engine::Instantiate(a_strTemplateName, a_refParent);
        return created != nullptr ? created->GetComponent<T>() : nullptr;
    }
};

}  // namespace Zentor::Dino
