/*
 * Exercises the dinosaur record by itself: filling it from JSON, writing it back, and the helpers
 * that answer from its fields. Read turns a JSON row into a record, and FullRecord supplies a
 * filled example for the round-trip, placement and text tests. Two kinds of default are kept apart
 * throughout: what a field holds when its member is absent, and what an object holds when it is
 * present but incomplete.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/DinoData.h"

#include <algorithm>
#include <set>

using namespace Zentor::Dino;
using engine::LogLevel;

namespace {

class DinoDataTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        Boot();
    }

    static UnorderedJson Parse(const std::string& a_strText) { return UnorderedJson::parse(a_strText); }

    // As a table row is read: the record starts with the table's key.
    template <class JsonType>
    static DinoData Read(const JsonType& a_jRow, const std::string& a_strKey) {
        // The fields are read on top of this key, so a row with its own ModelKey replaces it and a
        // row without one keeps it.
        DinoData data(a_strKey);
        RecordFields::Read(a_jRow, data);
        return data;
    }

    // Some fields, such as Height and Pronunciation, are left at their defaults, so the round trip
    // covers set and unset members alike.
    static DinoData FullRecord() {
        DinoData data("Rex");
        data.UniqueID = 7;
        data.Title = "Rex";
        data.Markers = {"dinonorth_3", "dinonorth_4"};
        data.Category = DinoCategory::Air;
        data.TimePeriod = "Late Cretaceous";
        data.Length = 12.3f;
        data.Weight = 17600;
        data.WeightAnswers = DinoLMWeightAnswers("14", {"5", "25"});
        // The arguments are position, rotation and scale, in that order, here and in the AR
        // placement below.
        data.LMData = DinoModelTRSData({0.5f, 0, 0}, {0, 150, 0}, 1.25f);
        data.ARData.emplace_back("dinonorth_3", DinoModelTRSData({0.1f, 0.2f, 0.3f}, {0, 180, 0}, 0.05f));
        data.Fact3 = "Third";
        data.DinoARKitScaleFactor = 0.25f;
        return data;
    }
};

TEST_F(DinoDataTest, AbsentMembersKeepTheDefaults) {
    DinoData data = Read(Parse("{}"), "Rex");
    EXPECT_EQ(data.ModelKey, "Rex");
    EXPECT_EQ(data.UniqueID, 1);
    EXPECT_EQ(data.Title, "");
    EXPECT_TRUE(data.Markers.empty());
    EXPECT_EQ(data.Category, DinoCategory::Land);
    EXPECT_FLOAT_EQ(data.Length, 10);
    EXPECT_FLOAT_EQ(data.Height, 10);
    EXPECT_FLOAT_EQ(data.Weight, 10);
    EXPECT_EQ(data.LengthNumberofIcons, 0);
    EXPECT_EQ(data.WeightAnswers.CorrectAnswer, "");
    EXPECT_TRUE(data.WeightAnswers.WrongAnswers.empty());
    // With no LMData member at all the scale is 1. The next test gets 0, because there LMData is
    // present but names no scale.
    EXPECT_FLOAT_EQ(data.LMData.LocalScaleFactor, 1);
    EXPECT_FLOAT_EQ(data.LMData.LocalRot.y, 0);
    EXPECT_FLOAT_EQ(data.LMWalkSpeed, 1);
    EXPECT_TRUE(data.ARData.empty());
    EXPECT_FLOAT_EQ(data.DinoARKitScaleFactor, 0.1f);
}

TEST_F(DinoDataTest, PresentObjectsStartFromTheirOwnEmptyDefaults) {
    DinoData data = Read(
        Parse(R"({"ModelKey":"Other","LMData":{"LocalPos":{"x":2}},"ARData":[{"MarkerName":"m"},7,{"TRSData":{}}],)"
              R"("WeightAnswers":{"WrongAnswers":["3",4,"5"]},"Category":"Water","UniqueID":2.0,"Length":"long"})"),
        "Rex");
    EXPECT_EQ(data.ModelKey, "Other");
    EXPECT_FLOAT_EQ(data.LMData.LocalPos.x, 2);
    EXPECT_FLOAT_EQ(data.LMData.LocalScaleFactor, 0);
    // The 7 in the array is not an object and is dropped, so the entry that has just TRSData moves
    // up to index 1.
    ASSERT_EQ(data.ARData.size(), 2u);
    EXPECT_EQ(data.ARData[0].MarkerName, "m");
    EXPECT_FLOAT_EQ(data.ARData[1].TRSData.LocalScaleFactor, 0);
    // Items that are not text are skipped, not converted: the 4 drops out and "3" and "5" remain.
    EXPECT_EQ(data.WeightAnswers.WrongAnswers, (std::vector<std::string>{"3", "5"}));
    // A value that cannot be used leaves the default in place: "Water" leaves Land, and "long"
    // leaves the length at 10. The 2.0 is accepted as the whole number 2.
    EXPECT_EQ(data.Category, DinoCategory::Land);
    EXPECT_EQ(data.UniqueID, 2);
    EXPECT_FLOAT_EQ(data.Length, 10);
}

TEST_F(DinoDataTest, RecordRoundTripsInTableOrder) {
    Json json = RecordFields::ToJson(FullRecord());
    std::vector<std::string> members;
    for (const auto& [name, value] : json.items()) members.push_back(name);
    // The list is not alphabetical, so it matches only while Json keeps its members in the order
    // they were written.
    EXPECT_EQ(members, (std::vector<std::string>{
                           "ModelKey", "UniqueID", "Title", "Markers", "Pronunciation", "TitlePronunciation", "Category",
                           "IntroLine1", "IntroLine2", "Location", "TimePeriod", "Length", "LengthSentence",
                           "LengthIconToUse", "LengthNumberofIcons", "Height", "HeightSentence", "HeightIconToUse",
                           "HeightNumberofIcons", "Weight", "WeightSentence", "WeightIconToUse", "WeightAnswers",
                           "DietQuestion", "DietSentence", "DietAnswer", "LMData", "LMWalkSpeed", "ARData",
                           "BreathingSFXName", "RoarSFXName", "GruntSFXName", "WingFlapSFXName", "Fact1", "Fact2",
                           "Fact3", "DinoARKitScaleFactor"}));
    // The float 12.3f widened to a double would print as 12.300000190734863, so the writer has to
    // bring it back to the short form. The same holds for the 0.1 and 0.05 below.
    EXPECT_EQ(json["Length"].dump(), "12.3");
    EXPECT_EQ(json["ARData"].dump(),
              R"([{"MarkerName":"dinonorth_3","TRSData":{"LocalPos":{"x":0.1,"y":0.2,"z":0.3},)"
              R"("LocalRot":{"x":0.0,"y":180.0,"z":0.0},"LocalScaleFactor":0.05}}])");
    // The JSON carries ModelKey, which must win over the key passed here; otherwise the two dumps
    // would differ.
    DinoData back = Read(json, "ignored");
    EXPECT_EQ(RecordFields::ToJson(back).dump(), json.dump());
    EXPECT_EQ(back.Category, DinoCategory::Air);
    EXPECT_FLOAT_EQ(back.GetLMScale(), 1.25f);
}

TEST_F(DinoDataTest, TimePeriodIsReadFromTheTextInAFixedOrder) {
    // Cretaceous is looked for first, then Jurassic, then Triassic, whatever their place in the
    // text. "Late Jurassic to Early Cretaceous" therefore gives Cretaceous, and "Triassic and
    // Jurassic" gives Jurassic. Case counts, so "late cretaceous" gives None.
    const std::vector<std::pair<std::string, DinoTimePeriod>> cases = {
        {"Late Jurassic to Early Cretaceous", DinoTimePeriod::Cretaceous},
        {"Late Jurassic", DinoTimePeriod::Jurassic},
        {"Triassic and Jurassic", DinoTimePeriod::Jurassic},
        {"Late Triassic", DinoTimePeriod::Triassic},
        {"late cretaceous", DinoTimePeriod::None},
        {"", DinoTimePeriod::None}};
    for (const auto& [text, period] : cases) {
        DinoData data("Rex");
        data.TimePeriod = text;
        EXPECT_EQ(data.GetTimePeriodEnum(), period) << text;
    }
}

TEST_F(DinoDataTest, PlacementsByMarker) {
    DinoData data = FullRecord();
    EXPECT_TRUE(data.ARDataContainsKey("dinonorth_3"));
    EXPECT_FLOAT_EQ(data.GetARPosForMarker("dinonorth_3").z, 0.3f);
    EXPECT_FLOAT_EQ(data.GetARRotForMarker("dinonorth_3").y, 180);
    EXPECT_FLOAT_EQ(data.GetARScaleForMarker("dinonorth_3"), 0.05f);
    // A marker without a placement answers with scale 1 and position 0, and asking does not add a
    // placement: the size check further down still counts just one new entry.
    EXPECT_FLOAT_EQ(data.GetARScaleForMarker("dinonorth_9"), 1);
    EXPECT_FLOAT_EQ(data.GetARPosForMarker("dinonorth_9").x, 0);
    EXPECT_EQ(data.GetARDataFromMarkerKey("Dinonorth_3"), nullptr);

    data.SetARPos("dinonorth_9", {1, 2, 3});
    // Setting one part for an unknown marker creates its placement with the other parts empty. The
    // scale so falls from the fallback of 1 to 0 and stays there until SetARScale is called.
    EXPECT_FLOAT_EQ(data.GetARScaleForMarker("dinonorth_9"), 0);
    data.SetARRot("dinonorth_9", {0, 90, 0});
    data.SetARScale("dinonorth_9", 0.5f);
    // One placement from FullRecord plus one new: the second and third setters must find the entry
    // the first one made.
    ASSERT_EQ(data.ARData.size(), 2u);
    EXPECT_FLOAT_EQ(data.GetARPosForMarker("dinonorth_9").y, 2);
    EXPECT_FLOAT_EQ(data.GetARRotForMarker("dinonorth_9").y, 90);
    EXPECT_FLOAT_EQ(data.GetARScaleForMarker("dinonorth_9"), 0.5f);
}

TEST_F(DinoDataTest, TextForms) {
    DinoData data = FullRecord();
    // Every marker is followed by a comma and a space, the last one included.
    EXPECT_EQ(data.GetMarkersCommaSeparated(), "[dinonorth_3, dinonorth_4, ]");
    data.Markers.clear();
    EXPECT_EQ(data.GetMarkersCommaSeparated(), "[]");
    EXPECT_EQ(data.ToString(), "UniqueID : 7 :: ModelKey : Rex");
    data.SetBreathingSFXNameFromIndex(3);
    data.SetRoarSFXNameFromIndex(12);
    data.SetGruntSFXNameFromIndex(0);
    data.SetWingsFlapSFXNameFromIndex(2);
    EXPECT_EQ(data.BreathingSFXName + " " + data.RoarSFXName + " " + data.GruntSFXName + " " + data.WingFlapSFXName,
              "Breathing_3 Roar_12 Grunt_0 Wing_Flap_2");
}

TEST_F(DinoDataTest, WeightOptionsAreEveryWholeNumberAnswerInRandomOrder) {
    DinoData data("Rex");
    // Blanks around a number and a leading sign are accepted. Letters, empty text, a fraction and
    // a number too large for an int are dropped with one warning each, which leaves 14, 5 and -3.
    data.WeightAnswers = DinoLMWeightAnswers(" 14 ", {"+5", "-3", "abc", "", "7.5", "99999999999"});
    std::vector<int> options = data.WeightOptionsShuffled();
    // The order is random, so the values are compared in a sorted copy.
    std::vector<int> sorted = options;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{-3, 5, 14}));
    EXPECT_EQ(Lines(LogLevel::Warning),
              (std::vector<std::string>{
                  "[DinoData/WeightOptionsShuffled] : Weight answer is not a whole number : \"abc\" :: ModelKey : Rex",
                  "[DinoData/WeightOptionsShuffled] : Weight answer is not a whole number : \"\" :: ModelKey : Rex",
                  "[DinoData/WeightOptionsShuffled] : Weight answer is not a whole number : \"7.5\" :: ModelKey : Rex",
                  "[DinoData/WeightOptionsShuffled] : Weight answer is not a whole number : \"99999999999\" :: ModelKey : Rex"}));

    // Every order turns up over repeated draws.
    data.WeightAnswers = DinoLMWeightAnswers("1", {"2", "3"});
    // Three options have 3 x 2 x 1 = 6 orders. With a fair shuffle, the chance that 200 draws miss
    // one of them is far below one in a trillion.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) orders.insert(data.WeightOptionsShuffled());
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
