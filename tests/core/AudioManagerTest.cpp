/*
 * Checks how AudioManager plays music, a background effect, voice-overs and pooled sound effects,
 * mostly by comparing the lines that playback leaves in the fixture's transcript. Music,
 * background effect and voice-over have one source each, while effects take the first free source
 * of a growing pool and start a frame after the request, so tests step a frame before looking at
 * the pool. Pausing notes what was playing and resuming brings back only that, with the music left
 * out of both.
 */
#include "tests/core/CoreBehaviourFixture.h"

#include "core/AudioManager.h"
#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>

using namespace engine;
using Zentor::AudioManager;

namespace {

class AudioManagerTest : public CoreBehaviourFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the manager is created in the world it prepares.
        CoreBehaviourFixture::SetUp();
        m_manager = CreateManager("AudioManager", true);
        // Lets the manager's start step run, which loads the button click. Clearing afterwards
        // makes every transcript begin with the test's own sounds.
        StepFrames(1);
        ClearCaptured();
    }

    // As the splash scene has it: music and voice-over sources set, the rest made on wake.
    AudioManager* CreateManager(const std::string& name, bool withSources) {
        // The build bracket lets the sources be assigned before the manager wakes, so it finds
        // them in place as it would in a loaded scene.
        World::BeginBuild();
        GameObject* root = GameObject::Create(name);
        AudioManager* manager = root->AddComponent<AudioManager>();
        if (withSources) {
            manager->m_bgAudioSource = Ref<AudioSource>(GameObject::Create("Music", root->GetTransform())->AddComponent<AudioSource>());
            manager->m_voiceOverAudioSource =
                Ref<AudioSource>(GameObject::Create("VoiceOver", root->GetTransform())->AddComponent<AudioSource>());
        }
        World::EndBuild();
        return manager;
    }

    static AudioManager::Clip MakeClip(const std::string& name, float length = 2.0f) {
        return AudioClip::Create(name, length);
    }

    // The pool starts empty and grows on demand, so an index is valid only once an effect has
    // claimed that source.
    AudioSource* Pooled(size_t index) const { return m_manager->m_SFXAudioSources.at(index).Get(); }
    AudioSource* Music() const { return m_manager->m_bgAudioSource.Get(); }
    AudioSource* VoiceOver() const { return m_manager->m_voiceOverAudioSource.Get(); }
    AudioSource* Ambience() const { return m_manager->m_bgSFXSource.Get(); }

    // The world owns the manager; once a test has destroyed its object, this pointer must not be
    // used.
    AudioManager* m_manager = nullptr;
};

TEST_F(AudioManagerTest, WakingMakesItsHoldersAndStartLoadsTheClick) {
    EXPECT_EQ(AudioManager::Instance.Get(), m_manager);
    GameObject* root = m_manager->GetGameObject();
    GameObject* holder = Helper::GetChildObjectFromName(root, "SFXsParent");
    GameObject* ambience = Helper::GetChildObjectFromName(root, "BGSFX");
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(m_manager->m_sfxAudioSourceObject.Get(), holder);
    EXPECT_EQ(Ambience(), ambience->GetComponent<AudioSource>());
    // No effect source is made in advance; the first effect creates the first one.
    EXPECT_TRUE(m_manager->m_SFXAudioSources.empty());
    ASSERT_NE(m_manager->m_refGenericButtonClickSound, nullptr);
    EXPECT_EQ(m_manager->m_refGenericButtonClickSound->Name(), "button-click");
}

TEST_F(AudioManagerTest, ALaterCopyRemovesItselfAndTheFirstStays) {
    // Held through a Ref because the copy destroys itself, and a plain pointer could not be asked
    // afterwards whether it is still alive.
    Ref<AudioManager> copy(CreateManager("AudioManager (copy)", true));
    StepFrames(1);
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_EQ(AudioManager::Instance.Get(), m_manager);
}

TEST_F(AudioManagerTest, AGoneManagerReadsAsEmptyAndMissingSourcesPlayNothing) {
    Destroy(m_manager->GetGameObject());
    // Instance reads as gone straight after Destroy, before the next frame has run.
    EXPECT_FALSE(AudioManager::Instance.IsAlive());
    StepFrames(1);

    // Wakes after the first manager is gone, so it becomes the new Instance instead of removing
    // itself as a copy.
    AudioManager* bare = CreateManager("Bare", false);
    EXPECT_EQ(AudioManager::Instance.Get(), bare);
    const auto clip = MakeClip("aud_main_home");
    bare->PlayBGMusic(clip, 0.1f);
    bare->PlayVoiceOverAudio(clip, 1, true);
    bare->PauseAudio();
    bare->ResumeAudio();
    bare->StopVoiceOverAudio();
    EXPECT_FALSE(bare->IsBGMusicPlaying());
    EXPECT_FALSE(bare->IsVoiceOverPlaying());
    EXPECT_EQ(bare->GetRefVoiceOverClip(), nullptr);
    EXPECT_TRUE(transcript.empty());
}

TEST_F(AudioManagerTest, MusicWithThePlayingClipOnlyChangesTheVolume) {
    const auto music = MakeClip("dino-game-bg-music");
    m_manager->PlayBGMusic(music, 0.1f);
    // Asking for the clip that already plays must not restart it: the transcript keeps its single
    // line at volume 0.1 while the source moves to 0.5. Another clip does start anew.
    m_manager->PlayBGMusic(music, 0.5f);
    EXPECT_EQ(transcript, (std::vector<std::string>{"audio play dino-game-bg-music volume 0.1 loop 1"}));
    EXPECT_FLOAT_EQ(Music()->Volume(), 0.5f);
    EXPECT_TRUE(m_manager->IsBGMusicPlaying());

    m_manager->PlayBGMusic(MakeClip("aud_main_home"), 0.2f);
    EXPECT_EQ(transcript.back(), "audio play aud_main_home volume 0.2 loop 1");
    m_manager->StopBGAudio();
    EXPECT_FALSE(m_manager->IsBGMusicPlaying());
}

TEST_F(AudioManagerTest, EffectsStartAFrameLaterOnTheFirstFreeSource) {
    m_manager->PlaySFXAudio(MakeClip("roar"), 0.5f, false, false);
    m_manager->PlaySFXAudio(MakeClip("grunt"), 1.0f, false, false);
    // The requests are only waiting at this point: neither a source nor a sound exists before the
    // next frame.
    EXPECT_TRUE(m_manager->m_SFXAudioSources.empty());
    EXPECT_TRUE(transcript.empty());

    // Both start in the same frame in the order of their requests; the first source is busy by
    // then, so the second effect needs its own.
    StepFrames(1);
    ASSERT_EQ(m_manager->m_SFXAudioSources.size(), 2u);
    EXPECT_EQ(Pooled(0)->Clip()->Name(), "roar");
    EXPECT_EQ(Pooled(1)->Clip()->Name(), "grunt");
    EXPECT_EQ(transcript, (std::vector<std::string>{"audio play roar volume 0.5 loop 0",
                                                    "audio play grunt volume 1 loop 0"}));
    EXPECT_EQ(Pooled(0)->GetGameObject(), m_manager->m_sfxAudioSourceObject.Get());

    // One-shots leave a source without a clip, so they share it.
    m_manager->PlaySFXAudio(MakeClip("pop"), 0.3f, false, true);
    m_manager->PlaySFXAudio(MakeClip("pop"), 0.3f, false, true);
    StepFrames(1);
    // Both earlier sources are still playing, so the first pop adds a third and the second pop
    // joins it there.
    ASSERT_EQ(m_manager->m_SFXAudioSources.size(), 3u);
    EXPECT_EQ(Pooled(2)->Clip(), nullptr);
    EXPECT_EQ(Pooled(2)->OneShotsFired().size(), 2u);

    // A stopped source is free again.
    Pooled(0)->Stop();
    m_manager->PlaySFXAudio(MakeClip("splash"), 1.0f, false, false);
    StepFrames(1);
    // The search runs from the front, so the stopped source 0 is reused and the pool stays at
    // three.
    EXPECT_EQ(m_manager->m_SFXAudioSources.size(), 3u);
    EXPECT_EQ(Pooled(0)->Clip()->Name(), "splash");
}

TEST_F(AudioManagerTest, StopByNameLeavesOtherEffectsPlaying) {
    m_manager->PlaySFXAudio(MakeClip("rain"), 1.0f, true, false);
    m_manager->PlaySFXAudio(MakeClip("roar"), 1.0f, false, false);
    StepFrames(2);
    // Names are compared whole: "roa" does not stop "roar".
    m_manager->StopSFXAudio(false, "roa");
    EXPECT_TRUE(Pooled(1)->IsPlaying());
    m_manager->StopSFXAudio(false, "roar");
    EXPECT_FALSE(Pooled(1)->IsPlaying());
    EXPECT_TRUE(Pooled(0)->IsPlaying());
    EXPECT_TRUE(Pooled(0)->Loop());
    // With true all effects stop, whatever name is passed, including the looping rain.
    m_manager->StopSFXAudio(true, "");
    EXPECT_FALSE(Pooled(0)->IsPlaying());
}

TEST_F(AudioManagerTest, EmptyClipsPlayNothing) {
    // A request without a clip is dropped before it claims a source, for ordinary effects and
    // one-shots alike.
    m_manager->PlaySFXAudio(nullptr, 1.0f, false, false);
    m_manager->PlaySFXAudio(nullptr, 1.0f, false, true);
    StepFrames(2);
    EXPECT_TRUE(m_manager->m_SFXAudioSources.empty());
    m_manager->PlayBGMusic(nullptr, 0.1f);
    m_manager->PlayBGSFX(nullptr, 0.1f);
    EXPECT_FALSE(m_manager->IsBGMusicPlaying());
    EXPECT_TRUE(transcript.empty());

    // A voice-over without a clip still cuts the current one.
    m_manager->PlayVoiceOverAudio(MakeClip("lm_mode1_helpervo1"), 1.0f, true);
    m_manager->PlayVoiceOverAudio(nullptr, 1.0f, true);
    EXPECT_FALSE(m_manager->IsVoiceOverPlaying());
    EXPECT_EQ(m_manager->GetRefVoiceOverClip(), nullptr);
}

TEST_F(AudioManagerTest, ANewVoiceOverCutsTheOldAndForgetsItsPause) {
    const auto first = MakeClip("intro_vo");
    const auto second = MakeClip("Dino Click", 0.4f);
    m_manager->PlayVoiceOverAudio(first, 0.8f, false);
    EXPECT_EQ(transcript.back(), "audio play intro_vo volume 0.8 loop 0");
    // Leaves a remembered pause behind, which the next voice-over has to discard.
    m_manager->PauseVoiceOverAudio();
    EXPECT_FALSE(m_manager->IsVoiceOverPlaying());

    m_manager->PlayVoiceOverAudio(second, 0.1f, true);
    EXPECT_EQ(m_manager->GetRefVoiceOverClip(), second);
    EXPECT_EQ(transcript.back(), "audio play \"Dino Click\" volume 0.1 loop 0");
    m_manager->PauseVoiceOverAudio();
    m_manager->PlayVoiceOverAudio(second, 0.1f, true);  // the same clip starts over
    // An unchanged line count proves the resume did nothing: starting the clip again had cleared
    // the pause, and its position is still 0.
    const size_t lines = transcript.size();
    m_manager->ResumeVoiceOverAudio();
    EXPECT_EQ(transcript.size(), lines);
    EXPECT_TRUE(m_manager->IsVoiceOverPlaying());
    EXPECT_FLOAT_EQ(VoiceOver()->PlaybackTime(), 0.0f);

    m_manager->StopVoiceOverAudio();
    EXPECT_EQ(m_manager->GetRefVoiceOverClip(), nullptr);
    EXPECT_FALSE(m_manager->IsVoiceOverPlaying());
}

TEST_F(AudioManagerTest, PauseAndResumeLeaveTheMusicAlone) {
    m_manager->PlayBGMusic(MakeClip("dino-game-bg-music"), 0.1f);
    m_manager->PlayBGSFX(MakeClip("jungle-ambience"), 0.3f);
    m_manager->PlayVoiceOverAudio(MakeClip("story_vo"), 1.0f, true);
    m_manager->PlaySFXAudio(MakeClip("drip"), 1.0f, true, false);
    m_manager->PlaySFXAudio(MakeClip("pop"), 0.5f, false, true);
    StepFrames(1);
    // Drops the start lines, so the search for the music's name below covers only what pausing and
    // resuming wrote.
    ClearCaptured();

    m_manager->PauseAudio();
    EXPECT_TRUE(m_manager->IsBGMusicPlaying());
    EXPECT_FALSE(m_manager->IsVoiceOverPlaying());
    EXPECT_FALSE(Ambience()->IsPlaying());
    EXPECT_FALSE(Pooled(0)->IsPlaying());
    EXPECT_FALSE(Pooled(1)->IsPlaying());
    // One flag per pooled source, in pool order: the looping drip and the one-shot pop were both
    // playing.
    EXPECT_EQ(m_manager->wasSFXPlayingList, (std::vector<bool>{true, true}));

    m_manager->ResumeAudio();
    EXPECT_TRUE(m_manager->IsVoiceOverPlaying());
    EXPECT_TRUE(Ambience()->IsPlaying());
    EXPECT_TRUE(Pooled(0)->IsPlaying());
    EXPECT_TRUE(Pooled(1)->IsPlaying());  // a held one-shot goes on too
    // Resuming uses the flags up, so a second resume would find nothing to bring back.
    EXPECT_EQ(m_manager->wasSFXPlayingList, (std::vector<bool>{false, false}));
    EXPECT_TRUE(std::none_of(transcript.begin(), transcript.end(),
                             [](const std::string& line) { return line.find("dino-game-bg-music") != std::string::npos; }));

    // A stopped background effect is not brought back by a resume.
    m_manager->PauseBGSFX(true);
    m_manager->StopBGSFX();
    m_manager->PauseBGSFX(false);
    EXPECT_FALSE(Ambience()->IsPlaying());
}

TEST_F(AudioManagerTest, PausingEffectsTwiceLosesTheFirstPause) {
    m_manager->ResumeSFXAudio();  // nothing was ever paused
    m_manager->PlaySFXAudio(MakeClip("drip"), 1.0f, true, false);
    StepFrames(1);
    m_manager->PauseSFXAudio();
    // The second pause notes the state anew. The drip is already silent, so its flag goes from
    // true to false and the resume leaves it stopped.
    m_manager->PauseSFXAudio();
    EXPECT_EQ(m_manager->wasSFXPlayingList, (std::vector<bool>{false}));
    m_manager->ResumeSFXAudio();
    EXPECT_FALSE(Pooled(0)->IsPlaying());
}

TEST_F(AudioManagerTest, ButtonClickPlaysAsAPooledEffectAtFullVolume) {
    // The click goes through the effect pool, so it is heard one frame later like other effects.
    m_manager->PlayGenericButtonClickAudio();
    EXPECT_TRUE(transcript.empty());
    StepFrames(1);
    EXPECT_EQ(transcript, (std::vector<std::string>{"audio play button-click volume 1 loop 0"}));

    // Without its clip the click is treated as an empty effect, so the transcript stays at one
    // line.
    m_manager->m_refGenericButtonClickSound.reset();
    m_manager->PlayGenericButtonClickAudio();
    StepFrames(2);
    EXPECT_EQ(transcript.size(), 1u);
}

}  // namespace
