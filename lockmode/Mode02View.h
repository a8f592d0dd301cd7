#pragma once

#include "engine/core/StaticState.h"
#include "lockmode/LMModeView.h"

namespace Zentor::Dino {

// Mode 2, more about me: say my name and my favourite food. A helper voice-over plays while
// the tab buttons glow; once both tabs are done a second one points at the next button.
class Mode02View : public LMModeView {
public:
    enum class TabType : int { NONE = -1, PRONUNCIATION = 0, HABITAT = 1, DIET = 2, LIFESPAN = 3, PERIOD = 4 };
    static inline const std::string HELPER_AUDIO_PREF_KEY = "Mode2HelperAudio";
    static inline const std::string NEXT_BUTTON_PREF_KEY = "Mode2NextButton";


protected:
    std::string ViewName() const override { return "Mode02View"; }
    bool AllowsCamInteraction() const override { return false; }
    bool HasReplayButton() const override { return true; }
    float KoreanButtonsSpacing() const override { return 140; }
    float JapaneseButtonsSpacing() const override { return 90; }
    std::string DefaultInfoText() const override;
    std::vector<TabButtonEntry> TabButtons() const override;
    std::vector<TabViewEntry> TabViews() const override;
    std::string TabName(int tab) const override;
    bool LogsTabSwitches() const override { return true; }
    size_t CompletionsForHint() const override { return 2; }
    std::string CompletedLog(size_t count) const override;
    void PlayerHelperAudioNextBtn() override;
    float PlayHelperAuido() override;
    void AfterTabButtonsBuilt() override;
    engine::Routine Load() override;
    // Habitat, lifespan and period have fixed texts and no button.
    void ShowTabWithoutView(int tab) override;
    void CloseTabWithoutView(int tab) override;

private:
    struct Statics {
        bool playedHelperAudio = false;
        bool playedHelperAudioNextButton = false;
    };
    static Statics& State() {
        static engine::StaticState<Statics> state;
        return *state;
    }
};

}  // namespace Zentor::Dino
