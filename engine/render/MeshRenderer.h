#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object; without one it has empty bounds.
class MeshRenderer : public Renderer {
public:
    Bounds LocalBounds() const override;
};

}  // namespace engine
