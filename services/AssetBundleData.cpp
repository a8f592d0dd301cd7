#include "services/AssetBundleData.h"

#include <utility>

namespace Zentor::Dino {
namespace {

const char* BoolText(bool a_bValue) { return a_bValue ? "True" : "False"; }

}  // namespace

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

std::string AssetBundleData::ToString() const {
    return "[AssetBundleData: AssetBundleName = " + AssetBundleName + " :: IsSelected = " + BoolText(IsSelected) +
           " :: IsDownloaded = " + BoolText(IsDownloaded) + " :: IsFailed = " + BoolText(IsFailed) + "]";
}

Json AssetBundleData::ToJson() const {
    Json json = Json::object();
    json["AssetBundleName"] = AssetBundleName;
    json["VersionDownloaded"] = VersionDownloaded;
    json["VersionAvailable"] = VersionAvailable;
    json["VersionToDownload"] = VersionToDownload;
    json["BundleSize"] = CoreJson::Number(BundleSize);
    json["IsAvailable"] = IsAvailable;
    json["IsSelected"] = IsSelected;
    json["IsCompulsory"] = IsCompulsory;
    json["StartedAttemptToDownload"] = StartedAttemptToDownload;
    json["IsDownloaded"] = IsDownloaded;
    json["IsFailed"] = IsFailed;
    json["IsUpdateAvailable"] = IsUpdateAvailable();
    return json;
}

AssetBundleData AssetBundleData::FromJson(const Json& a_jObject) {
    AssetBundleData data;
    CoreJson::Read(a_jObject, "AssetBundleName", data.AssetBundleName);
    CoreJson::Read(a_jObject, "VersionDownloaded", data.VersionDownloaded);
    CoreJson::Read(a_jObject, "VersionAvailable", data.VersionAvailable);
    CoreJson::Read(a_jObject, "VersionToDownload", data.VersionToDownload);
    CoreJson::Read(a_jObject, "BundleSize", data.BundleSize);
    CoreJson::Read(a_jObject, "IsAvailable", data.IsAvailable);
    CoreJson::Read(a_jObject, "IsSelected", data.IsSelected);
    CoreJson::Read(a_jObject, "IsCompulsory", data.IsCompulsory);
    CoreJson::Read(a_jObject, "StartedAttemptToDownload", data.StartedAttemptToDownload);
    CoreJson::Read(a_jObject, "IsDownloaded", data.IsDownloaded);
    CoreJson::Read(a_jObject, "IsFailed", data.IsFailed);
    return data;
}

}  // namespace Zentor::Dino
