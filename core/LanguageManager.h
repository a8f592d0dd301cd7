#pragma once

#include "core/DinoLanguages.h"
#include "core/LanguageItems.h"
#include "core/OrderedDictionary.h"
#include "core/UIContentLangData.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class TextAsset;
}  // namespace engine

namespace Zentor::Dino {

using UIContentMap = OrderedDictionary<std::string, UIContentLangData>;
using AdventureContentMap = OrderedDictionary<std::string, std::string>;

// Texts, story texts and voice-overs of the current language, with English as the fallback.
// English is built in; another language's UI texts are built in too, its story texts,
// dinosaur table and voice-overs come with its content bundle.
class LanguageManager {
public:
    static DinoLanguages CurrentLanguage();
    static void SetCurrentLanguage(DinoLanguages a_eLanguage);

    static UIContentMap& DictUIContent_ENGLISH();
    static AdventureContentMap& DictDionAdventuresContent_ENGLISH();
    // Of the last language other than English that was loaded.
    static UIContentMap& DictUIContent_SECONDARY_LANG();
    static AdventureContentMap& DictDionAdventuresContent_SECONDARY_LANG();

    // Raised by PropagateLanguageUpdate.
    static engine::Event<LanguageManager>& OnLanguageUpdated();
    // The built-in language list; null until LoadLanguagesContent, or when it is missing.
    static std::shared_ptr<LanguageItems> languageItems();

    // Start-up: the language list, the English tables and dinosaur table, then the current
    // language's UI texts.
    static void LoadLanguagesContent();
    static void UpdateUIContent(DinoLanguages a_eLanguage);
    // English reloads its built-in table and ignores the asset.
    static void UpdateAdventureTextData(DinoLanguages a_eLanguage, const std::shared_ptr<engine::TextAsset>& a_refTextAsset);
    // Replaces the dinosaur table; English reads its built-in table and ignores the asset.
    static void UpdateDinoModelHashData(DinoLanguages a_eLanguage, const std::shared_ptr<engine::TextAsset>& a_refTextAsset);
    static void PropagateLanguageUpdate();

    // Never fails: the current language's text, else English, else the empty text.
    static std::string GetUIContentFromKey(const std::string& a_strKey);
    // One table; a miss is logged.
    static const UIContentLangData* GetUIContentFromDictKey(const UIContentMap& a_dictToCheck, const std::string& a_strKey);
    // As GetUIContentFromKey, but an empty story text falls back as well.
    static std::string GetDinoAdventureContentFromKey(const std::string& a_strKey);
    static const std::string* GetDinoAdventureContentFromDictKey(const AdventureContentMap& a_dictToCheck,
                                                                 const std::string& a_strKey);

    // The current language's recording; another language's missing one is reported and,
    // when allowed, replaced by the built-in (English) clip.
    static std::shared_ptr<engine::AudioClip> GetVOAudioClip(const std::string& a_strVOFileName,
                                                             const std::string& a_strParentFolderPath,
                                                             bool a_bLoadFromResources);
    static std::shared_ptr<engine::AudioClip> GetResourceAudioClip(const std::string& a_strAudioFileName,
                                                                   const std::string& a_strParentFolderPath);
    static bool IsCurrLanguageUsesMetric();
    static void DebugItems();
};

}  // namespace Zentor::Dino
