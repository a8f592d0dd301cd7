#pragma once

#include "engine/core/Asset.h"
#include "services/RemoteHostConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace Zentor::Dino {

// Which host list the content bundles come from.
enum class NetworkUrlType { Prod = 0, Dev = 1, Local = 2 };

// The built-in network configuration, "DinoNetworkConfig.json":
// {"CurrentBundleVersion": 1, "BundleDownloadFor": "Prod" | 0, "APIBaseURL": "https://...",
//  "LocalHostURLs": [{"Name", "URL", "IsVersioned", "UseExact"}, ...], "DevHostURLs": [...],
//  "RemoteHostURLs": [...]}. Every member is optional; a member of the wrong kind is an error.
class DinoNetworkConfig : public engine::Asset {
public:
    static inline const std::string RESOURCE_PATH = "DinoNetworkConfig";

    int CurrentBundleVersion = 0;
    NetworkUrlType BundleDownloadFor = NetworkUrlType::Prod;
    std::vector<RemoteHostConfig> LocalHostURLs;
    std::vector<RemoteHostConfig> DevHostURLs;
    std::vector<RemoteHostConfig> RemoteHostURLs;
    // The account service's base URL, without a trailing "/".
    std::string APIBaseURL;

    static std::vector<std::string> ResourceExtensions() { return {".json"}; }
    static std::shared_ptr<DinoNetworkConfig> FromResource(const std::string& a_strPath, const std::string& a_strBytes,
                                                           std::string& a_strError);
};

}  // namespace Zentor::Dino
