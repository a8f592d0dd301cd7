#include "core/DinoCatalogueData.h"

namespace Zentor::Dino {

DinoCatalogueData::DinoCatalogueData(bool a_bIsLocked, bool a_bIsRevealed)
    : IsLocked(a_bIsLocked), IsRevealed(a_bIsRevealed) {}

Json DinoCatalogueData::ToJson() const {
    Json json = Json::object();
    json["IsLocked"] = IsLocked;
    json["IsRevealed"] = IsRevealed;
    json["IsReady"] = IsReady;
    return json;
}

DinoCatalogueData DinoCatalogueData::FromJson(const Json& a_jObject) {
    DinoCatalogueData data;
    CoreJson::Read(a_jObject, "IsLocked", data.IsLocked);
    CoreJson::Read(a_jObject, "IsRevealed", data.IsRevealed);
    CoreJson::Read(a_jObject, "IsReady", data.IsReady);
    return data;
}

}  // namespace Zentor::Dino
