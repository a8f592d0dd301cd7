/*
 * Supplies the length version of ARMeasureView through a table of traits, fields registered under
 * the length tab's names and a played flag of its own, separate from the height tab's.
 */
#include "roomar/ARLengthView.h"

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

// Its title is the height tab's text.
const ARMeasureView::Traits& LengthTraits() {
    // Function-local, so it is built on the first call and the returned reference stays valid
    // until the program ends.
    static const ARMeasureView::Traits traits{"ARLengthView",  "Handle",      true,
                                              "ar_length",     "ARModeLengthHelperAudio",
                                              "_len_sen",      "Length interaction done",
                                              &Zentor::Dino::DinoData::Length, true};
    return traits;
}

}  // namespace

void ARLengthView::Describe(engine::TypeBuilder<ARLengthView>& type) {
    type.Field("lengthSlider", &ARLengthView::slider).Field("comparePanel", &ARLengthView::comparePanel);
}

bool& ARLengthView::PlayedHelper() { return State().playedHelperAudio; }

ARLengthView::ARLengthView() : ARMeasureView(LengthTraits()) {}

}  // namespace ARKitMode
