#pragma once

#include "engine/net/bundles/BundleManifest.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Zentor::Dino {

// Packs the content bundle sources, <root>/<Language>/ for each language other than
// English, into what a content host serves: one bundle per language, named as the
// configuration names it ("german_dino_zentor_01"), and the manifest bundle "Android" that
// lists each bundle's digest and size. Used by the packing tool and the driver's local host.
class ContentBundlePacker {
public:
    struct PackedContent {
        engine::BundleManifest manifest;
        // File name on the host (the manifest bundle's and each bundle's name) to bytes.
        std::map<std::string, std::string> files;
    };

    // Bundles hold data only: texts (".json", ".txt") and sound clips (".clip.json"); every
    // ".json" must parse. Anything else, an unknown folder or an empty one refuses the whole.
    static std::optional<PackedContent> PackLanguages(const std::filesystem::path& a_strSourceRoot, std::string* a_strError);
    // The bundle name for a source folder named after a language; empty for anything else.
    static std::string BundleNameForFolder(const std::string& a_strFolderName);
};

}  // namespace Zentor::Dino
