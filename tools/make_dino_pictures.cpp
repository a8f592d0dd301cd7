// Makes the dinosaur pictures: for every dinosaur of the English table a side view of the
// animal on a plain background with its name under it, at the size its sprite declares,
// written as <out>/<lower-case key>.png (the name the catalogue loads it by).
//
//   make_dino_pictures [--out DIR] [--font FILE]   (default out content/resources, font DejaVuSans-Bold.ttf)

#include "engine/assets/Texture2D.h"
#include "engine/render/TextRasterizer.h"
#include "engine/text/AsciiText.h"
#include "tools/PictureCanvas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using tools::Dot;
using tools::kPi;
using tools::Length;
using tools::Lerp;
using tools::Point;
using tools::WriteFile;

// Drawings are made on a 512 x 512 board, y up; the board is scaled to the picture.
constexpr float kBoard = 512;
// The bottom strip that holds the name. Scenery paints it and Label centres the text in it, so the
// two stay in step through this constant. The drawings keep their feet above it.
constexpr float kLabelHeight = 96;
// Top edge of the land ground and the centre line of the far hills. Ankles in the drawings sit
// close to this height, mostly between 142 and 156, so moving it would leave the animals floating
// or sunk unless their coordinates move too.
constexpr float kGround = 150;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};
// Scales the three channels by f, so values below 1 darken and values above 1 lighten. The clamp
// matters for lightening: a channel of 230 at 1.2 gives 276, which the narrowing cast would wrap
// to 20 instead of holding at 255. For 0x7A9A4A at 0.78 the channels 122, 154, 74 become 95, 120,
// 58.
Rgb Shade(Rgb c, float f) {
    auto channel = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * f), 0L, 255L)); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}
// Takes a 0xRRGGBB number. The casts keep just the low eight bits, so no masks are needed: for
// 0x7A9A4A, v >> 8 is 0x7A9A and its low byte 0x9A is the green.
Rgb Hex(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}
const Rgb kWhite = Hex(0xFFFFFF);
const Rgb kPupil = Hex(0x1E1A16);

// A minimum that rounds off the crease where two distances are close. When they differ by k or
// more, h is 0 and the result is the plain minimum; when they are equal, h is 1 and the result
// drops by k / 4, so with k = 10 the joint swells by 2.5. The early return for k <= 0 also avoids
// dividing by zero.
float SmoothMin(float a, float b, float k) {
    if (k <= 0) return std::min(a, b);
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

// One signed-distance primitive (negative inside) on the board, with its bounds.
class Primitive {
public:
    // Two circles and the hull around them. Bounding both circles is enough, because the hull
    // cannot reach past the box that holds them.
    static Primitive Cone(Point a, Point b, float ra, float rb) {
        Primitive p(Kind::Cone);
        p.m_a = a;
        p.m_b = b;
        p.m_ra = ra;
        p.m_rb = rb;
        p.Bound(a, ra);
        p.Bound(b, rb);
        return p;
    }
    static Primitive Ellipse(Point c, float rx, float ry, float degrees) {
        Primitive p(Kind::Ellipse);
        p.m_a = c;
        p.m_ra = rx;
        p.m_rb = ry;
        p.m_angle = degrees * kPi / 180;
        // The larger radius is used in both directions, so the box holds the ellipse at any
        // rotation without working out its turned extent. It is looser than needed, which costs
        // some extra pixels in Field but cuts nothing off.
        p.Bound(c, std::max(rx, ry));
        return p;
    }
    static Primitive Polygon(std::vector<Point> points, float round) {
        Primitive p(Kind::Polygon);
        // The bounds have to be taken before the move on the next line empties the vector. Each
        // corner is grown by the rounding, as PolygonDistance pushes the edge outwards by that
        // amount.
        for (Point q : points) p.Bound(q, round);
        p.m_points = std::move(points);
        p.m_ra = round;
        return p;
    }

    float Distance(Point p) const {
        switch (m_kind) {
            case Kind::Cone: return ConeDistance(p);
            case Kind::Ellipse: return EllipseDistance(p);
            case Kind::Polygon: return PolygonDistance(p);
        }
        return std::numeric_limits<float>::max();
    }
    float MinX() const { return m_minX; }
    float MinY() const { return m_minY; }
    float MaxX() const { return m_maxX; }
    float MaxY() const { return m_maxY; }

private:
    enum class Kind { Cone, Ellipse, Polygon };
    explicit Primitive(Kind kind) : m_kind(kind) {}

    void Bound(Point c, float r) {
        m_minX = std::min(m_minX, c.x - r);
        m_minY = std::min(m_minY, c.y - r);
        m_maxX = std::max(m_maxX, c.x + r);
        m_maxY = std::max(m_maxY, c.y + r);
    }

    // Two circles joined by their common tangents.
    float ConeDistance(Point p) const {
        const Point ba = m_b - m_a;
        const float l2 = Dot(ba, ba);
        const float rr = m_ra - m_rb;
        const float a2 = l2 - rr * rr;
        // If the centres are no farther apart than the radii differ, one circle contains the other
        // and there are no tangents, so the larger circle is the whole shape. Shape::Circle relies
        // on this: it passes the same centre twice, l2 is 0, and returning here keeps 1 / l2 from
        // dividing by zero.
        if (a2 <= 1e-3f) {
            return m_ra > m_rb ? Length(p - m_a) - m_ra : Length(p - m_b) - m_rb;
        }
        const float il2 = 1 / l2;
        const Point pa = p - m_a;
        // From here the lengths are kept multiplied by l2 to save square roots, and il2 takes that
        // factor out at the end. y measures along the axis from m_a, z the same from m_b, and x2
        // is the squared distance from the axis, scaled by l2 squared.
        const float y = Dot(pa, ba);
        const float z = y - l2;
        const Point q = pa * l2 - ba * y;
        const float x2 = Dot(q, q);
        const float y2 = y * y * l2;
        const float z2 = z * z * l2;
        const float k = (rr > 0 ? 1.0f : rr < 0 ? -1.0f : 0.0f) * rr * rr * x2;
        // The two tests choose the region: past the tangent at m_b the distance is to that circle,
        // before the tangent at m_a to the other, and in between to the slanted side. With centres
        // (0,0) and (10,0), both radii 2 and the point (5,6), neither test holds and the last line
        // gives 600 * 0.01 - 2 = 4.
        if ((z > 0 ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - m_rb;
        if ((y > 0 ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - m_ra;
        return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - m_ra;
    }

    float EllipseDistance(Point p) const {
        const Point d = p - m_a;
        const float c = std::cos(m_angle);
        const float s = std::sin(m_angle);
        // Turns the point back by the angle into the ellipse's own axes, so a positive angle tilts
        // the ellipse counter-clockwise on the y-up board.
        const Point local{d.x * c + d.y * s, -d.x * s + d.y * c};
        // There is no simple exact distance to an ellipse, so this scales the implicit value k0 -
        // 1 by its slope. It is zero on the edge and exact along the axes: with radii 40 and 54
        // and a point 50 out along x, k0 is 1.25, k1 is 0.03125 and the result is 10. Elsewhere it
        // is an estimate, good enough near the edge where it decides the pixels.
        const float k0 = Length({local.x / m_ra, local.y / m_rb});
        const float k1 = Length({local.x / (m_ra * m_ra), local.y / (m_rb * m_rb)});
        // At the centre both lengths go to zero and the quotient would be 0 / 0. The nearest edge
        // there is along the shorter radius.
        if (k1 <= 1e-6f) return -std::min(m_ra, m_rb);
        return k0 * (k0 - 1) / k1;
    }

    float PolygonDistance(Point p) const {
        const size_t n = m_points.size();
        // Needs at least one point. d holds the squared distance until the end, so a single square
        // root serves the whole polygon.
        float d = Dot(p - m_points[0], p - m_points[0]);
        float sign = 1;
        // j trails i by one and starts at the last point, which makes the first pass handle the
        // closing edge. Callers therefore list the corners without repeating the first.
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const Point e = m_points[j] - m_points[i];
            const Point w = p - m_points[i];
            // The clamp holds the nearest point on the edge between its two ends. Two equal
            // neighbouring corners would make Dot(e, e) zero, which is why Curve leaves out its
            // end point when curves are chained.
            const Point b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            d = std::min(d, Dot(b, b));
            const bool c1 = p.y >= m_points[i].y;
            const bool c2 = p.y < m_points[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            // Counts crossings of a horizontal ray through p: every crossed edge flips the sign,
            // and an odd number of flips means inside. Both edge directions are handled, so
            // corners may run clockwise or counter-clockwise. The half-open test, >= on one end
            // and < on the other, stops a corner level with p from being counted twice.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        // Subtracting the rounding moves the edge outwards, so a polygon with rounding 12 is 12
        // units fatter than its corners on each side, with round corners of that radius.
        return sign * std::sqrt(d) - m_ra;
    }

    Kind m_kind;
    Point m_a;
    Point m_b;
    // The meaning of the two radii depends on the kind: end radii for a cone, x and y radii for an
    // ellipse, and for a polygon the first one is the corner rounding while the second is unused.
    float m_ra = 0;
    float m_rb = 0;
    float m_angle = 0;
    std::vector<Point> m_points;
    // The bounds start inside out, so the first call of Bound sets all four whatever the
    // coordinates are, negative ones included.
    float m_minX = std::numeric_limits<float>::max();
    float m_minY = std::numeric_limits<float>::max();
    float m_maxX = std::numeric_limits<float>::lowest();
    float m_maxY = std::numeric_limits<float>::lowest();
};

// Parts blended into one outlined, filled shape.
class Shape {
public:
    // Outline width and smooth are in board units; the board turns them into pixels when painting.
    // smooth is the blend distance between the parts of this shape, and has no effect between
    // different shapes. At 0 the parts are joined with hard creases.
    Shape(Rgb fill, Rgb outline, float outlineWidth, float smooth)
        : m_fill(fill), m_outline(outline), m_outlineWidth(outlineWidth), m_smooth(smooth) {}

    Shape& Cone(Point a, Point b, float ra, float rb) {
        m_parts.push_back(Primitive::Cone(a, b, ra, rb));
        return *this;
    }
    Shape& Circle(Point c, float r) { return Cone(c, c, r, r); }
    Shape& Ellipse(Point c, float rx, float ry, float degrees = 0) {
        m_parts.push_back(Primitive::Ellipse(c, rx, ry, degrees));
        return *this;
    }
    Shape& Polygon(std::vector<Point> points, float round = 0) {
        m_parts.push_back(Primitive::Polygon(std::move(points), round));
        return *this;
    }
    // A smooth tube through the points (Catmull-Rom), its radius eased from point to point.
    Shape& Tube(const std::vector<Point>& path, const std::vector<float>& radii) {
        // A path of n points becomes 10 * (n - 1) cones, and Field measures every one of them for
        // the pixels near it, so long tubes are the main cost of a drawing. Both lists must be
        // non-empty, with a radius for each point; a path of one point adds nothing.
        constexpr int kSteps = 10;
        Point last = path.front();
        float lastRadius = radii.front();
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            // The curve needs a neighbour on either side of the current span. At the two ends the
            // end point stands in for its missing neighbour, so the tube starts and stops exactly
            // on the first and last points.
            const Point p0 = path[i == 0 ? 0 : i - 1];
            const Point p1 = path[i];
            const Point p2 = path[i + 1];
            const Point p3 = path[std::min(i + 2, path.size() - 1)];
            for (int s = 1; s <= kSteps; ++s) {
                const float t = static_cast<float>(s) / kSteps;
                const float t2 = t * t;
                const float t3 = t2 * t;
                const Point q = (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                                 (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                                0.5f;
                // Eases the radius with zero slope at both ends, so the tube shows no kink in
                // thickness at a path point. At t = 0.3 the factor is 0.216 and at 0.5 it is 0.5.
                const float e = t * t * (3 - 2 * t);
                const float r = radii[i] + (radii[i + 1] - radii[i]) * e;
                // Consecutive cones share an end point and radius, so the outline is unbroken.
                // With a smooth value above 0 the overlapping cones also blend with each other,
                // and the tube comes out somewhat fatter than its radii.
                Cone(last, q, lastRadius, r);
                last = q;
                lastRadius = r;
            }
        }
        return *this;
    }
    // Only the part of this shape inside the other is drawn (stripes, bellies).
    Shape& ClipTo(const Shape& other) {
        // Keeps a bare pointer, so the other shape must belong to the same board: Paint looks up
        // its distances by this address. The clip applies to the whole shape, including parts
        // added later, and just the last clip counts.
        m_clip = &other;
        return *this;
    }

    const std::vector<Primitive>& Parts() const { return m_parts; }
    Rgb Fill() const { return m_fill; }
    Rgb Outline() const { return m_outline; }
    float OutlineWidth() const { return m_outlineWidth; }
    float Smooth() const { return m_smooth; }
    const Shape* Clip() const { return m_clip; }

private:
    std::vector<Primitive> m_parts;
    Rgb m_fill;
    Rgb m_outline;
    float m_outlineWidth;
    float m_smooth;
    // Not owned. When set, Paint also leaves out this shape's outline.
    const Shape* m_clip = nullptr;
};

// The picture being drawn: a board of shapes, painted in the order they were added.
class Board {
public:
    // Fits the square board into the shorter side and centres it along the longer one. For a 1024
    // x 768 picture the scale is 1.5, m_offsetX is 128 and m_offsetY is 0. The strips outside the
    // board are not covered by the scenery boxes, though a shape that reaches past the board is
    // still painted there.
    Board(int width, int height)
        : m_picture(width, height, {255, 255, 255, 255}),
          m_scale(static_cast<float>(std::min(width, height)) / kBoard),
          m_offsetX((width - kBoard * m_scale) / 2),
          m_offsetY((height - kBoard * m_scale) / 2) {}

    // Shapes keep their address (clips point at them), so they live in a list of boxes.
    Shape& Add(Rgb fill, float outlineWidth = 4, float smooth = 10) {
        // The usual outline is the fill at 55% brightness, so a shape needs just one colour.
        return Add(fill, Shade(fill, 0.55f), outlineWidth, smooth);
    }
    Shape& Add(Rgb fill, Rgb outline, float outlineWidth, float smooth) {
        // The returned reference stays valid while more shapes are added, because growing the
        // vector moves the pointers and not the shapes. The drawings depend on this when they keep
        // a body and clip to it later.
        m_shapes.push_back(std::make_unique<Shape>(fill, outline, outlineWidth, smooth));
        return *m_shapes.back();
    }
    // A filled box without outline (sky, ground, water).
    void Box(float x0, float y0, float x1, float y1, Rgb fill) {
        Add(fill, fill, 0, 0).Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    }

    // Works in two passes. All distance fields are computed first, so a clip may refer to any
    // shape on the board, and then the shapes are painted in the order they were added, later ones
    // covering earlier ones. The result is a reference to the board's own picture and lives as
    // long as the board. Shapes added afterwards do not show up in it.
    engine::Texture2D& Paint() {
        std::map<const Shape*, std::vector<float>> fields;
        for (const auto& shape : m_shapes) fields[shape.get()] = Field(*shape);
        for (const auto& shape : m_shapes) {
            const std::vector<float>& field = fields[shape.get()];
            const std::vector<float>* clip = shape->Clip() != nullptr ? &fields[shape->Clip()] : nullptr;
            const float width = shape->OutlineWidth() * m_scale;
            for (int y = 0; y < m_picture.Height(); ++y) {
                for (int x = 0; x < m_picture.Width(); ++x) {
                    const size_t i = Index(x, y);
                    float d = field[i];
                    // The larger of two signed distances is their intersection: a pixel counts as
                    // inside just when it is inside both shapes.
                    if (clip != nullptr) d = std::max(d, (*clip)[i]);
                    // Beyond one pixel outside neither fill nor outline has any coverage left.
                    // This also drops the pixels Field did not reach, which still hold the largest
                    // float.
                    if (d > 1) continue;
                    // Distance becomes coverage over a one-pixel ramp: half a pixel inside or
                    // deeper is full, on the edge is half, half a pixel outside is nothing. That
                    // is what smooths the edges.
                    Blend(x, y, shape->Fill(), std::clamp(0.5f - d, 0.0f, 1.0f));
                    if (width > 0 && clip == nullptr) {
                        // The outline lies wholly inside the edge, covering d from -width to 0, so
                        // a thicker line does not make the shape bigger. With width 4, d = -2
                        // gives band -2 and full colour, while d = 0 and d = -4 give band 0 and
                        // half colour.
                        const float band = std::fabs(d + width / 2) - width / 2;
                        Blend(x, y, shape->Outline(), std::clamp(0.5f - band, 0.0f, 1.0f));
                    }
                }
            }
        }
        return m_picture;
    }

    float Scale() const { return m_scale; }
    // y is not flipped, so the bottom of the board lands in the low rows of the picture. Label
    // uses the same mapping to place its baseline.
    Point ToPixels(Point board) const { return {board.x * m_scale + m_offsetX, board.y * m_scale + m_offsetY}; }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(m_picture.Width()) + static_cast<size_t>(x); }

    // Distance in pixels to the shape's edge, for every pixel near one of its parts.
    std::vector<float> Field(const Shape& shape) const {
        std::vector<float> field(static_cast<size_t>(m_picture.Width()) * static_cast<size_t>(m_picture.Height()),
                                 std::numeric_limits<float>::max());
        // Blending lets a part bend the edge outside its own bounds, so the box grows by the blend
        // distance, plus 2 units for the soft rim. Both are in board units and are scaled along
        // with the box by ToPixels.
        const float margin = shape.Smooth() + 2;
        for (const Primitive& part : shape.Parts()) {
            const Point lo = ToPixels({part.MinX() - margin, part.MinY() - margin});
            const Point hi = ToPixels({part.MaxX() + margin, part.MaxY() + margin});
            // Rounding outwards and clamping to the picture lets shapes hang over the border, as
            // the wave circles and the tail in Diplodocus do. A part wholly outside gives an empty
            // loop.
            const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
            const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
            const int x1 = std::min(m_picture.Width() - 1, static_cast<int>(std::ceil(hi.x)));
            const int y1 = std::min(m_picture.Height() - 1, static_cast<int>(std::ceil(hi.y)));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    // The inverse of ToPixels, taken at the pixel's centre, hence the 0.5.
                    const Point board{(x + 0.5f - m_offsetX) / m_scale, (y + 0.5f - m_offsetY) / m_scale};
                    float& d = field[Index(x, y)];
                    // Distance and blend are both scaled to pixels, so Paint's one-pixel ramp is
                    // right at any picture size. The first part to reach a pixel meets the largest
                    // float, which is too far away to blend, and is stored unchanged. Blending
                    // three or more parts depends slightly on the order they were added.
                    d = SmoothMin(d, part.Distance(board) * m_scale, shape.Smooth() * m_scale);
                }
            }
        }
        return field;
    }

    // Mixes c into the pixel by a, which the callers have clamped to 0..1. The channels are
    // promoted to int before subtracting, so going darker works: from 200 to 100 at 0.25 gives
    // 175. The written alpha is fixed at 255.
    void Blend(int x, int y, Rgb c, float a) {
        if (a <= 0) return;
        const engine::Texture2D::Pixel d = m_picture.GetPixel(x, y);
        auto mix = [a](std::uint8_t from, std::uint8_t to) {
            return static_cast<std::uint8_t>(std::lround(from + (to - from) * a));
        };
        m_picture.SetPixel(x, y, {mix(d.r, c.r), mix(d.g, c.g), mix(d.b, c.b), 255});
    }

    engine::Texture2D m_picture;
    // Must stay declared before the two offsets: members are initialised in declaration order and
    // the offsets are computed from it.
    float m_scale;
    float m_offsetX;
    float m_offsetY;
    std::vector<std::unique_ptr<Shape>> m_shapes;
};

// ---------------------------------------------------------------- scenery and common parts

enum class Habitat { Land, Sea, Air };

// Has to be the first thing put on the board, since later shapes cover it. It works from back to
// front itself: sky, distance, ground, label strip.
void Scenery(Board& board, Habitat habitat) {
    if (habitat == Habitat::Sea) {
        board.Box(0, 0, kBoard, kBoard, Hex(0xDDF1FB));
        board.Box(0, 0, kBoard, 448, Hex(0x5FB1DE));
        Shape& waves = board.Add(Hex(0x5FB1DE), Hex(0x5FB1DE), 0, 0);
        // Circles in the water's own colour, 32 units apart, turn the straight surface at 448 into
        // a row of bumps that rise to 456.
        for (float x = 0; x <= kBoard; x += 32) waves.Circle({x + 16, 446}, 10);
        // The low mounds are added before the sand, which covers their lower parts up to 118, so
        // just the tops show.
        board.Add(Hex(0x3E94C6), Hex(0x3E94C6), 0, 24).Ellipse({130, 118}, 220, 40).Ellipse({420, 112}, 200, 34);
        board.Box(0, 0, kBoard, 118, Hex(0xE9D9A6));
        Shape& weed = board.Add(Hex(0x4E9A5A), 3, 0);
        weed.Tube({{40, 110}, {34, 150}, {46, 190}, {38, 220}}, {7, 6, 5, 2});
        weed.Tube({{62, 110}, {70, 140}, {60, 170}}, {6, 5, 2});
        weed.Tube({{470, 110}, {478, 150}, {466, 185}}, {7, 5, 2});
        Shape& bubbles = board.Add(Hex(0xBFE4F5), Hex(0x8CCBEA), 2.5f, 0);
        bubbles.Circle({452, 300}, 7).Circle({466, 332}, 5).Circle({458, 360}, 4);
    } else {
        board.Box(0, 0, kBoard, kBoard, Hex(0xD5EDFA));
        Shape& cloud = board.Add(kWhite, Hex(0xC4E1F2), 3, 14);
        cloud.Ellipse({90, 450}, 44, 18).Circle({78, 462}, 20).Circle({104, 466}, 24);
        // The second cloud goes into the same shape as the first and is too far from it to blend.
        // The hills are added afterwards and hide its foot: the right-hand hill rises to 194 and
        // the cloud's ellipse starts at 182.
        if (habitat == Habitat::Air) cloud.Ellipse({420, 200}, 50, 18).Circle({406, 214}, 22).Circle({436, 218}, 26);
        board.Add(Hex(0xBBDDB0), Hex(0xBBDDB0), 0, 0).Ellipse({110, kGround}, 190, 60).Ellipse({420, kGround}, 170, 44);
        board.Box(0, 0, kBoard, kGround, Hex(0x9CCB7A));
    }
    // Covers the lowest part of the ground or sand, with a 4-unit darker line along its top edge.
    // The animals are added later, so any part of one below 96 would be painted over the strip.
    board.Box(0, 0, kBoard, kLabelHeight, Hex(0xFFF7E3));
    board.Box(0, kLabelHeight - 4, kBoard, kLabelHeight, Hex(0xE3D3AE));
}

// The pupil and its highlight are shifted to the right, the way the animals face. The pupil
// reaches 0.25 + 0.55 = 0.8 of the radius, so some white is left in front of it. The sizes all
// follow from r, and the call belongs after the head, which would otherwise cover it.
void Eye(Board& board, Point c, float r) {
    board.Add(kWhite, kPupil, r * 0.22f, 0).Circle(c, r);
    board.Add(kPupil, kPupil, 0, 0).Circle(c + Point{r * 0.25f, 0}, r * 0.55f);
    board.Add(kWhite, kWhite, 0, 0).Circle(c + Point{r * 0.42f, r * 0.22f}, r * 0.18f);
}

// A line of even width (mouths, nostrils, wing bones).
void Line(Board& board, const std::vector<Point>& path, float width, Rgb colour = kPupil) {
    // A tube's radius is half its width, hence the division, repeated for every point so that the
    // line does not taper.
    board.Add(colour, colour, 0, 0).Tube(path, std::vector<float>(path.size(), width / 2));
}

void Teeth(Board& board, Point from, Point to, int count, float size) {
    Shape& teeth = board.Add(kWhite, Hex(0x9A8F80), 1.5f, 0);
    // Divides the line into count equal slots and fills the middle 80% of each, which leaves gaps
    // between the teeth. With 8 teeth the first one spans 0.0125 to 0.1125 of the line. The tips
    // point straight down whatever the slope of the jaw. Callers add the mouth line afterwards to
    // hide the roots.
    for (int i = 0; i < count; ++i) {
        const Point a = Lerp(from, to, (i + 0.1f) / count);
        const Point b = Lerp(from, to, (i + 0.9f) / count);
        const Point tip = Lerp(a, b, 0.5f) + Point{0, -size};
        teeth.Polygon({a, b, tip});
    }
}

// ---------------------------------------------------------------- the dinosaurs

// Points along a quadratic curve from a to b, bent towards c, without its end point.
void Curve(std::vector<Point>& points, Point a, Point c, Point b) {
    constexpr int kSteps = 8;
    // t stops at 7/8. Chained curves start where the previous one ended, so adding b here would
    // put the same corner into the polygon twice.
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        points.push_back(Lerp(Lerp(a, c, t), Lerp(c, b, t), t));
    }
}

// An upright leg with a round foot, for the four-legged giants.
void Pillar(Shape& shape, Point top, Point foot, float rTop, float rFoot) {
    shape.Tube({top, Lerp(top, foot, 0.5f), foot}, {rTop, (rTop + rFoot) / 2, rFoot});
    // The foot is set slightly forward and down and is wider than the leg. For a foot at height
    // 148 with radius 20 it reaches down to 148 - 6 - 13 = 129, so a leg's foot point belongs
    // somewhat above the place where it should stand.
    shape.Ellipse(foot + Point{rFoot * 0.2f, -rFoot * 0.3f}, rFoot * 1.25f, rFoot * 0.65f);
}

// Bands across a body, drawn only on it.
void Stripes(Board& board, const Shape& body, Rgb colour, float fromX, float toX, float topY, float width, float slant) {
    Shape& stripes = board.Add(colour, colour, 0, 0);
    // Bands repeat every 2.6 widths. With width 12 the step is 31.2, so from 150 to 330 there are
    // six, the last starting at 306. The width must be positive or x would not advance.
    for (float x = fromX; x < toX; x += width * 2.6f) {
        // A slanted band from 90 below topY to 20 above it, made longer than the body is thick
        // because the clip trims it. A negative slant leans the upper end towards the tail.
        stripes.Polygon({{x, topY - 90}, {x + width, topY - 90}, {x + width + slant, topY + 20}, {x + slant, topY + 20}}, 2);
    }
    stripes.ClipTo(body);
}

// A row of long feathers hanging from a line, each pointing along `hang`.
void Feathers(Shape& shape, Point from, Point to, Point hang, int count) {
    for (int i = 0; i < count; ++i) {
        const Point root = Lerp(from, to, (i + 0.5f) / count);
        // Feathers grow along the row: with six of them the lengths run from 0.7 of `hang` to
        // 0.95. The roots sit in the middle of their slots, so the row does not quite reach either
        // end.
        const Point tip = root + hang * (0.7f + 0.3f * static_cast<float>(i) / count);
        shape.Cone(root, tip, 8, 2);
    }
}

void Claws(Board& board, const std::vector<Point>& tips, Point from) {
    Shape& claws = board.Add(Hex(0xF2EBDD), Hex(0x6B6256), 1.5f, 0);
    // The claws fan out from one shared point and narrow from radius 3 to 1. The drawings pass a
    // point at or near the end of a limb's tube, so that the claws seem to grow out of it.
    for (Point tip : tips) claws.Cone(from, tip, 3, 1);
}

// ---- two-legged meat eaters

void Tyrannosaurus(Board& board) {
    // The layer order here is the pattern for the two-legged animals: far limbs in darkened skin,
    // the body over their tops, belly and stripes clipped to the body, near limbs over those, and
    // the face last. Moving an Add call changes what covers what.
    const Rgb skin = Hex(0x7A9A4A);
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{222, 262}, {240, 215}, {214, 178}, {222, 146}, {258, 144}}, {34, 22, 12, 10, 7});
    Shape& farArm = board.Add(Shade(skin, 0.78f));
    farArm.Tube({{318, 262}, {332, 246}, {344, 250}}, {7, 5, 4});
    // Tail, trunk, neck and both jaws go into one shape, so the blend melts their joints together
    // and one outline runs around the whole. Splitting a part off would draw a line across the
    // joint.
    Shape& body = board.Add(skin);
    body.Tube({{26, 318}, {100, 306}, {170, 292}, {232, 286}}, {3, 14, 28, 44});
    body.Ellipse({272, 284}, 78, 56, 14);
    body.Tube({{320, 306}, {348, 332}, {364, 350}}, {42, 36, 32});
    body.Polygon({{350, 344}, {398, 384}, {468, 366}, {476, 336}, {378, 314}}, 12);
    body.Polygon({{366, 326}, {466, 330}, {456, 302}, {370, 294}}, 10);
    // The pale belly is a plain ellipse that hangs out below the trunk. The clip cuts it to the
    // body's edge, but it also covers the body's outline there, because it is painted later.
    board.Add(Hex(0xD9D28E), Hex(0xD9D28E), 0, 0).Ellipse({300, 240}, 86, 30, 18).ClipTo(body);
    Stripes(board, body, Shade(skin, 0.75f), 150, 330, 318, 12, -14);
    Shape& arm = board.Add(skin, 3.5f, 4);
    arm.Tube({{330, 270}, {346, 250}, {362, 254}}, {9, 7, 5});
    Claws(board, {{368, 246}, {370, 258}}, {360, 254});
    // The near leg has its own shape so that its outline separates thigh from trunk. The lower
    // smooth value of 6 keeps the knee and ankle from filling in.
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({258, 252}, 40, 54, 14);
    leg.Tube({{262, 236}, {270, 208}, {246, 176}, {254, 146}, {296, 142}}, {26, 20, 12, 11, 7});
    Claws(board, {{306, 140}, {300, 136}}, {290, 144});
    Teeth(board, {380, 318}, {462, 332}, 8, 10);
    Line(board, {{372, 322}, {420, 322}, {468, 336}}, 4);
    Eye(board, {398, 358}, 9);
    board.Add(Shade(skin, 0.6f), Shade(skin, 0.6f), 0, 0).Ellipse({390, 372}, 18, 5, 8);
    Line(board, {{460, 356}, {465, 354}}, 4);
}

void Allosaurus(Board& board) {
    const Rgb skin = Hex(0xC9823F);
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{222, 268}, {238, 220}, {212, 182}, {220, 146}, {252, 144}}, {28, 18, 10, 9, 6});
    Shape& farArm = board.Add(Shade(skin, 0.78f));
    farArm.Tube({{316, 276}, {330, 246}, {350, 236}}, {8, 6, 5});
    Shape& body = board.Add(skin);
    body.Tube({{24, 330}, {100, 316}, {170, 300}, {232, 292}}, {3, 12, 24, 38});
    body.Ellipse({270, 292}, 70, 46, 10);
    body.Tube({{316, 310}, {342, 340}, {360, 360}}, {34, 28, 24});
    body.Polygon({{346, 352}, {392, 384}, {468, 362}, {472, 340}, {372, 328}}, 10);
    body.Polygon({{362, 338}, {462, 340}, {452, 322}, {368, 314}}, 8);
    board.Add(Hex(0xF0D9A8), Hex(0xF0D9A8), 0, 0).Ellipse({300, 254}, 80, 26, 14).ClipTo(body);
    Stripes(board, body, Hex(0x7C4A22), 110, 340, 330, 9, -18);
    // Added after the body so that the crest stands on the head with its own outline instead of
    // blending into the skin.
    Shape& crest = board.Add(Hex(0xB0432C), 3, 0);
    crest.Polygon({{380, 378}, {392, 398}, {404, 382}}, 3);
    Shape& arm = board.Add(skin, 3.5f, 4);
    arm.Tube({{326, 280}, {344, 252}, {368, 242}}, {10, 7, 5});
    Claws(board, {{380, 232}, {380, 244}, {376, 252}}, {368, 242});
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({256, 262}, 34, 46, 14);
    leg.Tube({{260, 244}, {268, 212}, {244, 180}, {252, 146}, {288, 142}}, {22, 17, 10, 9, 6});
    Claws(board, {{298, 140}}, {284, 144});
    Teeth(board, {378, 330}, {462, 338}, 8, 8);
    Line(board, {{370, 332}, {420, 330}, {466, 340}}, 3.5f);
    Eye(board, {392, 366}, 8);
    Line(board, {{458, 360}, {462, 358}}, 3.5f);
}

void Giganotosaurus(Board& board) {
    const Rgb skin = Hex(0x7F8B96);
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{214, 268}, {232, 216}, {204, 176}, {212, 140}, {250, 138}}, {36, 22, 12, 11, 7});
    Shape& body = board.Add(skin);
    body.Tube({{10, 300}, {80, 300}, {160, 296}, {224, 292}}, {3, 16, 30, 48});
    body.Ellipse({264, 292}, 84, 58, 12);
    body.Tube({{318, 314}, {346, 340}, {362, 356}}, {42, 34, 30});
    body.Polygon({{346, 352}, {386, 390}, {490, 364}, {496, 340}, {372, 318}}, 10);
    body.Polygon({{360, 334}, {488, 336}, {478, 314}, {366, 304}}, 8);
    board.Add(Hex(0xD9DCDC), Hex(0xD9DCDC), 0, 0).Ellipse({290, 244}, 90, 30, 14).ClipTo(body);
    Stripes(board, body, Hex(0x4E5862), 80, 360, 332, 10, -12);
    Shape& arm = board.Add(skin, 3.5f, 4);
    arm.Tube({{326, 276}, {342, 252}, {364, 244}}, {10, 7, 5});
    Claws(board, {{376, 236}, {376, 246}, {372, 254}}, {364, 244});
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({252, 256}, 42, 56, 14);
    leg.Tube({{256, 238}, {264, 206}, {238, 172}, {246, 140}, {290, 136}}, {28, 21, 13, 11, 7});
    Claws(board, {{300, 134}}, {286, 138});
    Teeth(board, {376, 322}, {486, 336}, 10, 9);
    Line(board, {{368, 324}, {430, 326}, {492, 340}}, 3.5f);
    Eye(board, {390, 362}, 8);
    board.Add(Shade(skin, 0.6f), Shade(skin, 0.6f), 0, 0).Ellipse({386, 374}, 16, 5, 6);
    Line(board, {{482, 358}, {486, 356}}, 3.5f);
}

void Carnotaurus(Board& board) {
    const Rgb skin = Hex(0xB24E3A);
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{226, 276}, {246, 224}, {216, 186}, {226, 146}, {256, 144}}, {28, 16, 9, 8, 6});
    Shape& body = board.Add(skin);
    body.Tube({{30, 330}, {100, 318}, {170, 304}, {236, 298}}, {3, 12, 24, 38});
    body.Ellipse({276, 300}, 68, 44, 8);
    body.Tube({{322, 318}, {352, 346}, {370, 362}}, {32, 28, 26});
    body.Polygon({{356, 354}, {384, 392}, {448, 378}, {454, 340}, {372, 330}}, 12);
    body.Polygon({{366, 344}, {446, 344}, {440, 324}, {370, 318}}, 8);
    board.Add(Hex(0xE8C0A0), Hex(0xE8C0A0), 0, 0).Ellipse({306, 262}, 76, 24, 14).ClipTo(body);
    Shape& bumps = board.Add(Shade(skin, 0.72f), Shade(skin, 0.5f), 2, 0);
    // Seven bumps follow the line of the back from (120, 320) down to (300, 311). They are not
    // clipped, so they may stick out above the body.
    for (int i = 0; i < 7; ++i) bumps.Circle({120.0f + i * 30, 320.0f - i * 1.5f}, 5);
    Shape& horns = board.Add(Hex(0xF1E4C8), Hex(0x6D5A45), 3, 0);
    horns.Polygon({{378, 384}, {400, 390}, {366, 420}}, 3).Polygon({{392, 388}, {412, 386}, {414, 418}}, 3);
    Shape& arm = board.Add(skin, 3, 2);
    arm.Tube({{334, 286}, {344, 274}, {350, 272}}, {7, 5, 4});
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({262, 266}, 32, 46, 14);
    leg.Tube({{266, 250}, {276, 214}, {248, 182}, {256, 146}, {290, 142}}, {22, 16, 9, 8, 6});
    Claws(board, {{300, 140}}, {286, 144});
    Teeth(board, {380, 334}, {446, 344}, 6, 8);
    Line(board, {{372, 336}, {410, 336}, {450, 346}}, 3.5f);
    Eye(board, {396, 368}, 8);
    Line(board, {{440, 364}, {444, 362}}, 3.5f);
}

void Velociraptor(Board& board) {
    const Rgb skin = Hex(0xC9A36A);
    const Rgb feather = Hex(0x8A5A2E);
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{226, 262}, {246, 222}, {218, 190}, {228, 148}, {254, 146}}, {20, 12, 7, 6, 5});
    // The two rows point up and down from the tail and are added before the body, which then
    // covers their roots.
    Shape& tailFeathers = board.Add(feather, 3, 2);
    Feathers(tailFeathers, {30, 306}, {130, 302}, {-34, 22}, 6);
    Feathers(tailFeathers, {30, 302}, {130, 298}, {-34, -20}, 6);
    Shape& body = board.Add(skin);
    body.Tube({{30, 304}, {110, 300}, {190, 292}, {232, 286}}, {3, 9, 16, 26});
    body.Ellipse({266, 284}, 52, 32, 18);
    body.Tube({{300, 300}, {322, 326}, {318, 350}, {336, 368}}, {20, 15, 13, 13});
    body.Polygon({{326, 360}, {350, 384}, {436, 362}, {436, 348}, {340, 346}}, 8);
    board.Add(Hex(0xF1E2BF), Hex(0xF1E2BF), 0, 0).Ellipse({290, 256}, 56, 18, 22).ClipTo(body);
    Stripes(board, body, Shade(skin, 0.7f), 150, 300, 316, 7, -10);
    // Sits between body and arm in the order: the feathers cover the flank, and the arm added next
    // covers the feather roots.
    Shape& wing = board.Add(feather, 3, 2);
    Feathers(wing, {290, 288}, {340, 256}, {-16, -44}, 6);
    Shape& arm = board.Add(skin, 3, 4);
    arm.Tube({{292, 290}, {318, 266}, {342, 256}}, {8, 6, 4});
    Claws(board, {{352, 246}, {350, 256}}, {342, 256});
    Shape& leg = board.Add(skin, 3.5f, 6);
    leg.Ellipse({256, 262}, 24, 34, 16);
    leg.Tube({{258, 250}, {274, 220}, {246, 190}, {256, 148}, {286, 144}}, {16, 12, 7, 6, 5});
    std::vector<Point> hook;
    // The first curve runs out to the tip and the second returns along the inner side, giving a
    // closed sickle. The two meet at (280, 178), which appears once because a curve leaves out its
    // end.
    Curve(hook, {262, 150}, {282, 156}, {280, 178});
    Curve(hook, {280, 178}, {274, 160}, {258, 156});
    board.Add(Hex(0x3A332C), Hex(0x3A332C), 0, 0).Polygon(hook, 1.5f);
    Teeth(board, {352, 348}, {432, 352}, 8, 6);
    Line(board, {{346, 350}, {390, 350}, {434, 354}}, 3);
    Eye(board, {364, 368}, 7);
    Line(board, {{426, 366}, {430, 364}}, 3);
}

void Eoraptor(Board& board) {
    const Rgb skin = Hex(0xB8683E);
    Shape& fern = board.Add(Hex(0x5E9E4C), 3, 0);
    for (int i = 0; i < 5; ++i) {
        // Five fronds fan out from -60 to 60 degrees, measured from upright, which is why x uses
        // the sine and y the cosine. The last one ends at about (482, 186). The fern comes first,
        // so it stands behind the animal.
        const float a = (-60 + i * 30) * kPi / 180;
        fern.Tube({{430, 146}, {430 + std::sin(a) * 30, 146 + std::cos(a) * 50}, {430 + std::sin(a) * 60, 146 + std::cos(a) * 80}}, {5, 4, 1});
    }
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{204, 248}, {222, 214}, {198, 184}, {206, 148}, {228, 146}}, {18, 11, 6, 6, 4});
    Shape& body = board.Add(skin);
    body.Tube({{30, 250}, {90, 262}, {160, 268}, {210, 266}}, {2, 7, 13, 22});
    body.Ellipse({238, 264}, 44, 26, 8);
    body.Tube({{270, 276}, {290, 300}, {300, 320}}, {15, 11, 10});
    body.Polygon({{288, 316}, {306, 338}, {348, 326}, {350, 312}, {300, 304}}, 7);
    board.Add(Hex(0xF2D7B0), Hex(0xF2D7B0), 0, 0).Ellipse({256, 240}, 50, 16, 14).ClipTo(body);
    Stripes(board, body, Shade(skin, 0.7f), 120, 270, 290, 6, -8);
    Shape& arm = board.Add(skin, 3, 4);
    arm.Tube({{270, 258}, {284, 240}, {298, 236}}, {6, 5, 3});
    Claws(board, {{306, 228}, {306, 236}}, {298, 236});
    Shape& leg = board.Add(skin, 3.5f, 6);
    leg.Ellipse({232, 246}, 20, 28, 14);
    leg.Tube({{234, 236}, {248, 210}, {224, 184}, {232, 148}, {258, 144}}, {14, 10, 6, 6, 4});
    Teeth(board, {304, 310}, {346, 314}, 5, 5);
    Line(board, {{298, 312}, {324, 312}, {348, 316}}, 3);
    Eye(board, {314, 324}, 6);
}

void Spinosaurus(Board& board) {
    const Rgb skin = Hex(0x6F8258);
    // Sail and spines are added before the body, so its back hides their lower ends, which all
    // start at height 300.
    Shape& sail = board.Add(Hex(0xD0603F));
    sail.Polygon({{150, 300}, {160, 360}, {200, 420}, {250, 436}, {300, 414}, {330, 350}, {330, 300}}, 8);
    Shape& spines = board.Add(Shade(Hex(0xD0603F), 0.7f), Shade(Hex(0xD0603F), 0.7f), 0, 0);
    for (int i = 0; i < 7; ++i) {
        const float x = 170.0f + i * 24;
        // The spine tops follow half a sine wave to match the arch of the sail: the first ends
        // near 358, the middle one at 420. The 0.5 centres the seven samples, so both ends of the
        // row have the same height.
        const float top = 340 + 80 * std::sin((i + 0.5f) / 7 * kPi);
        spines.Cone({x, 300}, {x + 4, top}, 3, 2);
    }
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{214, 262}, {230, 222}, {206, 186}, {214, 146}, {246, 144}}, {28, 16, 10, 9, 6});
    Shape& body = board.Add(skin);
    body.Tube({{14, 250}, {80, 270}, {150, 284}, {220, 290}}, {4, 18, 26, 38});
    body.Ellipse({260, 292}, 80, 44, 6);
    body.Tube({{320, 306}, {346, 330}, {364, 350}}, {32, 26, 22});
    body.Polygon({{350, 346}, {380, 372}, {420, 358}, {492, 332}, {492, 318}, {400, 326}, {364, 322}}, 8);
    board.Add(Hex(0xE2DDB0), Hex(0xE2DDB0), 0, 0).Ellipse({290, 256}, 80, 24, 12).ClipTo(body);
    Shape& arm = board.Add(skin, 3.5f, 4);
    arm.Tube({{322, 280}, {342, 254}, {366, 246}}, {10, 7, 5});
    Claws(board, {{378, 236}, {378, 248}, {374, 254}}, {366, 246});
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({250, 262}, 34, 46, 14);
    leg.Tube({{254, 246}, {262, 212}, {238, 180}, {246, 146}, {282, 142}}, {22, 16, 10, 9, 6});
    Claws(board, {{292, 140}}, {278, 144});
    Teeth(board, {392, 324}, {490, 320}, 10, 7);
    Line(board, {{376, 326}, {440, 324}, {492, 322}}, 3);
    Eye(board, {382, 352}, 7);
    Line(board, {{474, 338}, {478, 336}}, 3);
}

// ---- other two-legged dinosaurs

void Gallimimus(Board& board) {
    const Rgb skin = Hex(0xD8B06E);
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{216, 282}, {236, 232}, {208, 196}, {218, 146}, {246, 144}}, {20, 12, 7, 6, 5});
    Shape& body = board.Add(skin);
    body.Tube({{30, 300}, {100, 300}, {170, 296}, {214, 294}}, {3, 10, 18, 28});
    body.Ellipse({248, 292}, 50, 36, 12);
    body.Tube({{282, 306}, {306, 340}, {318, 390}, {330, 424}, {344, 440}}, {20, 13, 10, 9, 9});
    body.Ellipse({356, 440}, 18, 12, -10);
    body.Polygon({{360, 446}, {410, 432}, {364, 430}}, 3);
    board.Add(Hex(0xF6E7C8), Hex(0xF6E7C8), 0, 0).Ellipse({268, 264}, 52, 18, 18).ClipTo(body);
    Shape& arm = board.Add(skin, 3, 4);
    arm.Tube({{282, 288}, {300, 262}, {316, 258}}, {7, 5, 4});
    Claws(board, {{324, 250}, {324, 258}}, {316, 258});
    Shape& leg = board.Add(skin, 3.5f, 6);
    leg.Ellipse({240, 270}, 24, 34, 14);
    leg.Tube({{242, 258}, {262, 222}, {234, 192}, {244, 146}, {276, 142}}, {16, 11, 7, 6, 5});
    Line(board, {{364, 434}, {404, 433}}, 2.5f);
    Eye(board, {356, 446}, 6);
}

void Pachycephalosaurus(Board& board) {
    const Rgb skin = Hex(0x9A7656);
    const Rgb dome = Hex(0xE6CFA4);
    Shape& farLeg = board.Add(Shade(skin, 0.78f));
    farLeg.Tube({{222, 264}, {240, 220}, {214, 184}, {222, 146}, {250, 144}}, {28, 16, 9, 8, 6});
    Shape& body = board.Add(skin);
    body.Tube({{26, 300}, {100, 296}, {170, 290}, {226, 286}}, {3, 12, 24, 36});
    body.Ellipse({262, 284}, 64, 44, 16);
    body.Tube({{306, 306}, {326, 330}, {344, 346}}, {26, 22, 20});
    body.Ellipse({374, 338}, 38, 26, -6);
    body.Polygon({{384, 330}, {426, 318}, {420, 304}, {370, 312}}, 6);
    board.Add(Hex(0xE8D0B0), Hex(0xE8D0B0), 0, 0).Ellipse({290, 248}, 66, 22, 18).ClipTo(body);
    // A separate shape rather than a part of the body, because a shape has just one fill. With
    // smooth 0 and a single ellipse there is nothing to blend.
    Shape& skull = board.Add(dome, 4, 0);
    skull.Ellipse({370, 362}, 38, 32, -12);
    Shape& knobs = board.Add(Shade(dome, 0.8f), Shade(dome, 0.5f), 2, 0);
    for (int i = 0; i < 6; ++i) {
        // The knobs go from 150 to 240 degrees around the skull's centre, which is its back rim as
        // the head faces right. The first lands near (335, 363) and the last near (350, 327).
        const float a = (150 + i * 18) * kPi / 180;
        knobs.Circle({370 + std::cos(a) * 40, 350 + std::sin(a) * 26}, 5);
    }
    Shape& arm = board.Add(skin, 3, 4);
    arm.Tube({{314, 276}, {330, 258}, {342, 258}}, {8, 6, 4});
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({250, 258}, 32, 44, 14);
    leg.Tube({{254, 244}, {264, 212}, {238, 180}, {246, 146}, {280, 142}}, {22, 16, 9, 8, 6});
    Line(board, {{388, 316}, {422, 312}}, 3);
    Eye(board, {386, 340}, 7);
}

void Parasaurolophus(Board& board) {
    const Rgb skin = Hex(0x6E9E8A);
    const Rgb crestColour = Hex(0xD9663F);
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    farLegs.Tube({{210, 258}, {230, 214}, {204, 182}, {212, 146}, {242, 144}}, {32, 18, 11, 10, 7});
    Pillar(farLegs, {300, 250}, {322, 154}, 10, 8);
    // Added before the body so that the head covers the root of the crest and the tube seems to
    // come out from behind it.
    Shape& crest = board.Add(crestColour);
    crest.Tube({{396, 380}, {360, 406}, {300, 430}, {268, 440}}, {13, 12, 10, 9});
    Shape& body = board.Add(skin);
    body.Tube({{20, 320}, {80, 310}, {150, 296}, {200, 286}}, {3, 16, 30, 44});
    body.Ellipse({246, 276}, 82, 54, 8);
    body.Tube({{316, 292}, {350, 320}, {376, 354}}, {32, 24, 20});
    body.Ellipse({400, 362}, 30, 22, -20);
    body.Polygon({{404, 360}, {452, 330}, {454, 314}, {420, 324}, {396, 338}}, 8);
    board.Add(Hex(0xE3E8C8), Hex(0xE3E8C8), 0, 0).Ellipse({270, 234}, 80, 26, 8).ClipTo(body);
    Stripes(board, body, Shade(skin, 0.78f), 110, 320, 310, 10, -6);
    Shape& frontLeg = board.Add(skin, 3.5f, 4);
    Pillar(frontLeg, {314, 256}, {336, 150}, 16, 11);
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({236, 254}, 40, 54, 10);
    leg.Tube({{240, 236}, {252, 206}, {226, 180}, {234, 146}, {270, 142}}, {26, 20, 12, 11, 7});
    Line(board, {{418, 326}, {452, 318}}, 3);
    Eye(board, {398, 370}, 7);
}

void Muttaburrasaurus(Board& board) {
    const Rgb skin = Hex(0x92A05A);
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    farLegs.Tube({{200, 250}, {214, 206}, {196, 176}, {202, 148}}, {38, 24, 17, 15});
    farLegs.Ellipse({214, 144}, 24, 9);
    Pillar(farLegs, {300, 240}, {318, 154}, 15, 12);
    Shape& body = board.Add(skin);
    body.Tube({{12, 270}, {80, 284}, {150, 288}, {200, 282}}, {3, 16, 32, 48});
    body.Ellipse({250, 270}, 92, 58, -4);
    body.Tube({{320, 280}, {352, 290}, {378, 300}}, {36, 28, 24});
    body.Polygon({{366, 326}, {404, 328}, {462, 290}, {464, 270}, {450, 262}, {376, 278}}, 10);
    board.Add(Hex(0xE6E3B8), Hex(0xE6E3B8), 0, 0).Ellipse({270, 222}, 90, 26, -4).ClipTo(body);
    Shape& spots = board.Add(Shade(skin, 0.8f), Shade(skin, 0.8f), 0, 0);
    // The spots vary without random numbers, so each run draws the same picture. i % 3 staggers
    // the height, the distance from 4 lowers both ends along the back, and i % 2 switches the
    // radius between 6 and 8. Spot 0 lies at (130, 290) and spot 4 at (242, 320).
    for (int i = 0; i < 8; ++i) spots.Circle({130.0f + i * 28, 310.0f + (i % 3) * 10 - std::fabs(i - 4.0f) * 5}, 6 + (i % 2) * 2.0f);
    spots.ClipTo(body);
    Shape& nose = board.Add(Hex(0xB7C46E), Shade(skin, 0.55f), 3.5f, 0);
    nose.Ellipse({420, 312}, 32, 16, -26);
    Shape& frontLeg = board.Add(skin, 4, 4);
    Pillar(frontLeg, {318, 250}, {336, 150}, 20, 14);
    board.Add(Hex(0xF2EBDD), Hex(0x6B6256), 2.5f, 0).Polygon({{338, 190}, {348, 180}, {370, 198}}, 2);
    Shape& leg = board.Add(skin, 4, 6);
    leg.Ellipse({230, 246}, 44, 56, 10);
    leg.Tube({{234, 228}, {246, 198}, {226, 174}, {232, 148}}, {30, 22, 17, 15});
    leg.Ellipse({246, 144}, 26, 10);
    Line(board, {{424, 276}, {462, 268}}, 3);
    Eye(board, {388, 310}, 7);
}

// ---- four-legged plant eaters

void Stegosaurus(Board& board) {
    const Rgb skin = Hex(0x8DAE5B);
    const Rgb plate = Hex(0xE98B3A);
    Shape& plates = board.Add(plate);
    // The three lists are read side by side by the loop below and must keep seven entries each.
    // The base heights follow the arch of the back, and the corners reach 8 units below them so
    // that the body, added later, hides the lower edge.
    const float baseX[] = {120, 154, 192, 232, 272, 312, 346};
    const float baseY[] = {284, 304, 318, 324, 318, 302, 282};
    const float height[] = {42, 62, 80, 88, 80, 62, 40};
    for (int i = 0; i < 7; ++i) {
        const Point base{baseX[i], baseY[i]};
        const float h = height[i];
        // Five corners with the shoulders at 70% of the height. For the tallest plate, based at
        // (232, 324) with height 88, the shoulders are at 385.6 and the tip at 412, before the
        // rounding of 5.
        plates.Polygon({base + Point{-18, -8}, base + Point{-12, h * 0.7f}, base + Point{0, h}, base + Point{12, h * 0.7f},
                        base + Point{18, -8}},
                       5);
    }
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    Pillar(farLegs, {180, 230}, {176, 152}, 24, 18);
    Pillar(farLegs, {316, 226}, {312, 154}, 18, 15);
    // Unlike in the two-legged drawings, the near legs also come before the body here, so the
    // trunk covers the tops of all four.
    Shape& legs = board.Add(skin);
    Pillar(legs, {208, 230}, {206, 148}, 30, 20);
    Pillar(legs, {338, 226}, {340, 148}, 20, 17);
    Shape& spikes = board.Add(Hex(0xF3E6C7), Hex(0x7D715E), 2.5f, 0);
    spikes.Polygon({{40, 250}, {4, 292}, {52, 256}}, 2).Polygon({{70, 256}, {44, 304}, {82, 260}}, 2);
    spikes.Polygon({{40, 240}, {2, 262}, {50, 246}}, 2).Polygon({{70, 248}, {34, 276}, {80, 252}}, 2);
    Shape& body = board.Add(skin);
    body.Ellipse({232, 262}, 124, 64, 0);
    body.Tube({{24, 246}, {70, 250}, {130, 256}}, {5, 14, 34});
    body.Tube({{344, 248}, {382, 222}, {414, 210}}, {34, 20, 16});
    body.Ellipse({430, 208}, 28, 15, -12);
    board.Add(Hex(0xDDE3AE), Hex(0xDDE3AE), 0, 0).Ellipse({240, 196}, 110, 22, 0).ClipTo(body);
    Eye(board, {432, 214}, 5);
    Line(board, {{440, 200}, {456, 204}}, 3);
}

void Triceratops(Board& board) {
    const Rgb skin = Hex(0x8E8A9E);
    const Rgb frillColour = Hex(0xD47A4A);
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    Pillar(farLegs, {170, 230}, {166, 152}, 26, 20);
    Pillar(farLegs, {310, 230}, {306, 154}, 22, 18);
    Shape& legs = board.Add(skin);
    Pillar(legs, {198, 230}, {196, 148}, 30, 22);
    Pillar(legs, {330, 230}, {332, 148}, 26, 20);
    Shape& body = board.Add(skin);
    body.Tube({{20, 226}, {70, 236}, {130, 250}}, {4, 16, 36});
    body.Ellipse({220, 262}, 112, 64, 4);
    board.Add(Hex(0xB9B4C4), Hex(0xB9B4C4), 0, 0).Ellipse({230, 196}, 100, 24, 0).ClipTo(body);
    Shape& frill = board.Add(frillColour, 4, 6);
    frill.Ellipse({340, 300}, 56, 74, -28);
    for (int i = 0; i < 9; ++i) {
        const float a = (10 + i * 22) * kPi / 180 - 0.49f;
        // Places nine scallops around the rim. Adding 1.57 is a quarter turn, so the cosine is
        // about -sin(a), and the 0.49 taken off a is the frill's 28-degree tilt in radians. They
        // run from near (361, 367) at the top, round the back, to near (314, 235) below. Being
        // parts of the frill shape, they share its outline.
        frill.Circle({340 + std::cos(a + 1.57f) * 66 * 0.9f - std::sin(a) * 10, 300 + std::sin(a + 1.57f) * 70}, 9);
    }
    Shape& spots = board.Add(Shade(frillColour, 1.2f), Shade(frillColour, 1.2f), 0, 0);
    spots.Circle({322, 332}, 9).Circle({346, 350}, 8).Circle({312, 296}, 8);
    spots.ClipTo(frill);
    // The head comes after the frill and its spots and covers their front, so the frill appears to
    // rise from behind it.
    Shape& head = board.Add(skin);
    head.Polygon({{340, 272}, {372, 300}, {410, 290}, {446, 250}, {456, 216}, {436, 212}, {400, 226}, {350, 236}}, 12);
    Shape& beak = board.Add(Shade(skin, 0.7f), 3.5f, 0);
    beak.Polygon({{436, 236}, {462, 228}, {470, 200}, {448, 208}, {434, 216}}, 3);
    Shape& horns = board.Add(Hex(0xF4EBD6), Hex(0x7F7260), 3, 0);
    horns.Polygon({{372, 284}, {402, 292}, {482, 338}}, 5).Polygon({{420, 258}, {440, 250}, {446, 288}}, 4);
    Eye(board, {394, 274}, 7);
    Line(board, {{408, 226}, {440, 220}}, 3);
}

void Ankylosaurus(Board& board) {
    const Rgb skin = Hex(0xB08C58);
    const Rgb armour = Hex(0x7C6241);
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    Pillar(farLegs, {170, 210}, {166, 154}, 20, 16);
    Pillar(farLegs, {312, 210}, {310, 156}, 18, 15);
    Shape& legs = board.Add(skin);
    Pillar(legs, {200, 210}, {198, 148}, 26, 20);
    Pillar(legs, {338, 210}, {340, 148}, 22, 18);
    Shape& tail = board.Add(skin);
    tail.Tube({{120, 222}, {80, 224}, {50, 222}}, {24, 12, 10});
    Shape& club = board.Add(Hex(0xC9B48A), 4, 6);
    club.Ellipse({36, 222}, 24, 18).Ellipse({52, 222}, 10, 14);
    Shape& body = board.Add(skin);
    body.Polygon({{100, 212}, {110, 256}, {160, 290}, {250, 300}, {330, 284}, {370, 250}, {376, 212}}, 14);
    body.Tube({{360, 230}, {392, 222}}, {22, 18});
    body.Polygon({{382, 244}, {428, 236}, {442, 210}, {430, 200}, {388, 202}}, 8);
    Shape& studs = board.Add(armour, Shade(armour, 0.6f), 2.5f, 0);
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 7; ++i) {
            const float x = 138 + i * 34 + (row % 2) * 16;
            // Lowers the studs along a parabola centred on x = 240 to follow the rounded back. In
            // the top row the stud at 138 drops by about 28.9 to 263, while one at 240 would stay
            // at 292. The middle row is shifted by 16 so that the studs do not line up in columns.
            const float top = 292 - row * 26 - std::pow((x - 240) / 120, 2.0f) * 40;
            studs.Ellipse({x, top}, 11, 7);
        }
    }
    Shape& spikes = board.Add(Hex(0xE9DDBF), Hex(0x7A6B52), 2.5f, 0);
    for (int i = 0; i < 6; ++i) {
        const float x = 130 + i * 42.0f;
        spikes.Polygon({{x - 10, 214}, {x + 10, 214}, {x - 4, 188}}, 2);
    }
    spikes.Polygon({{396, 240}, {408, 242}, {392, 264}}, 2).Polygon({{408, 206}, {420, 206}, {414, 186}}, 2);
    Eye(board, {410, 226}, 5);
    Line(board, {{428, 212}, {440, 214}}, 3);
}

void Brachiosaurus(Board& board) {
    const Rgb skin = Hex(0x8BA4B8);
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    Pillar(farLegs, {284, 244}, {282, 156}, 24, 19);
    Pillar(farLegs, {170, 226}, {166, 156}, 22, 18);
    Shape& legs = board.Add(skin);
    Pillar(legs, {306, 244}, {306, 148}, 28, 21);
    Pillar(legs, {196, 222}, {192, 148}, 26, 20);
    Shape& body = board.Add(skin);
    body.Tube({{40, 226}, {100, 238}, {160, 250}}, {4, 14, 30});
    body.Ellipse({230, 262}, 100, 56, 14);
    body.Tube({{294, 290}, {330, 360}, {350, 430}, {356, 462}}, {40, 24, 18, 16});
    body.Ellipse({374, 466}, 30, 15, -6).Circle({358, 478}, 14);
    board.Add(Hex(0xC5D3DE), Hex(0xC5D3DE), 0, 0).Ellipse({236, 200}, 90, 24, 14).ClipTo(body);
    Shape& spots = board.Add(Shade(skin, 0.85f), Shade(skin, 0.85f), 0, 0);
    // ClipTo at the end of the chain acts on all four circles, since the clip belongs to the shape
    // and not to the last part.
    spots.Circle({200, 290}, 9).Circle({236, 300}, 7).Circle({266, 284}, 8).Circle({170, 270}, 6).ClipTo(body);
    Eye(board, {368, 472}, 5);
    Line(board, {{384, 458}, {402, 462}}, 3);
}

void Diplodocus(Board& board) {
    const Rgb skin = Hex(0x9AA26A);
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    Pillar(farLegs, {180, 240}, {176, 156}, 24, 18);
    Pillar(farLegs, {300, 232}, {296, 156}, 20, 17);
    Shape& legs = board.Add(skin);
    Pillar(legs, {206, 236}, {204, 148}, 28, 20);
    Pillar(legs, {320, 230}, {320, 148}, 22, 18);
    Shape& body = board.Add(skin);
    // The tail starts 20 units left of the board, so in a square picture it runs out of the frame.
    // On a wider picture the side strip shows more of it.
    body.Tube({{-20, 200}, {40, 216}, {110, 240}, {170, 258}}, {2, 6, 18, 40});
    body.Ellipse({236, 262}, 86, 50, -4);
    body.Tube({{300, 270}, {360, 300}, {420, 318}, {460, 322}}, {36, 20, 13, 11});
    body.Ellipse({474, 318}, 22, 11, -6);
    board.Add(Hex(0xC9CD98), Hex(0xC9CD98), 0, 0).Ellipse({240, 206}, 84, 22, -4).ClipTo(body);
    Shape& spots = board.Add(Shade(skin, 0.8f), Shade(skin, 0.8f), 0, 0);
    for (int i = 0; i < 9; ++i) spots.Circle({130.0f + i * 24, 292.0f + (i % 3) * 8 - std::fabs(i - 4.0f) * 4}, 5 + (i % 2) * 2.0f);
    spots.ClipTo(body);
    Eye(board, {472, 324}, 4.5f);
    Line(board, {{482, 312}, {494, 314}}, 2.5f);
}

void Argentinosaurus(Board& board) {
    const Rgb skin = Hex(0x9C8670);
    Shape& farLegs = board.Add(Shade(skin, 0.78f));
    Pillar(farLegs, {170, 240}, {166, 156}, 30, 22);
    Pillar(farLegs, {300, 240}, {296, 156}, 28, 21);
    Shape& legs = board.Add(skin);
    Pillar(legs, {196, 236}, {194, 148}, 34, 25);
    Pillar(legs, {320, 236}, {322, 148}, 32, 24);
    Shape& body = board.Add(skin);
    body.Tube({{20, 220}, {70, 244}, {130, 268}}, {4, 16, 38});
    body.Ellipse({220, 276}, 110, 76, 2);
    body.Tube({{300, 300}, {350, 350}, {400, 400}, {428, 428}}, {46, 30, 20, 17});
    body.Ellipse({446, 434}, 28, 15, 6);
    board.Add(Hex(0xC8B8A2), Hex(0xC8B8A2), 0, 0).Ellipse({224, 200}, 100, 26, 0).ClipTo(body);
    // A factor above 1 makes these spots lighter than the skin, unlike those of the other
    // long-necked animals.
    Shape& spots = board.Add(Shade(skin, 1.15f), Shade(skin, 1.15f), 0, 0);
    for (int i = 0; i < 8; ++i) spots.Circle({140.0f + i * 26, 318.0f + (i % 3) * 14}, 6 + (i % 2) * 3.0f);
    spots.ClipTo(body);
    Eye(board, {446, 442}, 5);
    Line(board, {{458, 428}, {472, 432}}, 3);
}

// ---- flying reptiles

// A spread wing: leading edge from the shoulder up to the wrist and out to the tip, trailing
// edge bellied back to the hip; mirrored about the shoulder for the other side.
std::vector<Point> Wing(Point shoulder, Point wrist, Point tip, Point hip, bool mirrored) {
    // Mirrors x about the shoulder, so callers give the points of a mirrored wing as if it lay on
    // the right. For shoulder x 246, a tip at 480 lands at 12 and a wrist at 340 lands at 152. The
    // control points are worked out first and mirrored afterwards, so both sides bend alike.
    auto side = [&](Point p) { return mirrored ? Point{2 * shoulder.x - p.x, p.y} : p; };
    std::vector<Point> points;
    Curve(points, side(shoulder), side(Lerp(shoulder, wrist, 0.5f) + Point{-6, 14}), side(wrist));
    Curve(points, side(wrist), side(Lerp(wrist, tip, 0.5f) + Point{0, 4}), side(tip));
    Curve(points, side(tip), side(Point{(tip.x + hip.x) / 2 + 20, (wrist.y + hip.y) / 2 - 4}), side(hip));
    return points;
}

void Pteranodon(Board& board) {
    const Rgb wing = Hex(0xC0703F);
    const Rgb skin = Hex(0xE6DCCB);
    Shape& wings = board.Add(wing, 4, 0);
    // Both wings are polygons of one shape with smooth 0, so they do not blend. The body added
    // later covers the place where they meet.
    wings.Polygon(Wing({266, 306}, {360, 350}, {500, 320}, {262, 262}, false), 3);
    wings.Polygon(Wing({246, 306}, {340, 350}, {480, 320}, {250, 262}, true), 3);
    Line(board, {{266, 310}, {318, 336}, {360, 350}, {498, 321}}, 5, Shade(wing, 0.6f));
    // These points are written out already mirrored: 152 is the wrist and 14 is close to the tip
    // that Wing produces for the left side. A change to one wing needs the matching change here.
    Line(board, {{246, 310}, {194, 336}, {152, 350}, {14, 321}}, 5, Shade(wing, 0.6f));
    Shape& body = board.Add(skin);
    body.Ellipse({256, 294}, 28, 40);
    body.Tube({{248, 264}, {230, 240}, {214, 232}}, {7, 5, 3}).Tube({{264, 264}, {282, 240}, {298, 232}}, {7, 5, 3});
    body.Tube({{256, 320}, {258, 350}, {262, 372}}, {14, 11, 12});
    body.Polygon({{256, 390}, {282, 394}, {392, 370}, {394, 362}, {282, 372}, {258, 372}}, 4);
    Shape& crest = board.Add(Hex(0xC9452E));
    crest.Polygon({{254, 384}, {264, 394}, {170, 420}, {184, 404}}, 4);
    Line(board, {{282, 378}, {388, 366}}, 2.5f);
    Eye(board, {270, 384}, 6);
}

void Quetzalcoatlus(Board& board) {
    const Rgb skin = Hex(0xE6DED0);
    const Rgb wing = Hex(0x8A6E5C);
    const Rgb beak = Hex(0xD9643F);
    Shape& farLimbs = board.Add(Shade(skin, 0.75f), 3.5f, 4);
    farLimbs.Tube({{176, 244}, {164, 200}, {166, 156}, {182, 148}}, {11, 7, 6, 4});
    farLimbs.Tube({{246, 284}, {264, 226}, {270, 182}, {274, 150}, {286, 146}}, {9, 7, 6, 5, 4});
    Shape& body = board.Add(skin);
    body.Ellipse({214, 264}, 48, 26, 32);
    body.Tube({{248, 290}, {266, 340}, {278, 396}, {290, 428}}, {16, 11, 10, 12});
    body.Ellipse({298, 438}, 20, 14, 0);
    // The folded wing lies over the body. The near front limb, added after it, runs along its
    // outer edge through (290, 230) and (300, 184), so the two have to be moved together.
    Shape& folded = board.Add(wing, 4, 0);
    folded.Polygon({{252, 296}, {290, 228}, {300, 184}, {244, 240}, {196, 250}}, 5);
    Shape& head = board.Add(beak);
    head.Polygon({{294, 452}, {318, 454}, {478, 404}, {474, 398}, {314, 426}, {298, 428}}, 4);
    head.Polygon({{286, 448}, {298, 474}, {326, 446}}, 4);
    Shape& limbs = board.Add(skin, 3.5f, 4);
    limbs.Tube({{194, 246}, {186, 204}, {190, 156}, {208, 148}}, {12, 8, 6, 4});
    limbs.Tube({{262, 286}, {290, 230}, {300, 184}, {308, 150}, {322, 146}}, {10, 8, 7, 6, 4});
    Line(board, {{310, 432}, {470, 402}}, 2.5f);
    Eye(board, {300, 442}, 6);
}

// ---- sea reptiles

void Mosasaurus(Board& board) {
    const Rgb skin = Hex(0x4F6F88);
    Shape& farFlippers = board.Add(Shade(skin, 0.8f));
    farFlippers.Ellipse({340, 250}, 30, 11, -40).Ellipse({170, 252}, 26, 10, -40);
    Shape& tailFin = board.Add(skin);
    // Five chained curves go once around the fin, each starting where the one before ended. The
    // body is added afterwards and hides the root.
    std::vector<Point> fin;
    Curve(fin, {70, 306}, {36, 290}, {10, 222});
    Curve(fin, {10, 222}, {50, 250}, {76, 290});
    Curve(fin, {76, 290}, {56, 300}, {40, 300});
    Curve(fin, {40, 300}, {24, 324}, {16, 344});
    Curve(fin, {16, 344}, {46, 330}, {70, 310});
    tailFin.Polygon(fin, 3);
    Shape& body = board.Add(skin);
    body.Tube({{30, 300}, {100, 300}, {180, 294}, {260, 292}, {340, 296}, {380, 300}}, {6, 16, 34, 44, 36, 28});
    body.Polygon({{370, 320}, {410, 322}, {490, 296}, {490, 286}, {410, 284}, {370, 278}}, 10);
    // This belly is a tube and not an ellipse, because it follows the long body from the tail to
    // the lower jaw. The clip trims whatever hangs out below.
    board.Add(Hex(0xD3DEE2), Hex(0xD3DEE2), 0, 0)
        .Tube({{60, 286}, {180, 266}, {300, 262}, {420, 280}, {490, 282}}, {8, 16, 20, 12, 6})
        .ClipTo(body);
    Shape& flippers = board.Add(skin, 3.5f, 4);
    flippers.Ellipse({320, 244}, 34, 12, -35).Ellipse({152, 250}, 30, 11, -35);
    Teeth(board, {392, 292}, {486, 292}, 9, 7);
    Line(board, {{380, 294}, {440, 294}, {490, 292}}, 3);
    Eye(board, {408, 310}, 7);
}

void Ichthyosaurus(Board& board) {
    const Rgb skin = Hex(0x6D90AA);
    Shape& farFlipper = board.Add(Shade(skin, 0.8f));
    farFlipper.Ellipse({316, 256}, 30, 10, -30);
    // The back fin and the tail fin share a shape but lie too far apart to blend. The body covers
    // the bases of both.
    Shape& fins = board.Add(skin);
    fins.Polygon({{240, 330}, {276, 382}, {290, 330}}, 6);
    std::vector<Point> tail;
    Curve(tail, {96, 296}, {76, 336}, {44, 374});
    Curve(tail, {44, 374}, {70, 330}, {66, 294});
    Curve(tail, {66, 294}, {70, 258}, {44, 216});
    Curve(tail, {44, 216}, {76, 252}, {96, 290});
    fins.Polygon(tail, 3);
    Shape& body = board.Add(skin);
    body.Tube({{90, 294}, {150, 292}, {240, 296}, {330, 300}, {370, 300}}, {8, 22, 44, 34, 22});
    body.Polygon({{360, 312}, {482, 300}, {482, 294}, {360, 286}}, 4);
    board.Add(Hex(0xDCE7EE), Hex(0xDCE7EE), 0, 0)
        .Tube({{120, 280}, {220, 266}, {320, 276}, {380, 290}}, {8, 18, 12, 6})
        .ClipTo(body);
    Shape& flipper = board.Add(skin, 3.5f, 4);
    flipper.Ellipse({300, 250}, 32, 11, -30).Ellipse({160, 262}, 20, 8, -30);
    Line(board, {{372, 296}, {480, 297}}, 2.5f);
    Eye(board, {360, 306}, 11);
}

void Plesiosaurus(Board& board) {
    const Rgb skin = Hex(0x5E8C7C);
    Shape& farFlippers = board.Add(Shade(skin, 0.8f));
    farFlippers.Tube({{290, 250}, {330, 226}, {366, 210}}, {14, 11, 4}).Tube({{170, 252}, {200, 224}, {230, 206}}, {13, 10, 4});
    Shape& body = board.Add(skin);
    body.Tube({{40, 262}, {90, 264}, {140, 266}}, {3, 10, 26});
    body.Ellipse({220, 270}, 94, 42, 0);
    body.Tube({{300, 286}, {350, 316}, {390, 350}, {420, 372}}, {26, 14, 10, 9});
    body.Ellipse({436, 376}, 22, 12, 10);
    board.Add(Hex(0xD8E6D8), Hex(0xD8E6D8), 0, 0).Ellipse({230, 236}, 88, 18, 0).ClipTo(body);
    // A later shape than the body, so these two flippers lie over the belly, while the darker far
    // pair was added first and is partly hidden by it.
    Shape& flippers = board.Add(skin, 3.5f, 4);
    flippers.Tube({{270, 244}, {310, 214}, {352, 196}}, {16, 12, 4}).Tube({{140, 246}, {160, 212}, {180, 192}}, {15, 11, 4});
    Teeth(board, {442, 370}, {460, 374}, 3, 4);
    Line(board, {{438, 371}, {458, 374}}, 2.5f);
    Eye(board, {434, 382}, 5);
}

// ---------------------------------------------------------------- the table of drawings

struct Species {
    Habitat habitat;
    // Adds the animal's shapes to a board that already has its scenery. It paints no pixels
    // itself; main calls Paint afterwards.
    std::function<void(Board&)> draw;
};

// The table is built on the first call and then shared. The keys are compared exactly, including
// case, with the model name from the dinosaur table, and a model without an entry here makes main
// stop. The habitat picks the background, so an animal drawn standing on its feet is listed under
// Land even if it could fly.
const std::map<std::string, Species>& Drawings() {
    static const std::map<std::string, Species> drawings = {
        {"Allosaurus", {Habitat::Land, Allosaurus}},
        {"Ankylosaurus", {Habitat::Land, Ankylosaurus}},
        {"Argentinosaurus", {Habitat::Land, Argentinosaurus}},
        {"Brachiosaurus", {Habitat::Land, Brachiosaurus}},
        {"Carnotaurus", {Habitat::Land, Carnotaurus}},
        {"Diplodocus", {Habitat::Land, Diplodocus}},
        {"Eoraptor", {Habitat::Land, Eoraptor}},
        {"Gallimimus", {Habitat::Land, Gallimimus}},
        {"Giganotosaurus", {Habitat::Land, Giganotosaurus}},
        {"Ichthyosaurus", {Habitat::Sea, Ichthyosaurus}},
        {"Mosasaurus", {Habitat::Sea, Mosasaurus}},
        {"Muttaburrasaurus", {Habitat::Land, Muttaburrasaurus}},
        {"Pachycephalosaurus", {Habitat::Land, Pachycephalosaurus}},
        {"Parasaurolophus", {Habitat::Land, Parasaurolophus}},
        {"Plesiosaurus", {Habitat::Sea, Plesiosaurus}},
        {"Pteranodon", {Habitat::Air, Pteranodon}},
        {"Quetzalcoatlus", {Habitat::Land, Quetzalcoatlus}},
        {"Spinosaurus", {Habitat::Land, Spinosaurus}},
        {"Stegosaurus", {Habitat::Land, Stegosaurus}},
        {"Triceratops", {Habitat::Land, Triceratops}},
        {"Tyrannosaurus", {Habitat::Land, Tyrannosaurus}},
        {"Velociraptor", {Habitat::Land, Velociraptor}},
    };
    return drawings;
}

// The name, as large as fits the label.
void Label(engine::Texture2D& picture, const engine::TextRasterizer& text, const Board& board, const std::string& name) {
    // Leaves 20 board units free on either side of the name.
    const float maxWidth = (kBoard - 40) * board.Scale();
    float size = 60 * board.Scale();
    const float width = text.MeasureWidth(name, size);
    // Shrinks in proportion and never enlarges. With scale 1 the limit is 472, so a name that
    // measures 590 at size 60 is set at size 48. The width is measured again below, because the
    // new size changes where the text starts.
    if (width > maxWidth) size *= maxWidth / width;
    const float x = (picture.Width() - text.MeasureWidth(name, size)) / 2;
    // Half the strip's height would put the baseline in the middle and the letters above it, so it
    // is lowered by 0.3 of the size. At scale 1 and size 60 that is 48 - 18 = 30, plus any
    // vertical offset of the board.
    const float baseline = board.ToPixels({0, kLabelHeight / 2}).y - size * 0.3f;
    text.Draw(picture, name, x, baseline, size, engine::Color32{0x4A, 0x33, 0x1C, 255});
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), engine::AsciiLower);
    return text;
}

// Throws nothing for a missing or broken file. A file that cannot be opened reads as empty bytes,
// and with exceptions turned off the parser returns a discarded value, for which is_object() is
// false. Callers must test that before using the result.
Json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Json::parse(bytes, nullptr, false);
}

int Usage() {
    std::fprintf(stderr, "usage: make_dino_pictures [--out DIR] [--font FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The dinosaur table and the sprite files are read from here even when --out sends the
    // pictures elsewhere.
    const fs::path resources = fs::path(DINOGLOBE_CONTENT_DIR) / "resources";
    fs::path out = resources;
    fs::path font = "DejaVuSans-Bold.ttf";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option given last, without its value, fails the i + 1 test and falls through to the
        // usage message, as does any unknown argument.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--font" && i + 1 < argc) {
            font = argv[++i];
        } else {
            return Usage();
        }
    }
    engine::TextRasterizer text;
    if (!text.LoadFont(font)) {
        std::fprintf(stderr, "make_dino_pictures: no font %s\n", font.c_str());
        return 1;
    }
    const Json table = ReadJson(resources / "LanguageUIContent/English/DinoModelHash.json");
    if (!table.is_object() || table.empty()) {
        std::fprintf(stderr, "make_dino_pictures: no dinosaur table under %s\n", resources.c_str());
        return 1;
    }
    std::error_code error;
    // The error is not looked at here; if the directory could not be made, the first WriteFile
    // fails and is reported there.
    fs::create_directories(out, error);
    int written = 0;
    for (const auto& [key, dino] : table.items()) {
        // The model name falls back to the table key and the title to the model name. Each entry
        // has to be a JSON object, because value() throws on other types.
        const std::string model = dino.value("ModelKey", key);
        const std::string title = dino.value("Title", model);
        const auto species = Drawings().find(model);
        const Json sprite = ReadJson(resources / (model + ".sprite.json"));
        // Zero stands for a missing or unreadable sprite file as well as a missing field, so the
        // single check below covers them all.
        const int width = sprite.is_object() ? sprite.value("width", 0) : 0;
        const int height = sprite.is_object() ? sprite.value("height", 0) : 0;
        // Stops the whole run at the first animal that cannot be drawn. Pictures written before it
        // stay on disk.
        if (species == Drawings().end() || width <= 0 || height <= 0) {
            std::fprintf(stderr, "make_dino_pictures: no drawing or sprite size for %s\n", model.c_str());
            return 1;
        }
        // A fresh board for each animal. The order that follows matters: scenery before the animal
        // so that it lies behind, Paint once both have added their shapes, and Label last because
        // it writes straight into the finished pixels.
        Board board(width, height);
        Scenery(board, species->second.habitat);
        species->second.draw(board);
        engine::Texture2D& picture = board.Paint();
        Label(picture, text, board, title);
        // Just the picture's name is put in lower case; the sprite file above is opened with the
        // model name as spelled in the table.
        const fs::path file = out / (Lower(model) + ".png");
        const std::string bytes = picture.EncodeToPNG();
        if (bytes.empty() || !WriteFile(file, bytes)) {
            std::fprintf(stderr, "make_dino_pictures: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make_dino_pictures: %d pictures under %s\n", written, out.c_str());
    return 0;
}
