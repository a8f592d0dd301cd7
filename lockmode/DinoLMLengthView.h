#pragma once

#include "engine/core/TypeRegistry.h"
#include "lockmode/DinoLMMeasureView.h"

namespace Zentor::Dino {

// The length tab: the bar runs along the dinosaur's body, or across the wings of a flying one.
class DinoLMLengthView : public DinoLMMeasureView {
public:
    static void Describe(engine::TypeBuilder<DinoLMLengthView>& type);
    static bool& PlayedHelperAudioThisRun();

    DinoLMLengthView();

protected:
    bool& PlayedHelperAudio() override { return PlayedHelperAudioThisRun(); }
};

}  // namespace Zentor::Dino
