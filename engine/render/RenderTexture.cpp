#include "engine/render/RenderTexture.h"
