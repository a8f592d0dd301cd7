/*
 * Answers questions about one dinosaur's record: its time period, its shuffled weight answers and
 * its placement for each AR marker. Placement reads and writes go through the same lookup by
 * marker name; reads fall back to neutral values, while writes add a missing entry. The sound
 * setters build clip names from an index.
 */
#include "core/DinoData.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Zentor::Dino {

DinoData::DinoData(std::string a_strModelKey) : ModelKey(std::move(a_strModelKey)) {}

// Searches inside the text, so "Late Cretaceous" gives Cretaceous. The match is case-sensitive,
// and the order decides when several periods appear: "Jurassic to Cretaceous" gives Cretaceous.
// Text with none of the three gives None.
DinoTimePeriod DinoData::GetTimePeriodEnum() const {
    if (TimePeriod.find("Cretaceous") != std::string::npos) return DinoTimePeriod::Cretaceous;
    if (TimePeriod.find("Jurassic") != std::string::npos) return DinoTimePeriod::Jurassic;
    if (TimePeriod.find("Triassic") != std::string::npos) return DinoTimePeriod::Triassic;
    return DinoTimePeriod::None;
}

// Pairs each answer with a random key and sorts by key. Answers 500, 700 and 900 with keys 90, 12
// and 55 come out as 700, 900, 500. An answer that does not parse is logged and left out, so the
// result can be shorter than the answer list, or empty.
std::vector<int> DinoData::WeightOptionsShuffled() const {
    std::vector<std::pair<uint32_t, int>> keyed;
    auto add = [&](const std::string& a_strAnswer) {
        int value = 0;
        if (DinoLMWeightAnswers::ParseWholeNumber(a_strAnswer, value)) {
            keyed.emplace_back(engine::Random::NextUInt(), value);
        } else {
            engine::Debug::LogWarning("[DinoData/WeightOptionsShuffled] : Weight answer is not a whole number : \"" +
                                      a_strAnswer + "\" :: ModelKey : " + ModelKey);
        }
    };
    add(WeightAnswers.CorrectAnswer);
    for (const std::string& answer : WeightAnswers.WrongAnswers) add(answer);
    // Compares only the keys; on equal keys the stable sort keeps the order in which the answers
    // were added.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> options;
    options.reserve(keyed.size());
    for (const auto& entry : keyed) options.push_back(entry.second);
    return options;
}

// Returns the first entry with this marker name, or null. The pointer refers to the entry inside
// ARData, so do not keep it while placements are being added.
DinoModelARTRSData* DinoData::GetARDataFromMarkerKey(const std::string& a_strMarker) {
    for (DinoModelARTRSData& placement : ARData) {
        if (placement.MarkerName == a_strMarker) return &placement;
    }
    return nullptr;
}

const DinoModelARTRSData* DinoData::GetARDataFromMarkerKey(const std::string& a_strMarker) const {
    // The cast only reuses the lookup above, which changes nothing, and the result is const again
    // for the caller.
    return const_cast<DinoData*>(this)->GetARDataFromMarkerKey(a_strMarker);
}

bool DinoData::ARDataContainsKey(const std::string& a_strMarker) const {
    return GetARDataFromMarkerKey(a_strMarker) != nullptr;
}

// An unknown marker gives zero, which looks the same as a stored zero; ARDataContainsKey tells
// them apart.
engine::Vector3 DinoData::GetARPosForMarker(const std::string& a_strMarker) const {
    const DinoModelARTRSData* placement = GetARDataFromMarkerKey(a_strMarker);
    return placement != nullptr ? placement->TRSData.LocalPos : engine::Vector3::Zero();
}

engine::Vector3 DinoData::GetARRotForMarker(const std::string& a_strMarker) const {
    const DinoModelARTRSData* placement = GetARDataFromMarkerKey(a_strMarker);
    return placement != nullptr ? placement->TRSData.LocalRot : engine::Vector3::Zero();
}

float DinoData::GetARScaleForMarker(const std::string& a_strMarker) const {
    const DinoModelARTRSData* placement = GetARDataFromMarkerKey(a_strMarker);
    // The fallback is 1, not 0, so a model without a placement keeps its size instead of
    // vanishing.
    return placement != nullptr ? placement->TRSData.LocalScaleFactor : 1.0f;
}

// Finds the marker's entry or appends one with default values. Setting only the position of a new
// marker therefore creates a full placement, and later setters for that marker change the same
// entry.
DinoModelARTRSData& DinoData::PlacementForAuthoring(const std::string& a_strMarker) {
    if (DinoModelARTRSData* placement = GetARDataFromMarkerKey(a_strMarker)) return *placement;
    ARData.emplace_back(a_strMarker, DinoModelTRSData());
    return ARData.back();
}

void DinoData::SetARPos(const std::string& a_strMarker, const engine::Vector3& a_vPos) {
    PlacementForAuthoring(a_strMarker).TRSData.LocalPos = a_vPos;
}

void DinoData::SetARRot(const std::string& a_strMarker, const engine::Vector3& a_vRot) {
    PlacementForAuthoring(a_strMarker).TRSData.LocalRot = a_vRot;
}

void DinoData::SetARScale(const std::string& a_strMarker, float a_fScale) {
    PlacementForAuthoring(a_strMarker).TRSData.LocalScaleFactor = a_fScale;
}

float DinoData::GetLMScale() const { return LMData.LocalScaleFactor; }

void DinoData::SetLMScale(float a_fScale) { LMData.LocalScaleFactor = a_fScale; }

// The index is written without padding, so 3 gives "Breathing_3". The three setters below follow
// the same pattern.
void DinoData::SetBreathingSFXNameFromIndex(int a_iIndex) { BreathingSFXName = "Breathing_" + std::to_string(a_iIndex); }

void DinoData::SetRoarSFXNameFromIndex(int a_iIndex) { RoarSFXName = "Roar_" + std::to_string(a_iIndex); }

void DinoData::SetGruntSFXNameFromIndex(int a_iIndex) { GruntSFXName = "Grunt_" + std::to_string(a_iIndex); }

void DinoData::SetWingsFlapSFXNameFromIndex(int a_iIndex) { WingFlapSFXName = "Wing_Flap_" + std::to_string(a_iIndex); }

std::string DinoData::GetMarkersCommaSeparated() const {
    std::string text = "[";
    for (const std::string& marker : Markers) text += marker + ", ";
    return text + "]";
}

std::string DinoData::ToString() const {
    return "UniqueID : " + std::to_string(UniqueID) + " :: ModelKey : " + ModelKey;
}

}  // namespace Zentor::Dino
