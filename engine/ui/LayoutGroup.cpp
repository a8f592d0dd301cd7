/*
 * Describes the settings the layout groups share. Padding goes through its own reader because it
 * can be written as a list or as named keys, and the alignment binds directly.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

// [left, right, top, bottom] or {"left", "right", "top", "bottom"} (missing keys are 0).
bool ReadRectOffset(const Json& value, RectOffset& out, LoadContext& context) {
    // Values collect in a local copy, so a failure halfway leaves the caller's padding as it was.
    // {"left": 4} gives 4, 0, 0, 0.
    RectOffset offset;
    int* fields[4] = {&offset.left, &offset.right, &offset.top, &offset.bottom};
    if (value.is_array()) {
        if (value.size() != 4) {
            context.Error("expected [left, right, top, bottom]");
            return false;
        }
        for (size_t i = 0; i < 4; ++i) {
            if (!FieldCodec<int>::Read(value[i], *fields[i], context)) return false;
        }
        out = offset;
        return true;
    }
    static const char* const kKeys[4] = {"left", "right", "top", "bottom"};
    bool ok = codec_detail::ReadObject(value, "padding", context, [&](const std::string& key, const Json& v) -> int {
        for (size_t i = 0; i < 4; ++i) {
            if (key == kKeys[i]) return FieldCodec<int>::Read(v, *fields[i], context) ? 1 : 0;
        }
        // 1 means the key was read, 0 that its value failed, and -1 that it is none of the four.
        return -1;
    });
    if (ok) out = offset;
    return ok;
}

}  // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", [](LayoutGroup& g, const Json& v, LoadContext& c) { return ReadRectOffset(v, g.m_padding, c); })
        .Field("childAlignment", &LayoutGroup::m_childAlignment);
}

}  // namespace engine
