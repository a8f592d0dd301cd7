#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "lockmode/LMTabView.h"

namespace Zentor::Dino {

// A tab with its own title bar that slides down from above the screen to show a sentence and
// back up when the tab closes. Its content is prepared when the engine first starts it and
// again at every later InitView, whichever comes last starting the content.
class LMTitleTabView : public LMTabView {
public:
    static constexpr float TITLE_HIDDEN_Y = 400;
    // A full slide, over the bar's whole way.
    static constexpr float TITLE_SLIDE_SECONDS = 0.5f;

    // Set in the template.
    engine::Ref<engine::GameObject> titleBG;
    bool isInit = false;
    // The tab's sentence is on screen, so closing slides the bar away first.
    bool shownUI = false;
    engine::RoutineHandle moveTitleCor;

    void Start() override;

    void SetTitleBG(bool doShow, bool destroyAtEnd);

protected:
    // The preparation: at the first start and at every later InitView.
    virtual void Prepare() = 0;
    // After InitView has stored the record: prepares again when the engine started the tab.
    void PrepareIfStarted();
    // The title bar above the screen, shown.
    void ParkTitleBG();
    // Closing: at once when nothing was shown, else after the bar has slid away.
    void DestroyOrSlideAway();

private:
    engine::Routine ShowHideTitleBG(bool doShow, bool destroyAtEnd);
};

}  // namespace Zentor::Dino
