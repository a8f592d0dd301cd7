#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "stories/StoryLoadData.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// The story scene's story list and switches, the story camera's home position, and pausing.
class DinoStoryManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoStoryManager>& type);

    // The first one; a later copy destroys itself.
    static inline engine::Ref<DinoStoryManager> Instance;

    // The number (StoryIndex) of the story being played.
    int currentStoryId = 0;
    // Set in the scene.
    engine::Ref<engine::Camera> mainCamera;
    float dragObjSnapBackDuration = 0.5f;
    std::vector<StoryLoadData> storyLoadDatas;
    bool changedMainCamPos = false;
    engine::Vector3 mainCamInitPos;
    // An AR action waits for an "AR" button instead of starting the find step.
    bool showARButton = false;
    bool skipARInteraction = false;
    // Subtitles appear word by word; otherwise whole.
    bool showDialogueByWord = true;
    // Every interaction handler ignores the pointer while it is set.
    bool isStoryPaused = false;
    // A story was chosen since the scene started.
    bool anyStoryPlayed = false;

    void Awake() override;
    void OnDestroy() override;

    void ResetMainCameraPos();
    // The playable entry with a first scene whose StoryIndex is the id; null when none.
    const StoryLoadData* GetStoryLoadData(int a_iStoryId) const;
    // The first playable entry with a first scene from list position `a_iCurrentStoryId` on.
    const StoryLoadData* GetNextStoryLoadData(int a_iCurrentStoryId) const;
    bool HasNextStory(int a_iNextStoryId) const;
    static bool IsChapterCompleted(const std::string& a_strChapterName);
    static void SaveChapterCompleted(const std::string& a_strChapterName);
    // Pausing stops game time and the voice-over, effects and background effect (the music
    // plays on); resuming restarts game time and, with `a_bResumeAudio`, what was paused.
    void PauseGameState(bool a_bDoPause, bool a_bResumeAudio);
};

}  // namespace Zentor::Dino

namespace engine {

// A story entry in the scene: the record's JSON form (its members as StoryLoadData lists
// them); its first scene must exist.
template <>
struct FieldCodec<Zentor::Dino::StoryLoadData> {
    static bool Read(const Json& value, Zentor::Dino::StoryLoadData& out, LoadContext& context);
};

}  // namespace engine
