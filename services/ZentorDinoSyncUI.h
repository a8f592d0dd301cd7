#pragma once

#include "core/DinoLanguages.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
namespace skeletal {
class SkeletonGraphic;
}
}  // namespace engine

namespace Zentor::Dino {

// The sync screen "dino-sync-ui": a start view with the download size, a syncing view with
// a progress slider and a dinosaur that bounces a ball when tapped, a failed view with retry,
// and a success sequence that ends the sync.
class ZentorDinoSyncUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ZentorDinoSyncUI>& type);

    static inline const std::string SYNC_TITLE_KEY = "sync_title";
    static inline const std::string SYNC_DESCRIPTION_KEY = "sync_description";
    static inline const std::string CONTINUE_KEY = "continue_text";
    static inline const std::string FAILED_TITLE_KEY = "syncing_failed_title_text";
    static inline const std::string FAILED_DESCRIPTION_KEY = "syncing_failed_description_text";
    static inline const std::string RETRY_KEY = "retry";
    static inline const std::string SYNCING_TITLE_KEY = "syncing_title";
    static inline const std::string SYNCING_DESCRIPTION_KEY = "syncing_description";
    static inline const std::string SUCCESS_TITLE_KEY = "syncing_success_title_text";
    static inline const std::string SUCCESS_DESCRIPTION_KEY = "syncing_success_description_text";
    static inline const std::string DOWNLOAD_SIZE_PLACEHOLDER = "[__DOWNLOADSIZE__]";
    static inline const std::string IDLE_WITHOUT_BALL_ANIM = "dino_idle_without_ball";
    static inline const std::string IDLE_WITH_BALL_ANIM = "dino_idle_with_ball";
    static constexpr int MAX_BOUNCE_INDEX = 4;

    // Template parts.
    engine::Ref<engine::GameObject> syncStartPopup;
    engine::Ref<engine::GameObject> syncingPopup;
    engine::Ref<engine::GameObject> syncFailIconObj;
    engine::Ref<engine::Text> syncTitleText;
    engine::Ref<engine::Text> syncDescriptionText;
    engine::Ref<engine::Text> syncingTitleText;
    engine::Ref<engine::Text> syncingDescriptionText;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> footballButton;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::skeletal::SkeletonGraphic> dinoAnimation;

    // State.
    DinoLanguages dinoLanguageFor = DinoLanguages::English;
    engine::Ref<engine::Text> continueButtonText;
    int currentBounceIndex = 0;
    bool isSyncCompleted = false;
    bool isAnimPlaying = false;
    bool showBackButton = false;

    // Sets the screen up in its start view; the back button only when allowed.
    void Init(DinoLanguages a_eLanguage, bool a_bShowBackButton);

    void ShowStartView();
    void ShowFailedView();
    void ShowSyncingView();
    void ShowSyncProgress(float a_fProgress);
    // True: the success sequence, which ends the sync. False: the failed view.
    void AfterDownloadComplete(bool a_bIsSuccess);

    void OnContinueClicked();
    void OnBackClicked();
    void OnHelpClicked();
    void OnFootballClicked();

    static std::string BouncingAnimName(int a_iIndex);
    static std::string BounceIdleAnimName(int a_iIndex);
    static std::string EndAnimName(int a_iIndex);
    // The download size ("35 MB", or empty) put into a description text.
    static std::string WithDownloadSize(const std::string& a_strText);

private:
    void SetStartPanel(const std::string& a_strTitleKey, const std::string& a_strDescription,
                       const std::string& a_strButtonKey, bool a_bShowFailIcon);
    void SetFootballEnabled(bool a_bEnabled);
    void SetIdleAnimation(const std::string& a_strAnim);
    engine::Routine SetIdleAnimationNextFrame(std::string a_strAnim);
    engine::Routine PlayBounce();
    engine::Routine AfterDownloadSuccess();
    static void PlayClick();

    engine::RoutineHandle m_hIdleRoutine;
};

}  // namespace Zentor::Dino
