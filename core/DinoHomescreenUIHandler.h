/*
 * Links the home screen template to its controller: the template supplies the items and the photo
 * button's animator, Init supplies the controller, and the click methods join the two.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// Forward declarations are enough for the references and pointers below, and keep this header from
// depending on the controller's and the item's.
class DinoHomescreenController;
class DinoHomescreenUIItem;

// The home screen template: its animated items and buttons.
class DinoHomescreenUIHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoHomescreenUIHandler>& type);

    static inline const std::string ITEM_CLICK_CLIP_NAME = "homescreen-btn-click";
    static inline const std::string CAPTURE_MEMORIES_WIGGLE_TRIGGER = "wiggle";

    // Empty until Init; until then a mode click makes its sound and goes no further.
    engine::Ref<DinoHomescreenController> m_refManager;
    // Set in the template.
    std::vector<engine::Ref<DinoHomescreenUIItem>> m_lstHomescreenItems;
    engine::Ref<engine::Animator> m_refCaptureMemoriesBtnAnimator;

    void Init(DinoHomescreenController* a_refManager);

    // Bound to the template's buttons.
    void OnARClicked();
    void OnCatalogueButtonClicked();
    void OnDinoStoriesClicked();
    void OnARKitButtonClicked();
    void OnSettingsButtonClicked();
    void OnHelpButtonClicked();
    void OnCaptureMemoriesBtnClicked();

    void PlayGameItemClickedAudio();
};

}  // namespace Zentor::Dino
