#pragma once

#include "stories/InteractbleData.h"

#include <string>
#include <tuple>

namespace Zentor::Dino {

// An area the child wipes clean, piece by piece.
class SwipeObjData : public InteractbleData {
public:
    // A particle element, "StoryUIElements/" plus the name.
    std::string ParticleEffectName;
    // The brush node that follows the finger.
    std::string SwipeBrushName;
    bool HideBrushWhenNotInUse = false;

    static constexpr auto Fields() {
        using R = SwipeObjData;
        return std::tuple_cat(InteractbleData::Fields(),
                              std::tuple{Field("ParticleEffectName", &R::ParticleEffectName),
                                         Field("SwipeBrushName", &R::SwipeBrushName),
                                         Field("HideBrushWhenNotInUse", &R::HideBrushWhenNotInUse)});
    }
};

}  // namespace Zentor::Dino
