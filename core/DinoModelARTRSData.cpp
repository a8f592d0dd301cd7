#include "core/DinoModelARTRSData.h"

#include <utility>

namespace Zentor::Dino {

DinoModelARTRSData::DinoModelARTRSData(std::string a_strMarkerName, const DinoModelTRSData& a_refTRSData)
    : MarkerName(std::move(a_strMarkerName)), TRSData(a_refTRSData) {}

Json DinoModelARTRSData::ToJson() const {
    Json json = Json::object();
    json["MarkerName"] = MarkerName;
    json["TRSData"] = TRSData.ToJson();
    return json;
}

DinoModelARTRSData DinoModelARTRSData::FromJson(const UnorderedJson& a_jObject) {
    DinoModelARTRSData data;
    CoreJson::Read(a_jObject, "MarkerName", data.MarkerName);
    if (const UnorderedJson* trs = CoreJson::Member(a_jObject, "TRSData"); trs != nullptr && trs->is_object()) {
        data.TRSData = DinoModelTRSData::FromJson(*trs);
    }
    return data;
}

}  // namespace Zentor::Dino
