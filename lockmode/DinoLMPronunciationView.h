#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lockmode/LMTabView.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

class ExpandableTextUI;

// Say my name: the name lit syllable by syllable with each spoken syllable large above it,
// then the whole name said; a replay button spells it again.
class DinoLMPronunciationView : public LMTabView {
public:
    static void Describe(engine::TypeBuilder<DinoLMPronunciationView>& type);
    static bool& PlayedHelperAudioRepeat();

    static inline const std::string HIGHLIGHT_COLOR_TAG = "<color=#FFEF27>";
    static inline const std::string REPEAT_PREF_KEY = "Mode1_PronunciationHelperAudio";
    static constexpr float AFTER_CLIP_SECONDS = 0.5f;

    // Set in the template: the name line on its background, the large syllable, the final
    // line on its background and the replay button.
    engine::Ref<engine::GameObject> titleBG;
    engine::Ref<engine::Text> titleText;
    engine::Ref<ExpandableTextUI> expandableTextUI;
    engine::Ref<engine::GameObject> finalBG;
    engine::Ref<engine::Text> finalText;
    engine::Ref<engine::Button> replayButton;

    bool isInit = false;
    std::vector<std::string> m_arrPronunciationBreakDown;

    void Start() override;
    void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) override;
    void HideView() override;

    void SetTitleText(bool doShow, const std::string& msg);
    void SetFianlUIText(bool doShow, const std::string& msg);
    void OnRepeatClicked();
    float PlayerHelperAudioRepeat();

private:
    void Prepare();
    engine::Routine StartPronunciation();
    void SetSyllable(const std::string& a_strSyllable);
    void SetReplayInteractable(bool a_bInteractable);

    engine::RoutineHandle m_refReplayRoutine;
};

}  // namespace Zentor::Dino
