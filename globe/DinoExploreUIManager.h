#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Zentor::Dino {

class DinoAROverlayHandler;
class ARStarHandler;
class ARTopUIHandler;

// Explore's scan screen: the cloud overlay, the scan hint, the top bar and the home button,
// which stays drawn on top of them.
class DinoExploreUIManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Canvas> m_refCanvas;
    engine::Ref<engine::GameObject> m_refHomeButton;

    engine::Ref<DinoAROverlayHandler> m_refAROverlayHandler;
    engine::Ref<ARStarHandler> m_refARStarHandler;
    engine::Ref<ARTopUIHandler> m_refARTopUI;

    // Lays out the home button by the screen's shape.
    void Awake() override;

    void SetupUI();
    void ShowAROverlay();
    void ShowARStar();
    void ShowARTopUI();
    void RemoveAROverlay();
    void RemoveARStar();
    void RemoveARTopUI();
    void RemoveAllUI();
    void OnTrackerFound();
    void OnAllTrackersLost();
    void OnHomeButtonClicked();

private:
    void MoveHomeButtonToTop();
};

}  // namespace Zentor::Dino
