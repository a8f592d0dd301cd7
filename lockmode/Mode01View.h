#pragma once

#include "engine/core/StaticState.h"
#include "lockmode/LMModeView.h"

namespace Zentor::Dino {

// Mode 1, about me: say hello, height, length, weight. It opens say hello by itself; once all
// four are done a helper voice-over points at the next button, which shakes.
class Mode01View : public LMModeView {
public:
    enum class TabType : int { NONE = -1, INTRO = 0, HEIGHT = 1, LENGTH = 2, WEIGHT = 3 };
    static inline const std::string NEXT_BUTTON_PREF_KEY = "Mode1NextButton";


protected:
    std::string ViewName() const override { return "Mode01View"; }
    bool AllowsCamInteraction() const override { return false; }
    bool HasReplayButton() const override { return true; }
    float KoreanButtonsSpacing() const override { return 140; }
    float JapaneseButtonsSpacing() const override { return 100; }
    std::string DefaultInfoText() const override;
    std::vector<TabButtonEntry> TabButtons() const override;
    std::vector<TabViewEntry> TabViews() const override;
    std::string TabName(int tab) const override;
    bool LogsTabSwitches() const override { return false; }
    size_t CompletionsForHint() const override { return 4; }
    std::string CompletedLog(size_t count) const override;
    void PlayerHelperAudioNextBtn() override;
    void AfterTabButtonsBuilt() override;
    engine::Routine Load() override;
    void BeforeShowTab(int tab) override;

private:
    struct Statics {
        bool playedHelperAudioNextButton = false;
    };
    static Statics& State() {
        static engine::StaticState<Statics> state;
        return *state;
    }

    engine::Ref<CustomTabButtonView> m_refSayHelloButton;
};

}  // namespace Zentor::Dino
