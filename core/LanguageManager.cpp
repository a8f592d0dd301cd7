/*
 * Keeps the current language and its text tables in one shared LanguageState and answers lookups
 * from it, with English as the fallback. A table is loaded as a text asset, split into members by
 * MembersOf, built into a fresh map by a Parse function, and replaces the old one only if the text
 * was readable. Setting the language changes nothing else, so a switch also needs the Update calls
 * for its tables, and then PropagateLanguageUpdate, because listeners such as LocalizationText
 * read the tables when the event arrives.
 */
#include "core/LanguageManager.h"

#include "core/DinoAppBrain.h"
#include "core/DinoDataHandler.h"
#include "core/JsonMembers.h"
#include "core/RecordFields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/StaticState.h"
#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TextAsset.h"
#include "services/AssetBundleManager.h"

#include <fmt/format.h>

#include <utility>

namespace Zentor::Dino {
namespace {

// These are resource paths without a file extension. The UI content path has the same shape as the
// one UpdateUIContent formats for a language, so the two must change together.
const std::string kEnglishUIContentPath = "LanguageUIContent/English/UIContent";
const std::string kEnglishAdventuresPath = "LanguageUIContent/English/DinoAdventuresContent";
const std::string kEnglishModelHashPath = "LanguageUIContent/English/DinoModelHash";
const std::string kLanguageItemsPath = "DinoLanguageItems";

// A table's members kept with the asset they were parsed from. The English tables are read
// again (its texts right after start-up, its dinosaurs at an English sync, a switch back to
// English), and are then built from these without a second parse.
struct ParsedTable {
    // Owning the asset keeps its text available for comparison and its address from being reused,
    // so an equal pointer in MembersOf really means the same asset.
    std::shared_ptr<const engine::TextAsset> source;
    // False with a source set means that this text was parsed and found unreadable, a result that
    // is remembered too.
    bool readable = false;
    JsonMembers members;
};

// The "Secondary" tables are shared by all languages other than English: loading a second one
// replaces the first. Only English has ParsedTable fields, as the other languages' members are
// dropped once their map is built.
struct LanguageState {
    DinoLanguages current = DinoLanguages::English;
    UIContentMap uiEnglish;
    UIContentMap uiSecondary;
    AdventureContentMap adventuresEnglish;
    AdventureContentMap adventuresSecondary;
    engine::Event<LanguageManager> onLanguageUpdated;
    std::shared_ptr<LanguageItems> languageItems;
    ParsedTable parsedUIEnglish;
    ParsedTable parsedAdventuresEnglish;
    ParsedTable parsedModelHashEnglish;
};

// Created on first use. The accessors below return references into this one state, so a change
// made through them is seen by the next lookup.
LanguageState& State() {
    static engine::StaticState<LanguageState> state;
    return *state;
}

// The members of `a_refAsset`'s text, parsed unless `a_refTable` holds them already; null
// when the text is not a JSON object. The same text in a reloaded asset is not parsed again.
const JsonMembers* MembersOf(ParsedTable& a_refTable, const std::shared_ptr<engine::TextAsset>& a_refAsset) {
    // The pointer test comes first because it is cheap; the texts are compared only when the asset
    // object differs. The asset must not be null, as its text is read without a check.
    if (a_refTable.source == nullptr ||
        (a_refTable.source != a_refAsset && a_refTable.source->Text() != a_refAsset->Text())) {
        // Parse leaves its output unchanged on failure, so members of an earlier text would stay
        // behind an unreadable one without the reset on the next line.
        a_refTable.readable = JsonMembers::Parse(a_refAsset->Text(), a_refTable.members);
        if (!a_refTable.readable) a_refTable.members = JsonMembers();
    }
    // Set after the comparison, which needs the old source, and also when the text was equal, so
    // that the next call with this asset matches by pointer and the older asset is released.
    a_refTable.source = a_refAsset;
    return a_refTable.readable ? &a_refTable.members : nullptr;
}

// {"key": {"Text": "..."}}; entries that are not objects are left out.
bool ParseUIContent(ParsedTable& a_refParsed, const std::shared_ptr<engine::TextAsset>& a_refAsset,
                   UIContentMap& a_dictOut) {
    // The members belong to a_refParsed and stay valid only until it is parsed again or destroyed,
    // so the loop copies what the table keeps.
    const JsonMembers* members = MembersOf(a_refParsed, a_refAsset);
    if (members == nullptr) return false;
    UIContentMap table;
    // An upper bound, as skipped entries leave room unused: {"ok": {"Text": "OK"}, "n": 5}
    // reserves two places and fills one.
    table.Reserve(members->InOrder().size());
    for (const auto* member : members->InOrder()) {
        const auto& [key, value] = *member;
        if (!value.is_object()) continue;
        UIContentLangData entry;
        RecordFields::Read(value, entry);
        table.Set(key, std::move(entry));
    }
    // The map is built aside and moved in at the end, so an unreadable text returns earlier and
    // leaves the caller's table as it was.
    a_dictOut = std::move(table);
    return true;
}

// {"key": "text"}; entries that are not texts are left out.
bool ParseAdventureContent(ParsedTable& a_refParsed, const std::shared_ptr<engine::TextAsset>& a_refAsset,
                          AdventureContentMap& a_dictOut) {
    const JsonMembers* members = MembersOf(a_refParsed, a_refAsset);
    if (members == nullptr) return false;
    AdventureContentMap table;
    table.Reserve(members->InOrder().size());
    for (const auto* member : members->InOrder()) {
        const auto& [key, value] = *member;
        // {"a": "Hi", "b": 3} gives a table with "a" alone. An empty text is stored like any
        // other; GetDinoAdventureContentFromKey is what treats it as missing.
        if (value.is_string()) table.Set(key, value.get<std::string>());
    }
    a_dictOut = std::move(table);
    return true;
}

// {"ModelKey": {record}}; entries that are not objects are left out with a warning.
bool ParseDinoModelHash(ParsedTable& a_refParsed, const std::shared_ptr<engine::TextAsset>& a_refAsset,
                       DinoDataMap& a_dictOut) {
    const JsonMembers* members = MembersOf(a_refParsed, a_refAsset);
    if (members == nullptr) return false;
    DinoDataMap table;
    table.Reserve(members->InOrder().size());
    for (const auto* member : members->InOrder()) {
        const auto& [key, value] = *member;
        if (!value.is_object()) {
            engine::Debug::LogWarning("[LanguageManager/ParseDinoModelHash] : Skipping a record that is not an object : " + key);
            continue;
        }
        // A record without "ModelKey" takes the table's key.
        auto record = std::make_shared<DinoData>(key);
        // Read after construction, so that the key given to the constructor is already in place
        // when the record's own fields are applied.
        RecordFields::Read(value, *record);
        // Filed under the member's name, whatever the record itself holds.
        table.Set(key, std::move(record));
    }
    a_dictOut = std::move(table);
    return true;
}

// Shared by the loaders for a text that is not a JSON object. An asset that was not found does not
// come here.
void WarnUnreadable(const std::string& a_strOrigin, const std::string& a_strWhat) {
    engine::Debug::LogWarning("[" + a_strOrigin + "] : Table is not readable, keeping the previous one : " + a_strWhat);
}

// Logs the current language, not the table searched, so a miss in the English table during another
// language still shows that other language.
void LogMiss(const char* a_strOrigin, const std::string& a_strKey) {
    engine::Debug::LogWarning(fmt::format("WWWWWWWWWW :: [{0}] :: CurrentLanguage : {1}, No data found for key : {2}",
                                          a_strOrigin, ToString(State().current), a_strKey));
}

// "Roar" in folder "Voice" gives "Voice/Roar"; with an empty folder it gives "Roar", without a
// leading slash.
std::string ResourcePath(const std::string& a_strName, const std::string& a_strFolder) {
    return a_strFolder.empty() ? a_strName : a_strFolder + "/" + a_strName;
}

}  // namespace

DinoLanguages LanguageManager::CurrentLanguage() { return State().current; }

// Loads no table and raises no event. Until the Update calls have run, lookups for a language
// other than English search whatever the secondary tables still hold.
void LanguageManager::SetCurrentLanguage(DinoLanguages a_eLanguage) { State().current = a_eLanguage; }

UIContentMap& LanguageManager::DictUIContent_ENGLISH() { return State().uiEnglish; }

AdventureContentMap& LanguageManager::DictDionAdventuresContent_ENGLISH() { return State().adventuresEnglish; }

UIContentMap& LanguageManager::DictUIContent_SECONDARY_LANG() { return State().uiSecondary; }

AdventureContentMap& LanguageManager::DictDionAdventuresContent_SECONDARY_LANG() { return State().adventuresSecondary; }

engine::Event<LanguageManager>& LanguageManager::OnLanguageUpdated() { return State().onLanguageUpdated; }

// Returns shared ownership, so a list already handed out outlives a later LoadLanguagesContent.
std::shared_ptr<LanguageItems> LanguageManager::languageItems() { return State().languageItems; }

// Each asset is handled on its own: one that is missing or unreadable does not stop those after
// it. Missing English tables are passed over without a warning here.
void LanguageManager::LoadLanguagesContent() {
    LanguageState& state = State();
    // Unlike the text tables, the list is replaced by whatever the load returns, so a failed
    // reload leaves it null.
    state.languageItems = engine::Resources::Load<LanguageItems>(kLanguageItemsPath);
    if (auto asset = engine::Resources::Load<engine::TextAsset>(kEnglishUIContentPath)) {
        // In English the table is built below, as the current language's.
        const bool readable = state.current == DinoLanguages::English
                                  ? MembersOf(state.parsedUIEnglish, asset) != nullptr
                                  : ParseUIContent(state.parsedUIEnglish, asset, state.uiEnglish);
        if (!readable) WarnUnreadable("LanguageManager/LoadLanguagesContent", kEnglishUIContentPath);
    }
    if (auto asset = engine::Resources::Load<engine::TextAsset>(kEnglishAdventuresPath)) {
        if (!ParseAdventureContent(state.parsedAdventuresEnglish, asset, state.adventuresEnglish)) {
            WarnUnreadable("LanguageManager/LoadLanguagesContent", kEnglishAdventuresPath);
        }
    }
    // The records go into a local table first, and the data handler receives it only when the text
    // was readable, so a bad file does not replace the dinosaurs.
    if (auto asset = engine::Resources::Load<engine::TextAsset>(kEnglishModelHashPath)) {
        DinoDataMap table;
        if (ParseDinoModelHash(state.parsedModelHashEnglish, asset, table)) {
            DinoDataHandler::PopulateDinosFromJSON(std::move(table));
        } else {
            WarnUnreadable("LanguageManager/LoadLanguagesContent", kEnglishModelHashPath);
        }
    }
    // Runs last: for English it builds the map from the members checked above, and for another
    // language it fills the secondary table after the English fallback is in place.
    UpdateUIContent(state.current);
}

void LanguageManager::UpdateUIContent(DinoLanguages a_eLanguage) {
    std::string name = ToString(a_eLanguage);
    std::string path = fmt::format("LanguageUIContent/{0}/UIContent", name);
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (asset == nullptr) {
        engine::Debug::LogWarning(
            fmt::format("<color=red>UI Content not found for language : {0} at path = {1}</color>", name, path));
        return;
    }
    // Logged once the asset is found and before it is parsed, so an unreadable table still gets
    // this message, followed by the warning below.
    engine::Debug::LogWarning(fmt::format("<color=green>UI Content updated for language : {0}</color>", name));
    const bool english = a_eLanguage == DinoLanguages::English;
    // Starts without a source, so another language is always parsed afresh and its members are
    // freed on return.
    ParsedTable once;
    // Both branches of each choice are lvalues of one type, so the functions get references to the
    // chosen objects and not copies; ParsedTable could not be copied anyway.
    if (!ParseUIContent(english ? State().parsedUIEnglish : once, asset,
                       english ? State().uiEnglish : State().uiSecondary)) {
        WarnUnreadable("LanguageManager/UpdateUIContent", path);
    }
}

void LanguageManager::UpdateAdventureTextData(DinoLanguages a_eLanguage,
                                              const std::shared_ptr<engine::TextAsset>& a_refTextAsset) {
    // This test precedes the language check, so a null asset ends the call for English as well,
    // without a message and before the built-in table is read.
    if (a_refTextAsset == nullptr) {
        if (a_eLanguage != DinoLanguages::English) {
            engine::Debug::LogError(fmt::format("Adventure TextAsset is null for language : {0}", ToString(a_eLanguage)));
        }
        return;
    }
    if (a_eLanguage != DinoLanguages::English) {
        engine::Debug::LogWarning(
            fmt::format("<color=green>Adventure text updated for language : {0}</color>", ToString(a_eLanguage)));
        ParsedTable once;
        if (!ParseAdventureContent(once, a_refTextAsset, State().adventuresSecondary)) {
            WarnUnreadable("LanguageManager/UpdateAdventureTextData", "DinoAdventuresContent");
        }
        return;
    }
    if (auto asset = engine::Resources::Load<engine::TextAsset>(kEnglishAdventuresPath)) {
        if (!ParseAdventureContent(State().parsedAdventuresEnglish, asset, State().adventuresEnglish)) {
            WarnUnreadable("LanguageManager/UpdateAdventureTextData", kEnglishAdventuresPath);
        }
    }
}

void LanguageManager::UpdateDinoModelHashData(DinoLanguages a_eLanguage,
                                              const std::shared_ptr<engine::TextAsset>& a_refTextAsset) {
    std::shared_ptr<engine::TextAsset> asset = a_refTextAsset;
    // English swaps in its built-in asset before the null test, so here a null argument does not
    // stop an English update.
    if (a_eLanguage == DinoLanguages::English) asset = engine::Resources::Load<engine::TextAsset>(kEnglishModelHashPath);
    std::string name = ToString(a_eLanguage);
    if (asset == nullptr) {
        engine::Debug::LogWarning(
            fmt::format("<color=red>DinoDataModelHash TextAsset is null for language : {0}</color>", name));
        return;
    }
    engine::Debug::LogWarning(fmt::format("<color=green>DinoDataModelHash updated for language : {0}</color>", name));
    ParsedTable once;
    DinoDataMap table;
    if (!ParseDinoModelHash(a_eLanguage == DinoLanguages::English ? State().parsedModelHashEnglish : once, asset,
                           table)) {
        WarnUnreadable("LanguageManager/UpdateDinoModelHashData", "DinoModelHash");
        return;
    }
    DinoDataHandler::PopulateDinosFromJSON(std::move(table));
}

// Call it after the tables are updated: LocalizationText looks its text up again while the event
// is being raised.
void LanguageManager::PropagateLanguageUpdate() { State().onLanguageUpdated.Invoke(); }

// An entry found in the secondary table is returned even if its text is empty; only a missing key
// goes on to English. A key missing from both tables logs two warnings and gives "". The text is
// returned by value, so it survives a later replacement of the table.
std::string LanguageManager::GetUIContentFromKey(const std::string& a_strKey) {
    if (State().current != DinoLanguages::English) {
        if (const UIContentLangData* entry = GetUIContentFromDictKey(State().uiSecondary, a_strKey)) return entry->Text;
    }
    if (const UIContentLangData* entry = GetUIContentFromDictKey(State().uiEnglish, a_strKey)) return entry->Text;
    return "";
}

// The result is for immediate use, since a reload replaces the whole table; GetUIContentFromKey
// copies the text out at once.
const UIContentLangData* LanguageManager::GetUIContentFromDictKey(const UIContentMap& a_dictToCheck,
                                                                  const std::string& a_strKey) {
    if (const UIContentLangData* entry = a_dictToCheck.Find(a_strKey)) return entry;
    LogMiss("LanguageManager/GetUIContentFromDictKey", a_strKey);
    return nullptr;
}

// With "" in the secondary table and "Hello" in the English one, the result is "Hello". An empty
// text found in a table is not logged, as only an absent key counts as a miss.
std::string LanguageManager::GetDinoAdventureContentFromKey(const std::string& a_strKey) {
    if (State().current != DinoLanguages::English) {
        const std::string* text = GetDinoAdventureContentFromDictKey(State().adventuresSecondary, a_strKey);
        if (text != nullptr && !text->empty()) return *text;
    }
    const std::string* text = GetDinoAdventureContentFromDictKey(State().adventuresEnglish, a_strKey);
    if (text != nullptr && !text->empty()) return *text;
    return "";
}

const std::string* LanguageManager::GetDinoAdventureContentFromDictKey(const AdventureContentMap& a_dictToCheck,
                                                                       const std::string& a_strKey) {
    if (const std::string* text = a_dictToCheck.Find(a_strKey)) return text;
    LogMiss("LanguageManager/GetDinoAdventureContentFromDictKey", a_strKey);
    return nullptr;
}

std::shared_ptr<engine::AudioClip> LanguageManager::GetVOAudioClip(const std::string& a_strVOFileName,
                                                                   const std::string& a_strParentFolderPath,
                                                                   bool a_bLoadFromResources) {
    if (a_strVOFileName.empty()) return nullptr;
    // English has no bundle step and no missing-file report, and a_bLoadFromResources plays no
    // part: the clip comes from the built-in resources or the result is null.
    if (State().current == DinoLanguages::English) return GetResourceAudioClip(a_strVOFileName, a_strParentFolderPath);

    auto asset = AssetBundleManager::Instance()->LoadAsset(a_strVOFileName);
    // An asset of another type under this name casts to null and is then handled like a missing
    // recording.
    if (auto clip = std::dynamic_pointer_cast<engine::AudioClip>(asset)) return clip;

    engine::Debug::LogWarning(
        fmt::format("VO Audio Clip Not found for lang : {0}, {1}", ToString(State().current), a_strVOFileName));
    // The report is made before the fallback is decided, so it is sent even when a built-in clip
    // is then returned.
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) {
        brain->VOFileNotFound(a_strVOFileName, State().current);
    } else {
        engine::Debug::LogWarning("[LanguageManager/GetVOAudioClip] : No app brain to report the missing voice-over : " +
                                  a_strVOFileName);
    }
    if (!a_bLoadFromResources) return nullptr;
    return GetResourceAudioClip(a_strVOFileName, a_strParentFolderPath);
}

std::shared_ptr<engine::AudioClip> LanguageManager::GetResourceAudioClip(const std::string& a_strAudioFileName,
                                                                         const std::string& a_strParentFolderPath) {
    return engine::Resources::Load<engine::AudioClip>(ResourcePath(a_strAudioFileName, a_strParentFolderPath));
}

// The first row for the current language decides. Without a loaded list or a matching row the
// answer is false, which means feet and pounds.
bool LanguageManager::IsCurrLanguageUsesMetric() {
    const auto& items = State().languageItems;
    if (items == nullptr) return false;
    for (const LanguageSelectionItem& item : items->languageSelectionItems) {
        if (item.dinoLanguage == State().current) return item.useMetric;
    }
    return false;
}

// Joins the whole English UI table into one log message, one "key :: text" line per entry,
// whatever the current language is.
void LanguageManager::DebugItems() {
    std::string text;
    for (const auto& [key, entry] : State().uiEnglish) text += key + " :: " + entry.Text + "\n";
    engine::Debug::Log(text);
}

}  // namespace Zentor::Dino
