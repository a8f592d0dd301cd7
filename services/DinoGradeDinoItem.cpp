/*
 * Reads one grade item from a JSON object, matching each key against the item's field list and
 * reading its value with the codec for that member's type.
 */
#include "services/DinoGradeDinoItem.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"

#include <type_traits>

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
        const bool known = Zentor::Dino::RecordFields::WithField<Zentor::Dino::DinoGradeDinoItem>(
            it.key(), [&](const auto& a_field) {
                auto& member = item.*a_field.member;
                // Read stands to the left of ok, so it still runs after an earlier failure and one
                // load can report several errors.
                ok = FieldCodec<std::remove_cvref_t<decltype(member)>>::Read(it.value(), member, context) && ok;
            });
        if (!known) {
            context.Error("unknown key '" + it.key() + "' in a grade item");
            ok = false;
        }
    }
    if (ok && Resources::Load<Sprite>(item.SpriteName) == nullptr) {
        context.Error("missing asset '" + item.SpriteName + "'");
        ok = false;
    }
    // The caller's item changes only here, so a failed read leaves it untouched. A key left out
    // keeps its default, such as GradeIndex 0.
    if (ok) out = std::move(item);
    return ok;
}

}  // namespace engine
