#include "core/TerrainRand.h"
