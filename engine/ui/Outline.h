#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow on all four sides.
class Outline : public Shadow {};

}  // namespace engine
