/*
 * Turns a tree of per-language source folders into the named byte strings a content host serves.
 * PackLanguages gathers the folder names, maps each one to its configured bundle name through
 * BundleNameForFolder, checks and packs the files inside, and packs the manifest last from the
 * entries gathered on the way. Every failure leaves through Refuse, so a caller gets either the
 * complete set or nothing plus one message, never a partial result.
 */
#include "services/ContentBundlePacker.h"

#include "core/DinoLanguages.h"
#include "core/GameConfig.h"
#include "core/GameConfigData.h"
#include "engine/core/JsonSyntax.h"
#include "engine/net/bundles/BundleCache.h"
#include "engine/net/bundles/BundlePacker.h"


#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace Zentor::Dino {
namespace {

namespace fs = std::filesystem;

// The size test must come first: for the text "a" and the suffix ".txt" the subtraction 1 - 4
// would wrap round, being unsigned.
bool EndsWith(const std::string& a_strText, const std::string& a_strSuffix) {
    return a_strText.size() >= a_strSuffix.size() &&
           a_strText.compare(a_strText.size() - a_strSuffix.size(), a_strSuffix.size(), a_strSuffix) == 0;
}

std::optional<ContentBundlePacker::PackedContent> Refuse(std::string* a_strError, std::string a_strText) {
    if (a_strError != nullptr) *a_strError = std::move(a_strText);
    return std::nullopt;
}

}  // namespace

// Only the language's first configured record supplies the name. English parses as a language but
// still gives "", which PackLanguages turns into a refusal, so an English folder among the sources
// stops the packing.
std::string ContentBundlePacker::BundleNameForFolder(const std::string& a_strFolderName) {
    DinoLanguages language = DinoLanguages::English;
    if (!TryParse(a_strFolderName, language) || language == DinoLanguages::English) return "";
    std::vector<AssetBundleData> records = GameConfigData::SetupLanguageAssetBundlesInitData(language);
    if (records.empty() || !engine::BundleCache::IsValidName(records.front().AssetBundleName)) return "";
    return records.front().AssetBundleName;
}

std::optional<ContentBundlePacker::PackedContent> ContentBundlePacker::PackLanguages(const fs::path& a_strSourceRoot,
                                                                                    std::string* a_strError) {
    std::error_code code;
    if (!fs::is_directory(a_strSourceRoot, code)) return Refuse(a_strError, "no bundle sources at " + a_strSourceRoot.string());

    // The set sorts the names, so the packing order does not depend on how the file system lists
    // them. Loose files directly under the root are passed over.
    std::set<std::string> folders;
    for (fs::directory_iterator it(a_strSourceRoot, code), end; !code && it != end; it.increment(code)) {
        if (it->is_directory(code)) folders.insert(it->path().filename().string());
    }
    // A failed increment sets the code and ends the loop just as a finished listing does; this
    // test tells the two apart.
    if (code) return Refuse(a_strError, "cannot list " + a_strSourceRoot.string());

    PackedContent packed;
    for (const std::string& folder : folders) {
        const std::string name = BundleNameForFolder(folder);
        if (name.empty()) return Refuse(a_strError, "'" + folder + "' is not a language with content bundles");

        std::map<std::string, std::string> files;
        const fs::path root = a_strSourceRoot / folder;
        for (fs::recursive_directory_iterator it(root, code), end; !code && it != end; it.increment(code)) {
            if (!it->is_regular_file(code)) continue;
            // Keys are relative to the language folder and use forward slashes on every platform:
            // "<root>/German/a/b.txt" is stored as "a/b.txt".
            const std::string relative = it->path().lexically_relative(root).generic_string();
            // Messages name the file read, wherever the sources were copied to.
            const std::string where = it->path().string();
            // The match is case-sensitive, so "A.JSON" is refused, while ".clip.json" passes as
            // ".json".
            if (!EndsWith(relative, ".json") && !EndsWith(relative, ".txt")) {
                return Refuse(a_strError, where + ": bundles hold texts and sound clips only");
            }
            std::ifstream in(it->path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that could not be opened has its fail bit set without end-of-file, and is
            // refused here instead of being packed as empty.
            if (!in.good() && !in.eof()) return Refuse(a_strError, "cannot read " + where);
            if (EndsWith(relative, ".json")) {
                std::string syntax = engine::JsonSyntax::Error(bytes);
                if (!syntax.empty()) return Refuse(a_strError, where + ": " + syntax);
            }
            files.emplace(relative, std::move(bytes));
        }
        if (code) return Refuse(a_strError, "cannot list " + root.string());
        if (files.empty()) return Refuse(a_strError, folder + ": no files");

        std::string error;
        std::optional<std::string> bundle = engine::BundlePacker::Pack(files, &error);
        if (!bundle) return Refuse(a_strError, folder + ": " + error);
        // Describe must read the bundle before the next line moves its bytes away.
        packed.manifest.Add(engine::BundlePacker::Describe(name, *bundle));
        packed.files[name] = std::move(*bundle);
    }

    std::string error;
    std::optional<std::string> manifest = engine::BundlePacker::PackManifest(packed.manifest, &error);
    if (!manifest) return Refuse(a_strError, "manifest: " + error);
    packed.files[GameConfig::BundleManifestNameForPlatform] = std::move(*manifest);
    return packed;
}

}  // namespace Zentor::Dino
