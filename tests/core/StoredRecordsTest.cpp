/*
 * Checks that stored JSON records survive a read and a write without a changed byte. A table pairs
 * sample text with a function that parses it into a record and dumps it again through
 * RecordFields, and one loop compares the result with the input. Configuration and catalogue
 * records go in through their own FromText, while the other three are read with
 * RecordFields::Read. A new member of a record needs a place in its sample text too, or the
 * comparison fails once the member is written.
 */
#include "core/DinoData.h"
#include "core/DinosCatalogueData.h"
#include "core/FontMap.h"
#include "core/GameConfigData.h"
#include "core/LanguageSelectionItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zentor::Dino;

namespace {

// Every member of every kind of stored record, none at its default: read and written back,
// the bytes are today's exactly (users' files and preferences hold them).
TEST(StoredRecordsTest, EachKindOfRecordReadsAndWritesBackItsExactBytes) {
    struct Case {
        std::string name;
        std::string bytes;
        std::function<std::string(const std::string&)> readAndWrite;
    };
    // Builds the round trip for a record read straight from JSON. The given record is a starting
    // value, held by the returned function and copied on each call, because Read fills its
    // argument in place and the held one is const there.
    auto tableRow = [](auto a_record) {
        return [a_record](const std::string& a_strBytes) {
            UnorderedJson json;
            EXPECT_TRUE(CoreJson::Parse(a_strBytes, json));
            auto record = a_record;
            RecordFields::Read(json, record);
            return RecordFields::ToJson(record).dump();
        };
    };
    // Samples are compact and in written order, since the comparison is of text and not of parsed
    // values. "Rex" stands before "Ankylosaurus", so sorting the keys would fail; 17600.0 must
    // keep its decimal and the language number 10 must not gain one; the empty Korean list must
    // come back as [] and not vanish.
    const std::vector<Case> cases = {
        {"configuration record with bundle data",
         R"({"IsFirstTimeSetupDone":true,"IsFirstTimeBundlesSyncDone":true,"secondaryLangAssetBundles":{)"
         R"("German":[{"AssetBundleName":"german_dino_zentor_01","VersionDownloaded":"0a1b","VersionAvailable":"0a1c",)"
         R"("VersionToDownload":"0a1d","BundleSize":35.5,"IsAvailable":true,"IsSelected":true,"IsCompulsory":true,)"
         R"("StartedAttemptToDownload":true,"IsDownloaded":true,"IsFailed":true,"IsUpdateAvailable":true}],)"
         R"("Korean":[]},"CurrentLanguage":10,"LastLanguage":1})",
         [](const std::string& a_strBytes) {
             GameConfigData record;
             EXPECT_TRUE(GameConfigData::FromText(a_strBytes, record));
             return RecordFields::ToJson(record).dump();
         }},
        {"catalogue record",
         R"({"dinosData":{"Rex":{"IsLocked":false,"IsRevealed":true,"IsReady":true},)"
         R"("Ankylosaurus":{"IsLocked":true,"IsRevealed":false,"IsReady":false}}})",
         [](const std::string& a_strBytes) {
             // The two entries hold opposite flags, so a flag that reads back as a constant fails
             // in one of them.
             DinosCatalogueData record;
             EXPECT_TRUE(DinosCatalogueData::FromText(a_strBytes, record));
             return RecordFields::ToJson(record).dump();
         }},
        {"dinosaur record with weight answers and placements",
         R"({"ModelKey":"Rex","UniqueID":7,"Title":"Tyrannosaurus","Markers":["dinonorth_3","dinonorth_4"],)"
         R"("Pronunciation":"p","TitlePronunciation":"tp","Category":2,"IntroLine1":"i1","IntroLine2":"i2",)"
         R"("Location":"North America","TimePeriod":"Late Cretaceous","Length":12.3,"LengthSentence":"ls",)"
         R"("LengthIconToUse":"bus","LengthNumberofIcons":3,"Height":4.5,"HeightSentence":"hs",)"
         R"("HeightIconToUse":"giraffe","HeightNumberofIcons":2,"Weight":17600.0,"WeightSentence":"ws",)"
         R"("WeightIconToUse":"elephant","WeightAnswers":{"CorrectAnswer":"14","WrongAnswers":["5","25"]},)"
         R"("DietQuestion":"dq","DietSentence":"ds","DietAnswer":"Meat","LMData":{"LocalPos":{"x":0.5,"y":0.0,)"
         R"("z":-1.25},"LocalRot":{"x":0.0,"y":150.0,"z":0.0},"LocalScaleFactor":1.25},"LMWalkSpeed":0.75,)"
         R"("ARData":[{"MarkerName":"dinonorth_3","TRSData":{"LocalPos":{"x":0.1,"y":0.2,"z":0.3},)"
         R"("LocalRot":{"x":0.0,"y":180.0,"z":0.0},"LocalScaleFactor":0.05}},{"MarkerName":"dinonorth_4",)"
         R"("TRSData":{"LocalPos":{"x":1.0,"y":2.0,"z":3.0},"LocalRot":{"x":4.0,"y":5.0,"z":6.0},)"
         R"("LocalScaleFactor":7.0}}],"BreathingSFXName":"Breathing_3","RoarSFXName":"Roar_1",)"
         R"("GruntSFXName":"Grunt_2","WingFlapSFXName":"Wing_Flap_1","Fact1":"f1","Fact2":"f2","Fact3":"f3",)"
         R"("DinoARKitScaleFactor":0.25})",
         tableRow(DinoData("ignored"))},
        {"language item",
         R"({"dinoLanguage":3,"SpriteName":"flag_nl","LanguageNameKey":"lang_dutch","showOnSelection":true,)"
         R"("useMetric":true})",
         tableRow(LanguageSelectionItem())},
        {"font map",
         R"({"Langauge":1,"MikadoBold":"a","MikadoMedium":"b","MikadoRegular":"c","NunitoBlack":"d",)"
         R"("NunitoBlackItalic":"e","NunitoBold":"f","NunitoExtraBold":"g","NunitoExtraBoldItalic":"h",)"
         R"("NunitoRegular":"i","NunitoSemiBold":"j"})",
         tableRow(FontMap())},
    };
    for (const Case& c : cases) EXPECT_EQ(c.readAndWrite(c.bytes), c.bytes) << c.name;
}

}  // namespace
