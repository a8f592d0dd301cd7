/*
 * Creates clips directly or from resource bytes, where the header parser supplies the name and
 * length or an error that ends in null.
 */
#include "engine/audio/AudioClip.h"

#include "engine/scene/ClipHeader.h"

#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    // A NaN, infinite or negative length becomes 0, so playback can compare and wrap positions
    // without checking for them.
    clip->m_length = std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromResource(const std::string& path, const std::string& bytes,
                                                   std::string& error) {
    nlohmann::json json;
    ClipHeader header;
    if (!ClipHeader::Parse(path, bytes, json, header, error)) return nullptr;
    auto clip = Create(std::move(header.name), header.length);
    clip->SetPath(path);
    return clip;
}

}  // namespace engine
