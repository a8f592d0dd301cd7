#include "core/DinoData.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace Zentor::Dino {
namespace {

// A whole number as the weight quiz writes it: optional blanks around, an optional sign.
bool ParseWholeNumber(const std::string& a_strText, int& a_iOut) {
    size_t first = a_strText.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    size_t last = a_strText.find_last_not_of(" \t\r\n");
    const char* begin = a_strText.data() + first;
    const char* end = a_strText.data() + last + 1;
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin < '0' || *begin > '9') return false;
    }
    int value = 0;
    auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end) return false;
    a_iOut = value;
    return true;
}

}  // namespace

DinoData::DinoData(std::string a_strModelKey) : ModelKey(std::move(a_strModelKey)) {}

DinoTimePeriod DinoData::GetTimePeriodEnum() const {
    if (TimePeriod.find("Cretaceous") != std::string::npos) return DinoTimePeriod::Cretaceous;
    if (TimePeriod.find("Jurassic") != std::string::npos) return DinoTimePeriod::Jurassic;
    if (TimePeriod.find("Triassic") != std::string::npos) return DinoTimePeriod::Triassic;
    return DinoTimePeriod::None;
}

std::vector<int> DinoData::WeightOptionsShuffled() const {
    std::vector<std::pair<uint32_t, int>> keyed;
    auto add = [&](const std::string& a_strAnswer) {
        int value = 0;
        if (ParseWholeNumber(a_strAnswer, value)) {
            keyed.emplace_back(engine::Random::NextUInt(), value);
        } else {
            engine::Debug::LogWarning("[DinoData/WeightOptionsShuffled] : Weight answer is not a whole number : \"" +
                                      a_strAnswer + "\" :: ModelKey : " + ModelKey);
        }
    };
    add(WeightAnswers.CorrectAnswer);
    for (const std::string& answer : WeightAnswers.WrongAnswers) add(answer);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> options;
    options.reserve(keyed.size());
    for (const auto& entry : keyed) options.push_back(entry.second);
    return options;
}

DinoModelARTRSData* DinoData::GetARDataFromMarkerKey(const std::string& a_strMarker) {
    for (DinoModelARTRSData& placement : ARData) {
        if (placement.MarkerName == a_strMarker) return &placement;
    }
    return nullptr;
}

const DinoModelARTRSData* DinoData::GetARDataFromMarkerKey(const std::string& a_strMarker) const {
    return const_cast<DinoData*>(this)->GetARDataFromMarkerKey(a_strMarker);
}

bool DinoData::ARDataContainsKey(const std::string& a_strMarker) const {
    return GetARDataFromMarkerKey(a_strMarker) != nullptr;
}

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
    return placement != nullptr ? placement->TRSData.LocalScaleFactor : 1.0f;
}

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

Json DinoData::ToJson() const {
    Json json = Json::object();
    json["ModelKey"] = ModelKey;
    json["UniqueID"] = UniqueID;
    json["Title"] = Title;
    json["Markers"] = Markers;
    json["Pronunciation"] = Pronunciation;
    json["TitlePronunciation"] = TitlePronunciation;
    json["Category"] = static_cast<int>(Category);
    json["IntroLine1"] = IntroLine1;
    json["IntroLine2"] = IntroLine2;
    json["Location"] = Location;
    json["TimePeriod"] = TimePeriod;
    json["Length"] = CoreJson::Number(Length);
    json["LengthSentence"] = LengthSentence;
    json["LengthIconToUse"] = LengthIconToUse;
    json["LengthNumberofIcons"] = LengthNumberofIcons;
    json["Height"] = CoreJson::Number(Height);
    json["HeightSentence"] = HeightSentence;
    json["HeightIconToUse"] = HeightIconToUse;
    json["HeightNumberofIcons"] = HeightNumberofIcons;
    json["Weight"] = CoreJson::Number(Weight);
    json["WeightSentence"] = WeightSentence;
    json["WeightIconToUse"] = WeightIconToUse;
    json["WeightAnswers"] = WeightAnswers.ToJson();
    json["DietQuestion"] = DietQuestion;
    json["DietSentence"] = DietSentence;
    json["DietAnswer"] = DietAnswer;
    json["LMData"] = LMData.ToJson();
    json["LMWalkSpeed"] = CoreJson::Number(LMWalkSpeed);
    Json placements = Json::array();
    for (const DinoModelARTRSData& placement : ARData) placements.push_back(placement.ToJson());
    json["ARData"] = std::move(placements);
    json["BreathingSFXName"] = BreathingSFXName;
    json["RoarSFXName"] = RoarSFXName;
    json["GruntSFXName"] = GruntSFXName;
    json["WingFlapSFXName"] = WingFlapSFXName;
    json["Fact1"] = Fact1;
    json["Fact2"] = Fact2;
    json["Fact3"] = Fact3;
    json["DinoARKitScaleFactor"] = CoreJson::Number(DinoARKitScaleFactor);
    return json;
}

DinoData DinoData::FromJson(const UnorderedJson& a_jObject, const std::string& a_strModelKey) {
    DinoData data(a_strModelKey);
    CoreJson::Read(a_jObject, "ModelKey", data.ModelKey);
    CoreJson::Read(a_jObject, "UniqueID", data.UniqueID);
    CoreJson::Read(a_jObject, "Title", data.Title);
    CoreJson::Read(a_jObject, "Markers", data.Markers);
    CoreJson::Read(a_jObject, "Pronunciation", data.Pronunciation);
    CoreJson::Read(a_jObject, "TitlePronunciation", data.TitlePronunciation);
    int category = static_cast<int>(data.Category);
    CoreJson::Read(a_jObject, "Category", category);
    data.Category = static_cast<DinoCategory>(category);
    CoreJson::Read(a_jObject, "IntroLine1", data.IntroLine1);
    CoreJson::Read(a_jObject, "IntroLine2", data.IntroLine2);
    CoreJson::Read(a_jObject, "Location", data.Location);
    CoreJson::Read(a_jObject, "TimePeriod", data.TimePeriod);
    CoreJson::Read(a_jObject, "Length", data.Length);
    CoreJson::Read(a_jObject, "LengthSentence", data.LengthSentence);
    CoreJson::Read(a_jObject, "LengthIconToUse", data.LengthIconToUse);
    CoreJson::Read(a_jObject, "LengthNumberofIcons", data.LengthNumberofIcons);
    CoreJson::Read(a_jObject, "Height", data.Height);
    CoreJson::Read(a_jObject, "HeightSentence", data.HeightSentence);
    CoreJson::Read(a_jObject, "HeightIconToUse", data.HeightIconToUse);
    CoreJson::Read(a_jObject, "HeightNumberofIcons", data.HeightNumberofIcons);
    CoreJson::Read(a_jObject, "Weight", data.Weight);
    CoreJson::Read(a_jObject, "WeightSentence", data.WeightSentence);
    CoreJson::Read(a_jObject, "WeightIconToUse", data.WeightIconToUse);
    if (const UnorderedJson* answers = CoreJson::Member(a_jObject, "WeightAnswers");
        answers != nullptr && answers->is_object()) {
        data.WeightAnswers = DinoLMWeightAnswers::FromJson(*answers);
    }
    CoreJson::Read(a_jObject, "DietQuestion", data.DietQuestion);
    CoreJson::Read(a_jObject, "DietSentence", data.DietSentence);
    CoreJson::Read(a_jObject, "DietAnswer", data.DietAnswer);
    if (const UnorderedJson* placement = CoreJson::Member(a_jObject, "LMData");
        placement != nullptr && placement->is_object()) {
        data.LMData = DinoModelTRSData::FromJson(*placement);
    }
    CoreJson::Read(a_jObject, "LMWalkSpeed", data.LMWalkSpeed);
    if (const UnorderedJson* placements = CoreJson::Member(a_jObject, "ARData");
        placements != nullptr && placements->is_array()) {
        for (const UnorderedJson& placement : *placements) {
            if (placement.is_object()) data.ARData.push_back(DinoModelARTRSData::FromJson(placement));
        }
    }
    CoreJson::Read(a_jObject, "BreathingSFXName", data.BreathingSFXName);
    CoreJson::Read(a_jObject, "RoarSFXName", data.RoarSFXName);
    CoreJson::Read(a_jObject, "GruntSFXName", data.GruntSFXName);
    CoreJson::Read(a_jObject, "WingFlapSFXName", data.WingFlapSFXName);
    CoreJson::Read(a_jObject, "Fact1", data.Fact1);
    CoreJson::Read(a_jObject, "Fact2", data.Fact2);
    CoreJson::Read(a_jObject, "Fact3", data.Fact3);
    CoreJson::Read(a_jObject, "DinoARKitScaleFactor", data.DinoARKitScaleFactor);
    return data;
}

}  // namespace Zentor::Dino
