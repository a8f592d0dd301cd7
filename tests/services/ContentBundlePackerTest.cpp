/*
 * Checks that a tree of language folders becomes one bundle per language plus a manifest, and that
 * unsuitable sources are refused with an error text. Each test writes its sources under a
 * temporary folder and runs PackLanguages on it. The packed files come back in memory, keyed by
 * name, and are read again through BundleArchive and BundleManifest.
 */
#include "services/ContentBundlePacker.h"

#include "engine/net/bundles/BundleArchive.h"
#include "engine/net/bundles/BundleDigest.h"
#include "engine/net/bundles/BundleManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

using Zentor::Dino::ContentBundlePacker;

namespace {

class ContentBundlePackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        m_root = std::filesystem::temp_directory_path() / ("dinoglobe-packer-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    void Write(const std::string& a_strFile, const std::string& a_strText) {
        // An ofstream doesn't create folders, so the language folder has to exist before the file
        // is opened.
        std::filesystem::create_directories((m_root / a_strFile).parent_path());
        std::ofstream(m_root / a_strFile, std::ios::binary) << a_strText;
    }

    std::filesystem::path m_root;
};

TEST_F(ContentBundlePackerTest, PacksEachLanguageFolderIntoItsBundleAndTheManifest) {
    Write("German/DinoModelHash.json", "{}");
    Write("German/aud_main_home.clip.json", R"({"name": "aud_main_home", "length": 1})");
    Write("French/DinoAdventuresContent.txt", "bonjour");

    std::string error;
    auto packed = ContentBundlePacker::PackLanguages(m_root, &error);
    ASSERT_TRUE(packed.has_value()) << error;
    // The German bundle, the French bundle and the manifest, which is stored under "Android".
    EXPECT_EQ(packed->files.size(), 3u);

    auto manifest = engine::BundleArchive::FromBytes(packed->files.at("Android"));
    ASSERT_TRUE(manifest.has_value());
    auto listed = engine::BundleManifest::FromArchive(*manifest);
    ASSERT_TRUE(listed.has_value());
    for (const char* name : {"french_dino_zentor_01", "german_dino_zentor_01"}) {
        const engine::BundleManifestEntry* entry = listed->Find(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->digest, engine::BundleDigest::Compute(packed->files.at(name)));
        EXPECT_EQ(entry->size, packed->files.at(name).size());
    }
    auto german = engine::BundleArchive::FromBytes(packed->files.at("german_dino_zentor_01"));
    ASSERT_TRUE(german.has_value());
    // The names carry no language folder, and the comparison is sensitive to their order.
    EXPECT_EQ(german->AssetNames(), (std::vector<std::string>{"DinoModelHash.json", "aud_main_home.clip.json"}));
}

TEST_F(ContentBundlePackerTest, RefusesSourcesThatAreNotLanguageData) {
    // The key is the label for the trace; the value is the path and the content of the one file
    // written.
    const std::map<std::string, std::pair<std::string, std::string>> cases = {
        {"English has no bundle", {"English/DinoModelHash.json", "{}"}},
        {"an unknown folder", {"Klingon/DinoModelHash.json", "{}"}},
        {"a folder in lower case", {"german/DinoModelHash.json", "{}"}},
        {"a picture", {"German/logo.png", "png"}},
        {"broken JSON", {"German/DinoModelHash.json", "{"}},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        // Clears the previous case's file, so that a refusal can only come from this one.
        std::filesystem::remove_all(m_root);
        Write(file.first, file.second);
        std::string error;
        EXPECT_FALSE(ContentBundlePacker::PackLanguages(m_root, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
