/*
 * Chooses the marker folder and marker names from the globe type kept in the preferences; whatever
 * is not the new type counts as old.
 */
#include "globe/MarkerManagement.h"

#include "core/DinoMiscConstants.h"
#include "engine/storage/Prefs.h"

namespace Zentor::Dino {
namespace {

constexpr int NEW_GLOBE_VALUE = static_cast<int>(MarkerType::New);

// With nothing stored, -1 matches no new globe, so the old folder is used.
bool IsNewGlobeStored() { return engine::Prefs::GetInt(DinoMiscConstants::WhichMarkerToUsePrefKey, -1) == NEW_GLOBE_VALUE; }

}  // namespace

std::string MarkerManagement::GetMarkerFolderNameToLoad() {
    return IsNewGlobeStored() ? GetNewFolderName() : GetOldFolderName();
}

const std::vector<std::string>& MarkerManagement::GetMarkerNamesToLoad() {
    // Both lists hold the same names at present, so only the folder differs.
    return IsNewGlobeStored() ? NewMarkerNames : OldMarkerNames;
}

MarkerType MarkerManagement::GetMarkerType() {
    return static_cast<MarkerType>(engine::Prefs::GetInt(DinoMiscConstants::WhichMarkerToUsePrefKey, 0));
}

std::string MarkerManagement::GetOldFolderName() { return "dino"; }

std::string MarkerManagement::GetNewFolderName() { return "dino_korrel"; }

std::vector<std::string> MarkerManagement::GetConfirmationMarkers() { return {"dinonorth_11"}; }

}  // namespace Zentor::Dino
