/*
 * Formats a history entry as text.
 */
#include "stories/InPlayActionData.h"

#include "stories/SceneActionData.h"

#include <fmt/format.h>

namespace Zentor::Dino {

// A missing scene record gives SceneId -1; the ActionId is printed either way.
std::string InPlayActionData::ToString() const {
    return fmt::format("SceneId = {0} , ActionId = {1} ", SceneActionData != nullptr ? SceneActionData->SceneIndex : -1,
                       ActionData.ActionId);
}

}  // namespace Zentor::Dino
