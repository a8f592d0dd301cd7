// Makes the pictures of the app's UI sprites: for every "<name>.sprite.json" under the
// resources that has no picture yet (the dinosaurs' have theirs), a "<name>.png" beside it at
// the size the sprite declares, drawn by its name in one flat style: rounded shapes, bold
// outlines, a small palette. Pictures carry no words: the screens put their texts over them.
//
//   make_ui_pictures [--out DIR]   (default the content folder's resources)

#include "engine/text/AsciiText.h"
#include "tools/PictureCanvas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace tools;

// The palette.
const Rgba kInk = Hex(0x2B2D42);
const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kCream = Hex(0xFFF3D6);
const Rgba kSky = Hex(0x8ED1F4);
const Rgba kSea = Hex(0x3A86FF);
const Rgba kGrass = Hex(0x52B788);
const Rgba kLeaf = Hex(0x2D6A4F);
const Rgba kSun = Hex(0xFFD166);
const Rgba kOrange = Hex(0xF4A261);
const Rgba kRed = Hex(0xE63946);
const Rgba kPlum = Hex(0x6A4C93);
const Rgba kTeal = Hex(0x2A9D8F);
const Rgba kBrown = Hex(0xA47148);
const Rgba kShadow = Hex(0x000000, 0.18f);

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// Sizes in a picture scale with its smaller side.
float Side(const PictureCanvas& pic) { return std::min(pic.W(), pic.H()); }
float Ink(const PictureCanvas& pic) { return std::max(3.0f, Side(pic) * 0.035f); }
Point Middle(const PictureCanvas& pic) { return {pic.W() / 2, pic.H() / 2}; }

// ---------------------------------------------------------------- small parts

void Tick(PictureCanvas& pic, Point c, float r, Rgba colour) {
    pic.Fill(Union({Capsule(c + Point{-r * 0.55f, 0}, c + Point{-r * 0.15f, -r * 0.45f}, r * 0.16f),
                    Capsule(c + Point{-r * 0.15f, -r * 0.45f}, c + Point{r * 0.6f, r * 0.5f}, r * 0.16f)}),
             colour);
}
void Cross(PictureCanvas& pic, Point c, float r, Rgba colour) {
    pic.Fill(Union({Capsule(c + Point{-r * 0.5f, -r * 0.5f}, c + Point{r * 0.5f, r * 0.5f}, r * 0.15f),
                    Capsule(c + Point{-r * 0.5f, r * 0.5f}, c + Point{r * 0.5f, -r * 0.5f}, r * 0.15f)}),
             colour);
}
// An arrow pointing left (direction -1) or right (1).
void Arrow(PictureCanvas& pic, Point c, float r, float direction, Rgba colour) {
    const Point tip = c + Point{r * 0.55f * direction, 0};
    pic.Fill(Union({Capsule(c + Point{-r * 0.55f, 0}, c + Point{r * 0.55f, 0}, r * 0.15f),
                    Capsule(tip, tip + Point{-direction * r * 0.45f, r * 0.45f}, r * 0.15f),
                    Capsule(tip, tip + Point{-direction * r * 0.45f, -r * 0.45f}, r * 0.15f)}),
             colour);
}
void Chevron(PictureCanvas& pic, Point c, float r, float direction, Rgba colour) {
    const float d = direction;
    pic.Fill(Union({Capsule(c + Point{r * 0.3f * d, 0}, c + Point{-r * 0.25f * d, r * 0.55f}, r * 0.18f),
                    Capsule(c + Point{r * 0.3f * d, 0}, c + Point{-r * 0.25f * d, -r * 0.55f}, r * 0.18f)}),
             colour);
}
void Question(PictureCanvas& pic, Point c, float r, Rgba colour) {
    const Point top = c + Point{0, r * 0.25f};
    const Shape ring = Outline(Circle(top, r * 0.33f), r * 0.26f);
    pic.Fill(Subtract(ring, Polygon({top, top + Point{-r, -r * 0.2f}, top + Point{-r, -r}, top + Point{0, -r}})), colour);
    pic.Fill(Capsule(top + Point{0, -r * 0.33f}, c + Point{0, -r * 0.3f}, r * 0.13f), colour);
    pic.Fill(Circle(c + Point{0, -r * 0.68f}, r * 0.15f), colour);
}
void House(PictureCanvas& pic, Point c, float r, Rgba wall, Rgba roof, Rgba ink, float width) {
    const Shape walls = RoundRect(c + Point{0, -r * 0.3f}, r * 0.5f, r * 0.4f, r * 0.08f);
    const Shape top = Polygon({c + Point{-r * 0.75f, r * 0.08f}, c + Point{0, r * 0.72f}, c + Point{r * 0.75f, r * 0.08f}});
    pic.Outlined(walls, wall, ink, width);
    pic.Outlined(top, roof, ink, width);
    pic.Outlined(RoundRect(c + Point{0, -r * 0.46f}, r * 0.15f, r * 0.24f, r * 0.06f), kOrange, ink, width * 0.8f);
}
void Gear(PictureCanvas& pic, Point c, float r, Rgba colour) {
    std::vector<Shape> teeth = {Circle(c, r * 0.62f)};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        const Point dir{std::cos(a), std::sin(a)};
        teeth.push_back(Capsule(c + dir * (r * 0.5f), c + dir * (r * 0.8f), r * 0.14f));
    }
    pic.Fill(Subtract(Union(std::move(teeth)), Circle(c, r * 0.25f)), colour);
}
void Padlock(PictureCanvas& pic, Point c, float r, Rgba body, float width) {
    pic.Fill(Subtract(Outline(RoundRect(c + Point{0, r * 0.35f}, r * 0.42f, r * 0.5f, r * 0.42f), r * 0.16f),
                      RoundRect(c + Point{0, -r * 0.3f}, r, r * 0.4f, 0)),
             kInk);
    const Shape box = RoundRect(c + Point{0, -r * 0.3f}, r * 0.62f, r * 0.5f, r * 0.14f);
    pic.Outlined(box, body, kInk, width);
    pic.Fill(Union({Circle(c + Point{0, -r * 0.2f}, r * 0.13f), Capsule(c + Point{0, -r * 0.2f}, c + Point{0, -r * 0.5f}, r * 0.06f)}),
             kInk);
}
// A globe: sea, three green lands, a shine and a bold edge.
void Globe(PictureCanvas& pic, Point c, float r, float width, Rgba land = kGrass) {
    pic.Fill(Circle(c, r), kSea);
    const Shape lands = Union({Ellipse(c + Point{-r * 0.3f, r * 0.28f}, r * 0.38f, r * 0.24f),
                               Ellipse(c + Point{r * 0.35f, -r * 0.2f}, r * 0.26f, r * 0.4f),
                               Ellipse(c + Point{-r * 0.35f, -r * 0.5f}, r * 0.22f, r * 0.12f)});
    pic.Fill([=](Point p) { return std::max(lands(p), Length(p - c) - r); }, land);
    pic.Fill(Ellipse(c + Point{-r * 0.4f, r * 0.55f}, r * 0.2f, r * 0.1f), Hex(0xFFFFFF, 0.6f));
    pic.Fill(Outline(Circle(c, r), width), kInk);
}
// A friendly side-on dinosaur facing right; `kind` picks its features.
enum class Dino { Rex, Plates, Horns, LongNeck };
void LittleDino(PictureCanvas& pic, Dino kind, Point c, float r, Rgba skin, float width) {
    std::vector<Shape> parts = {Ellipse(c + Point{-r * 0.05f, -r * 0.1f}, r * 0.5f, r * 0.32f),
                                Capsule(c + Point{-r * 0.4f, -r * 0.1f}, c + Point{-r * 0.9f, -r * 0.35f}, r * 0.1f),
                                Capsule(c + Point{-r * 0.25f, -r * 0.3f}, c + Point{-r * 0.25f, -r * 0.72f}, r * 0.12f),
                                Capsule(c + Point{r * 0.2f, -r * 0.3f}, c + Point{r * 0.2f, -r * 0.72f}, r * 0.12f)};
    Point head = c + Point{r * 0.55f, r * 0.4f};
    if (kind == Dino::LongNeck) {
        head = c + Point{r * 0.6f, r * 0.78f};
        parts.push_back(Capsule(c + Point{r * 0.25f, 0}, head, r * 0.13f));
        parts.push_back(Ellipse(head + Point{r * 0.08f, 0}, r * 0.2f, r * 0.13f));
    } else {
        parts.push_back(Capsule(c + Point{r * 0.25f, 0}, head + Point{-r * 0.1f, 0}, r * 0.17f));
        parts.push_back(Ellipse(head + Point{r * 0.05f, 0}, r * (kind == Dino::Rex ? 0.3f : 0.24f), r * 0.2f));
    }
    const Shape body = Union(std::move(parts));
    if (kind == Dino::Plates) {
        for (int i = 0; i < 4; ++i) {
            const Point base = c + Point{-r * 0.38f + r * 0.22f * static_cast<float>(i), r * 0.15f};
            pic.Outlined(Polygon({base + Point{-r * 0.11f, 0}, base + Point{r * 0.11f, 0}, base + Point{0, r * 0.3f}}), kOrange, kInk,
                         width);
        }
    }
    if (kind == Dino::Horns) {
        pic.Outlined(Ellipse(head + Point{-r * 0.12f, r * 0.14f}, r * 0.12f, r * 0.26f), kOrange, kInk, width);
    }
    pic.Outlined(body, skin, kInk, width);
    if (kind == Dino::Horns) {
        pic.Outlined(Polygon({head + Point{r * 0.02f, r * 0.12f}, head + Point{r * 0.12f, r * 0.12f}, head + Point{r * 0.3f, r * 0.36f}}),
                     kCream, kInk, width * 0.7f);
    }
    pic.Fill(Circle(head + Point{r * 0.06f, r * 0.06f}, r * 0.06f), kWhite);
    pic.Fill(Circle(head + Point{r * 0.08f, r * 0.06f}, r * 0.035f), kInk);
    pic.Fill(Capsule(head + Point{r * 0.05f, -r * 0.08f}, head + Point{r * 0.2f, -r * 0.06f}, r * 0.018f), kInk);
}
void Cloud(PictureCanvas& pic, Point c, float r, Rgba colour) {
    pic.Fill(Union({Circle(c, r * 0.5f), Circle(c + Point{-r * 0.5f, -r * 0.15f}, r * 0.35f), Circle(c + Point{r * 0.5f, -r * 0.12f}, r * 0.38f),
                    RoundRect(c + Point{0, -r * 0.3f}, r * 0.85f, r * 0.2f, r * 0.2f)}),
             colour);
}

// ---------------------------------------------------------------- kinds of picture

// A soft gradient with rolling hills and clouds.
void Scene(PictureCanvas& pic, Rgba top, Rgba bottom, Rgba hills) {
    pic.Gradient(top, bottom);
    const float w = pic.W();
    const float h = pic.H();
    pic.Fill(Circle({w * 0.85f, h * 0.82f}, h * 0.08f), Hex(0xFFFFFF, 0.45f));
    Cloud(pic, {w * 0.2f, h * 0.8f}, h * 0.12f, Hex(0xFFFFFF, 0.55f));
    Cloud(pic, {w * 0.62f, h * 0.9f}, h * 0.09f, Hex(0xFFFFFF, 0.45f));
    pic.Fill(Union({Circle({w * 0.15f, -h * 0.55f}, h * 0.8f), Circle({w * 0.75f, -h * 0.7f}, h * 0.9f)}), Mix(hills, kWhite, 0.3f));
    pic.Fill(Ellipse({w * 0.45f, -h * 0.1f}, w * 0.7f, h * 0.28f), hills);
}
// Clouds or leaves along the edges, the middle left clear.
void EdgeOverlay(PictureCanvas& pic, bool leaves) {
    const float w = pic.W();
    const float h = pic.H();
    const int count = 14;
    std::vector<Shape> parts;
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / count;
        const float r = h * (0.1f + 0.04f * static_cast<float>(i % 3));
        for (Point at : {Point{t * w, 0}, Point{t * w, h}, Point{0, t * h}, Point{w, t * h}}) {
            parts.push_back(leaves ? Ellipse(at, r * 0.6f, r * 1.1f) : Circle(at, r));
        }
    }
    const Shape edge = Union(std::move(parts));
    pic.Fill(edge, leaves ? kLeaf : Hex(0xFFFFFF, 0.9f));
    pic.Fill(Outline(edge, Ink(pic) * 0.5f), leaves ? Hex(0x1B4332) : Hex(0xCFE8F7));
}
// A card: a rounded panel with a bold outline and a soft shadow.
void Panel(PictureCanvas& pic, Rgba fill, float radiusShare = 0.08f) {
    const float ink = Ink(pic) * 0.6f;
    const float r = Side(pic) * radiusShare;
    const Point c = Middle(pic);
    const float hw = pic.W() / 2 - ink * 1.5f;
    const float hh = pic.H() / 2 - ink * 2.5f;
    pic.Fill(RoundRect(c + Point{0, -ink}, hw, hh, r), kShadow);
    pic.Outlined(RoundRect(c + Point{0, ink * 0.5f}, hw, hh, r), fill, kInk, ink);
}
// A frame: the panel's outline and a coloured band, its middle clear.
void Frame(PictureCanvas& pic, Rgba band) {
    const float ink = Ink(pic) * 0.6f;
    const Point c = Middle(pic);
    const float r = Side(pic) * 0.1f;
    const float bandWidth = Side(pic) * 0.06f;
    const float hw = pic.W() / 2 - ink;
    const float hh = pic.H() / 2 - ink;
    pic.Fill(Subtract(RoundRect(c, hw, hh, r), RoundRect(c, hw - bandWidth, hh - bandWidth, r * 0.6f)), band);
    pic.Fill(Outline(RoundRect(c, hw, hh, r), ink), kInk);
    pic.Fill(Outline(RoundRect(c, hw - bandWidth, hh - bandWidth, r * 0.6f), ink * 0.7f), kInk);
}
// A pill button: its colour, a darker lip below, a shine and a bold outline.
void Pill(PictureCanvas& pic, Rgba colour) {
    const float ink = Ink(pic) * 0.8f;
    const Point c = Middle(pic);
    const float hw = pic.W() / 2 - ink;
    const float hh = pic.H() / 2 - ink * 2;
    pic.Fill(RoundRect(c + Point{0, -ink}, hw, hh, hh), Mix(colour, kInk, 0.35f));
    pic.Outlined(RoundRect(c + Point{0, ink}, hw, hh - ink, hh - ink), colour, kInk, ink);
    pic.Fill(RoundRect(c + Point{0, hh * 0.45f}, hw - hh * 0.6f, hh * 0.2f, hh * 0.2f), Hex(0xFFFFFF, 0.3f));
}
// A round button with its sign on it.
void RoundButton(PictureCanvas& pic, Rgba colour, Rgba sign, std::string_view name) {
    const Point c = Middle(pic);
    const float ink = Ink(pic);
    const float r = Side(pic) / 2 - ink;
    pic.Fill(Circle(c + Point{0, -ink * 0.6f}, r), Mix(colour, kInk, 0.4f));
    pic.Outlined(Circle(c + Point{0, ink * 0.4f}, r - ink * 0.5f), colour, kInk, ink);
    const Point s = c + Point{0, ink * 0.4f};
    const float k = r * 0.62f;
    if (Has(name, "back")) Arrow(pic, s, k, -1, sign);
    else if (Has(name, "close") || Has(name, "cancel")) Cross(pic, s, k, sign);
    else if (Has(name, "help")) Question(pic, s, k, sign);
    else if (Has(name, "home")) House(pic, s, k, kCream, kRed, kInk, ink * 0.6f);
    else if (Has(name, "settings") || Has(name, "developer")) Gear(pic, s, k, sign);
    else if (Has(name, "skip")) {
        Chevron(pic, s + Point{-k * 0.25f, 0}, k * 0.8f, 1, sign);
        Chevron(pic, s + Point{k * 0.25f, 0}, k * 0.8f, 1, sign);
    } else if (Has(name, "reset")) {
        const Shape ring = Outline(Circle(s, k * 0.55f), k * 0.2f);
        pic.Fill(Subtract(ring, Polygon({s, s + Point{k, k * 0.2f}, s + Point{k, k}})), sign);
        pic.Fill(Polygon({s + Point{k * 0.3f, k * 0.55f}, s + Point{k * 0.85f, k * 0.75f}, s + Point{k * 0.65f, k * 0.15f}}), sign);
    } else if (Has(name, "confirm")) Tick(pic, s, k, sign);
    else if (Has(name, "capture")) {  // a camera
        pic.Outlined(RoundRect(s + Point{0, -k * 0.1f}, k * 0.75f, k * 0.5f, k * 0.15f), kSun, kInk, ink * 0.6f);
        pic.Outlined(RoundRect(s + Point{-k * 0.25f, k * 0.45f}, k * 0.2f, k * 0.1f, k * 0.05f), kSun, kInk, ink * 0.6f);
        pic.Outlined(Circle(s + Point{0, -k * 0.1f}, k * 0.3f), kSea, kInk, ink * 0.6f);
        pic.Fill(Circle(s + Point{-k * 0.08f, 0}, k * 0.08f), Hex(0xFFFFFF, 0.8f));
    }
}

// ---------------------------------------------------------------- one of a kind

void HolidayGarland(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = h * 0.025f;
    auto sag = [&](float x) { return h * 0.85f - std::sin(std::fmod(x / (w / 4), 1.0f) * kPi) * h * 0.35f; };
    std::vector<Shape> wire;
    for (float x = 0; x < w; x += 8) wire.push_back(Capsule({x, sag(x)}, {x + 8, sag(x + 8)}, ink * 0.6f));
    pic.Fill(Union(std::move(wire)), kLeaf);
    const Rgba bulbs[] = {kRed, kSun, kSea, kGrass, kPlum};
    int i = 0;
    for (float x = w / 24; x < w; x += w / 12, ++i) {
        const Point top{x, sag(x)};
        pic.Outlined(RoundRect(top + Point{0, -h * 0.05f}, h * 0.04f, h * 0.04f, h * 0.01f), Hex(0x6C757D), kInk, ink * 0.5f);
        pic.Outlined(Ellipse(top + Point{0, -h * 0.2f}, h * 0.08f, h * 0.13f), bulbs[i % 5], kInk, ink);
        pic.Fill(Ellipse(top + Point{-h * 0.025f, -h * 0.16f}, h * 0.02f, h * 0.04f), Hex(0xFFFFFF, 0.5f));
    }
}
void HolidaySnowman(PictureCanvas& pic) {
    const float w = pic.W();
    const float s = std::min(w, pic.H() / 1.72f);  // the hat's top stands 1.7 sizes up
    const float ink = s * 0.025f;
    const Point base{w / 2, s * 0.4f};
    pic.Outlined(Circle(base, s * 0.36f), kWhite, kInk, ink);
    pic.Outlined(Circle(base + Point{0, s * 0.5f}, s * 0.26f), kWhite, kInk, ink);
    const Point head = base + Point{0, s * 0.88f};
    pic.Outlined(RoundRect(head + Point{0, -s * 0.14f}, s * 0.22f, s * 0.05f, s * 0.04f), kRed, kInk, ink * 0.8f);
    pic.Outlined(Circle(head + Point{0, s * 0.03f}, s * 0.17f), kWhite, kInk, ink);
    pic.Outlined(RoundRect(head + Point{0, s * 0.22f}, s * 0.2f, s * 0.03f, s * 0.02f), kInk, kInk, ink * 0.5f);
    pic.Outlined(RoundRect(head + Point{0, s * 0.3f}, s * 0.12f, s * 0.09f, s * 0.02f), kInk, kInk, ink * 0.5f);
    pic.Fill(Circle(head + Point{-s * 0.06f, s * 0.07f}, s * 0.022f), kInk);
    pic.Fill(Circle(head + Point{s * 0.06f, s * 0.07f}, s * 0.022f), kInk);
    pic.Outlined(Polygon({head + Point{0, s * 0.03f}, head + Point{0, -s * 0.02f}, head + Point{s * 0.16f, 0}}), kOrange, kInk, ink * 0.5f);
    for (int i = 0; i < 3; ++i) pic.Fill(Circle(base + Point{0, s * (0.42f + 0.12f * static_cast<float>(i))}, s * 0.025f), kInk);
    pic.Fill(Capsule(base + Point{-s * 0.22f, s * 0.55f}, base + Point{-s * 0.45f, s * 0.7f}, ink), kBrown);
    pic.Fill(Capsule(base + Point{s * 0.22f, s * 0.55f}, base + Point{s * 0.45f, s * 0.7f}, ink), kBrown);
}
void HolidayTree(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = w * 0.025f;
    pic.Outlined(RoundRect({w / 2, h * 0.08f}, w * 0.08f, h * 0.07f, w * 0.02f), kBrown, kInk, ink);
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        const float base = h * (0.14f + 0.22f * k);
        const float half = w * (0.46f - 0.1f * k);
        pic.Outlined(Polygon({{w / 2 - half, base}, {w / 2 + half, base}, {w / 2, base + h * 0.36f}}), kGrass, kInk, ink);
    }
    const Rgba balls[] = {kRed, kSun, kSea, kPlum};
    const Point spots[] = {{0.35f, 0.2f}, {0.62f, 0.25f}, {0.45f, 0.42f}, {0.6f, 0.5f}, {0.42f, 0.64f}, {0.56f, 0.33f}};
    int i = 0;
    for (Point at : spots) pic.Outlined(Circle({w * at.x, h * at.y}, w * 0.04f), balls[i++ % 4], kInk, ink * 0.5f);
    pic.Outlined(Star({w / 2, h * 0.87f}, w * 0.12f, w * 0.05f, 0), kSun, kInk, ink * 0.7f);
}
void Ribbon(PictureCanvas& pic, Rgba colour) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = h * 0.03f;
    const Rgba dark = Mix(colour, kInk, 0.35f);
    for (float side : {-1.0f, 1.0f}) {
        const float x = w / 2 + side * w * 0.38f;
        pic.Outlined(Polygon({{x, h * 0.15f}, {x + side * w * 0.11f, h * 0.15f}, {x + side * w * 0.07f, h * 0.4f},
                              {x + side * w * 0.11f, h * 0.65f}, {x, h * 0.65f}}),
                     dark, kInk, ink);
    }
    pic.Outlined(RoundRect({w / 2, h * 0.55f}, w * 0.4f, h * 0.3f, h * 0.08f), colour, kInk, ink);
    pic.Fill(RoundRect({w / 2, h * 0.72f}, w * 0.36f, h * 0.05f, h * 0.05f), Hex(0xFFFFFF, 0.3f));
}
// A card frame for the catalogue, its middle clear for the dinosaur; a locked one is grey.
void CardFrame(PictureCanvas& pic, bool locked) {
    Frame(pic, locked ? Hex(0xADB5BD) : kSun);
    if (!locked) {
        const float s = Side(pic);
        for (Point at : {Point{s * 0.09f, pic.H() - s * 0.09f}, Point{pic.W() - s * 0.09f, pic.H() - s * 0.09f}}) {
            pic.Outlined(Star(at, s * 0.06f, s * 0.028f, 0), kOrange, kInk, s * 0.01f);
        }
    }
}
void GlobeCheckDevice(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = h * 0.02f;
    Globe(pic, {w / 2, h * 0.22f}, h * 0.2f, ink);
    const Shape tablet = RoundRect({w / 2, h * 0.66f}, w * 0.3f, h * 0.27f, h * 0.05f);
    pic.Outlined(tablet, Hex(0x3D405B), kInk, ink);
    pic.Fill(RoundRect({w / 2, h * 0.66f}, w * 0.26f, h * 0.22f, h * 0.02f), kSky);
    Globe(pic, {w / 2, h * 0.64f}, h * 0.13f, ink * 0.6f);
    for (float side : {-1.0f, 1.0f}) {  // the hands holding it
        pic.Outlined(Ellipse({w / 2 + side * w * 0.3f, h * 0.6f}, w * 0.045f, h * 0.1f), Hex(0xF4C095), kInk, ink);
    }
}
void Flag(PictureCanvas& pic, std::string_view language) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = h * 0.03f;
    const Shape card = RoundRect({w / 2, h / 2}, w / 2 - ink, h / 2 - ink, h * 0.08f);
    auto inside = [&](Shape s) { return Shape([=](Point p) { return std::max(s(p), card(p)); }); };
    auto band = [&](float x0, float y0, float x1, float y1) {
        return inside(RoundRect({(x0 + x1) / 2 * w, (y0 + y1) / 2 * h}, (x1 - x0) / 2 * w, (y1 - y0) / 2 * h, 0));
    };
    auto nordic = [&](Rgba ground, Rgba cross, Rgba inner) {
        pic.Fill(card, ground);
        pic.Fill(Union({band(0.3f, 0, 0.44f, 1), band(0, 0.42f, 1, 0.58f)}), cross);
        if (inner.a > 0) pic.Fill(Union({band(0.335f, 0, 0.405f, 1), band(0, 0.465f, 1, 0.535f)}), inner);
    };
    auto stripes = [&](Rgba top, Rgba middle, Rgba bottom) {
        pic.Fill(band(0, 2 / 3.0f, 1, 1), top);
        pic.Fill(band(0, 1 / 3.0f, 1, 2 / 3.0f), middle);
        pic.Fill(band(0, 0, 1, 1 / 3.0f), bottom);
    };
    const Rgba none{0, 0, 0, 0};
    if (language == "danish") nordic(Hex(0xC8102E), kWhite, none);
    else if (language == "norwegian") nordic(Hex(0xBA0C2F), kWhite, Hex(0x00205B));
    else if (language == "swedish") nordic(Hex(0x006AA7), Hex(0xFECC02), none);
    else if (language == "dutch") stripes(Hex(0xAE1C28), kWhite, Hex(0x21468B));
    else if (language == "german") stripes(Hex(0x000000), Hex(0xDD0000), Hex(0xFFCE00));
    else if (language == "russian") stripes(kWhite, Hex(0x0039A6), Hex(0xD52B1E));
    else if (language == "spanish") {
        stripes(Hex(0xAA151B), Hex(0xF1BF00), Hex(0xAA151B));
        pic.Fill(band(0, 0.25f, 1, 0.75f), Hex(0xF1BF00));
    } else if (language == "french") {
        pic.Fill(band(0, 0, 1 / 3.0f, 1), Hex(0x0055A4));
        pic.Fill(band(1 / 3.0f, 0, 2 / 3.0f, 1), kWhite);
        pic.Fill(band(2 / 3.0f, 0, 1, 1), Hex(0xEF4135));
    } else if (language == "english") {
        pic.Fill(card, Hex(0x012169));
        pic.Fill(inside(Union({Capsule({0, 0}, {w, h}, h * 0.1f), Capsule({0, h}, {w, 0}, h * 0.1f)})), kWhite);
        pic.Fill(inside(Union({Capsule({0, 0}, {w, h}, h * 0.04f), Capsule({0, h}, {w, 0}, h * 0.04f)})), Hex(0xC8102E));
        pic.Fill(Union({band(0.42f, 0, 0.58f, 1), band(0, 0.38f, 1, 0.62f)}), kWhite);
        pic.Fill(Union({band(0.46f, 0, 0.54f, 1), band(0, 0.44f, 1, 0.56f)}), Hex(0xC8102E));
    } else if (language == "japanese") {
        pic.Fill(card, kWhite);
        pic.Fill(Circle({w / 2, h / 2}, h * 0.28f), Hex(0xBC002D));
    } else if (language == "korean") {
        pic.Fill(card, kWhite);
        const Point c{w / 2, h / 2};
        const float r = h * 0.22f;
        pic.Fill(Circle(c, r), Hex(0x003478));
        pic.Fill(Union({[=](Point p) { return std::max(Length(p - c) - r, c.y - p.y); }, Circle(c + Point{-r / 2, 0}, r / 2)}),
                 Hex(0xCD2E3A));
        pic.Fill(Circle(c + Point{r / 2, 0}, r / 2), Hex(0x003478));
        for (Point at : {Point{0.2f, 0.78f}, Point{0.8f, 0.78f}, Point{0.2f, 0.22f}, Point{0.8f, 0.22f}}) {
            for (int i = 0; i < 3; ++i) {
                pic.Fill(RoundRect({w * at.x, h * at.y + (static_cast<float>(i) - 1) * h * 0.05f}, w * 0.06f, h * 0.015f, 0), kInk);
            }
        }
    } else {  // chinese
        pic.Fill(card, Hex(0xDE2910));
        pic.Fill(Star({w * 0.2f, h * 0.7f}, h * 0.15f, h * 0.06f, 0), Hex(0xFFDE00));
        for (Point at : {Point{0.36f, 0.86f}, Point{0.43f, 0.74f}, Point{0.43f, 0.58f}, Point{0.36f, 0.47f}}) {
            pic.Fill(Star({w * at.x, h * at.y}, h * 0.05f, h * 0.02f, 0.3f), Hex(0xFFDE00));
        }
    }
    pic.Fill(Outline(card, ink), kInk);
}

// A picture for a screen's own use, by what its name says.
void Illustration(PictureCanvas& pic, std::string_view name) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic) * 0.6f;
    if (Has(name, "internet")) {  // a signal with a cross
        for (int i = 0; i < 3; ++i) {
            const float r = s * (0.15f + 0.12f * static_cast<float>(i));
            const Point o = c + Point{0, -s * 0.25f};
            pic.Fill(Subtract(Outline(Circle(o, r), s * 0.06f), Polygon({o, o + Point{-s, s * 0.95f}, o + Point{-s, -s}, o + Point{s, -s}, o + Point{s, s * 0.95f}})),
                     kSea);
        }
        pic.Outlined(Circle(c + Point{s * 0.25f, -s * 0.25f}, s * 0.14f), kRed, kInk, ink);
        Cross(pic, c + Point{s * 0.25f, -s * 0.25f}, s * 0.14f, kWhite);
    } else if (Has(name, "camera")) {
        pic.Outlined(RoundRect(c, s * 0.4f, s * 0.28f, s * 0.06f), Hex(0x3D405B), kInk, ink);
        pic.Outlined(RoundRect(c + Point{-s * 0.15f, s * 0.3f}, s * 0.1f, s * 0.05f, s * 0.02f), Hex(0x3D405B), kInk, ink);
        pic.Outlined(Circle(c, s * 0.18f), kSky, kInk, ink);
        pic.Fill(Circle(c + Point{-s * 0.05f, s * 0.05f}, s * 0.05f), Hex(0xFFFFFF, 0.8f));
    } else if (Has(name, "ar-warning")) {  // mind what is around you
        pic.Outlined(Polygon({c + Point{-s * 0.42f, -s * 0.35f}, c + Point{s * 0.42f, -s * 0.35f}, c + Point{0, s * 0.42f}}), kSun, kInk, ink * 1.5f);
        pic.Fill(Capsule(c + Point{0, s * 0.2f}, c + Point{0, -s * 0.08f}, s * 0.045f), kInk);
        pic.Fill(Circle(c + Point{0, -s * 0.22f}, s * 0.05f), kInk);
    } else if (Has(name, "login-required")) {  // a padlock on the mode's picture
        if (Has(name, "arkit")) LittleDino(pic, Dino::Rex, c + Point{-s * 0.25f, 0}, s * 0.35f, kGrass, ink);
        else if (Has(name, "catalogue")) pic.Outlined(RoundRect(c + Point{-s * 0.25f, 0}, s * 0.3f, s * 0.38f, s * 0.05f), kTeal, kInk, ink);
        else if (Has(name, "stories")) pic.Outlined(RoundRect(c + Point{-s * 0.25f, 0}, s * 0.38f, s * 0.3f, s * 0.05f), kPlum, kInk, ink);
        else Globe(pic, c + Point{-s * 0.25f, 0}, s * 0.35f, ink);
        Padlock(pic, c + Point{s * 0.4f, -s * 0.05f}, s * 0.3f, kSun, ink);
    } else if (Has(name, "reset-catalogue")) {  // the catalogue's book being emptied
        pic.Outlined(RoundRect(c + Point{-s * 0.2f, 0}, s * 0.3f, s * 0.4f, s * 0.05f), kTeal, kInk, ink);
        LittleDino(pic, Dino::Plates, c + Point{-s * 0.2f, 0}, s * 0.2f, kGrass, ink * 0.7f);
        pic.Outlined(Circle(c + Point{s * 0.35f, -s * 0.1f}, s * 0.2f), kWhite, kInk, ink);
        const Point r = c + Point{s * 0.35f, -s * 0.1f};
        pic.Fill(Subtract(Outline(Circle(r, s * 0.1f), s * 0.04f), Polygon({r, r + Point{s, s * 0.2f}, r + Point{s, s}})), kInk);
    }
}

// ---------------------------------------------------------------- choosing by name

bool Draw(PictureCanvas& pic, const std::string& name) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic);
    const bool tiny = pic.Width() <= 64 && pic.Height() <= 64;
    if ((Has(name, "-bg") && tiny) || name == "popup-dim") {  // tinted by its screen
        pic.Fill([](Point) { return -1.0f; }, kWhite);
    } else if (name == "holiday-garland") HolidayGarland(pic);
    else if (name == "holiday-snowman") HolidaySnowman(pic);
    else if (name == "holiday-tree") HolidayTree(pic);
    else if (name == "homescreen-bg") Scene(pic, Hex(0x8ED1F4), Hex(0xE8F7FF), kGrass);
    else if (name == "globe-check-bg" || name == "sync-bg") Scene(pic, Hex(0x5E60CE), Hex(0xB8C0FF), Hex(0x7400B8));
    else if (name == "catalogue-bg") Scene(pic, Hex(0xFFE8A3), Hex(0xFFF8E1), Hex(0xC9A227));
    else if (Has(name, "splash")) Scene(pic, Hex(0xFFB4A2), Hex(0xFFF1E6), Hex(0xE5989B));
    else if (Has(name, "slider-track") || Has(name, "progress-bg") || Has(name, "input-bg")) Panel(pic, kWhite, 0.5f);
    else if (Has(name, "-bg") && pic.Width() >= 1024) Scene(pic, Hex(0xA0E7E5), Hex(0xF1FAEE), kTeal);
    else if (name == "jungle-overlay") EdgeOverlay(pic, true);
    else if (Has(name, "overlay") || Has(name, "foreground")) EdgeOverlay(pic, false);
    else if (name == "homescreen-item-frame" || Has(name, "game-entry-frame") || name == "language-item-frame") Frame(pic, kSun);
    else if (name == "catalogue-item-frame-locked") CardFrame(pic, true);
    else if (name == "catalogue-item-frame-unlocked") CardFrame(pic, false);
    else if (name == "catalogue-item-lock") Padlock(pic, c, s * 0.48f, kSun, ink);
    else if (name == "catalogue-title-banner") Ribbon(pic, kRed);
    else if (name == "language-item-highlight" || name == "parental-selection" || name == "dino-to-find-frame") {
        pic.Fill(Outline(RoundRect(c, pic.W() / 2 - ink * 2, pic.H() / 2 - ink * 2, s * 0.12f), ink * 2), Hex(0xFFD166, 0.9f));
        pic.Fill(Outline(RoundRect(c, pic.W() / 2 - ink * 2, pic.H() / 2 - ink * 2, s * 0.12f), ink * 0.5f), kOrange);
    } else if (name == "globe-check-device") GlobeCheckDevice(pic);
    else if (name == "globe-check-globe") Globe(pic, c, s / 2 - ink, ink);
    else if (name == "globe-check-hold-here") {  // a target to hold the globe in
        pic.Fill(Outline(Circle(c, s * 0.42f), ink * 1.6f), kWhite);
        pic.Fill(Outline(Circle(c, s * 0.42f), ink * 0.5f), kTeal);
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * kPi / 2;
            const Point dir{std::cos(a), std::sin(a)};
            pic.Fill(Capsule(c + dir * (s * 0.3f), c + dir * (s * 0.48f), ink * 0.7f), kWhite);
        }
    } else if (name == "globe-check-perfect") {
        pic.Outlined(Star(c, s * 0.46f, s * 0.22f, 0), kSun, kInk, ink);
        Tick(pic, c + Point{0, -s * 0.02f}, s * 0.2f, kGrass);
    } else if (name == "ar-star") pic.Outlined(Star(c, s * 0.46f, s * 0.22f, 0), kSun, kInk, ink);
    else if (name == "ar-star-glow") {
        for (int i = 0; i < 8; ++i) pic.Fill(Circle(c, s * (0.5f - 0.05f * static_cast<float>(i))), Hex(0xFFE66D, 0.12f));
    } else if (Has(name, "timer")) {  // a clock face
        pic.Outlined(Circle(c, s * 0.44f), kWhite, kInk, ink);
        pic.Fill(Capsule(c, c + Point{0, s * 0.3f}, ink * 0.6f), kInk);
        pic.Fill(Capsule(c, c + Point{s * 0.2f, 0}, ink * 0.6f), kRed);
    } else if (Has(name, "parental-dino-")) {
        const Dino kind = Has(name, "tyranno") ? Dino::Rex : Has(name, "stego") ? Dino::Plates : Has(name, "trice") ? Dino::Horns : Dino::LongNeck;
        const Rgba skin = kind == Dino::Rex ? kGrass : kind == Dino::Plates ? kTeal : kind == Dino::Horns ? kOrange : Hex(0x90BE6D);
        LittleDino(pic, kind, c + Point{0, s * 0.02f}, s * 0.5f, skin, ink * 0.7f);
    } else if (Has(name, "grade-dino-")) {  // one dinosaur per grade, growing with it
        const std::string_view grade = std::string_view(name).substr(11);
        const int step = grade == "pre-k" ? 0 : grade == "k" ? 1 : grade[0] - '0' + 1;
        const Rgba skins[] = {Hex(0xFF8FAB), kOrange, kSun, kGrass, kTeal, kSea, kPlum, kRed};
        const Dino kinds[] = {Dino::Rex, Dino::Plates, Dino::Horns, Dino::LongNeck};
        LittleDino(pic, kinds[step % 4], c + Point{0, -s * 0.05f}, s * (0.32f + 0.02f * static_cast<float>(step)), skins[step % 8], ink * 0.6f);
    } else if (Has(name, "game-icon-")) {
        pic.Outlined(RoundRect(c, s / 2 - ink, s / 2 - ink, s * 0.18f), Has(name, "sky") ? kSky : Has(name, "ocean") ? Hex(0x48CAE4) : kSun,
                     kInk, ink);
        Globe(pic, c, s * 0.32f, ink * 0.7f, Has(name, "ocean") ? Hex(0x48CAE4) : kGrass);
        if (Has(name, "dino")) LittleDino(pic, Dino::Rex, c + Point{s * 0.12f, s * 0.18f}, s * 0.18f, kGrass, ink * 0.5f);
        if (Has(name, "sky")) Cloud(pic, c + Point{s * 0.15f, s * 0.22f}, s * 0.2f, kWhite);
    } else if (name == "carnivore-icon") {  // a drumstick
        pic.Outlined(Union({Capsule(c + Point{-s * 0.05f, -s * 0.05f}, c + Point{-s * 0.3f, -s * 0.3f}, s * 0.06f),
                            Circle(c + Point{-s * 0.36f, -s * 0.26f}, s * 0.07f), Circle(c + Point{-s * 0.26f, -s * 0.36f}, s * 0.07f)}),
                     kCream, kInk, ink);
        pic.Outlined(Ellipse(c + Point{s * 0.1f, s * 0.1f}, s * 0.28f, s * 0.24f), kRed, kInk, ink);
    } else if (name == "herbivore-icon") {  // a leaf
        const Shape leaf = [=](Point p) {
            return std::max(Length(p - (c + Point{-s * 0.2f, -s * 0.2f})) - s * 0.5f, Length(p - (c + Point{s * 0.2f, s * 0.2f})) - s * 0.5f);
        };
        pic.Outlined(leaf, kGrass, kInk, ink);
        pic.Fill(Capsule(c + Point{-s * 0.3f, -s * 0.3f}, c + Point{s * 0.2f, s * 0.2f}, ink * 0.5f), kLeaf);
    } else if (name == "when-it-lived-icon") {  // an hourglass
        pic.Outlined(Polygon({c + Point{-s * 0.3f, s * 0.4f}, c + Point{s * 0.3f, s * 0.4f}, c + Point{s * 0.04f, 0}, c + Point{s * 0.3f, -s * 0.4f},
                              c + Point{-s * 0.3f, -s * 0.4f}, c + Point{-s * 0.04f, 0}}),
                     kCream, kInk, ink);
        pic.Fill(Polygon({c + Point{-s * 0.2f, -s * 0.34f}, c + Point{s * 0.2f, -s * 0.34f}, c + Point{0, -s * 0.1f}}), kSun);
    } else if (name == "where-it-lived-icon") Globe(pic, c, s * 0.44f, ink);
    else if (Has(name, "-img")) {
        if (Has(name, "language")) Flag(pic, std::string_view(name).substr(0, name.find('-')));
        else Illustration(pic, name);
    } else if (name == "sync-football") {
        pic.Outlined(Circle(c, s * 0.44f), kWhite, kInk, ink);
        pic.Fill(Star(c, s * 0.16f, s * 0.12f, 0), kInk);
        for (int i = 0; i < 5; ++i) {
            const float a = kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
            pic.Fill(Capsule(c + Point{std::cos(a), std::sin(a)} * (s * 0.15f), c + Point{std::cos(a), std::sin(a)} * (s * 0.42f), ink * 0.4f), kInk);
        }
    } else if (name == "sync-fail-icon" || name == "feedback-error-icon") {
        if (name == "sync-fail-icon") Cloud(pic, c + Point{0, s * 0.05f}, s * 0.5f, kSky);
        pic.Outlined(Circle(c + Point{s * 0.18f, -s * 0.18f}, s * 0.26f), kRed, kInk, ink);
        pic.Fill(Capsule(c + Point{s * 0.18f, -s * 0.05f}, c + Point{s * 0.18f, -s * 0.2f}, s * 0.04f), kWhite);
        pic.Fill(Circle(c + Point{s * 0.18f, -s * 0.31f}, s * 0.045f), kWhite);
    } else if (Has(name, "tick") || Has(name, "toggle-check")) Tick(pic, c, s * 0.48f, kGrass);
    else if (name == "login-toggle-bg") pic.Outlined(RoundRect(c, s * 0.42f, s * 0.42f, s * 0.12f), kWhite, kInk, ink);
    else if (Has(name, "arrow-left")) Chevron(pic, c, s * 0.45f, -1, kInk);
    else if (Has(name, "arrow-right")) Chevron(pic, c, s * 0.45f, 1, kInk);
    else if (Has(name, "slider-fill") || Has(name, "progress-fill")) Pill(pic, kGrass);
    else if (name == "feedback-error-border") pic.Fill(Outline(RoundRect(c, pic.W() / 2 - ink, pic.H() / 2 - ink, s * 0.2f), ink), kRed);
    else if (name == "ar-top-bar") Panel(pic, Hex(0x3D405B, 0.85f), 0.4f);
    else if (Has(name, "dialog")) Panel(pic, kPlum);  // its text is white
    else if (Has(name, "panel") || Has(name, "card") || Has(name, "frame")) Panel(pic, kCream);
    else if (Has(name, "btn") || Has(name, "button") || name.ends_with("-skip")) {
        if (pic.W() > pic.H() * 1.5f) {
            Pill(pic, Has(name, "skip") || Has(name, "guest") ? kSky : Has(name, "download") ? kSea : Has(name, "developer") ? kPlum
                      : Has(name, "contact") || Has(name, "settings") ? kTeal : kOrange);
        } else {
            const bool home = Has(name, "home");
            RoundButton(pic, home ? kSky : Has(name, "confirm") ? kGrass : Has(name, "cancel") ? kRed : kWhite,
                        Has(name, "confirm") || Has(name, "cancel") ? kWhite : kInk, name);
        }
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- the close-up's tabs

// The reference objects the measuring and weight tabs compare a dinosaur with, their food
// cards, and the controls of the tabs.
bool DrawCloseUpTab(PictureCanvas& pic, const std::string& name) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic);
    if (name == "kid") {  // a child, arms out
        pic.Outlined(Union({Capsule(c + Point{-s * 0.1f, -s * 0.42f}, c + Point{-s * 0.06f, -s * 0.1f}, s * 0.06f),
                            Capsule(c + Point{s * 0.1f, -s * 0.42f}, c + Point{s * 0.06f, -s * 0.1f}, s * 0.06f),
                            Capsule(c + Point{-s * 0.3f, s * 0.12f}, c + Point{s * 0.3f, s * 0.12f}, s * 0.05f)}),
                     kSky, kInk, ink);
        pic.Outlined(RoundRect(c + Point{0, s * 0.02f}, s * 0.14f, s * 0.17f, s * 0.06f), kRed, kInk, ink);
        pic.Outlined(Circle(c + Point{0, s * 0.32f}, s * 0.12f), kCream, kInk, ink);
    } else if (name == "car") {
        pic.Outlined(Union({RoundRect(c + Point{0, -s * 0.04f}, s * 0.44f, s * 0.12f, s * 0.06f),
                            RoundRect(c + Point{-s * 0.04f, s * 0.12f}, s * 0.24f, s * 0.1f, s * 0.06f)}),
                     kRed, kInk, ink);
        pic.Fill(RoundRect(c + Point{-s * 0.04f, s * 0.12f}, s * 0.17f, s * 0.05f, s * 0.02f), kSky);
        for (float x : {-0.26f, 0.26f}) pic.Outlined(Circle(c + Point{s * x, -s * 0.17f}, s * 0.09f), kInk, kInk, ink);
    } else if (name == "elephant" || name == "bear" || name == "labrador") {  // a round animal, side on
        const Rgba skin = name == "elephant" ? Hex(0x9AA5B1) : name == "bear" ? kBrown : kSun;
        pic.Outlined(Union({Ellipse(c + Point{-s * 0.05f, -s * 0.02f}, s * 0.32f, s * 0.2f),
                            Circle(c + Point{s * 0.28f, s * 0.1f}, s * 0.14f),
                            Capsule(c + Point{-s * 0.25f, -s * 0.15f}, c + Point{-s * 0.25f, -s * 0.35f}, s * 0.06f),
                            Capsule(c + Point{s * 0.12f, -s * 0.15f}, c + Point{s * 0.12f, -s * 0.35f}, s * 0.06f)}),
                     skin, kInk, ink);
        if (name == "elephant") {
            pic.Outlined(Capsule(c + Point{s * 0.38f, s * 0.05f}, c + Point{s * 0.44f, -s * 0.25f}, s * 0.05f), skin, kInk, ink);
            pic.Outlined(Ellipse(c + Point{s * 0.18f, s * 0.12f}, s * 0.08f, s * 0.12f), skin, kInk, ink);
        } else {
            pic.Outlined(Circle(c + Point{s * 0.24f, s * 0.24f}, s * 0.05f), skin, kInk, ink);
        }
        pic.Fill(Circle(c + Point{s * 0.32f, s * 0.14f}, s * 0.02f), kInk);
    } else if (name == "schoolbag") {
        pic.Outlined(Outline(RoundRect(c + Point{0, s * 0.3f}, s * 0.1f, s * 0.08f, s * 0.05f), ink * 1.5f), kInk, kInk, 0);
        pic.Outlined(RoundRect(c + Point{0, -s * 0.04f}, s * 0.28f, s * 0.32f, s * 0.1f), kTeal, kInk, ink);
        pic.Outlined(RoundRect(c + Point{0, -s * 0.16f}, s * 0.18f, s * 0.1f, s * 0.05f), kSun, kInk, ink);
    } else if (name == "bread") {
        pic.Outlined(Union({Circle(c + Point{0, s * 0.08f}, s * 0.3f), RoundRect(c + Point{0, -s * 0.12f}, s * 0.3f, s * 0.16f, s * 0.04f)}),
                     kOrange, kInk, ink);
        pic.Outlined(Union({Circle(c + Point{0, s * 0.08f}, s * 0.22f), RoundRect(c + Point{0, -s * 0.1f}, s * 0.22f, s * 0.12f, s * 0.03f)}),
                     kCream, kCream, 0);
    } else if (name == "diningtable") {
        pic.Outlined(Union({RoundRect(c + Point{0, s * 0.1f}, s * 0.44f, s * 0.05f, s * 0.02f),
                            Capsule(c + Point{-s * 0.34f, s * 0.08f}, c + Point{-s * 0.34f, -s * 0.34f}, s * 0.04f),
                            Capsule(c + Point{s * 0.34f, s * 0.08f}, c + Point{s * 0.34f, -s * 0.34f}, s * 0.04f)}),
                     kBrown, kInk, ink);
    } else if (name.starts_with("diet_")) {  // what a dinosaur eats, one food or two
        const bool plants = Has(name, "plants") || Has(name, "seaweed");
        const bool animal = Has(name, "meat") || Has(name, "fish");
        const float shift = plants && animal ? s * 0.18f : 0;
        if (plants) {
            const Rgba leaf = Has(name, "seaweed") ? kTeal : kGrass;
            for (float a : {-0.5f, 0.0f, 0.5f}) {
                const Point base = c + Point{-shift, -s * 0.3f};
                pic.Outlined(Capsule(base, base + Point{std::sin(a) * s * 0.3f, std::cos(a) * s * 0.5f}, s * 0.06f), leaf, kInk, ink);
            }
        }
        if (Has(name, "fish")) {
            const Point f = c + Point{shift, shift > 0 ? -s * 0.1f : 0};
            pic.Outlined(Union({Ellipse(f, s * 0.24f, s * 0.13f),
                                Polygon({f + Point{s * 0.18f, 0}, f + Point{s * 0.38f, s * 0.14f}, f + Point{s * 0.38f, -s * 0.14f}})}),
                         kSea, kInk, ink);
            pic.Fill(Circle(f + Point{-s * 0.12f, s * 0.03f}, s * 0.025f), kInk);
        } else if (Has(name, "meat")) {
            const Point m = c + Point{shift, shift > 0 ? -s * 0.1f : 0};
            pic.Outlined(Capsule(m + Point{-s * 0.05f, -s * 0.05f}, m + Point{-s * 0.28f, -s * 0.28f}, s * 0.05f), kCream, kInk, ink);
            pic.Outlined(Ellipse(m + Point{s * 0.08f, s * 0.08f}, s * 0.24f, s * 0.2f), kRed, kInk, ink);
        }
    } else if (name == "lm-slider-handle" || name == "lm-option-circle") {
        pic.Outlined(Circle(c, s / 2 - ink), name == "lm-option-circle" ? kWhite : kSun, kInk, ink);
    } else if (name == "lm-fact-popup") {
        Panel(pic, kCream);
    } else if (name == "lm-fact-pointer") {  // the popup's tip towards the dinosaur
        pic.Outlined(Polygon({Point{pic.W() - ink, ink}, Point{pic.W() - ink, pic.H() - ink}, Point{ink, pic.H() / 2}}), kCream, kInk, ink);
    } else if (name == "lm-hand") {  // a pointing finger
        pic.Outlined(Union({RoundRect(c + Point{0, -s * 0.12f}, s * 0.22f, s * 0.2f, s * 0.08f),
                            Capsule(c + Point{-s * 0.1f, 0}, c + Point{-s * 0.1f, s * 0.38f}, s * 0.07f)}),
                     kCream, kInk, ink);
    } else if (name == "lm-diet-mouth") {  // the target at the dinosaur's mouth
        pic.Fill(Outline(Circle(c, s * 0.4f), ink * 1.5f), kWhite);
        pic.Fill(Outline(Circle(c, s * 0.25f), ink), kSun);
        pic.Fill(Circle(c, s * 0.08f), kSun);
    } else if (name == "lm-wrong-answer") {
        pic.Outlined(Circle(c, s * 0.44f), kRed, kInk, ink);
        Cross(pic, c, s * 0.4f, kWhite);
    } else {
        return false;
    }
    return true;
}

Json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Json::parse(bytes, nullptr, false);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), engine::AsciiLower);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path resources = fs::path(DINOGLOBE_CONTENT_DIR) / "resources";
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--out" && i + 1 < argc) {
            resources = argv[++i];
        } else {
            std::fprintf(stderr, "usage: make_ui_pictures [--out DIR]\n");
            return 2;
        }
    }
    std::vector<fs::path> sprites;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string file = entry.path().filename().string();
        if (file.size() > 12 && file.ends_with(".sprite.json")) sprites.push_back(entry.path());
    }
    std::sort(sprites.begin(), sprites.end());
    int written = 0;
    for (const fs::path& file : sprites) {
        const std::string name = file.filename().string().substr(0, file.filename().string().size() - 12);
        // A dinosaur's picture goes by its lower-case name.
        if (name != Lower(name) && fs::exists(file.parent_path() / (Lower(name) + ".png"))) continue;
        const Json sprite = ReadJson(file);
        const int width = sprite.is_object() ? sprite.value("width", 0) : 0;
        const int height = sprite.is_object() ? sprite.value("height", 0) : 0;
        if (width <= 0 || height <= 0) {
            std::fprintf(stderr, "make_ui_pictures: no size in %s\n", file.c_str());
            return 1;
        }
        PictureCanvas pic(width, height);
        if (!Draw(pic, name) && !DrawCloseUpTab(pic, name)) {
            std::printf("make_ui_pictures: no drawing for %s\n", name.c_str());
            continue;
        }
        const fs::path png = file.parent_path() / (name + ".png");
        if (!pic.SavePng(png)) {
            std::fprintf(stderr, "make_ui_pictures: cannot write %s\n", png.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make_ui_pictures: %d pictures under %s\n", written, resources.c_str());
    return 0;
}
