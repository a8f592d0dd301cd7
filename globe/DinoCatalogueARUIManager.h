#pragma once

#include "globe/DinoScanScreenUI.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Zentor::Dino {

class ARStarHandler;
class DinoAROverlayHandler;

// The scan screen of the catalogue's find step: the jungle overlay with the card of the
// dinosaur to find, the scan hint, the home button and the testers' skip button.
class DinoCatalogueARUIManager : public DinoScanScreenUI {
public:
    static void Describe(engine::TypeBuilder<DinoCatalogueARUIManager>& type);

    // Set in the scene.
    engine::Ref<engine::GameObject> m_refSkipBtn;

    void Awake() override;

    void ShowAROverlay(const std::string& a_strDinoKey);
    void ShowARStar();
    void SetupUI(const std::string& a_strDinoKey);
    // Bound to the two buttons.
    void OnHomeButtonClicked();
    void OnSkipButtonClicked();

private:
    // The home button is drawn over everything the screen adds.
    void BringButtonsToFront();
};

}  // namespace Zentor::Dino
