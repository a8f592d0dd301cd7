#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A polyline through its positions, in world space or in the object's space.
class LineRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    // Grows with zero points or drops the last ones; negative counts as 0.
    void SetPositionCount(int count);
    // Zero for an index out of range.
    Vector3 GetPosition(int index) const;
    // Ignored for an index out of range.
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return m_positions; }
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }

    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float StartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float EndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    // Sets both ends.
    void SetWidth(float width) { m_startWidth = m_endWidth = width; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(const Color& color) { m_startColor = color; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(const Color& color) { m_endColor = color; }

    // Local bounds of the points (world points brought into the object's space), grown by
    // the wider end.
    Bounds LocalBounds() const override;

private:
    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true;
    bool m_loop = false;
    float m_startWidth = 1;
    float m_endWidth = 1;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
};

}  // namespace engine
