#pragma once

#include "engine/animation/skeletal/SkeletonData.h"
#include "engine/core/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::skeletal {

// A skeleton data file as a resource ("Pictures/forest_01" reads "Pictures/forest_01.skel.json",
// in the form SkeletonData describes). Skeleton components share its data.
class SkeletonDataAsset : public Asset {
public:
    // `data` must not be null.
    static std::shared_ptr<SkeletonDataAsset> Create(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& Data() const { return m_data; }

    static std::vector<std::string> ResourceExtensions() { return {".skel.json"}; }
    // Null with `error` naming the offending field when the file is not valid skeleton data.
    static std::shared_ptr<SkeletonDataAsset> FromResource(const std::string& path, const std::string& bytes,
                                                           std::string& error);

private:
    std::shared_ptr<const SkeletonData> m_data;
};

}  // namespace engine::skeletal
