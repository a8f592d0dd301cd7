#include "core/DinoModelTRSData.h"

namespace Zentor::Dino {

DinoModelTRSData::DinoModelTRSData(const engine::Vector3& a_vPos, const engine::Vector3& a_vRot, float a_fScale)
    : LocalPos(a_vPos), LocalRot(a_vRot), LocalScaleFactor(a_fScale) {}

Json DinoModelTRSData::ToJson() const {
    Json json = Json::object();
    json["LocalPos"] = CoreJson::Vector(LocalPos);
    json["LocalRot"] = CoreJson::Vector(LocalRot);
    json["LocalScaleFactor"] = CoreJson::Number(LocalScaleFactor);
    return json;
}

DinoModelTRSData DinoModelTRSData::FromJson(const UnorderedJson& a_jObject) {
    DinoModelTRSData data;
    CoreJson::Read(a_jObject, "LocalPos", data.LocalPos);
    CoreJson::Read(a_jObject, "LocalRot", data.LocalRot);
    CoreJson::Read(a_jObject, "LocalScaleFactor", data.LocalScaleFactor);
    return data;
}

}  // namespace Zentor::Dino
