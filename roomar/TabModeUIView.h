#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "roomar/ARMode.h"
#include "roomar/RoutineSlot.h"

#include <functional>
#include <memory>
#include <string>

namespace ARKitMode {

// The tab strip: four mode buttons (feed, length, height, walk) that scale in, open the
// chosen mode and scale out 1.5 s later, leaving one open button with the chosen mode's icon.
class TabModeUIView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TabModeUIView>& type);

    static inline const std::string BUTTON_TEMPLATE = "SideTabButton";
    static inline const std::string OPEN_BUTTON_NAME = "ModeButton";
    static inline const std::string WALK_ICON = "dino-arkit-walk-btn";
    static constexpr float SCALE_SECONDS = 0.5f;
    static constexpr float CLOSE_DELAY = 1.5f;

    // True until "ar_lefticon" has played once in the app run.
    static bool& firstTime();
    // Set in the scene.
    engine::Ref<engine::GameObject> modeButtonsTab;
    engine::Ref<engine::GameObject> modeButtonsParent;
    engine::Ref<engine::Button> modeTabOpenButton;

    engine::Ref<engine::Image> modeTabOpenBtnImage;
    bool selectingMode = false;
    RoutineSlot lockChangeRoutine;
    RoutineSlot helperVORoutine;
    ARMode lastClickedARMode = ARMode::None;

    void Start() override;

    // Opens the strip; its first-run voice-over waits that many seconds.
    void OnModeTabOpenBtnClick(float timeToWait);
    // Hides the strip and its open button and forgets the chosen mode's look.
    void Reset();
    void SetModeTabButton(bool doShow);
    void SetModeTab(bool doShow);
    void InitTabs(float timeToWait);
    void CleanTabButtons();
    void SetModeButtonUI(engine::GameObject* tabButtonObj, ARMode arMode);
    void SetupButtons(bool all, bool doShow, const std::string& objName);
    void OnModeBtnClick(ARMode arMode, engine::GameObject* tabButtonObj, std::shared_ptr<engine::Sprite> modeSprite);
    static void AddToAnalyticsData(ARMode arMode);

private:
    engine::Routine ShowUI(float startScale, float endScale, std::function<void()> OnEnd);
    engine::Routine PlayHelperVO(float timeToWait);
    engine::Routine LockModeAndClose();
    // Stops whatever the strip has under way.
    void StopRoutines();

    RoutineSlot m_scaleRoutine;
};

}  // namespace ARKitMode
