#pragma once

#include <string>

namespace Zentor::Dino {

// One content host of the network configuration.
class RemoteHostConfig {
public:
    // A label for people; not used in requests.
    std::string Name;
    std::string URL;
    bool IsVersioned = false;
    bool UseExact = false;

    // The host's base URL for a platform folder and bundle version.
    std::string GetModdedURL(const std::string& a_strPlatformFolder, int a_iVersion) const;
};

}  // namespace Zentor::Dino
