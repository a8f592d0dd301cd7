#pragma once

#include "core/DinoCatalogueData.h"
#include "core/DinoData.h"
#include "core/DinosCatalogueData.h"
#include "core/OrderedDictionary.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor::Dino {

// Model key to record, in table order. Records are shared, so a screen keeps the record it
// shows even after a language change has replaced the table.
using DinoDataMap = OrderedDictionary<std::string, std::shared_ptr<DinoData>>;

// The dinosaur table of the current language and the stored catalogue record.
class DinoDataHandler {
public:
    static inline const std::string CATALOGUE_DATA_PREF_KEY = "dino_catalogue_data";

    // Empty until a table is loaded.
    static DinoDataMap& DictKeyToDinoDataMap();
    // The catalogue record; null until it is first needed.
    static DinosCatalogueData* dinosCatalogueData();

    // Replaces the table whole, then gives every new dinosaur its locked catalogue entry.
    static void PopulateDinosFromJSON(DinoDataMap a_dictDinoData);
    // Null when there is no such key.
    static std::shared_ptr<DinoData> GetDinoData(const std::string& a_strKey);
    // Records whose markers hold the name exactly, in table order.
    static std::vector<std::shared_ptr<DinoData>> GetModelsForMarker(const std::string& a_strMarkerName);
    static void CheckAndAddNewModel(const std::string& a_strKey);
    static void AddCatalogueData();
    // The stored entry itself, or a new locked entry that is not added to the record.
    static std::shared_ptr<DinoCatalogueData> GetDinoCatalogueData(const std::string& a_strKey);
    // Sets the key's entry and stores the whole record.
    static void UpdateDinoCatalogueData(const std::string& a_strKey, std::shared_ptr<DinoCatalogueData> a_refEntry);
    static void ResetAllCatalogueData();
    static void DebugShowModelData();

private:
    static void SetDinosCatalogueData();
};

}  // namespace Zentor::Dino
