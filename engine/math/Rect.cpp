/*
 * Tests a point or another rectangle against a Rect's edges, assuming width and height are not
 * negative.
 */
#include "engine/math/Rect.h"

namespace engine {

bool Rect::Contains(Vector2 point) const
{
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const
{
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
}

} // namespace engine
