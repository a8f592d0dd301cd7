/*
 * Holds one dinosaur's record and describes its own layout, so generic record code can handle it
 * without naming its members. The same member names serve twice: as plain public fields for
 * screens, and through the tuple from Fields() for stored data. Marker names appear in two
 * independent places, the Markers list, which decides which dinosaurs belong to a marker, and the
 * ARData placements, which are looked up by marker name. The placement getters and setters work on
 * that second list, and the setters go through one private helper that finds or adds a placement.
 */
#pragma once

#include "core/DinoCategory.h"
#include "core/DinoLMWeightAnswers.h"
#include "core/DinoModelARTRSData.h"
#include "core/DinoModelTRSData.h"
#include "core/DinoTimePeriod.h"
#include "core/RecordFields.h"
#include "engine/math/Vector3.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// One dinosaur of the current language's table, keyed by its model key. Lengths and heights
// are in metres, weights in pounds.
class DinoData {
public:
    // Explicit, so a plain string does not silently turn into a record. The default argument also
    // makes it the default constructor, giving a record with an empty key.
    explicit DinoData(std::string a_strModelKey = "");

    // Repeats the key the record has in the handler's map. CheckAndAddNewModel passes the same
    // text to both, and the two should be kept equal.
    std::string ModelKey;
    int UniqueID = 1;
    std::string Title;
    // DinoDataHandler::GetModelsForMarker searches this list and not ARData, so a marker can be
    // listed here without having a placement there.
    std::vector<std::string> Markers;
    std::string Pronunciation;
    std::string TitlePronunciation;
    DinoCategory Category = DinoCategory::Land;
    std::string IntroLine1;
    std::string IntroLine2;
    std::string Location;
    // Free text, from which GetTimePeriodEnum picks one period. A text naming two periods, such as
    // "Late Jurassic to Early Cretaceous", counts as Cretaceous, because that name is tested
    // first.
    std::string TimePeriod;
    // This and the other initial values are what a record made from a key alone carries, as in
    // CheckAndAddNewModel: length, height and weight are then 10, not zero.
    float Length = 10;
    std::string LengthSentence;
    std::string LengthIconToUse;
    int LengthNumberofIcons = 0;
    float Height = 10;
    std::string HeightSentence;
    std::string HeightIconToUse;
    int HeightNumberofIcons = 0;
    float Weight = 10;
    std::string WeightSentence;
    std::string WeightIconToUse;
    DinoLMWeightAnswers WeightAnswers;
    std::string DietQuestion;
    std::string DietSentence;
    std::string DietAnswer;
    // Starts with a last value of 1, unlike a marker placement added by the AR setters, which
    // starts all-zero.
    DinoModelTRSData LMData{engine::Vector3::Zero(), engine::Vector3::Zero(), 1};
    float LMWalkSpeed = 1;
    // Searched by marker name with the first match winning, so a second element with the same name
    // is not reached by the lookup. Adding an element may move the others and invalidate pointers
    // to them.
    std::vector<DinoModelARTRSData> ARData;
    std::string BreathingSFXName;
    std::string RoarSFXName;
    std::string GruntSFXName;
    std::string WingFlapSFXName;
    std::string Fact1;
    std::string Fact2;
    std::string Fact3;
    float DinoARKitScaleFactor = 0.1f;

    // In table order. A stored record without "ModelKey" keeps the key it was made with.
    static constexpr auto Fields() {
        // Pairs each public data member with its name in stored records. A member missing from
        // this tuple is passed over by code that walks it, and changing a name string breaks the
        // match with data already stored under the old one.
        return std::tuple{Field("ModelKey", &DinoData::ModelKey),
                          Field("UniqueID", &DinoData::UniqueID),
                          Field("Title", &DinoData::Title),
                          Field("Markers", &DinoData::Markers),
                          Field("Pronunciation", &DinoData::Pronunciation),
                          Field("TitlePronunciation", &DinoData::TitlePronunciation),
                          Field("Category", &DinoData::Category),
                          Field("IntroLine1", &DinoData::IntroLine1),
                          Field("IntroLine2", &DinoData::IntroLine2),
                          Field("Location", &DinoData::Location),
                          Field("TimePeriod", &DinoData::TimePeriod),
                          Field("Length", &DinoData::Length),
                          Field("LengthSentence", &DinoData::LengthSentence),
                          Field("LengthIconToUse", &DinoData::LengthIconToUse),
                          Field("LengthNumberofIcons", &DinoData::LengthNumberofIcons),
                          Field("Height", &DinoData::Height),
                          Field("HeightSentence", &DinoData::HeightSentence),
                          Field("HeightIconToUse", &DinoData::HeightIconToUse),
                          Field("HeightNumberofIcons", &DinoData::HeightNumberofIcons),
                          Field("Weight", &DinoData::Weight),
                          Field("WeightSentence", &DinoData::WeightSentence),
                          Field("WeightIconToUse", &DinoData::WeightIconToUse),
                          Field("WeightAnswers", &DinoData::WeightAnswers),
                          Field("DietQuestion", &DinoData::DietQuestion),
                          Field("DietSentence", &DinoData::DietSentence),
                          Field("DietAnswer", &DinoData::DietAnswer),
                          Field("LMData", &DinoData::LMData),
                          Field("LMWalkSpeed", &DinoData::LMWalkSpeed),
                          Field("ARData", &DinoData::ARData),
                          Field("BreathingSFXName", &DinoData::BreathingSFXName),
                          Field("RoarSFXName", &DinoData::RoarSFXName),
                          Field("GruntSFXName", &DinoData::GruntSFXName),
                          Field("WingFlapSFXName", &DinoData::WingFlapSFXName),
                          Field("Fact1", &DinoData::Fact1),
                          Field("Fact2", &DinoData::Fact2),
                          Field("Fact3", &DinoData::Fact3),
                          Field("DinoARKitScaleFactor", &DinoData::DinoARKitScaleFactor)};
    }

    // By case-sensitive substring, tested in the order Cretaceous, Jurassic, Triassic.
    DinoTimePeriod GetTimePeriodEnum() const;
    // The correct and the wrong answers as numbers, in random order. Answers that are not
    // whole numbers are left out with a warning.
    std::vector<int> WeightOptionsShuffled() const;

    // First placement whose marker name is exactly `a_strMarker`, or null.
    DinoModelARTRSData* GetARDataFromMarkerKey(const std::string& a_strMarker);
    // For callers that hold a const record. The pointer leads into ARData, so it must not be kept
    // across a change to that list.
    const DinoModelARTRSData* GetARDataFromMarkerKey(const std::string& a_strMarker) const;
    // Tells a missing placement from a real one, which GetARScaleForMarker cannot do: it answers 1
    // in both cases when the stored scale is 1.
    bool ARDataContainsKey(const std::string& a_strMarker) const;
    engine::Vector3 GetARPosForMarker(const std::string& a_strMarker) const;
    engine::Vector3 GetARRotForMarker(const std::string& a_strMarker) const;
    // 1 for a marker without placement.
    float GetARScaleForMarker(const std::string& a_strMarker) const;
    // Authoring: a marker without placement first gets an all-zero one.
    void SetARPos(const std::string& a_strMarker, const engine::Vector3& a_vPos);
    // On a marker without placement this leaves position and scale at zero, so GetARScaleForMarker
    // goes from 1 to 0 until SetARScale is called.
    void SetARRot(const std::string& a_strMarker, const engine::Vector3& a_vRot);
    void SetARScale(const std::string& a_strMarker, float a_fScale);

    float GetLMScale() const;
    void SetLMScale(float a_fScale);

    void SetBreathingSFXNameFromIndex(int a_iIndex);
    void SetRoarSFXNameFromIndex(int a_iIndex);
    void SetGruntSFXNameFromIndex(int a_iIndex);
    void SetWingsFlapSFXNameFromIndex(int a_iIndex);

    // "[a, b, ]": every name followed by ", ".
    std::string GetMarkersCommaSeparated() const;
    std::string ToString() const;

private:
    // The reference points into ARData and holds until the next placement is added, so use it at
    // once and do not store it.
    DinoModelARTRSData& PlacementForAuthoring(const std::string& a_strMarker);
};

}  // namespace Zentor::Dino
