#pragma once

#include "engine/core/Component.h"

// Left in scenes from an experiment; it does nothing.
class TestCompression : public engine::Component {};
