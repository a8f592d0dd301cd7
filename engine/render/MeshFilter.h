#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

#include <string>

namespace engine {

// The mesh an object draws. Headless, a mesh is its name and its local bounds.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    const std::string& MeshName() const { return m_meshName; }
    void SetMeshName(std::string name) { m_meshName = std::move(name); }
    const Bounds& MeshBounds() const { return m_bounds; }
    void SetMeshBounds(const Bounds& bounds) { m_bounds = bounds; }

private:
    std::string m_meshName;
    Bounds m_bounds;
};

}  // namespace engine
