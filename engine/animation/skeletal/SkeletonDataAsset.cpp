/*
 * Turns skeleton file text into a shareable asset: FromResource parses the bytes and hands the
 * result to Create, which wraps it under the data's own name.
 */
#include "engine/animation/skeletal/SkeletonDataAsset.h"

namespace engine::skeletal {

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::Create(std::shared_ptr<const SkeletonData> data) {
    auto asset = std::make_shared<SkeletonDataAsset>();
    // Read before the move on the next step empties `data`.
    asset->SetName(data->Name());
    asset->m_data = std::move(data);
    return asset;
}

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromResource(const std::string& path, const std::string& bytes,
                                                                   std::string& error) {
    std::string problem;
    // The part after the last slash is the fallback name: "Pictures/forest_01" gives "forest_01".
    // Without a slash, npos + 1 wraps to 0 and keeps the whole path.
    auto data = SkeletonData::Parse(bytes, path.substr(path.find_last_of('/') + 1), problem);
    if (data == nullptr) {
        error = "invalid skeleton data: " + problem;
        return nullptr;
    }
    return Create(std::move(data));
}

}  // namespace engine::skeletal
