#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` around the offset in the object's local XY plane.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    Vector2 Size() const { return m_size; }
    void SetSize(const Vector2& size) { m_size = size; }

    std::vector<std::vector<Vector2>> WorldPaths() const override;

private:
    Vector2 m_size{1, 1};
};

}  // namespace engine
