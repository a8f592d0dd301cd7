/*
 * Builds shapes as functions from a point to a signed distance and paints them onto a texture. The
 * shape makers return closures that own their inputs, so shapes can be combined and outlive the
 * call that made them. Fill asks the shape for its distance at each pixel centre, turns that into
 * coverage and hands the pixel to Blend, which Gradient uses too. Painting order therefore decides
 * what ends up on top. WriteFile stores the encoded result.
 */
#include "tools/PictureCanvas.h"

#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

namespace tools {

float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float Length(Point a) { return std::sqrt(Dot(a, a)); }
Point Lerp(Point a, Point b, float t) { return a + (b - a) * t; }

Rgba Hex(std::uint32_t v, float alpha) {
    // Reads 0xRRGGBB: 0x2E86AB has red 0x2E, which is 46 / 255 or about 0.18.
    return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, alpha};
}
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Shape Circle(Point c, float r) {
    return [=](Point p) { return Length(p - c) - r; };
}
Shape Ellipse(Point c, float rx, float ry) {
    // Good enough near the edge for anti-aliasing.
    return [=](Point p) {
        const Point q{(p.x - c.x) / rx, (p.y - c.y) / ry};
        const float k = Length(q);
        // k is 1 on the edge. With radii 20 and 10, a point 22 to the right has k 1.1 and gets 1,
        // though it lies 2 away, so distances shrink along the longer axis.
        return (k - 1) * std::min(rx, ry);
    };
}
Shape Capsule(Point a, Point b, float r) {
    return [=](Point p) {
        const Point ba = b - a;
        // t is the nearest place on the segment. The floor under the divisor lets a equal b, which
        // gives a circle.
        const float t = std::clamp(Dot(p - a, ba) / std::max(Dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return Length(p - (a + ba * t)) - r;
    };
}
Shape RoundRect(Point c, float hw, float hh, float radius) {
    return [=](Point p) {
        const float qx = std::fabs(p.x - c.x) - hw + radius;
        const float qy = std::fabs(p.y - c.y) - hh + radius;
        // The first term measures outside the inner corner, the second inside it. With hw 10, hh 5
        // and radius 2, the point 10 to the right has qx 2 and qy -3, so 2 + 0 - 2 = 0, on the
        // edge.
        return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
Shape Polygon(std::vector<Point> points) {
    return [points = std::move(points)](Point p) {
        float d = 1e9f;
        bool inside = false;
        // j starts at the last point, so the closing edge is included. An empty list skips the
        // loop and counts as far outside.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[j];
            const Point b = points[i];
            const Point e = b - a;
            const float t = std::clamp(Dot(p - a, e) / std::max(Dot(e, e), 1e-6f), 0.0f, 1.0f);
            d = std::min(d, Length(p - (a + e * t)));
            // Each edge crossed to the right of p flips the side. The first test rules out level
            // edges, so e.y is not zero here.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
        }
        return inside ? -d : d;
    };
}
Shape Star(Point c, float outer, float inner, float turn) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees, with even ones on the outer radius; a turn of 0 points the first
        // tip straight up.
        const float angle = turn + kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return Polygon(std::move(points));
}
Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Point p) {
        float d = 1e9f;
        for (const Shape& s : shapes) d = std::min(d, s(p));
        return d;
    };
}
Shape Subtract(Shape s, Shape cut) {
    return [s = std::move(s), cut = std::move(cut)](Point p) { return std::max(s(p), -cut(p)); };
}
Shape Outline(Shape s, float width) {
    // Half the band lies on each side of the edge: width 8 covers distances -4 to 4.
    return [s = std::move(s), width](Point p) { return std::fabs(s(p)) - width / 2; };
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Empty input reports failure, for instance when an encoder returned nothing.
    return !bytes.empty() && static_cast<bool>(out);
}

PictureCanvas::PictureCanvas(int width, int height) : m_texture(width, height, engine::Texture2D::Pixel{0, 0, 0, 0}) {}

void PictureCanvas::Blend(int x, int y, Rgba c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    if (a <= 0) return;
    const engine::Texture2D::Pixel d = m_texture.GetPixel(x, y);
    const float da = d.a / 255.0f;
    // Above zero because a is, so the division below holds. Half-transparent white on an empty
    // pixel gives out 0.5 and channels of 255, so colour does not darken towards the transparent
    // background.
    const float out = a + da * (1 - a);
    auto channel = [&](float s, std::uint8_t t) {
        return static_cast<std::uint8_t>(std::clamp(std::lround((s * 255 * a + t * da * (1 - a)) / out), 0L, 255L));
    };
    m_texture.SetPixel(x, y, {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b),
                              static_cast<std::uint8_t>(std::lround(out * 255))});
}

void PictureCanvas::Fill(const Shape& shape, Rgba c) {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            // A distance of -0.5 or less covers the pixel fully, 0 covers half and 0.5 or more
            // none.
            const float coverage = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            if (coverage > 0) Blend(x, y, {c.r, c.g, c.b, c.a * coverage});
        }
    }
}

void PictureCanvas::Outlined(const Shape& shape, Rgba fill, Rgba ink, float width) {
    Fill(shape, fill);
    Fill(Outline(shape, width), ink);
}

void PictureCanvas::Gradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < Height(); ++y) {
        // Row 0 is the bottom. The floor of 1 avoids dividing by zero on a canvas one row high.
        const Rgba c = Mix(bottom, top, static_cast<float>(y) / std::max(1.0f, H() - 1));
        for (int x = 0; x < Width(); ++x) Blend(x, y, c);
    }
}

void PictureCanvas::Text(const engine::TextRasterizer& font, std::string_view text, Point centre, float size, Rgba c) {
    const float width = font.MeasureWidth(text, size);
    const engine::Color32 colour(static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
                                 static_cast<std::uint8_t>(c.b * 255), static_cast<std::uint8_t>(c.a * 255));
    // Half the measured width is taken off to centre the text; y goes 0.3 of the size below the
    // centre, 6 pixels at size 20.
    font.Draw(m_texture, text, centre.x - width / 2, centre.y - size * 0.3f, size, colour);
}

}  // namespace tools
