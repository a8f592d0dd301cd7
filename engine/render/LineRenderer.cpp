#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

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
    const Matrix4x4 toLocal = m_useWorldSpace ? GetTransform()->WorldToLocalMatrix() : Matrix4x4::Identity();
    Vector3 lo;
    Vector3 hi;
    for (size_t i = 0; i < m_positions.size(); ++i) {
        const Vector3 p = toLocal.MultiplyPoint3x4(m_positions[i]);
        lo = i == 0 ? p : Vector3::Min(lo, p);
        hi = i == 0 ? p : Vector3::Max(hi, p);
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    const float width = std::max(std::fabs(m_startWidth), std::fabs(m_endWidth));
    b.Expand(width);
    return b;
}

}  // namespace engine
