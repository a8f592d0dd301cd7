/*
 * Puts together the small app in which the story tests run. SetUp writes pictures, a skeleton and
 * clips as in-memory JSON, BootApp boots the app and registers them along with prefs and texts,
 * BuildBase creates the sound objects and the game controller, and EnterStories switches to the
 * stories state and waits for its selection screen. They have to run in that order, since each
 * step uses what the one before it left behind. The lookup helpers start from the story
 * controller's instance on every call and keep no pointers, so they follow a view or picture that
 * is replaced during a test.
 */
#include "tests/stories/StoryFixture.h"

#include "core/DinoDataHandler.h"
#include "core/FontUpdater.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/Scene.h"
#include "stories/DinoStoriesARManager.h"

using namespace Zentor::Dino;

namespace {

// arm turns; the picture's interaction objects sit on their own nodes.
const char* const kSkeleton = R"({
  "name": "test-skeleton",
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 1 }, { "name": "tail", "parent": "root", "x": -1 } ],
  "slots": [ { "name": "arm", "bone": "arm", "attachment": "arm" },
             { "name": "obj_a", "bone": "arm", "attachment": "obj_a" } ],
  "skins": [ { "name": "default", "attachments": {
      "arm": { "arm": { "type": "region" } },
      "obj_a": { "obj_a": { "type": "boundingbox", "vertices": [-1, -1, 1, -1, 1, 1, -1, 1] } } } } ],
  "animations": [
    { "name": "wave", "duration": 2, "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 2, "angle": 90 } ] } } },
    { "name": "short", "duration": 0.5 },
    { "name": "idle_loop", "duration": 1 },
    { "name": "spin_LOOP", "duration": 3 }
  ]
})";

// Pastes the picture's JSON together from strings. The starting animation is "short", so a picture
// that no action has touched yet reports "short" as its animation. The three start and end pairs
// lie at x -5 and 5 on rows y 0, 1 and 2, which gives each pair positions of its own.
std::string PictureTemplate(const std::string& a_strName) {
    // The children argument is ready-made JSON that goes in unchanged, and an empty string leaves
    // the key out. Names are not escaped, so they must hold no quotes or backslashes. As an
    // example, node("end_b", 5, 1) gives a node named end_b with position [5.000000, 1.000000, 0].
    auto node = [](const std::string& a_strNode, float a_fX, float a_fY, const std::string& a_strChildren = "") {
        return "{\"name\": \"" + a_strNode + "\", \"transform\": {\"position\": [" + std::to_string(a_fX) + ", " +
               std::to_string(a_fY) + ", 0]}" + (a_strChildren.empty() ? "" : ", \"children\": [" + a_strChildren + "]") +
               "}";
    };
    // The skeleton is named by its path without an ending, while SetUp stores the file under the
    // same path plus ".skel.json". Both places have to change together.
    return "{\"name\": \"" + a_strName +
           "\", \"components\": [{\"type\": \"SkeletonAnimation\", \"skeletonDataAsset\": "
           "\"StorySceneData/Skeletons/test-skeleton\", \"startingAnimation\": \"short\"}], \"children\": [" +
           node("obj_a", 0, 0, node("obj_a_highlight", 0, 1)) + ", " + node("obj_b", 2, 0) + ", " + node("obj_c", 4, 0) +
           ", " + node("start_a", -5, 0) + ", " + node("end_a", 5, 0) + ", " + node("start_b", -5, 1) + ", " +
           node("end_b", 5, 1) + ", " + node("start_c", -5, 2) + ", " + node("end_c", 5, 2) + "]}";
}

}  // namespace

// Fills the resources but does not register them; BootApp does that. The clip lengths are part of
// the tests' arithmetic: expected times such as 5, 2.25 or 6.5 seconds are worked out from them,
// so changing a length here breaks those expectations.
void StoryFixture::SetUp() {
    AppFixture::SetUp();
    settings.analyticsReadyFrame = 0;
    resources = std::make_shared<StoryTestResources>();
    resources->files["StorySceneData/Skeletons/test-skeleton.skel.json"] = kSkeleton;
    resources->files["StorySceneData/" + TEST_PICTURE + ".template.json"] = PictureTemplate(TEST_PICTURE);
    resources->files["StorySceneData/" + OTHER_PICTURE + ".template.json"] = PictureTemplate(OTHER_PICTURE);
    resources->Clip("StoryAudioClips/vo_five", 5);
    resources->Clip("StoryAudioClips/vo_two", 2);
    resources->Clip("StoryAudioClips/vo_half", 0.5f);
    resources->Clip("StorySFXClips/test_music", 30);
    resources->Clip("StorySFXClips/test_music_b", 30);
    resources->Clip("StorySFXClips/test_bg", 5);
    resources->Clip("StorySFXClips/test_sfx", 1);
    // This clip stands in another folder than the narration clips because it is the title spoken
    // on the loading screen. Its 3 seconds are part of the loading time that the flow tests
    // expect.
    resources->Clip("StoryLoadData/test_title", 3);
}

// Lets go of the fixture's scene records before the base class takes the app down.
void StoryFixture::TearDown() {
    scenes.clear();
    AppFixture::TearDown();
}

// May be called again within one test to begin another run of the app, as the introduction test
// does. The same resources object is registered each time, and the texts are set anew. BuildBase
// has to follow, because this creates no game objects.
void StoryFixture::BootApp() {
    Boot();
    engine::Resources::AddProvider(resources);
    engine::Prefs::SetInt(DinoMiscConstants::WhichMarkerToUsePrefKey, 1);
    GameConfig::GameConfigData();
    // The keys double as clip names, so one TextAudioKey finds both the narration and its
    // subtitle. The "~" in vo_two separates two sentences. The key no_clip has a text but no clip
    // on purpose, to show subtitles that have no narration to time them.
    AdventureContentMap& texts = LanguageManager::DictDionAdventuresContent_ENGLISH();
    texts.Set("vo_five", "one two three");
    texts.Set("vo_two", "first line~second part");
    texts.Set("vo_half", "short line");
    texts.Set("no_clip", "a b c");
    DinoLoginHandler::SetUserForTests("parent@example.com", false);
}

// Creates the base scene and keeps raw pointers to the parts that tests look at. Those pointers
// belong to the latest build, so a test that boots again must call this again before using them.
void StoryFixture::BuildBase() {
    using namespace engine;
    World::BeginBuild();
    GameObject* audioRoot = GameObject::Create("AudioManager");
    music = GameObject::Create("BGMusic", audioRoot->GetTransform())->AddComponent<AudioSource>();
    voiceOver = GameObject::Create("VoiceOver", audioRoot->GetTransform())->AddComponent<AudioSource>();
    backgroundEffect = GameObject::Create("BGSFX", audioRoot->GetTransform())->AddComponent<AudioSource>();
    auto* audio = audioRoot->AddComponent<Zentor::AudioManager>();
    // The references are set between BeginBuild and EndBuild, so the manager is fully wired before
    // the frames stepped at the end of this method.
    audio->m_bgAudioSource = Ref<AudioSource>(music);
    audio->m_voiceOverAudioSource = Ref<AudioSource>(voiceOver);
    audio->m_bgSFXSource = Ref<AudioSource>(backgroundEffect);
    audio->m_refGenericButtonClickSound = Resources::Load<AudioClip>("button-click");
    GameObject::Create("DinoAppBrain")->AddComponent<DinoAppBrain>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject::Create("DinoTextToHash")->AddComponent<DinoTextToHash>();
    GameObject* root = GameObject::Create("DinoGameController");
    controller = root->AddComponent<DinoGameController>();
    controller->showARWarningAlways = false;
    auto* home = GameObject::Create("Home", root->GetTransform())->AddComponent<StubState>();
    storiesState = GameObject::Create("DinoStories", root->GetTransform())->AddComponent<DinoStoriesController>();
    // The stub home state gives the controller somewhere else to go, which lets a test leave the
    // stories and enter them again.
    controller->m_lstStates = {Ref<DinoState>(home), Ref<DinoState>(storiesState)};
    World::EndBuild();
    StepFrames(2);
}

// Waits at most 20 frames for the view and its selection screen. The view is tested for null first
// because it is not there until the story scene has come up. Captured output is cleared at the
// end, so whatever the entry itself played or logged can't be checked after this call.
void StoryFixture::EnterStories() {
    controller->RequestChangeState(DinoGameStates::DinoStories);
    ASSERT_TRUE(StepUntil([this] { return View() != nullptr && View()->storySelectionUIView.IsAlive(); }, 20));
    StepFrames(1);
    ClearCaptured();
}

// Fills in the fields nearly all tests need and leaves the rest, such as delays and effects, for
// the caller to set on the returned record. The skip target starts out equal to the next action,
// so skipping and finishing lead to the same place unless a test changes it.
ActionData StoryFixture::Action(int a_iId, SceneAction a_eKind, int a_iNext, const std::string& a_strStart,
                                const std::string& a_strIdle, const std::string& a_strVoiceOver) {
    ActionData action;
    action.name = "action " + std::to_string(a_iId);
    action.ActionId = a_iId;
    action.SceneAction = a_eKind;
    action.NextActionId = a_iNext;
    action.SkipNextActionId = a_iNext;
    action.StartAnimationName = a_strStart;
    action.IdleAnimationName = a_strIdle;
    action.TextAudioKey = a_strVoiceOver;
    return action;
}

// Builds a scene that starts at its first listed action and has no following scene until the
// caller links one. The fixture keeps a reference as well, so the record lives until TearDown even
// if the test drops its own.
std::shared_ptr<SceneActionData> StoryFixture::Scene(int a_iSceneIndex, std::vector<ActionData> a_lstActions,
                                                     const std::string& a_strPicture) {
    auto scene = std::make_shared<SceneActionData>();
    scene->SetName("scene " + std::to_string(a_iSceneIndex));
    scene->StoryIndex = 1;
    scene->StoryName = "test_story_done";
    scene->SceneIndex = a_iSceneIndex;
    scene->PictureFileName = a_strPicture;
    // Has to be read before the list is moved into the scene on the next line, since the moved
    // list can't be relied on afterwards. An empty list gives 1.
    scene->StartActionId = a_lstActions.empty() ? 1 : a_lstActions.front().ActionId;
    scene->ActionDatas = std::move(a_lstActions);
    scenes.push_back(scene);
    return scene;
}

// Needs EnterStories to have run, because the controller's instance is used without a null check.
// The story starts inside this call, so tests can look at the current action without stepping a
// frame.
void StoryFixture::PlayStory(const std::shared_ptr<SceneActionData>& a_refFirstScene) {
    DinoStoryController::Instance.Get()->LoadStoryData(a_refFirstScene);
}

// Gives null while there is no story controller, which is why the other lookups test its result
// before going further.
DinoStoryView* StoryFixture::View() const {
    DinoStoryController* story = DinoStoryController::Instance.Get();
    return story != nullptr ? story->dinoStoryView.Get() : nullptr;
}

DinoStoryPlayUIView* StoryFixture::PlayScreen() const {
    DinoStoryView* view = View();
    return view != nullptr ? view->storyPlayUIView.Get() : nullptr;
}

SceneActionView* StoryFixture::SceneView() const {
    DinoStoryView* view = View();
    return view != nullptr ? view->currSceneActionView.Get() : nullptr;
}

engine::GameObject* StoryFixture::Picture() const {
    DinoStoryView* view = View();
    return view != nullptr ? view->currPlayingObject.Get() : nullptr;
}

engine::skeletal::SkeletonAnimation* StoryFixture::PictureSkeleton() const {
    engine::GameObject* picture = Picture();
    return picture != nullptr ? picture->GetComponent<engine::skeletal::SkeletonAnimation>() : nullptr;
}

// Null can mean that there is no picture, no such node, or no TestInteractionHandler on that node.
TestInteractionHandler* StoryFixture::HandlerOn(const std::string& a_strNode) const {
    engine::GameObject* picture = Picture();
    if (picture == nullptr) return nullptr;
    engine::Transform* node = DinoStoryController::FindDeepChild(picture->GetTransform(), a_strNode);
    return node != nullptr ? node->GetGameObject()->GetComponent<TestInteractionHandler>() : nullptr;
}

// The panel is judged before the text, since a hidden panel may still hold old words. The marker
// "<hidden>" also keeps a hidden panel apart from a visible one with empty text.
std::string StoryFixture::Subtitle() const {
    DinoStoryPlayUIView* play = PlayScreen();
    if (play == nullptr || play->dialogueTextPanel.Get() == nullptr ||
        !play->dialogueTextPanel.Get()->ActiveInHierarchy()) {
        return "<hidden>";
    }
    return play->dialogueTextHolder.Get()->GetText();
}

bool StoryFixture::NextButtonShown() const {
    DinoStoryPlayUIView* play = PlayScreen();
    engine::Button* button = play != nullptr ? play->interactionButton.Get() : nullptr;
    return button != nullptr && button->GetGameObject()->ActiveInHierarchy();
}

// The view is used without a null check, so the stories must have been entered. At the tests' 120
// frames a second, the default limit of 6000 frames is 50 seconds of game time.
bool StoryFixture::StepUntilAction(int a_iActionId, int a_iMaxFrames) {
    return StepUntil([this, a_iActionId] { return View()->CurrActionId() == a_iActionId; }, a_iMaxFrames);
}

// Demands exactly one visible match, because names such as YesButton and NoButton serve several
// popups and a second match would make the press ambiguous. It records a failure and returns false
// but does not stop the test, so callers wrap it in ASSERT_TRUE.
bool StoryFixture::PressButton(const std::string& a_strName) {
    auto matches = engine::UiQuery::FindVisible(a_strName);
    if (matches.size() != 1) {
        ADD_FAILURE() << "expected one visible '" << a_strName << "', found " << matches.size();
        return false;
    }
    engine::Button* button = matches[0]->GetComponent<engine::Button>();
    if (button == nullptr || !button->Press()) {
        ADD_FAILURE() << "'" << a_strName << "' cannot be pressed";
        return false;
    }
    return true;
}
