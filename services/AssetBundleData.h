/*
 * Pairs the stored state of a bundle with the open archive that exists only at run time.
 * AssetBundleManager updates the versions and flags as it loads and deletes bundles. Fields() ties
 * each stored name to its member, so a new member is stored only once it is listed there.
 */
#pragma once

#include "core/RecordFields.h"

#include <memory>
#include <string>
#include <tuple>

namespace engine {
class BundleArchive;
}

namespace Zentor::Dino {

// One content bundle of a language, as the configuration record stores it.
class AssetBundleData {
public:
    AssetBundleData() = default;
    // Four bools stand in a row here, in an order that differs from the members below, so a
    // swapped pair still compiles.
    AssetBundleData(std::string a_strAssetBundleName, bool a_bIsDownloaded, bool a_bIsAvailable, bool a_bIsCompulsory,
                    bool a_bIsSelected, std::string a_strVersionDownloaded, std::string a_strVersionAvailable,
                    std::string a_strVersionToDownload, float a_fBundleSize);

    std::string AssetBundleName;
    // Digest of the bundle that last loaded; a load asks for it when the manifest has no entry for
    // the name.
    std::string VersionDownloaded;
    std::string VersionAvailable;
    std::string VersionToDownload;
    // Megabytes.
    float BundleSize = 0;
    bool IsAvailable = false;
    // The bundle while it is loaded; never stored.
    std::shared_ptr<engine::BundleArchive> AssetBundleRef;
    bool IsSelected = false;
    bool IsCompulsory = false;
    bool StartedAttemptToDownload = false;
    bool IsDownloaded = false;
    bool IsFailed = false;

    // Plain inequality, not an ordering: an empty downloaded version against a known available one
    // gives true, two empty ones give false.
    bool IsUpdateAvailable() const { return VersionDownloaded != VersionAvailable; }
    void SetAssetBundleRef(std::shared_ptr<engine::BundleArchive> a_refBundle);
    std::string ToString() const;

    // The stored members and the computed "IsUpdateAvailable", which reading ignores.
    static constexpr auto Fields() {
        return std::tuple{Field("AssetBundleName", &AssetBundleData::AssetBundleName),
                          Field("VersionDownloaded", &AssetBundleData::VersionDownloaded),
                          Field("VersionAvailable", &AssetBundleData::VersionAvailable),
                          Field("VersionToDownload", &AssetBundleData::VersionToDownload),
                          Field("BundleSize", &AssetBundleData::BundleSize),
                          Field("IsAvailable", &AssetBundleData::IsAvailable),
                          Field("IsSelected", &AssetBundleData::IsSelected),
                          Field("IsCompulsory", &AssetBundleData::IsCompulsory),
                          Field("StartedAttemptToDownload", &AssetBundleData::StartedAttemptToDownload),
                          Field("IsDownloaded", &AssetBundleData::IsDownloaded),
                          Field("IsFailed", &AssetBundleData::IsFailed),
                          Computed("IsUpdateAvailable", &AssetBundleData::IsUpdateAvailable)};
    }
};

}  // namespace Zentor::Dino
