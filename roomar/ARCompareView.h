#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roomar/ARTabView.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class BoxCollider;
}

namespace ARKitMode {

// Life size: the dinosaur grows from its room scale to scale 1, a popup names what is shown
// for 5 s, and closing shrinks it back to its room scale.
class ARCompareView : public ARTabView {
public:
    static void Describe(engine::TypeBuilder<ARCompareView>& type);

    static constexpr float GROW_SECONDS = 1;
    static constexpr float SHRINK_SECONDS = 0.5f;
    static constexpr float POPUP_SECONDS = 5;
    static constexpr int HELPER_AUDIO_MAX_COUNT = 4;
    // Shared with the height tab.
    static inline const std::string HELPER_PREF_KEY = "ARModeHeightHelperAudio";

    static bool& PlayedHelperAudio();
    // Set in the template.
    engine::Ref<engine::GameObject> compareObj;
    engine::Ref<engine::GameObject> comparePopup;
    engine::Ref<engine::Text> compareTitle;
    engine::Ref<engine::Text> compareSubHeader;
    engine::Ref<engine::Button> doneButton;

    RoutineSlot scaleUpCor;
    bool doLeftAlign = true;
    // The holder's room scale, recorded by the start step when there is a record.
    std::optional<engine::Vector3> startScale;
    engine::Ref<engine::GameObject> toGoToObj;
    bool isCompareShowing = false;

    void InitView(std::shared_ptr<Zentor::Dino::DinoData> dinoData, DinoModelView* dinoModelView,
                  bool doLeftAlign) override;
    void HideView() override;
    void OnTakeScreenshot(bool isTaking) override;

    void Start() override;

    void OnDoneButtonClick();
    void SpawnToGoToModel(engine::BoxCollider* collider);
    void SpawnCompareModel(engine::BoxCollider* collider);
    float PlayHelperAuido();

private:
    engine::Routine LoadData();
    engine::Routine ScaleUpDino(engine::Vector3 startSize, engine::Vector3 endSize, float duration,
                                std::function<void()> OnEnd);
    engine::Routine ShrinkAndRemove();
    // Grows to life size, then shows the compare display and places a figure.
    void GrowToLifeSize(void (ARCompareView::*place)(engine::BoxCollider*));
    engine::GameObject* Holder() const;
    engine::BoxCollider* DinoCollider() const;
    // The middle of the box's lower front edge, half the box's width further forward.
    static engine::Vector3 FrontPoint(engine::BoxCollider* collider);
};

}  // namespace ARKitMode
