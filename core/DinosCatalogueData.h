#pragma once

#include "core/DinoCatalogueData.h"
#include "core/OrderedDictionary.h"
#include "core/RecordFields.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace Zentor::Dino {

// The catalogue record: an entry per model key, in the order the keys were first added.
// Entries are shared, so a screen holding one sees every change made through the record.
class DinosCatalogueData {
public:
    OrderedDictionary<std::string, std::shared_ptr<DinoCatalogueData>> dinosData;

    // {"dinosData": {key: {"IsLocked", "IsRevealed", "IsReady"}, ...}}; entries that are not
    // objects are left out.
    static constexpr auto Fields() { return std::tuple{Field("dinosData", &DinosCatalogueData::dinosData)}; }

    // False for text that is not a record.
    static bool FromText(std::string_view a_strText, DinosCatalogueData& a_refOut) {
        return RecordFields::FromText(a_strText, a_refOut);
    }
};

}  // namespace Zentor::Dino
