/*
 * Writes the catalogue as JSON and reads it back, keyed by model.
 */
#include "core/DinosCatalogueData.h"

namespace Zentor::Dino {

Json DinosCatalogueData::ToJson() const {
    Json entries = Json::object();
    for (const auto& [key, entry] : dinosData) {
        // A null entry is left out, as it has nothing to write.
        if (entry != nullptr) entries[key] = entry->ToJson();
    }
    Json json = Json::object();
    json["dinosData"] = std::move(entries);
    return json;
}

bool DinosCatalogueData::FromText(std::string_view a_strText, DinosCatalogueData& a_refOut) {
    Json json;
    // On failure the caller's record stays untouched, because the result is built in a local one.
    // An object without "dinosData" succeeds and gives an empty catalogue.
    if (!CoreJson::Parse(a_strText, json) || !json.is_object()) return false;
    DinosCatalogueData record;
    if (const Json* entries = CoreJson::Member(json, "dinosData"); entries != nullptr && entries->is_object()) {
        for (const auto& [key, value] : entries->items()) {
            if (!value.is_object()) continue;
            record.dinosData.Set(key, std::make_shared<DinoCatalogueData>(DinoCatalogueData::FromJson(value)));
        }
    }
    a_refOut = std::move(record);
    return true;
}

}  // namespace Zentor::Dino
