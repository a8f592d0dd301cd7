/*
 * Supplies a settable local box as the renderer's drawn extent. The box comes only from the setter
 * or a loaded field; nothing here works it out from a mesh or its bones.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A deformed mesh; headless it is its local bounds.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    Bounds LocalBounds() const override { return m_localBounds; }
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }
    bool UpdateWhenOffscreen() const { return m_updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update) { m_updateWhenOffscreen = update; }

private:
    Bounds m_localBounds;
    bool m_updateWhenOffscreen = false;
};

}  // namespace engine
