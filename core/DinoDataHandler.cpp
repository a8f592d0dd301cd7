/*
 * Keeps two pieces of process-wide state: the table of the current language, held in memory, and
 * the catalogue record, held in memory and saved as JSON text in the preferences. Loading a table
 * replaces it whole and then adds catalogue entries for keys that have none, so progress survives
 * a language change. The catalogue is read from the preferences on first need, and changes to it
 * are saved through UpdateDinoCatalogueData.
 */
#include "core/DinoDataHandler.h"

#include "engine/core/StaticState.h"
#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

#include <algorithm>
#include <utility>

namespace Zentor::Dino {
namespace {

// A null catalogue means "not read yet" and makes the next user read the preferences; an empty one
// has been read and is not read again.
struct HandlerState {
    DinoDataMap table;
    std::unique_ptr<DinosCatalogueData> catalogue;
};

HandlerState& State() {
    static engine::StaticState<HandlerState> state;
    return *state;
}

// Dereferences the catalogue, so it must have been created before this is called.
void StoreCatalogue() {
    engine::Prefs::SetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY, RecordFields::ToJson(*State().catalogue).dump());
}

}  // namespace

DinoDataMap& DinoDataHandler::DictKeyToDinoDataMap() { return State().table; }

// The pointer is owned by the shared state and dangles after ResetAllCatalogueData, so fetch it
// anew instead of keeping it.
DinosCatalogueData* DinoDataHandler::dinosCatalogueData() { return State().catalogue.get(); }

void DinoDataHandler::SetDinosCatalogueData() {
    auto record = std::make_unique<DinosCatalogueData>();
    std::string text = engine::Prefs::GetString(CATALOGUE_DATA_PREF_KEY, "");
    if (!text.empty() && !DinosCatalogueData::FromText(text, *record)) {
        // The entries are added again, locked, by the next table load or catalogue update.
        engine::Debug::LogWarning("[DinoDataHandler/SetDinosCatalogueData] : Stored catalogue data is not readable, starting with an empty catalogue");
        *record = DinosCatalogueData();
    }
    State().catalogue = std::move(record);
}

void DinoDataHandler::PopulateDinosFromJSON(DinoDataMap a_dictDinoData) {
    State().table = std::move(a_dictDinoData);
    AddCatalogueData();
}

std::shared_ptr<DinoData> DinoDataHandler::GetDinoData(const std::string& a_strKey) {
    const auto* record = State().table.Find(a_strKey);
    return record != nullptr ? *record : nullptr;
}

std::vector<std::shared_ptr<DinoData>> DinoDataHandler::GetModelsForMarker(const std::string& a_strMarkerName) {
    std::vector<std::shared_ptr<DinoData>> models;
    for (const auto& [key, record] : State().table) {
        if (record == nullptr) continue;
        // A marker listed twice in one record still yields that record once.
        if (std::find(record->Markers.begin(), record->Markers.end(), a_strMarkerName) != record->Markers.end()) {
            models.push_back(record);
        }
    }
    return models;
}

// Table and catalogue are checked separately, so an existing record or an already unlocked entry
// is kept.
void DinoDataHandler::CheckAndAddNewModel(const std::string& a_strKey) {
    if (!State().table.ContainsKey(a_strKey)) State().table.Set(a_strKey, std::make_shared<DinoData>(a_strKey));
    if (State().catalogue == nullptr) SetDinosCatalogueData();
    if (!State().catalogue->dinosData.ContainsKey(a_strKey)) {
        UpdateDinoCatalogueData(a_strKey, std::make_shared<DinoCatalogueData>());
    }
}

// Entries whose key is not in the current table stay. When no key is new, nothing is written.
void DinoDataHandler::AddCatalogueData() {
    if (State().catalogue == nullptr) SetDinosCatalogueData();
    for (const std::string& key : State().table.Keys()) {
        if (!State().catalogue->dinosData.ContainsKey(key)) {
            UpdateDinoCatalogueData(key, std::make_shared<DinoCatalogueData>());
        }
    }
}

std::shared_ptr<DinoCatalogueData> DinoDataHandler::GetDinoCatalogueData(const std::string& a_strKey) {
    if (State().catalogue != nullptr) {
        if (const auto* entry = State().catalogue->dinosData.Find(a_strKey); entry != nullptr && *entry != nullptr) {
            return *entry;
        }
    }
    return std::make_shared<DinoCatalogueData>();
}

// The entry is shared, not copied: later edits through another pointer to it show up in memory but
// reach the preferences only with the next call here.
void DinoDataHandler::UpdateDinoCatalogueData(const std::string& a_strKey, std::shared_ptr<DinoCatalogueData> a_refEntry) {
    if (a_refEntry == nullptr) {
        engine::Debug::LogWarning("[DinoDataHandler/UpdateDinoCatalogueData] : No entry given for key : " + a_strKey);
        return;
    }
    if (State().catalogue == nullptr) SetDinosCatalogueData();
    State().catalogue->dinosData.Set(a_strKey, std::move(a_refEntry));
    StoreCatalogue();
}

// With an empty table no entry is added back, so the preference key stays deleted.
void DinoDataHandler::ResetAllCatalogueData() {
    engine::Prefs::DeleteKey(CATALOGUE_DATA_PREF_KEY);
    State().catalogue = std::make_unique<DinosCatalogueData>();
    for (const std::string& key : State().table.Keys()) {
        UpdateDinoCatalogueData(key, std::make_shared<DinoCatalogueData>());
    }
}

void DinoDataHandler::DebugShowModelData() {
    for (const auto& [key, record] : State().table) {
        engine::Debug::Log("[" + key + ", " + (record != nullptr ? record->ToString() : std::string()) + "]");
    }
}

}  // namespace Zentor::Dino
