/*
 * Drives audio sources through simulated frames and checks what they report and which lines they
 * write to the transcript. The fixture resets global engine state around a test and collects
 * transcript lines in m_lines. Frame() then runs the world's steps and advances audio by the
 * unscaled delta, so time passes when a test calls it. Clip lengths are counted in frames of 1/30
 * s. The last two tests leave playback aside and check clip parsing and the reflected fields of a
 * source.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Transcript.h"
#include "engine/runtime/Application.h"
#include "engine/scene/LoadContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Plays its source from its first Update, as app code does.
class PlayInUpdate : public Component {
public:
    // The latch is set before the lookup, so the first Update is the one attempt, even on an
    // object without a source.
    void Update() override {
        if (m_done) return;
        m_done = true;
        if (auto* source = GetComponent<AudioSource>()) source->Play();
    }

private:
    bool m_done = false;
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticResets::ResetAll();
        m_sink = Transcript::AddSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    void TearDown() override {
        // The sink's lambda captures this fixture, so it has to go before the fixture is
        // destroyed.
        Transcript::RemoveSink(m_sink);
        StaticResets::ResetAll();
    }

    // The frame steps audio takes part in, in the frame loop's order.
    static void Frame(double dt = 1.0 / 30) {
        Time::AdvanceFrame(dt);
        World::RunStarts();
        World::RunUpdates();
        // Audio advances after the updates, so a source started in Update already gains this
        // frame's time. The unscaled delta keeps it moving at time scale 0.
        AudioSystem::Advance(Time::UnscaledDeltaTime());
        World::RunLateUpdates();
        World::DestroySweep();
    }

    // Returns a configured source that is not yet playing. The test calls Play itself, so it
    // controls the frame in which time starts to count.
    AudioSource* MakeSource(const std::shared_ptr<AudioClip>& clip, float volume = 1, bool loop = false) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->SetVolume(volume);
        source->SetLoop(loop);
        return source;
    }

    std::vector<std::string> m_lines;
    int m_sink = 0;
};

// A 1 s clip started in frame 1's Update has advanced 1/30 s by the end of frame 1 and ends in
// step 6 of frame 30, whatever the time scale.
class AudioTimingTest : public AudioTest, public ::testing::WithParamInterface<float> {};

TEST_P(AudioTimingTest, OneSecondClipEndsInItsThirtiethFrame) {
    Time::SetTimeScale(GetParam());
    auto clip = AudioClip::Create("Dino Click", 1.0f);
    auto* object = GameObject::Create("Speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    object->AddComponent<PlayInUpdate>();

    // Frame 1 runs PlayInUpdate and then advances audio, which is why the playback time is already
    // 1/30 s rather than 0.
    Frame();
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 1.0f / 30, 1e-5f);
    // After frame 29 the clip stands at 29/30 s, about 0.967, still short of its 1 s length.
    for (int frame = 2; frame <= 29; ++frame) {
        Frame();
        ASSERT_TRUE(source->IsPlaying()) << "frame " << frame;
    }
    Frame();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    // Running out naturally writes no line of its own: the play line stands alone. The clip name
    // is quoted because it contains a space.
    EXPECT_EQ(m_lines, std::vector<std::string>{"audio play \"Dino Click\" volume 1 loop 0"});
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AudioTimingTest, ::testing::Values(1.0f, 0.0f));

// Selects how a paused source is continued. Both ways must give the same timing and the same
// transcript.
struct ResumeCase {
    const char* name;
    bool viaPlay;
};

class AudioResumeTest : public AudioTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(AudioResumeTest, ResumeContinuesWherePaused) {
    auto* source = MakeSource(AudioClip::Create("Dino Click", 1.0f), 0.5f);
    source->Play();
    // 15 frames of 1/30 s take the clip to 0.5 s, half its length.
    for (int i = 0; i < 15; ++i) Frame();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // These 90 frames are 3 s, three times the clip's length, so a pause that let time run would
    // end it or move it off 0.5 s.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-4f);

    if (GetParam().viaPlay) {
        source->Play();
    } else {
        source->UnPause();
    }
    EXPECT_TRUE(source->IsPlaying());
    // 15 frames before the pause and 14 after make 29/30 s. The next frame is the thirtieth that
    // counts and ends the clip.
    for (int i = 0; i < 14; ++i) Frame();
    EXPECT_TRUE(source->IsPlaying());
    Frame();
    EXPECT_FALSE(source->IsPlaying());
    // Play on a paused source logs a resume, not a second play line, and gives the same transcript
    // as UnPause.
    EXPECT_EQ(m_lines, (std::vector<std::string>{"audio play \"Dino Click\" volume 0.5 loop 0", "audio pause \"Dino Click\"",
                                                 "audio resume \"Dino Click\""}));
}

INSTANTIATE_TEST_SUITE_P(Ways, AudioResumeTest,
                         ::testing::Values(ResumeCase{"Play", true}, ResumeCase{"UnPause", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, OneShotLeavesClipVolumeAndLoopAndCountsAsPlaying) {
    auto music = AudioClip::Create("dino-game-ar-bg-music", 10.0f);
    auto roar = AudioClip::Create("roar", 0.5f);
    auto* source = MakeSource(music, 0.3f, true);

    source->PlayOneShot(roar, 0.125f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), music);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    EXPECT_TRUE(source->Loop());
    // The 0.5 s one-shot lasts 15 frames: after 14 it is at about 0.467 s, and the next one ends
    // it.
    for (int i = 0; i < 14; ++i) Frame();
    EXPECT_TRUE(source->IsPlaying());
    Frame();
    EXPECT_FALSE(source->IsPlaying());

    auto records = AudioSystem::Sources();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].object, "Speaker");
    EXPECT_EQ(records[0].clip, "dino-game-ar-bg-music");
    EXPECT_FLOAT_EQ(records[0].volume, 0.3f);
    EXPECT_TRUE(records[0].loop);
    // The record's playing flag concerns the main clip, which was never started. The finished
    // one-shot is still listed in oneShots.
    EXPECT_FALSE(records[0].playing);
    ASSERT_EQ(records[0].oneShots.size(), 1u);
    EXPECT_EQ(records[0].oneShots[0].clip, "roar");
    EXPECT_FLOAT_EQ(records[0].oneShots[0].volumeScale, 0.125f);
    // The logged volume is the scale passed to PlayOneShot, not its product with the source's 0.3,
    // which would be 0.0375.
    EXPECT_EQ(m_lines, std::vector<std::string>{"audio oneshot roar volume 0.125"});
}

TEST_F(AudioTest, StopAndPauseReachOneShotsToo) {
    auto* source = GameObject::Create("Pool")->AddComponent<AudioSource>();
    source->PlayOneShot(AudioClip::Create("camera_shutter", 2.0f), 1);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // 120 frames are 4 s, twice the clip's length, so the one-shot survives only if the pause
    // holds its time too.
    for (int i = 0; i < 120; ++i) Frame();
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    source->Stop();  // nothing left to stop: no second line
    EXPECT_EQ(m_lines, (std::vector<std::string>{"audio oneshot camera_shutter volume 1", "audio pause camera_shutter",
                                                 "audio resume camera_shutter", "audio stop camera_shutter"}));
}

TEST_F(AudioTest, LoopingClipPlaysUntilStopped) {
    auto* source = MakeSource(AudioClip::Create("dino-game-catalogue-bg-music", 0.5f), 0.3f, true);
    source->Play();
    // 100 frames are about 3.33 s: six full passes of the 0.5 s clip and about 0.33 s of a
    // seventh. The playback time must wrap and stay below the clip's length.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->PlaybackTime(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(m_lines, (std::vector<std::string>{"audio play dino-game-catalogue-bg-music volume 0.3 loop 1",
                                                 "audio stop dino-game-catalogue-bg-music"}));
}

TEST_F(AudioTest, PlayFromStartRestartsAndNoClipPlaysNothing) {
    auto* empty = GameObject::Create("Empty")->AddComponent<AudioSource>();
    // Without a clip both calls do nothing: no playing state, no transcript line.
    empty->Play();
    empty->PlayOneShot(nullptr);
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_TRUE(m_lines.empty());

    auto* source = MakeSource(AudioClip::Create("aud_main_tapicon", 1.0f));
    source->Play();
    for (int i = 0; i < 20; ++i) Frame();
    // The source is still playing at about 0.667 s here, so Play restarts it at 0 instead of being
    // ignored.
    source->Play();
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0);
    // 29 frames from the restart reach about 0.967 s. Without the restart the total would be 49
    // frames and the clip would have ended.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, DeactivatingStopsAndPausedListenerHoldsTime) {
    auto* source = MakeSource(AudioClip::Create("pop_up_sfx", 1.0f));
    source->Play();
    AudioListener::SetPause(true);
    for (int i = 0; i < 60; ++i) Frame();
    // A paused listener freezes time but leaves the source playing, unlike Pause on the source,
    // after which IsPlaying is false. The 60 frames are 2 s, twice the clip's length.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0);
    AudioListener::SetPause(false);

    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(m_lines.back(), "audio stop pop_up_sfx");
}

TEST_F(AudioTest, ClipResourceKeepsNameWithSpacesAndRejectsBadLength) {
    std::string error;
    auto clip = AudioClip::FromResource("Audio/click", R"({"name": "Dino Click", "length": 0.25})", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "Dino Click");
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    // With no name in the JSON, the last segment of the resource path is used: Audio/roar gives
    // roar.
    EXPECT_EQ(AudioClip::FromResource("Audio/roar", R"({"length": 2})", error)->Name(), "roar");
    // In order: length missing, length negative, length given as a string, a root that is not an
    // object, and JSON cut short.
    for (const char* bad : {R"({"name": "x"})", R"({"length": -1})", R"({"length": "1"})", "[1]", "{"}) {
        // Cleared per case, so a message left by the previous one cannot satisfy the check below.
        error.clear();
        EXPECT_EQ(AudioClip::FromResource("Audio/x", bad, error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(AudioTest, TemplateFieldsGoThroughTheSetters) {
    RegisterAudioTypes(TypeRegistry::Instance());
    const TypeInfo* info = TypeRegistry::Instance().Find("AudioSource");
    ASSERT_NE(info, nullptr);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    LoadContext context("test.template.json");
    // Writes a field by name as a template would. False means either that the field is unknown or
    // that its reader refused the value.
    auto read = [&](const char* field, const Json& value) {
        const FieldInfo* f = info->FindField(field);
        return f != nullptr && f->read(*source, value, context);
    };
    EXPECT_TRUE(read("volume", 2.5));
    EXPECT_TRUE(read("loop", true));
    EXPECT_TRUE(read("playOnAwake", false));
    EXPECT_TRUE(read("spatialBlend", 0.5));
    // The read of 2.5 succeeded, yet the volume is 1: the value is clamped, not rejected.
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    EXPECT_TRUE(source->Loop());
    EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_FALSE(context.HasErrors());
    // An unknown clip name fails the read and also records an error in the context, which had none
    // until this point.
    EXPECT_FALSE(read("clip", "no-such-clip"));
    EXPECT_TRUE(context.HasErrors());
    EXPECT_NE(info->FindMethod("UnPause"), nullptr);
}

}  // namespace
}  // namespace engine
