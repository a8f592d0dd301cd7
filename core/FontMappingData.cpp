/*
 * Turns the text of a font map resource into a shared asset by reading its row array, and yields
 * null when that read fails.
 */
#include "core/FontMappingData.h"

namespace Zentor::Dino {

std::shared_ptr<FontMappingData> FontMappingData::FromResource(const std::string& /*a_strPath*/,
                                                               const std::string& a_strBytes, std::string& a_strError) {
    auto mapping = std::make_shared<FontMappingData>();
    if (!RecordFields::ReadRows(a_strBytes, "AllFontsMap", "font", mapping->AllFontsMap, a_strError)) return nullptr;
    return mapping;
}

}  // namespace Zentor::Dino
