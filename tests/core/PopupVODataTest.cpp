/*
 * Checks that a popup plays its voice-over each time it is shown, up to a lifetime limit whose
 * count is kept in Prefs and so outlives a run. MakePopup builds an active popup, which counts as
 * the first showing, and ShowAgain switches it off and on for each further one. Plays are counted
 * from the transcript and compared with the stored number.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/PopupVOData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

#include <algorithm>

using namespace Zentor::Dino;
using engine::Prefs;

namespace {

class PopupVODataTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        WriteLanguageContent();
        Boot();
        GameConfig::GameConfigData();
    }

    static PopupVOData* MakePopup(const std::string& a_strFile, int a_iMaxTimes) {
        engine::World::BeginBuild();
        engine::GameObject* popup = engine::GameObject::Create("Popup", nullptr, true);
        auto* vo = popup->AddComponent<PopupVOData>();
        // File name and limit must be set before EndBuild, because the first play has already
        // happened when MakePopup returns.
        vo->voFilename = a_strFile;
        vo->maxTimes = a_iMaxTimes;
        engine::World::EndBuild();
        return vo;
    }

    int Plays() const {
        return static_cast<int>(std::count(transcript.begin(), transcript.end(), "audio play aud_main_home volume 1 loop 0"));
    }

    static void ShowAgain(PopupVOData* a_refVO) {
        a_refVO->GetGameObject()->SetActive(false);
        a_refVO->GetGameObject()->SetActive(true);
    }
};

TEST_F(PopupVODataTest, LifetimeLimitCountsAcrossRuns) {
    PopupVOData* vo = MakePopup("aud_main_home", 3);
    EXPECT_EQ(Plays(), 1);
    ASSERT_NE(vo->audioSource.Get(), nullptr);
    EXPECT_EQ(vo->audioSource.Get(), vo->GetComponent<engine::AudioSource>());
    EXPECT_FALSE(vo->audioSource.Get()->Loop());
    EXPECT_EQ(vo->PrefsPrefix(), "ui_elements_vo_aud_main_home");
    EXPECT_EQ(Prefs::GetInt("ui_elements_vo_aud_main_home"), 1);
    ShowAgain(vo);
    EXPECT_EQ(Plays(), 2);

    // The first run used two of the three plays. Of the three showings in this run only the first
    // may sound, which brings the stored count to 3, while the transcript holds just this run's
    // single play.
    BootRun();
    GameConfig::GameConfigData();
    vo = MakePopup("aud_main_home", 3);
    ShowAgain(vo);
    ShowAgain(vo);
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(Prefs::GetInt("ui_elements_vo_aud_main_home"), 3);
    EXPECT_FALSE(vo->CheckIfCanPlayAudio());
}

// A limit of 0 means no limit: all three showings play, no key is written, and the one audio
// source is reused.
TEST_F(PopupVODataTest, NoLimitNeverStoresACount) {
    PopupVOData* vo = MakePopup("aud_main_home", 0);
    ShowAgain(vo);
    ShowAgain(vo);
    EXPECT_EQ(Plays(), 3);
    EXPECT_FALSE(Prefs::HasKey("ui_elements_vo_aud_main_home"));
    EXPECT_EQ(vo->GetComponents<engine::AudioSource>().size(), 1u);
}

TEST_F(PopupVODataTest, MissingClipOrNameIsNotCounted) {
    PopupVOData* missing = MakePopup("no_such_vo", 2);
    EXPECT_EQ(missing->GetNoOfTimesPlayedAudio(), 0);
    EXPECT_EQ(missing->GetComponent<engine::AudioSource>(), nullptr);
    PopupVOData* unnamed = MakePopup("", 2);
    EXPECT_EQ(unnamed->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_FALSE(Prefs::HasKey("ui_elements_vo_no_such_vo"));
    // This is the key an empty file name would produce, the prefix with nothing after it.
    EXPECT_FALSE(Prefs::HasKey("ui_elements_vo_"));
}

}  // namespace
