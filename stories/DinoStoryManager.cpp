/*
 * Holds the scene's list of stories and answers which of them can be played, remembers the
 * camera's home position, and pauses or resumes game time together with audio. One live component
 * is shared through Instance, which Awake claims and OnDestroy gives up. The lookups return
 * pointers into storyLoadDatas, so a caller must not keep one across a change to that list. The
 * codec at the end turns one JSON entry into a list record and rejects it whole when something in
 * it is wrong.
 */
#include "stories/DinoStoryManager.h"

#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/FieldCodec.h"
#include "engine/storage/Prefs.h"
#include "stories/SceneActionData.h"
#include "stories/StoryJson.h"

namespace Zentor::Dino {

void DinoStoryManager::Describe(engine::TypeBuilder<DinoStoryManager>& type) {
    type.Field("mainCamera", &DinoStoryManager::mainCamera)
        .Field("dragObjSnapBackDuration", &DinoStoryManager::dragObjSnapBackDuration)
        .Field("storyLoadDatas", &DinoStoryManager::storyLoadDatas)
        .Field("showARButton", &DinoStoryManager::showARButton)
        .Field("skipARInteraction", &DinoStoryManager::skipARInteraction)
        .Field("showDialogueByWord", &DinoStoryManager::showDialogueByWord)
        .Method("ResetMainCameraPos", &DinoStoryManager::ResetMainCameraPos);
}

void DinoStoryManager::Awake() {
    if (Instance.IsAlive() && Instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    Instance = engine::Ref<DinoStoryManager>(this);
    if (engine::Camera* camera = mainCamera.Get()) mainCamInitPos = camera->GetTransform()->Position();
}

void DinoStoryManager::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here; the test keeps it from clearing the
    // reference to the component that stays.
    if (Instance.Get() == this) Instance.Reset();
}

void DinoStoryManager::ResetMainCameraPos() {
    if (engine::Camera* camera = mainCamera.Get()) camera->GetTransform()->SetPosition(mainCamInitPos);
    changedMainCamPos = false;
}

const StoryLoadData* DinoStoryManager::GetStoryLoadData(int a_iStoryId) const {
    for (const StoryLoadData& entry : storyLoadDatas) {
        if (!entry.IsPlayable) continue;
        auto first = entry.firstSceneActionData.Get();
        if (first != nullptr && first->StoryIndex == a_iStoryId) return &entry;
    }
    return nullptr;
}

const StoryLoadData* DinoStoryManager::GetNextStoryLoadData(int a_iCurrentStoryId) const {
    // The id serves directly as a zero-based position. With stories numbered from 1 in list order
    // the search therefore begins just after the current one: id 2 starts at index 2, the third
    // entry. A negative id starts at 0, and one at or past the list's size finds nothing.
    for (size_t i = a_iCurrentStoryId < 0 ? 0 : static_cast<size_t>(a_iCurrentStoryId); i < storyLoadDatas.size(); ++i) {
        const StoryLoadData& entry = storyLoadDatas[i];
        if (entry.IsPlayable && entry.firstSceneActionData.Get() != nullptr) return &entry;
    }
    return nullptr;
}

bool DinoStoryManager::HasNextStory(int a_iNextStoryId) const { return GetStoryLoadData(a_iNextStoryId) != nullptr; }

bool DinoStoryManager::IsChapterCompleted(const std::string& a_strChapterName) {
    return engine::Prefs::GetInt(a_strChapterName, 0) != 0;
}

void DinoStoryManager::SaveChapterCompleted(const std::string& a_strChapterName) {
    engine::Prefs::SetInt(a_strChapterName, 1);
}

void DinoStoryManager::PauseGameState(bool a_bDoPause, bool a_bResumeAudio) {
    AudioManager* audio = AudioManager::Instance.Get();
    if (a_bDoPause) {
        engine::Time::SetTimeScale(0);
        if (audio != nullptr) audio->PauseAudio();
        isStoryPaused = true;
        return;
    }
    engine::Time::SetTimeScale(1);
    isStoryPaused = false;
    if (a_bResumeAudio && audio != nullptr) audio->ResumeAudio();
}

}  // namespace Zentor::Dino

namespace engine {

bool FieldCodec<Zentor::Dino::StoryLoadData>::Read(const Json& value, Zentor::Dino::StoryLoadData& out,
                                                   LoadContext& context) {
    Zentor::Dino::StoryLoadData entry;
    std::vector<std::string> problems;
    Zentor::Dino::StoryJson::Read(value, entry, "", problems);
    for (const std::string& problem : problems) context.Error("story entry: " + problem);
    const std::string first = entry.firstSceneActionData.WrittenPath();
    // An entry with no path written is accepted without a first scene; only a path that leads to
    // nothing is an error. On either kind of failure `out` is left as it was.
    if (problems.empty() && !first.empty() && entry.firstSceneActionData.Get() == nullptr) {
        context.Error("missing asset '" + first + "'");
        return false;
    }
    if (!problems.empty()) return false;
    out = std::move(entry);
    return true;
}

}  // namespace engine
