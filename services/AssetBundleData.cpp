/*
 * Holds the record of one asset bundle: its name, versions, size, state flags and the loaded
 * archive. The constructor fills in the descriptive part, SetAssetBundleRef attaches the archive
 * separately, and ToString gives a short line of text.
 */
#include "services/AssetBundleData.h"

#include <utility>

namespace Zentor::Dino {
namespace {

const char* BoolText(bool a_bValue) { return a_bValue ? "True" : "False"; }

}  // namespace

// The four flags stand side by side, as do the three versions, so swapped arguments still compile;
// check their order at each call.
AssetBundleData::AssetBundleData(std::string a_strAssetBundleName, bool a_bIsDownloaded, bool a_bIsAvailable,
                                 bool a_bIsCompulsory, bool a_bIsSelected, std::string a_strVersionDownloaded,
                                 std::string a_strVersionAvailable, std::string a_strVersionToDownload,
                                 float a_fBundleSize)
    : AssetBundleName(std::move(a_strAssetBundleName)),
      VersionDownloaded(std::move(a_strVersionDownloaded)),
      VersionAvailable(std::move(a_strVersionAvailable)),
      VersionToDownload(std::move(a_strVersionToDownload)),
      BundleSize(a_fBundleSize),
      IsAvailable(a_bIsAvailable),
      IsSelected(a_bIsSelected),
      IsCompulsory(a_bIsCompulsory),
      IsDownloaded(a_bIsDownloaded) {}

void AssetBundleData::SetAssetBundleRef(std::shared_ptr<engine::BundleArchive> a_refBundle) {
    AssetBundleRef = std::move(a_refBundle);
}

// Leaves out the versions, the size and the available and compulsory flags.
std::string AssetBundleData::ToString() const {
    return "[AssetBundleData: AssetBundleName = " + AssetBundleName + " :: IsSelected = " + BoolText(IsSelected) +
           " :: IsDownloaded = " + BoolText(IsDownloaded) + " :: IsFailed = " + BoolText(IsFailed) + "]";
}

}  // namespace Zentor::Dino
