#pragma once

#include "engine/core/StaticState.h"
#include "lockmode/LMModeView.h"

namespace Zentor::Dino {

// Mode 3, fun facts: all my secrets, hear me roar, watch me walk (swim, fly). The orbit camera
// is on only here; a helper voice-over plays while the tab buttons glow; it is the last mode,
// so it has no completion hint.
class Mode03View : public LMModeView {
public:
    enum class TabType : int { NONE = -1, EXTRA_INFO = 0, DINO_AUDIO = 1, FREE_LOOK = 2 };
    static inline const std::string HELPER_AUDIO_PREF_KEY = "Mode3HelperAudio";


    void HideModeView() override;

protected:
    std::string ViewName() const override { return "Mode03View"; }
    bool AllowsCamInteraction() const override { return true; }
    bool HasReplayButton() const override { return false; }
    float KoreanButtonsSpacing() const override { return 120; }
    float JapaneseButtonsSpacing() const override { return 50; }
    std::string DefaultInfoText() const override;
    std::vector<TabButtonEntry> TabButtons() const override;
    std::vector<TabViewEntry> TabViews() const override;
    std::string TabName(int tab) const override;
    bool LogsTabSwitches() const override { return true; }
    size_t CompletionsForHint() const override { return 0; }
    std::string CompletedLog(size_t count) const override;
    float PlayHelperAuido() override;
    void AfterTabButtonsBuilt() override;
    engine::Routine Load() override;
    // Hear me roar and watch me walk act on the dinosaur itself.
    void ShowTabWithoutView(int tab) override;
    void CloseTabWithoutView(int tab) override;

private:
    struct Statics {
        bool playedHelperAudio = false;
    };
    static Statics& State() {
        static engine::StaticState<Statics> state;
        return *state;
    }

    // Once the camera is at the default locator, and only while this view shows the tab.
    void SetUpAfterCameraMove(TabType a_eTab);
};

}  // namespace Zentor::Dino
