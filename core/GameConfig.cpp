/*
 * Sets up the configuration on first use and answers questions from it afterwards. The public
 * methods go through EnsureInitialized, which loads the stored record, hands its language to
 * LanguageManager and then loads texts and fonts. The record and the debug switch live in one
 * shared state, and only the record is saved.
 */
#include "core/GameConfig.h"

#include "core/FontUpdater.h"
#include "core/LanguageManager.h"
#include "engine/core/StaticState.h"
#include "services/DinoLoginHandler.h"

#include <memory>

namespace Zentor::Dino {
namespace {

struct ConfigState {
    bool initialized = false;
    std::unique_ptr<Zentor::Dino::GameConfigData> record;
    bool debugStoryMode = false;
};

ConfigState& State() {
    static engine::StaticState<ConfigState> state;
    return *state;
}

}  // namespace

void GameConfig::EnsureInitialized() {
    ConfigState& state = State();
    if (state.initialized) return;
    // Set first: the loads below may read the configuration again.
    state.initialized = true;
    state.record = std::make_unique<Zentor::Dino::GameConfigData>(GameConfigData::LoadGameConfigData());
    // The order matters: the language is set before its content is loaded, and the fonts are
    // chosen from the language the manager then reports.
    LanguageManager::SetCurrentLanguage(state.record->CurrentLanguage);
    LanguageManager::LoadLanguagesContent();
    FontUpdater::UpdateLanguageFonts(LanguageManager::CurrentLanguage());
}

Zentor::Dino::GameConfigData* GameConfig::GameConfigData() {
    EnsureInitialized();
    return State().record.get();
}

bool GameConfig::DoesUserWantsDebugStoryMode() {
    EnsureInitialized();
    return State().debugStoryMode;
}

bool GameConfig::IsDebugStoryMode() { return DoesUserWantsDebugStoryMode(); }

void GameConfig::OnUserWanntsDebugStoryModeToggled(bool a_bValue) {
    EnsureInitialized();
    State().debugStoryMode = a_bValue;
}

bool GameConfig::IsDebugBuild() {
    EnsureInitialized();
    return DinoLoginHandler::IsUserADebugUser();
}

// Updates and saves the record only; texts and fonts are not reloaded here.
void GameConfig::UdpateCurrentLanguage(DinoLanguages a_eLanguage) {
    EnsureInitialized();
    Zentor::Dino::GameConfigData* record = State().record.get();
    if (record == nullptr) return;
    // Copied before the overwrite, or the previous language would be lost.
    record->LastLanguage = record->CurrentLanguage;
    record->CurrentLanguage = a_eLanguage;
    record->SaveGameConfigData();
}

float GameConfig::GetBundlesDownlaodSize(DinoLanguages a_eLanguage) {
    EnsureInitialized();
    const Zentor::Dino::GameConfigData* record = State().record.get();
    if (a_eLanguage == DinoLanguages::English || record == nullptr) return 0;
    const auto* bundles = record->GetAssetBundleDataForLang(a_eLanguage);
    if (bundles == nullptr) return 0;
    // Sums the whole list whatever each bundle's flags say; the default Korean list has one bundle
    // of 40, so it gives 40.
    float total = 0;
    for (const AssetBundleData& bundle : *bundles) total += bundle.BundleSize;
    return total;
}

}  // namespace Zentor::Dino
