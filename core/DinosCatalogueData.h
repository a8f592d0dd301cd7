#pragma once

#include "core/CoreJson.h"
#include "core/DinoCatalogueData.h"
#include "core/OrderedDictionary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Zentor::Dino {

// The catalogue record: an entry per model key, in the order the keys were first added.
// Entries are shared, so a screen holding one sees every change made through the record.
class DinosCatalogueData {
public:
    OrderedDictionary<std::string, std::shared_ptr<DinoCatalogueData>> dinosData;

    // {"dinosData": {key: {"IsLocked", "IsRevealed", "IsReady"}, ...}}
    Json ToJson() const;
    // False for text that is not a record; entries that are not objects are left out.
    static bool FromText(std::string_view a_strText, DinosCatalogueData& a_refOut);
};

}  // namespace Zentor::Dino
