#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lockmode/LMTitleTabView.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// Say hello: the dinosaur's two intro lines in a title strip, each word lit in turn while the
// two voice-overs speak them; a replay button says it again.
class DinoLMAboutView : public LMTitleTabView {
public:
    static void Describe(engine::TypeBuilder<DinoLMAboutView>& type);
    static bool& PlayedHelperAudioRepeat();

    static inline const std::string HIGHLIGHT_COLOR_TAG = "<color=#F4A800>";
    static inline const std::string REPEAT_PREF_KEY = "Mode1RepeatIntroAudio";
    static constexpr float SENTENCE_DELAY_SECONDS = 0.7f;
    // A word's time when no clip gives one, so the highlight still runs through.
    static constexpr float FALLBACK_WORD_SECONDS = 0.5f;

    // Set in the template.
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> replayButton;

    std::vector<std::string> m_arrPronunciationBreakDown;

    void InitView(std::shared_ptr<DinoData> dinoDataRef, LMModeView* lmModeViewRef) override;
    void HideView() override;

    void SetTitleText(const std::string& msg);
    void OnRepeatClicked();
    float PlayerHelperAudioRepeat();

    // The sentence with word `index` lit.
    static std::string Highlighted(const std::vector<std::string>& a_lstWords, size_t a_iIndex);

protected:
    void Prepare() override;

private:
    engine::Routine StartAbout();
    void SetReplayInteractable(bool a_bInteractable);

    engine::RoutineHandle m_refReplayRoutine;
};

}  // namespace Zentor::Dino
