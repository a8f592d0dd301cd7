#include "roomar/ARLogText.h"

#include "engine/text/FloatText.h"

#include <fmt/format.h>

namespace ARKitMode {

namespace {

// Adding zero turns a negative zero into zero, so no "-0.00" is written for it.
float Plain(float value) { return value + 0.0f; }

}  // namespace

std::string ARLogText::Of(const engine::Vector3& value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", Plain(value.x), Plain(value.y), Plain(value.z));
}

std::string ARLogText::Of(const engine::Quaternion& value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", Plain(value.x), Plain(value.y), Plain(value.z),
                       Plain(value.w));
}

std::string ARLogText::Of(float value) { return engine::FloatText::Shortest(value); }

}  // namespace ARKitMode
