/*
 * Keeps the points of a line and derives its bounds from them. Index and count arguments are
 * checked before they reach the vector, so a bad one cannot touch memory outside it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/scene/FieldSetter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Field("positions", Setter(&LineRenderer::SetPositions))
        .Field("useWorldSpace", Setter(&LineRenderer::SetUseWorldSpace))
        .Field("loop", Setter(&LineRenderer::SetLoop))
        .Field("width", Setter(&LineRenderer::SetWidth))
        .Field("startWidth", Setter(&LineRenderer::SetStartWidth))
        .Field("endWidth", Setter(&LineRenderer::SetEndWidth))
        .Field("startColor", Setter(&LineRenderer::SetStartColor))
        .Field("endColor", Setter(&LineRenderer::SetEndColor));
}

// A negative count is caught before the cast, which would turn it into a huge size.
void LineRenderer::SetPositionCount(int count) { m_positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3::Zero();
    return m_positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) return;
    m_positions[static_cast<size_t>(index)] = position;
}

Bounds LineRenderer::LocalBounds() const {
    if (m_positions.empty()) return {};
    // Renderer::GetBounds applies the object's matrix to the result, so world points are first
    // taken through its inverse.
    const Matrix4x4 toLocal = m_useWorldSpace ? GetTransform()->WorldToLocalMatrix() : Matrix4x4::Identity();
    std::vector<Vector3> points;
    points.reserve(m_positions.size());
    for (const Vector3& p : m_positions) points.push_back(toLocal.MultiplyPoint3x4(p));
    // A loop needs nothing extra: the closing segment runs between two points already inside the
    // box.
    Bounds b = Bounds::Enclosing(points);
    // Widths count by size, not sign: -3 and 2 give 3.
    const float width = std::max(std::fabs(m_startWidth), std::fabs(m_endWidth));
    b.Expand(width);
    return b;
}

}  // namespace engine
