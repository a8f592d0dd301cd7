#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// One or more closed outlines of local points (offset added). A point is inside the collider
// when it is inside any of its paths. A new collider has no path.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

    int PathCount() const { return static_cast<int>(m_paths.size()); }
    // Grows with empty paths or drops the last ones; negative counts as 0.
    void SetPathCount(int count);
    // Empty for an index out of range.
    std::vector<Vector2> GetPath(int index) const;
    // Grows the path list when index is past its end; negative indices are ignored.
    void SetPath(int index, std::vector<Vector2> points);
    // Path 0.
    std::vector<Vector2> Points() const { return GetPath(0); }
    void SetPoints(std::vector<Vector2> points) { SetPath(0, std::move(points)); }
    int TotalPointCount() const;

    std::vector<std::vector<Vector2>> WorldPaths() const override;

private:
    std::vector<std::vector<Vector2>> m_paths;
};

}  // namespace engine
