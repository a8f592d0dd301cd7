#pragma once

#include "core/RecordFields.h"
#include "stories/ActionSFXData.h"
#include "stories/SceneAction.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// One action of a story scene: what it plays and how the story goes on after it.
struct ActionData {
    // Authoring label.
    std::string name;
    // Unique within the scene; a lookup takes the first action bearing the id.
    int ActionId = 0;
    // Set on track 0 when the action starts; it loops when its name ends with "loop".
    std::string StartAnimationName;
    // Queued on track 0 after the start animation, or set in place of an empty one.
    std::string IdleAnimationName;
    // Seconds from the action's start to its narration; 0 or less: none.
    float VODelay = 0;
    // The action's looping background effect ("StorySFXClips"); empty stops the one playing.
    std::string BGSFXFileName;
    std::vector<ActionSFXData> SFXDatas;
    // An interaction action that counts as shown in the stories record when it starts.
    bool IsMainAction = false;
    Zentor::Dino::SceneAction SceneAction = Zentor::Dino::SceneAction::AUTO;
    // The interaction objects it switches on; empty: every object of its kind.
    std::vector<std::string> InteractableObjectNames;
    float DelayForNextAction = 0;
    // What follows an AUTO, NEXT or DELAY action, and an AR action without its find step.
    int NextActionId = 0;
    // What a confirmed skip plays.
    int SkipNextActionId = 0;
    // The subtitle's story-text key and the voice-over's clip name; empty: neither.
    std::string TextAudioKey;

    static constexpr auto Fields() {
        using R = ActionData;
        return std::tuple{Field("name", &R::name),
                          Field("ActionId", &R::ActionId),
                          Field("StartAnimationName", &R::StartAnimationName),
                          Field("IdleAnimationName", &R::IdleAnimationName),
                          Field("VODelay", &R::VODelay),
                          Field("BGSFXFileName", &R::BGSFXFileName),
                          Field("SFXDatas", &R::SFXDatas),
                          Field("IsMainAction", &R::IsMainAction),
                          Field("SceneAction", &R::SceneAction),
                          Field("InteractableObjectNames", &R::InteractableObjectNames),
                          Field("DelayForNextAction", &R::DelayForNextAction),
                          Field("NextActionId", &R::NextActionId),
                          Field("SkipNextActionId", &R::SkipNextActionId),
                          Field("TextAudioKey", &R::TextAudioKey)};
    }
};

}  // namespace Zentor::Dino
