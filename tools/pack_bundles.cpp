// Packs the content bundle sources into what a static content host serves: one bundle per
// language folder and the manifest bundle "Android", written as files named as they are
// requested. A host entry "https://host/dino/" (not versioned) serves OUT as
// "https://host/dino/Android/"; a versioned one as ".../Android/V<version>/".
//
//   pack_bundles [--sources DIR] [--out DIR]      (default content/bundles, build/bundles)

#include "engine/storage/AtomicFile.h"
#include "services/ContentBundlePacker.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

int main(int argc, char** argv) {
    std::filesystem::path sources = "content/bundles";
    std::filesystem::path out = "build/bundles";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if ((argument == "--sources" || argument == "--out") && i + 1 < argc) {
            (argument == "--sources" ? sources : out) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: pack_bundles [--sources DIR] [--out DIR]\n");
            return 2;
        }
    }

    std::string error;
    auto packed = Zentor::Dino::ContentBundlePacker::PackLanguages(sources, &error);
    if (!packed) {
        std::fprintf(stderr, "pack_bundles: error: %s\n", error.c_str());
        return 1;
    }
    std::error_code code;
    std::filesystem::create_directories(out, code);
    if (code) {
        std::fprintf(stderr, "pack_bundles: error: cannot make %s\n", out.string().c_str());
        return 1;
    }
    for (const auto& [name, bytes] : packed->files) {
        if (!engine::AtomicFile::Write(out / name, bytes)) {
            std::fprintf(stderr, "pack_bundles: error: cannot write %s\n", (out / name).string().c_str());
            return 1;
        }
    }
    for (const auto& entry : packed->manifest.Entries()) {
        std::printf("%s %s %llu\n", entry.name.c_str(), entry.digest.c_str(), static_cast<unsigned long long>(entry.size));
    }
    return 0;
}
