#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "lockmode/LMTabView.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

class DinoLMFactPopupView;

// The fun facts of the third mode: the child turns the dinosaur until one of its three fact
// locators faces the camera; a button then appears over it, and a tap opens the fact in a
// popup on the side away from the head and speaks it. The tab never completes.
class DinoLMExtraInfoView : public LMTabView {
public:
    static void Describe(engine::TypeBuilder<DinoLMExtraInfoView>& type);
    static bool& PlayedHelperAudio();
    static bool& PlayedHelperAudioRepeat();

    static inline const std::string HELPER_AUDIO_PREF_KEY = "Mode2_FactsHelperAudio";
    static inline const std::string REPEAT_AUDIO_PREF_KEY = "Mode2_FactsRepeatAudio";
    // A locator faces the camera when its forward turns more than this from the camera's.
    static constexpr float FACING_ANGLE = 150;
    static constexpr float POPUP_SECONDS = 0.5f;

    // Set in the template.
    engine::Ref<engine::Transform> buttonsPanel;
    engine::Ref<engine::GameObject> handMove;
    engine::Ref<engine::Transform> leftSidePanel;
    engine::Ref<engine::Transform> rightSidePanel;

    bool isInit = false;
    std::vector<engine::Ref<engine::GameObject>> locators;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> camObj;
    engine::Ref<engine::Transform> dinoHeadTransform;
    std::vector<engine::Ref<engine::Button>> moreInfoButtons;
    std::vector<std::string> factsList;
    std::vector<std::string> factsAudios;
    std::vector<std::string> factsImages;
    engine::Ref<DinoLMFactPopupView> popupView;

    void Start() override;
    void Update() override;
    void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) override;
    void HideView() override;

    void RemoveMoreInfoPopup();
    void RemoveMoreInfoUI();
    void SetupMoreInfoButton(bool all, bool doShow, size_t id);
    void ShowMoreInfoUI(size_t infoId);
    void PlayHelperAuido();
    void PlayerHelperAudioRepeat();

private:
    void StartStep();
    engine::Routine LoadData();
    engine::Routine ShowHandMove();
    engine::Routine ShowMoreInfoData(size_t infoId);
    engine::Routine PopupOrHide(engine::Ref<engine::Transform> objTransform, bool popup);
    engine::Routine MoveHand(engine::Vector3 a_vFrom, engine::Vector3 a_vTo, float a_fSeconds);
    void ClosePopup();

    engine::RoutineHandle m_refFactRoutine;
};

}  // namespace Zentor::Dino
