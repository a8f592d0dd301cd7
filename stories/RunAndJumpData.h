#pragma once

#include "stories/InteractbleData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// A runner the child makes jump at the right moments.
class RunAndJumpData : public InteractbleData {
public:
    // The running animation.
    std::string StartAnim;
    // The jump outside the timing windows.
    std::string NormalJumpAnimName;
    // One entry per round.
    std::vector<std::string> InteractionAnimsList;
    std::vector<std::string> SuccessJumpAnimsList;
    std::vector<std::string> FailJumpAnimsList;
    // Not read.
    std::string SuccessJumpAnimName;
    std::string FailJumpAnimName;
    std::string EndAnim;

    static constexpr auto Fields() {
        using R = RunAndJumpData;
        return std::tuple_cat(InteractbleData::Fields(),
                              std::tuple{Field("StartAnim", &R::StartAnim),
                                         Field("NormalJumpAnimName", &R::NormalJumpAnimName),
                                         Field("InteractionAnimsList", &R::InteractionAnimsList),
                                         Field("SuccessJumpAnimsList", &R::SuccessJumpAnimsList),
                                         Field("FailJumpAnimsList", &R::FailJumpAnimsList),
                                         Field("SuccessJumpAnimName", &R::SuccessJumpAnimName),
                                         Field("FailJumpAnimName", &R::FailJumpAnimName), Field("EndAnim", &R::EndAnim)});
    }
};

}  // namespace Zentor::Dino
