/*
 * Turns the record's main fields into one line of text.
 */
#include "stories/InteractbleData.h"

#include "engine/text/FloatText.h"

#include <fmt/format.h>

namespace Zentor::Dino {

// The weight is converted by FloatText first, so fmt's own float formatting plays no part.
std::string InteractbleData::ToString() const {
    return fmt::format("InteractableObjName = {0}, CorrectWeightage = {1}, NextActionId = {2}, SuccessNextActionId = {3}",
                       InteractableObjName, engine::FloatText::Shortest(CorrectWeightage), NextActionId,
                       SuccessNextActionId);
}

}  // namespace Zentor::Dino
