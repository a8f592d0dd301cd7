#pragma once

#include "globe/DinoScanScreenUI.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace Zentor::Dino {

class DinoAROverlayHandler;
class ARStarHandler;
class ARTopUIHandler;

// Explore's scan screen: the cloud overlay, the scan hint, the top bar and the home button,
// which stays drawn on top of them.
class DinoExploreUIManager : public DinoScanScreenUI {
public:
    static void Describe(engine::TypeBuilder<DinoExploreUIManager>& type);

    engine::Ref<ARTopUIHandler> m_refARTopUI;

    // Lays out the home button by the screen's shape.
    void Awake() override;

    void SetupUI();
    void ShowAROverlay();
    void ShowARStar();
    void ShowARTopUI();
    void RemoveARTopUI();
    void OnHomeButtonClicked();

private:
    void MoveHomeButtonToTop();
};

}  // namespace Zentor::Dino
