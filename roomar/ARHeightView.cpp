/*
 * Supplies the height version of ARMeasureView: a table of traits that the constructor hands to
 * the base class, the fields registered under the height tab's names, and a played flag kept
 * outside the view, so closing the tab doesn't clear it.
 */
#include "roomar/ARHeightView.h"

#include "engine/core/StaticState.h"
#include "engine/scene/FieldCodec.h"

namespace ARKitMode {
namespace {

struct Statics {
    bool playedHelperAudio = false;
};

Statics& State() {
    static engine::StaticState<Statics> statics;
    return *statics;
}

const ARMeasureView::Traits& HeightTraits() {
    static const ARMeasureView::Traits traits{"ARHeightView",  "HandleUI",    false,
                                              "ar_height",     "ARModeHeightHelperAudio",
                                              "_height_sen",   "Height interaction done",
                                              &Zentor::Dino::DinoData::Height, false};
    return traits;
}

}  // namespace

void ARHeightView::Describe(engine::TypeBuilder<ARHeightView>& type) {
    // The slider belongs to ARMeasureView; only its registered name is this tab's own.
    type.Field("heightSlider", &ARHeightView::slider).Field("comparePanel", &ARHeightView::comparePanel);
}

bool& ARHeightView::PlayedHelper() { return State().playedHelperAudio; }

ARHeightView::ARHeightView() : ARMeasureView(HeightTraits()) {}

}  // namespace ARKitMode
