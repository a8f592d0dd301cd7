#pragma once

// Drawing for the picture tools: points, colours, shapes as signed distances, and a canvas
// that fills them anti-aliased and writes itself out. Pictures are y up, as textures are.

#include "engine/assets/Texture2D.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextRasterizer;
}

namespace tools {

constexpr float kPi = 3.14159265f;

struct Point {
    float x = 0;
    float y = 0;
};
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, float s) { return {a.x * s, a.y * s}; }
float Dot(Point a, Point b);
float Length(Point a);
Point Lerp(Point a, Point b, float t);

struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};
Rgba Hex(std::uint32_t v, float alpha = 1);
Rgba Mix(Rgba a, Rgba b, float t);

// A signed distance (negative inside), in picture pixels.
using Shape = std::function<float(Point)>;

Shape Circle(Point c, float r);
Shape Ellipse(Point c, float rx, float ry);
Shape Capsule(Point a, Point b, float r);
Shape RoundRect(Point c, float hw, float hh, float radius);
Shape Polygon(std::vector<Point> points);
Shape Star(Point c, float outer, float inner, float turn);
Shape Union(std::vector<Shape> shapes);
// The part of the first shape outside the second.
Shape Subtract(Shape s, Shape cut);
// The band of the given width along the shape's edge.
Shape Outline(Shape s, float width);

// Writes the bytes, making the folder; false when nothing or not all could be written.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes);

class PictureCanvas {
public:
    PictureCanvas(int width, int height);

    int Width() const { return m_texture.Width(); }
    int Height() const { return m_texture.Height(); }
    float W() const { return static_cast<float>(Width()); }
    float H() const { return static_cast<float>(Height()); }
    engine::Texture2D& Texture() { return m_texture; }

    void Blend(int x, int y, Rgba c);
    void Fill(const Shape& shape, Rgba c);
    // The shape in its colour with a bold outline around it.
    void Outlined(const Shape& shape, Rgba fill, Rgba ink, float width);
    // Top colour to bottom colour.
    void Gradient(Rgba top, Rgba bottom);
    void Text(const engine::TextRasterizer& font, std::string_view text, Point centre, float size, Rgba c);

    bool SavePng(const std::filesystem::path& file) { return WriteFile(file, m_texture.EncodeToPNG()); }

private:
    engine::Texture2D m_texture;
};

}  // namespace tools
