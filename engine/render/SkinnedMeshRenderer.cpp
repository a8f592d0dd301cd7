#include "engine/render/SkinnedMeshRenderer.h"
