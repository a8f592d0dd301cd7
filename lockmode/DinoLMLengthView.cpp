/*
 * Turns the shared measuring tab into the length one: its traits carry the length keys and names,
 * and measuresLength true picks the sideways branches, including the wing case, in the base class.
 */
#include "lockmode/DinoLMLengthView.h"

#include "engine/core/StaticState.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {
namespace {

struct Statics {
    bool playedHelperAudio = false;
};

const DinoLMMeasureView::Traits& LengthTraits() {
    // Static because the base class holds only a reference; a local object would leave it
    // dangling.
    static const DinoLMMeasureView::Traits traits{"DinoLMLengthView", "[LoadData]: Length Init {0}", "Mode1_LengthHelperAudio",
                                                   "_len_sen", "LengthMatchItem", true};
    return traits;
}

}  // namespace

void DinoLMLengthView::Describe(engine::TypeBuilder<DinoLMLengthView>& type) {
    type.Field("titleBG", &DinoLMLengthView::titleBG)
        .Field("titleText", &DinoLMLengthView::titleText)
        .Field("lengthSlider", &DinoLMLengthView::slider)
        .Field("comparePanel", &DinoLMLengthView::comparePanel);
}

bool& DinoLMLengthView::PlayedHelperAudioThisRun() {
    static engine::StaticState<Statics> state;
    return state->playedHelperAudio;
}

DinoLMLengthView::DinoLMLengthView() : DinoLMMeasureView(LengthTraits()) {}

}  // namespace Zentor::Dino
