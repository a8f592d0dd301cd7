/*
 * A ModelKey of "rex" gives "AR - ModelKey = rex"; other fields are left out.
 */
#include "stories/ARInteractionData.h"

namespace Zentor::Dino {

std::string ARInteractionData::ToString() const { return "AR - ModelKey = " + ModelKey; }

}  // namespace Zentor::Dino
