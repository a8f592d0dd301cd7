#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "roomar/RoutineSlot.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace ARKitMode {

// The dinosaur picker: a side bar with one snap page per dinosaur. While it is open, a page
// that rests 1 s swaps the dinosaur on the floor, and one that rests the commit delay after
// that is chosen: the bar closes, the dinosaur's name is said and the tab strip opens.
class ARDinoSelectionSideView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARDinoSelectionSideView>& type);

    static inline const std::string PAGE_TEMPLATE = "DinoSelectionPage";
    static constexpr float OPEN_BAR_WIDTH = 800;
    static constexpr float OPEN_BUTTON_WIDTH = 700;
    static constexpr float CLOSED_BUTTON_WIDTH = 160;
    static constexpr float OPEN_SECONDS = 0.5f;
    static constexpr float BUTTON_CLOSE_SECONDS = 0.7f;
    static constexpr float SHOW_DELAY = 1;
    static constexpr float COMMIT_DELAY = 1;
    static constexpr float FIRST_COMMIT_DELAY = 6;

    // True until the run's first opening has finished animating.
    static bool& firstTime();
    // Set in the scene.
    engine::Ref<engine::RectTransform> sideBarTransform;
    engine::Ref<engine::RectTransform> sideBarBG;
    engine::Ref<engine::ScrollRect> modelNamesScrollRect;
    engine::Ref<engine::ScrollSnap> modelNamesScrollSnap;
    engine::Ref<engine::Button> dinoSelectBtn;
    engine::Ref<engine::Image> dinoSelectBtnOuterBG;
    engine::Ref<engine::Image> dinoSeletionBtnShadow;
    engine::Ref<engine::Image> dinoSeletionInnerImg;
    engine::Ref<engine::Image> dinoSeletionIconImg;

    bool isSideBarOpen = false;
    RoutineSlot dinoChangeRoutine;
    RoutineSlot lockChangeRoutine;
    RoutineSlot helperVORoutine;
    bool selectingDino = false;
    // Commit delay in seconds.
    float toAutoCloseTime = COMMIT_DELAY;

    void Awake() override;

    void AddModelListButtons(const std::vector<std::string>& modelKeys);
    void SetupDinoSelector(bool doShow);
    void OnDinoSelectBtnClick();
    void OnModelSelectionChanged(int id);
    void OnSelectedDino(const std::string& selectedModelName, int index);
    void SetButtonUI(bool selected);
    void ResetDinoNameButtons();

private:
    // A rectangle's width from start to end over the duration, keeping its height.
    engine::Routine ShowUI(engine::Ref<engine::RectTransform> rect, float startWidth, float endWidth, float duration,
                           std::function<void()> OnEnd);
    engine::Routine ChangeDino(int id);
    engine::Routine LockDino(std::string key, int index);
    engine::Routine SelectedDino();
    engine::Routine StartHelperVO();
    void AnimateWidths(float barWidth, float buttonWidth, float buttonSeconds, std::function<void()> OnEnd);
    void Opened();
    void Closed();
    engine::Text* PageText(int index) const;
    engine::Text* CurrentPageText() const;
};

}  // namespace ARKitMode
