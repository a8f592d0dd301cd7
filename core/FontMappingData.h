/*
 * Carries the font rows as an asset that can be built from a resource's text; FontUpdater keeps
 * the loaded instance and searches its rows for the language in use.
 */
#pragma once

#include "core/FontMap.h"
#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor::Dino {

// The built-in font map, "DinoFontMappingData.json": {"AllFontsMap": [{"Langauge": 1, ...}, ...]}.
class FontMappingData : public engine::Asset {
public:
    std::vector<FontMap> AllFontsMap;

    static std::vector<std::string> ResourceExtensions() { return {".json"}; }
    static std::shared_ptr<FontMappingData> FromResource(const std::string& a_strPath, const std::string& a_strBytes,
                                                         std::string& a_strError);
};

}  // namespace Zentor::Dino
