/*
 * Gives vertical layout its own type, with all behaviour inherited.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {};

}  // namespace engine
