#include "core/FontMappingData.h"

namespace Zentor::Dino {

std::shared_ptr<FontMappingData> FontMappingData::FromResource(const std::string& /*a_strPath*/,
                                                               const std::string& a_strBytes, std::string& a_strError) {
    UnorderedJson json;
    if (!CoreJson::Parse(a_strBytes, json)) {
        a_strError = "not JSON";
        return nullptr;
    }
    const UnorderedJson* rows = CoreJson::Member(json, "AllFontsMap");
    if (rows == nullptr || !rows->is_array()) {
        a_strError = "expected an object with the array \"AllFontsMap\"";
        return nullptr;
    }
    auto mapping = std::make_shared<FontMappingData>();
    for (const UnorderedJson& row : *rows) {
        if (!row.is_object()) {
            a_strError = "every font row must be an object";
            return nullptr;
        }
        mapping->AllFontsMap.push_back(FontMap::FromJson(row));
    }
    return mapping;
}

}  // namespace Zentor::Dino
