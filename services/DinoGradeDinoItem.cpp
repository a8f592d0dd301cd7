#include "services/DinoGradeDinoItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

namespace engine {

bool FieldCodec<Zentor::Dino::DinoGradeDinoItem>::Read(const Json& value, Zentor::Dino::DinoGradeDinoItem& out,
                                                       LoadContext& context) {
    if (!value.is_object()) {
        context.Error("expected a grade item object, got " + codec_detail::KindOf(value));
        return false;
    }
    Zentor::Dino::DinoGradeDinoItem item;
    bool ok = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (key == "GradeIndex") {
            ok = FieldCodec<int>::Read(it.value(), item.GradeIndex, context) && ok;
        } else if (key == "SpriteName") {
            ok = FieldCodec<std::string>::Read(it.value(), item.SpriteName, context) && ok;
        } else if (key == "ScaleFactor") {
            ok = FieldCodec<Vector3>::Read(it.value(), item.ScaleFactor, context) && ok;
        } else if (key == "GradeTextKey") {
            ok = FieldCodec<std::string>::Read(it.value(), item.GradeTextKey, context) && ok;
        } else {
            context.Error("unknown key '" + key + "' in a grade item");
            ok = false;
        }
    }
    if (ok && Resources::Load<Sprite>(item.SpriteName) == nullptr) {
        context.Error("missing asset '" + item.SpriteName + "'");
        ok = false;
    }
    if (ok) out = std::move(item);
    return ok;
}

}  // namespace engine
