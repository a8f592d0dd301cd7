/*
 * Walks through the stories that ship with the app and loads everything their scenes name. From
 * each playable list entry the main test follows the chain of next scenes, builds each picture,
 * and checks animations, sounds, texts and dinosaurs against it. Most loaders return null without
 * a message, so missing content shows in the checks, while faults in the scene files themselves
 * show as captured warnings. Two shorter tests load the whole scene folder and the templates of
 * the screens and popups.
 */
#include "tests/stories/StoryFixture.h"

#include "core/DinoDataHandler.h"
#include "engine/animation/skeletal/BoneLink.h"
#include "engine/animation/skeletal/SkeletonDataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/TemplateAsset.h"
#include "stories/DinoStoriesARUIManager.h"
#include "stories/LoadStoryData.h"
#include "stories/PopupsUIView.h"

#include <set>

using namespace Zentor::Dino;

namespace {

// The built-in stories hold together: every scene reads without complaint, and every picture,
// animation, clip, text and dinosaur they name exists, in every language where it is spoken.
class StoryContentTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        StartApp();
    }
};

TEST_F(StoryContentTest, EveryStoryOfTheListPlaysFromContentThatExists) {
    ASSERT_FALSE(Manager()->storyLoadDatas.empty());
    std::set<SceneAction> kinds;
    int playable = 0;
    for (const StoryLoadData& entry : Manager()->storyLoadDatas) {
        SCOPED_TRACE(entry.StoryName);
        if (!entry.IsPlayable) continue;
        // Counted so that a list with nothing playable cannot pass by skipping each entry.
        ++playable;
        EXPECT_FALSE(LanguageManager::GetUIContentFromKey(entry.TextAudioKey).empty());
        EXPECT_NE(LoadStoryData::LoadStoryLoadAudioClip(entry.TextAudioKey), nullptr);
        EXPECT_NE(LoadStoryData::LoadStoryLoadIconTexture(entry.loadStoryIconName), nullptr);
        // Scenes are remembered by address. Meeting one again stops the test; otherwise a chain
        // that leads back to itself would never reach the null that ends the loop.
        std::set<const SceneActionData*> seen;
        std::shared_ptr<SceneActionData> scene = entry.firstSceneActionData.Get();
        ASSERT_NE(scene, nullptr);
        // The name in the first scene is the key under which completion is kept, so each later
        // scene of the chain must carry the same one.
        const std::string completion = scene->StoryName;
        for (; scene != nullptr; scene = scene->NextSceneData.Get()) {
            SCOPED_TRACE("scene " + std::to_string(scene->SceneIndex));
            ASSERT_TRUE(seen.insert(scene.get()).second) << "the scenes loop";
            EXPECT_EQ(scene->StoryName, completion) << "one completion key per story";
            auto picture = LoadStoryData::LoadPictureObject(scene->PictureFileName);
            ASSERT_NE(picture, nullptr);
            engine::GameObject* built = engine::Instantiate(picture, nullptr);
            ASSERT_NE(built, nullptr);
            // The animation names of the actions are looked up in this skeleton further down, so
            // the test cannot go on without it.
            auto* skeleton = built->GetComponent<engine::skeletal::SkeletonAnimation>();
            ASSERT_NE(skeleton, nullptr);
            ASSERT_NE(skeleton->Skeleton(), nullptr);
            // Each part of the picture follows a bone of its skeleton.
            for (auto* link : built->GetComponentsInChildren<engine::skeletal::BoneLink>()) {
                EXPECT_NE(link->GetBone(), nullptr) << link->BoneName();
            }
            if (!scene->BGMusicAudioFileName.empty()) {
                EXPECT_NE(LoadStoryData::LoadStorySFXAudioClip(scene->BGMusicAudioFileName), nullptr);
            }
            // The start id must name an action of this scene, or the scene would have nothing to
            // begin with.
            EXPECT_NE(scene->GetActionDataForActionId(scene->StartActionId), nullptr);
            for (const ActionData& action : scene->ActionDatas) {
                SCOPED_TRACE(action.name);
                kinds.insert(action.SceneAction);
                for (const std::string& animation : {action.StartAnimationName, action.IdleAnimationName}) {
                    // An empty name means that the action plays no animation there, which is
                    // allowed. The same holds for effects, music and narration below.
                    if (!animation.empty()) {
                        EXPECT_TRUE(skeleton->Skeleton()->Data().HasAnimation(animation)) << animation;
                    }
                }
                // The background effect and the timed effects load in the same way, so they are
                // gathered into one list.
                std::vector<std::string> effects = {action.BGSFXFileName};
                for (const ActionSFXData& effect : action.SFXDatas) effects.push_back(effect.SFXFileName);
                for (const std::string& effect : effects) {
                    if (!effect.empty()) {
                        EXPECT_NE(LoadStoryData::LoadStorySFXAudioClip(effect), nullptr) << effect;
                    }
                }
                if (!action.TextAudioKey.empty()) {
                    // A clip alone does not prove a recording in the current language, since the
                    // built-in one may stand in. That case logs a warning, which the last check of
                    // this test catches.
                    EXPECT_NE(LoadStoryData::LoadStoryVOAudioClip(action.TextAudioKey), nullptr);
                    EXPECT_FALSE(LanguageManager::GetDinoAdventureContentFromKey(action.TextAudioKey).empty());
                }
            }
            if (scene->hasARinteraction) {
                auto dinosaur = DinoDataHandler::GetDinoData(scene->ARObjData.ModelKey);
                ASSERT_NE(dinosaur, nullptr);
                EXPECT_FALSE(dinosaur->Markers.empty());
                // The action that follows a found dinosaur has to be in the same scene.
                EXPECT_NE(scene->GetActionDataForActionId(scene->ARObjData.CorrectActionId), nullptr);
            }
            // Each picture is removed before the next scene is built, so they do not pile up
            // during the walk.
            engine::Destroy(built);
        }
    }
    EXPECT_GE(playable, 1);
    // The player's own ways of going on, each used.
    for (SceneAction kind : {SceneAction::AUTO, SceneAction::NEXT, SceneAction::DELAY, SceneAction::AR}) {
        EXPECT_TRUE(kinds.count(kind)) << ToString(kind);
    }
    // A scene with bad fields still loads, with defaults in their place, so only the warnings tell
    // that its file is faulty.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(StoryContentTest, EveryBuiltInSceneAssetReadsWithoutComplaint) {
    // Loading by folder also reaches scenes that no playable story leads to, which the walk above
    // would not see.
    auto scenes = engine::Resources::LoadAll<SceneActionData>("StoryScenes");
    EXPECT_GE(scenes.size(), 3u);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(StoryContentTest, TheStoryScreensAndPopupsExistInBothForms) {
    PopupsUIView* popups = View()->popupsUIView.Get();
    for (const std::string& name : {View()->storySelectionTemplateName, View()->storyPlayTemplateName, popups->pausePopupName,
                                    popups->exitPopupName, popups->skipPopupName, popups->startNextPopupName}) {
        SCOPED_TRACE(name);
        // The names are put together here instead of being chosen from the screen ratio, so both
        // forms are checked whatever resolution is set.
        for (const char* form : {"", "-phone"}) {
            EXPECT_NE(engine::Resources::Load<engine::TemplateAsset>("StoryUIElements/" + name + form), nullptr) << form;
        }
    }
    EXPECT_NE(engine::Resources::Load<engine::TemplateAsset>(DinoStoriesARUIManager::EXIT_POPUP_TEMPLATE_NAME), nullptr);
}

}  // namespace
