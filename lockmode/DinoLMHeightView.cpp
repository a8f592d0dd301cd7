/*
 * Turns the shared measuring tab into the height one: its traits carry the height keys and names,
 * and measuresLength false picks the upright branches of the base class.
 */
#include "lockmode/DinoLMHeightView.h"

#include "engine/core/StaticState.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {
namespace {

struct Statics {
    bool playedHelperAudio = false;
};

const DinoLMMeasureView::Traits& HeightTraits() {
    // The base class keeps a reference to the traits, not a copy, so they must be static to
    // outlive the views.
    static const DinoLMMeasureView::Traits traits{"DinoLMHeightView", "[LoadData]: HeightView Init {0}", "Mode1_HeightHelperAudio",
                                                   "_height_sen", "HeightMatchItem", false};
    return traits;
}

}  // namespace

void DinoLMHeightView::Describe(engine::TypeBuilder<DinoLMHeightView>& type) {
    type.Field("titleBG", &DinoLMHeightView::titleBG)
        .Field("titleText", &DinoLMHeightView::titleText)
        .Field("heightSlider", &DinoLMHeightView::slider)
        .Field("comparePanel", &DinoLMHeightView::comparePanel);
}

bool& DinoLMHeightView::PlayedHelperAudioThisRun() {
    static engine::StaticState<Statics> state;
    return state->playedHelperAudio;
}

DinoLMHeightView::DinoLMHeightView() : DinoLMMeasureView(HeightTraits()) {}

}  // namespace Zentor::Dino
