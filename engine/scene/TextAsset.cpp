#include "engine/scene/TextAsset.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::FromResource(const std::string& /*path*/, const std::string& bytes,
                                                   std::string& /*error*/) {
    // A leading BOM would otherwise become part of the first line's first word.
    static const std::string bom = "\xEF\xBB\xBF";
    if (bytes.compare(0, bom.size(), bom) == 0) return std::make_shared<TextAsset>(bytes.substr(bom.size()));
    return std::make_shared<TextAsset>(bytes);
}

}  // namespace engine
