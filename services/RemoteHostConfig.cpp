/*
 * Builds a host's base URL by plain joining, so URL must bring its own trailing slash before the
 * folder.
 */
#include "services/RemoteHostConfig.h"

#include <fmt/format.h>

namespace Zentor::Dino {

std::string RemoteHostConfig::GetModdedURL(const std::string& a_strPlatformFolder, int a_iVersion) const {
    if (UseExact) return URL;
    if (!IsVersioned) return URL + a_strPlatformFolder;
    return fmt::format("{0}{1}/V{2}", URL, a_strPlatformFolder, a_iVersion);
}

}  // namespace Zentor::Dino
