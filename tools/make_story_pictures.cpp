// Makes the story pictures: for each scene picture its skeleton (bones laid out like what the
// picture shows, a slot per part, bounding boxes for the characters, the animations the story
// plays), the picture template (a node per bone following it, each carrying the sprite of its
// part), and a PNG drawing of every part; also the story's selection thumbnail and loading icon.
//
//   make_story_pictures [--out DIR]   (default content/resources)
//
// Units: one skeleton unit is one world unit, 100 pixels of a part's drawing. Parts are drawn in
// their own box (x right, y up, 0..1) and placed with their centre at an offset from their bone.

#include "tools/PictureCanvas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// WritePart turns a part's size in units into the PNG's size with this. SpriteNode writes no size
// into the template, so the PNG's own pixel size is the only place in the output where a part's
// size appears.
constexpr float kPixelsPerUnit = 100;

using tools::Rgba;

// Darker below 1, lighter above.
Rgba Shade(Rgba c, float f) { return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a}; }

// A tint as the templates keep it, in whole 8-bit steps.
Json Colour(Rgba c) {
    // Rounds to the nearest 255th: 0.5 becomes 127.5, then 128, and is written as 0.50196.
    // Dividing by a double keeps the written number clear of float noise.
    auto step = [](float v) { return std::lround(v * 255) / 255.0; };
    // The alpha is written as 1 whatever c.a holds.
    return Json::array({step(c.r), step(c.g), step(c.b), 1});
}

// ---------------------------------------------------------------------------------------------
// Drawing: pieces in the part's unit box, outlined unless flat.

struct Piece {
    enum class Kind { Ellipse, Box, Triangle };
    Kind kind = Kind::Ellipse;
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;  // ellipse: cx cy rx ry; box: x0 y0 x1 y1 round; triangle: 3 points
    Rgba fill;
    bool outline = true;

    // Positions and radii scale by the width and the height separately, so a shape that is round
    // in the unit box stretches with the part. The first valley hill has radii 0.3 and 0.9 in a
    // 2400 by 400 drawing and comes out 720 by 360 pixels.
    tools::Shape InPixels(float w, float h) const {
        if (kind == Kind::Ellipse) return tools::Ellipse({a * w, b * h}, c * w, d * h);
        if (kind == Kind::Box) {
            // Corners become a centre and half sizes, and the rounding is a fraction of the
            // drawing's shorter side, not of the box. The tree trunk, drawn 80 by 320, runs from
            // 0.15 to 0.85 across: half width 28, half height 160, corner 0.1 * 80 = 8.
            return tools::RoundRect({(a + c) / 2 * w, (b + d) / 2 * h}, (c - a) / 2 * w, (d - b) / 2 * h, e * std::min(w, h));
        }
        return tools::Polygon({{a * w, b * h}, {c * w, d * h}, {e * w, f * h}});
    }
};

Piece Ellipse(float cx, float cy, float rx, float ry, Rgba fill, bool outline = true) {
    // The values fill Piece by position, so the order of its fields must stay in step with these
    // three helpers.
    return {Piece::Kind::Ellipse, cx, cy, rx, ry, 0, 0, fill, outline};
}
Piece Box(float x0, float y0, float x1, float y1, float round, Rgba fill, bool outline = true) {
    return {Piece::Kind::Box, x0, y0, x1, y1, round, 0, fill, outline};
}
Piece Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba fill, bool outline = true) {
    return {Piece::Kind::Triangle, x0, y0, x1, y1, x2, y2, fill, outline};
}

// Later pieces cover earlier ones.
tools::PictureCanvas Draw(int width, int height, const std::vector<Piece>& pieces) {
    tools::PictureCanvas canvas(width, height);
    for (const Piece& piece : pieces) {
        const tools::Shape shape = piece.InPixels(canvas.W(), canvas.H());
        if (piece.outline) {
            // The outline is the fill darkened to 55 percent, so each outlined piece shows its
            // edge even over a neighbour of the same colour. Pieces that should melt together,
            // such as the puffs of the cloud, are marked flat instead.
            canvas.Outlined(shape, piece.fill, Shade(piece.fill, 0.55f), 4);
        } else {
            canvas.Fill(shape, piece.fill);
        }
    }
    return canvas;
}

// ---------------------------------------------------------------------------------------------
// Parts and pictures.

struct PartDrawing {
    float width = 1;   // units
    float height = 1;  // units
    // Used twice: WritePart passes it to shapes as the base colour of the PNG, and SpriteNode
    // writes it as the sprite's colour. Changing it changes both the drawing and the templates.
    Rgba colour;        // what the part is, as one colour
    // Returns the pieces from back to front. Details with a colour of their own, such as eyes and
    // stalks, ignore the argument.
    std::function<std::vector<Piece>(Rgba)> shapes;
};

// Parts() builds its table on its first call, which comes from main, so these constants already
// have their values by then.
const Rgba kTri = tools::Hex(0x8BC34A);
const Rgba kSteggy = tools::Hex(0xE39A4E);
const Rgba kHorn = tools::Hex(0xF3E9C6);
const Rgba kEye = tools::Hex(0x1E1A16);
const Rgba kWhite = tools::Hex(0xFFFFFF);

// The same drawing facing the other way.
std::vector<Piece> Mirrored(std::vector<Piece> shapes) {
    // The list came in by value, so the caller's pieces stay as they were.
    for (Piece& shape : shapes) {
        switch (shape.kind) {
            // Only the centre moves; the radii in c and d read the same from either side.
            case Piece::Kind::Ellipse: shape.a = 1 - shape.a; break;
            // The old right edge becomes the new left one, which keeps a below c as InPixels needs
            // for a positive half width. The pair holds both results before either field is
            // written. The mouth from 0.62 to 0.92 ends up from 0.08 to 0.38.
            case Piece::Kind::Box: std::tie(shape.a, shape.c) = std::pair{1 - shape.c, 1 - shape.a}; break;
            case Piece::Kind::Triangle:
                shape.a = 1 - shape.a;
                shape.c = 1 - shape.c;
                shape.e = 1 - shape.e;
                break;
        }
    }
    return shapes;
}

// Drawn facing right: skull, snout, white of the eye, pupil, mouth. The pupil sits 0.02 ahead of
// the white, so the look follows the facing; after Mirrored it is at 0.43 against 0.45. The horn
// goes last, over the skull.
std::vector<Piece> Head(Rgba c, bool horned) {
    std::vector<Piece> s = {Ellipse(0.5f, 0.48f, 0.46f, 0.4f, c), Ellipse(0.86f, 0.4f, 0.13f, 0.16f, Shade(c, 1.1f)),
                            Ellipse(0.55f, 0.62f, 0.1f, 0.1f, kWhite), Ellipse(0.57f, 0.62f, 0.05f, 0.06f, kEye, false),
                            Box(0.62f, 0.22f, 0.92f, 0.28f, 0.02f, Shade(c, 0.6f), false)};
    if (horned) s.push_back(Triangle(0.82f, 0.5f, 0.98f, 0.5f, 0.9f, 0.95f, kHorn));
    return s;
}

// The key is more than a label: main names the PNG after it, and SpriteNode builds the sprite path
// from it. Renaming a part means renaming it in the pictures as well.
const std::map<std::string, PartDrawing>& Parts() {
    static const std::map<std::string, PartDrawing> parts = {
        {"valley_sky", {24, 10.8f, tools::Hex(0x9FD8F5), [](Rgba c) { return std::vector<Piece>{Box(0, 0, 1, 1, 0, c, false)}; }}},
        {"forest_sky", {24, 10.8f, tools::Hex(0xBFE6C9), [](Rgba c) { return std::vector<Piece>{Box(0, 0, 1, 1, 0, c, false)}; }}},
        {"valley_hills", {24, 4, tools::Hex(0x7CC46B), [](Rgba c) {
             // The ellipses reach past the unit box on purpose, and only what falls inside the
             // drawing is seen. The first one peaks at 0.1 + 0.9 = 1, just touching the top edge.
             return std::vector<Piece>{Ellipse(0.2f, 0.1f, 0.3f, 0.9f, c), Ellipse(0.62f, 0.05f, 0.35f, 0.75f, Shade(c, 0.92f)),
                                       Ellipse(0.95f, 0.1f, 0.2f, 0.6f, c)};
         }}},
        {"valley_ground", {24, 2.6f, tools::Hex(0x5FA84C), [](Rgba c) { return std::vector<Piece>{Box(0, 0, 1, 1, 0, c, false)}; }}},
        {"forest_ground", {24, 2.6f, tools::Hex(0x4E8F3A), [](Rgba c) { return std::vector<Piece>{Box(0, 0, 1, 1, 0, c, false)}; }}},
        {"sun", {2.2f, 2.2f, tools::Hex(0xFFD447), [](Rgba c) {
             std::vector<Piece> s;
             // One ray every 45 degrees, its base 0.12 radians to either side at radius 0.3 and
             // its tip at 0.48. The ray for i = 0 has its base near (0.798, 0.536) and (0.798,
             // 0.464) and its tip at (0.98, 0.5).
             for (int i = 0; i < 8; ++i) {
                 const float a = i * 3.14159265f / 4, w = 0.12f;
                 const float x = 0.5f + std::cos(a) * 0.48f, y = 0.5f + std::sin(a) * 0.48f;
                 s.push_back(Triangle(0.5f + std::cos(a + w) * 0.3f, 0.5f + std::sin(a + w) * 0.3f,
                                      0.5f + std::cos(a - w) * 0.3f, 0.5f + std::sin(a - w) * 0.3f, x, y, c, false));
             }
             // The disc comes after the rays and has the same radius as their bases, so it covers
             // where they start.
             s.push_back(Ellipse(0.5f, 0.5f, 0.3f, 0.3f, c));
             return s;
         }}},
        {"cloud", {3.6f, 1.4f, tools::Hex(0xFFFFFF), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.3f, 0.4f, 0.22f, 0.35f, c, false), Ellipse(0.55f, 0.55f, 0.25f, 0.42f, c, false),
                                       Ellipse(0.78f, 0.4f, 0.2f, 0.33f, c, false), Box(0.12f, 0.08f, 0.9f, 0.4f, 0.1f, c, false)};
         }}},
        {"tree_trunk", {0.8f, 3.2f, tools::Hex(0x8D5A33), [](Rgba c) { return std::vector<Piece>{Box(0.15f, 0, 0.85f, 1, 0.1f, c)}; }}},
        {"tree_top", {3.6f, 3.2f, tools::Hex(0x2E8B3E), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.3f, 0.4f, 0.28f, 0.32f, c), Ellipse(0.7f, 0.4f, 0.28f, 0.32f, c),
                                       Ellipse(0.5f, 0.66f, 0.32f, 0.32f, Shade(c, 1.1f))};
         }}},
        {"bush", {4.2f, 2.0f, tools::Hex(0x3E9E4F), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.22f, 0.35f, 0.22f, 0.35f, c), Ellipse(0.5f, 0.5f, 0.26f, 0.48f, Shade(c, 1.08f)),
                                       Ellipse(0.78f, 0.35f, 0.22f, 0.35f, c)};
         }}},
        {"tri_body", {3.4f, 1.9f, kTri, [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.5f, 0.5f, 0.48f, 0.45f, c), Ellipse(0.5f, 0.32f, 0.34f, 0.18f, Shade(c, 1.12f), false)};
         }}},
        {"tri_head", {1.6f, 1.2f, kTri, [](Rgba c) { return Head(c, true); }}},
        {"tri_frill", {1.3f, 1.5f, tools::Hex(0x6FA83A), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.5f, 0.45f, 0.46f, 0.5f, c), Ellipse(0.5f, 0.45f, 0.3f, 0.33f, tools::Hex(0xE8C33C))};
         }}},
        {"tri_horn", {0.3f, 0.8f, kHorn, [](Rgba c) { return std::vector<Piece>{Triangle(0.05f, 0, 0.95f, 0, 0.5f, 1, c)}; }}},
        {"tri_tail", {1.6f, 0.7f, kTri, [](Rgba c) { return std::vector<Piece>{Triangle(1, 0.1f, 1, 0.9f, 0, 0.45f, c)}; }}},
        {"tri_leg", {0.6f, 1.0f, tools::Hex(0x79AD40), [](Rgba c) {
             return std::vector<Piece>{Box(0.1f, 0.08f, 0.9f, 1, 0.15f, c), Box(0.05f, 0, 0.95f, 0.18f, 0.06f, Shade(c, 0.8f))};
         }}},
        {"steggy_body", {3.6f, 1.8f, kSteggy, [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.5f, 0.5f, 0.48f, 0.45f, c), Ellipse(0.5f, 0.3f, 0.34f, 0.16f, Shade(c, 1.12f), false)};
         }}},
        {"steggy_plates", {2.6f, 1.0f, tools::Hex(0xC0392B), [](Rgba c) {
             std::vector<Piece> s;
             // Plates stand at 0.1, 0.3, 0.5, 0.7 and 0.9 with heights 0.65, 0.85, 1, 0.85 and
             // 0.65. A half width of 0.09 on a step of 0.2 leaves a gap of 0.02 between
             // neighbours.
             for (int i = 0; i < 5; ++i) {
                 const float x = 0.1f + i * 0.2f, h = i == 2 ? 1.0f : (i == 1 || i == 3 ? 0.85f : 0.65f);
                 s.push_back(Triangle(x - 0.09f, 0, x + 0.09f, 0, x, h, c));
             }
             return s;
         }}},
        {"steggy_head", {1.0f, 0.8f, kSteggy, [](Rgba c) { return Mirrored(Head(c, false)); }}},
        {"steggy_tail", {1.8f, 0.5f, kSteggy, [](Rgba c) {
             // Laid out with the thick end at x = 1 and the tip at 0, then mirrored, so the thick
             // end lies on the left where the tail joins the body and the two spikes stand near
             // the tip on the right.
             return Mirrored({Triangle(1, 0.05f, 1, 0.95f, 0, 0.5f, c), Triangle(0.05f, 0.5f, 0.25f, 0.5f, 0.1f, 1, kHorn),
                              Triangle(0.15f, 0.5f, 0.35f, 0.5f, 0.25f, 1, kHorn)});
         }}},
        {"steggy_leg", {0.6f, 1.0f, tools::Hex(0xCF8540), [](Rgba c) {
             return std::vector<Piece>{Box(0.1f, 0.08f, 0.9f, 1, 0.15f, c), Box(0.05f, 0, 0.95f, 0.18f, 0.06f, Shade(c, 0.8f))};
         }}},
        // A big green leaf on its stalk.
        {"leaf", {1.2f, 0.8f, tools::Hex(0x58B947), [](Rgba c) {
             // The stalk runs to 0.3 while the leaf starts at 0.22, so the leaf drawn over it
             // hides the joint.
             return std::vector<Piece>{Box(0, 0.44f, 0.3f, 0.56f, 0.05f, tools::Hex(0x6B4A2B), false),
                                       Ellipse(0.6f, 0.5f, 0.38f, 0.42f, c),
                                       Box(0.3f, 0.47f, 0.92f, 0.53f, 0.02f, Shade(c, 0.7f), false)};
         }}},
        // A soft yellow ring showing where something goes.
        {"hint_ring", {1.2f, 1.2f, tools::Hex(0xFFE066), [](Rgba c) {
             // The ring is two discs, a pale one laid over a yellow one; its middle is filled, not
             // cut out.
             return std::vector<Piece>{Ellipse(0.5f, 0.5f, 0.46f, 0.46f, c, false),
                                       Ellipse(0.5f, 0.5f, 0.34f, 0.34f, tools::Hex(0xFFF6CC), false)};
         }}},
        {"signpost_post", {0.4f, 2.6f, tools::Hex(0x9C6B3E), [](Rgba c) { return std::vector<Piece>{Box(0.2f, 0, 0.8f, 1, 0.1f, c)}; }}},
        // A wooden arrow pointing right, with a little tree painted on it.
        {"signpost_arrow", {2.4f, 0.9f, tools::Hex(0xC8955A), [](Rgba c) {
             // The head starts at 0.7, a little inside the shaft's end at 0.72, so no gap shows
             // between them.
             return std::vector<Piece>{Box(0, 0.2f, 0.72f, 0.8f, 0.05f, c), Triangle(0.7f, 0, 0.7f, 1, 1, 0.5f, c),
                                       Triangle(0.3f, 0.3f, 0.5f, 0.3f, 0.4f, 0.72f, tools::Hex(0x2E8B3E)),
                                       Box(0.38f, 0.26f, 0.42f, 0.32f, 0, tools::Hex(0x6B4A2B), false)};
         }}},
        {"river_water", {24, 2.4f, tools::Hex(0x4FA3D9), [](Rgba c) {
             std::vector<Piece> s{Box(0, 0, 1, 1, 0, c, false)};
             // Six ripples, in turn at heights 0.55 and 0.7. The last starts at 0.08 + 5 * 0.17 =
             // 0.93 and ends at the right edge, so a seventh would fall outside.
             for (int i = 0; i < 6; ++i) {
                 const float x = 0.08f + i * 0.17f;
                 s.push_back(Box(x, 0.55f + (i % 2) * 0.15f, x + 0.07f, 0.6f + (i % 2) * 0.15f, 0.02f, Shade(c, 1.3f), false));
             }
             return s;
         }}},
        {"river_bank", {7.5f, 2.6f, tools::Hex(0x5FA84C), [](Rgba c) { return std::vector<Piece>{Box(0, 0, 1, 1, 0.12f, c, false)}; }}},
        {"stone", {1.6f, 0.8f, tools::Hex(0xA7A39B), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.5f, 0.45f, 0.48f, 0.42f, c), Ellipse(0.4f, 0.6f, 0.2f, 0.12f, Shade(c, 1.15f), false)};
         }}},
        // A brown splodge of mud.
        {"mud", {1.8f, 1.0f, tools::Hex(0x7A5230), [](Rgba c) {
             // The flat lobes in the same colour cover the outline of the main blob where they
             // cross it, which makes the edge uneven.
             return std::vector<Piece>{Ellipse(0.5f, 0.5f, 0.45f, 0.4f, c), Ellipse(0.22f, 0.62f, 0.16f, 0.2f, c, false),
                                       Ellipse(0.8f, 0.4f, 0.16f, 0.18f, Shade(c, 0.9f), false),
                                       Ellipse(0.45f, 0.62f, 0.08f, 0.06f, Shade(c, 1.25f), false)};
         }}},
        // A scrubbing brush: a wooden back with bristles below.
        {"brush", {1.4f, 1.0f, tools::Hex(0xB5793F), [](Rgba c) {
             std::vector<Piece> s{Box(0.05f, 0.45f, 0.95f, 0.85f, 0.15f, c)};
             // Each bristle reaches up to 0.46, just over the lower edge of the back at 0.45, so
             // none hangs loose. The last ends at 0.88, inside the back's 0.95.
             for (int i = 0; i < 6; ++i) {
                 const float x = 0.12f + i * 0.14f;
                 s.push_back(Box(x, 0.1f, x + 0.06f, 0.46f, 0.01f, tools::Hex(0xF2E2B6), false));
             }
             return s;
         }}},
        // A crocodile's head and back just above the water.
        {"croc", {2.8f, 1.0f, tools::Hex(0x3F7D3A), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.45f, 0.35f, 0.42f, 0.3f, c), Box(0.6f, 0.2f, 1.0f, 0.45f, 0.1f, c),
                                       Ellipse(0.62f, 0.62f, 0.08f, 0.1f, kWhite), Ellipse(0.63f, 0.62f, 0.04f, 0.06f, kEye, false),
                                       Triangle(0.2f, 0.55f, 0.28f, 0.55f, 0.24f, 0.72f, Shade(c, 0.8f)),
                                       Triangle(0.35f, 0.6f, 0.43f, 0.6f, 0.39f, 0.78f, Shade(c, 0.8f))};
         }}},
        // A little flag on the bank: where the path starts and ends.
        {"bank_flag", {1.0f, 1.6f, tools::Hex(0xE74C3C), [](Rgba c) {
             return std::vector<Piece>{Box(0.1f, 0, 0.2f, 1, 0.02f, tools::Hex(0x6B4A2B), false), Triangle(0.2f, 0.55f, 0.2f, 1, 0.95f, 0.78f, c)};
         }}},
        // A round red beetle with black spots that munches through vines.
        {"beetle", {1.2f, 1.0f, tools::Hex(0xD83A2E), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.45f, 0.45f, 0.38f, 0.36f, c), Ellipse(0.85f, 0.5f, 0.14f, 0.16f, kEye),
                                       Box(0.44f, 0.12f, 0.47f, 0.8f, 0, kEye, false), Ellipse(0.3f, 0.55f, 0.07f, 0.07f, kEye, false),
                                       Ellipse(0.6f, 0.35f, 0.07f, 0.07f, kEye, false), Ellipse(0.3f, 0.3f, 0.06f, 0.06f, kEye, false)};
         }}},
        // A hanging vine with leaves.
        {"vine", {0.8f, 3.4f, tools::Hex(0x3C8D2F), [](Rgba c) {
             std::vector<Piece> s{Box(0.42f, 0, 0.58f, 1, 0.05f, Shade(c, 0.8f))};
             // Leaves alternate left and right of the stem, climbing by 0.22 from 0.15 to 0.81.
             for (int i = 0; i < 4; ++i) {
                 const float y = 0.15f + i * 0.22f, x = i % 2 == 0 ? 0.25f : 0.75f;
                 s.push_back(Ellipse(x, y, 0.22f, 0.07f, c));
             }
             return s;
         }}},
        // A bunch of red berries on a leaf.
        {"berries", {1.2f, 1.0f, tools::Hex(0xC2185B), [](Rgba c) {
             return std::vector<Piece>{Ellipse(0.5f, 0.3f, 0.45f, 0.18f, tools::Hex(0x58B947)), Ellipse(0.35f, 0.5f, 0.16f, 0.18f, c),
                                       Ellipse(0.62f, 0.5f, 0.16f, 0.18f, c), Ellipse(0.5f, 0.72f, 0.16f, 0.18f, c),
                                       Ellipse(0.55f, 0.78f, 0.04f, 0.04f, kWhite, false)};
         }}},
    };
    return parts;
}

// A bone of a picture and the part drawn on it (none for a bone that only carries others).
struct PictureBone {
    // Must be unique within a picture: it is also the name of the slot, of the template node and
    // of the bone that node follows, and parents are looked up by it.
    std::string name;
    // Empty for the root. The lists keep a parent ahead of its children, and Skeleton writes the
    // bones in that same order.
    std::string parent;
    float x = 0, y = 0;
    // When empty, the bone goes into the skeleton but gets no slot there and no node in the
    // template, and its depth is then written nowhere.
    std::string part;
    float offsetX = 0, offsetY = 0;  // the part's centre, in bone space
    float depth = 0;                 // world z: greater is further back
    // A width above 0 is what asks for the area; a height alone does nothing.
    float hitW = 0, hitH = 0;        // a touch area around the part (switched off until its interaction)
};

// A node of the picture that no bone carries: an interaction object, a place, an area with its
// pieces. Its position is relative to its parent's.
struct Prop {
    std::string name;
    std::string part;  // none: an invisible place or area
    // For a child the depth is relative too: mud at -0.1 under an area at 5.8 stands at 5.7.
    float x = 0, y = 0, depth = 0;
    float hitW = 0, hitH = 0;
    std::vector<Prop> children;
};

// A part drawn straight on the picture, without a bone.
struct Backdrop {
    // Also names the node, so using a part twice as a backdrop in one picture would give two nodes
    // the same name.
    std::string part;
    float x = 0, y = 0, depth = 0;
};

// A bounding box on a slot of its own, an outline in its bone's space.
struct HitBox {
    std::string slot;
    std::string bone;
    // Flat x, y pairs, one after the other, in order around the outline.
    std::vector<float> vertices;
};

struct Key {
    float time;
    // For a rotate timeline this is the angle in degrees, and y is not written out.
    float x;
    // The default suits rotate keys. A scale key needs both values spelled out, as leaving y at 0
    // would flatten the bone.
    float y = 0;
};
struct Timeline {
    std::string bone;
    std::string kind;  // rotate, translate, scale
    std::vector<Key> keys;
};
struct AnimationSpec {
    std::string name;
    // Written as given, not worked out from the keys: tri_munch has its last key at 1.5 but lasts
    // 2 seconds.
    float duration;
    std::vector<Timeline> timelines;
};

// Skeleton reads the bones, hit boxes and animations; Template reads the backdrops, bones and
// props. The name goes into both file names and into the template's reference to the skeleton, so
// the two files find each other by it.
struct Picture {
    std::string name;
    std::vector<Backdrop> backdrops;
    std::vector<PictureBone> bones;
    std::vector<HitBox> hitBoxes;
    std::vector<AnimationSpec> animations;
    std::vector<Prop> props;
};

// The little Triceratops, standing with its body bone at (x, y).
std::vector<PictureBone> Triceratops(float x, float y) {
    // The leg's drawing is centred 0.4 below its bone and is 1 high, so it turns close to its top.
    // The feet end at y - 0.6 - 0.4 - 0.5 = y - 1.5. The depths put the legs behind the body, then
    // the frill, the head and the horn in front of it.
    return {{"tri", "root", x, y, "tri_body", 0, 0.2f, 5.0f},
            {"tri_tail", "tri", -1.7f, 0.3f, "tri_tail", -0.7f, 0, 5.2f},
            {"tri_leg_back", "tri", -0.9f, -0.6f, "tri_leg", 0, -0.4f, 5.3f},
            {"tri_leg_front", "tri", 0.9f, -0.6f, "tri_leg", 0, -0.4f, 5.3f},
            {"tri_head", "tri", 1.6f, 0.6f, "tri_head", 0.6f, 0, 4.8f},
            {"tri_frill", "tri_head", -0.1f, 0.4f, "tri_frill", 0, 0.3f, 4.9f},
            {"tri_horn", "tri_head", 0.9f, 0.4f, "tri_horn", 0, 0.35f, 4.7f},
            {"tri_mouth", "tri_head", 1.3f, -0.2f, "", 0, 0, 4.6f}};
}

// The Stegosaurus friend, facing left towards Tri: its head and tail are laid out mirrored.
std::vector<PictureBone> Stegosaurus(float x, float y) {
    // The feet end at y - 0.5 - 0.4 - 0.5 = y - 1.4, against y - 1.5 for Tri. The forest places
    // the friends at -3.1 and -3.0, so both stand at -4.5.
    return {{"steggy", "root", x, y, "steggy_body", 0, 0.3f, 4.6f},
            {"steggy_plates", "steggy", 0.2f, 1.0f, "steggy_plates", 0, 0.4f, 4.7f},
            {"steggy_tail", "steggy", 1.8f, 0.2f, "steggy_tail", 0.8f, 0, 4.55f},
            {"steggy_leg_back", "steggy", 0.9f, -0.5f, "steggy_leg", 0, -0.4f, 4.65f},
            {"steggy_leg_front", "steggy", -0.9f, -0.5f, "steggy_leg", 0, -0.4f, 4.65f},
            {"steggy_head", "steggy", -1.8f, 0.2f, "steggy_head", -0.4f, 0, 4.5f},
            {"steggy_mouth", "steggy_head", -0.8f, -0.15f, "", 0, 0, 4.4f}};
}

std::vector<PictureBone> Tree(const std::string& name, float x, float y) {
    // The trunk is 3.2 high with its centre at 1.6, so (x, y) is the foot of the tree. The crown's
    // centre is 3.4 + 1.0 = 4.4 above it and reaches down to 2.8, covering the top 0.4 of the
    // trunk from slightly in front.
    return {{name, "root", x, y, "tree_trunk", 0, 1.6f, 6.5f}, {name + "_top", name, 0, 3.4f, "tree_top", 0, 1.0f, 6.4f}};
}

PictureBone Root() { return {"root", "", 0, 0, "", 0, 0, 0}; }

PictureBone& BoneNamed(std::vector<PictureBone>& bones, const std::string& name) {
    // The bone must already be in the list, so call this after the Append that adds it. The
    // reference lasts only until the list grows; the callers here use it within one statement.
    return *std::find_if(bones.begin(), bones.end(), [&](const PictureBone& bone) { return bone.name == name; });
}

// The interaction objects' touch areas start switched off: their handlers switch them.
Json BoxCollider(float cx, float cy, float w, float h) {
    // Four corners from the lower left, counterclockwise, around a centre in the node's own space.
    // The valley's leaf, 1.4 by 1.0, gets (-0.7, -0.5), (0.7, -0.5), (0.7, 0.5) and (-0.7, 0.5).
    return {{"type", "PolygonCollider2D"},
            {"enabled", false},
            {"isTrigger", true},
            {"points", Json::array({Json::array({cx - w / 2, cy - h / 2}), Json::array({cx + w / 2, cy - h / 2}),
                                    Json::array({cx + w / 2, cy + h / 2}), Json::array({cx - w / 2, cy + h / 2})})}};
}

template <class T>
void Append(std::vector<T>& into, std::vector<T> more) {
    into.insert(into.end(), more.begin(), more.end());
}

std::vector<Picture> Pictures() {
    Picture valley;
    valley.name = "ds01_valley";
    // The sky is 24 by 10.8 around the origin, so the picture spans -12 to 12 across and -5.4 to
    // 5.4 up. The ground, 2.6 high at -4.1, fills the bottom from -5.4 to -2.8 and hides the foot
    // of the hills behind it.
    valley.backdrops = {{"valley_sky", 0, 0, 9}, {"valley_hills", 0, -3.4f, 8}, {"valley_ground", 0, -4.1f, 7}};
    valley.bones = {Root(), {"sun", "root", 8.5f, 3.4f, "sun", 0, 0, 8.5f}, {"cloud", "root", -4, 3.8f, "cloud", 0, 0, 8.4f}};
    Append(valley.bones, Tree("tree", -8, -3.4f));
    Append(valley.bones, Triceratops(2.5f, -3.0f));
    // The leaf Tri eats hangs on the tree; the ring at her mouth shows where it goes.
    BoneNamed(valley.bones, "tri_mouth").part = "hint_ring";
    BoneNamed(valley.bones, "sun").hitW = 2.2f;
    BoneNamed(valley.bones, "sun").hitH = 2.2f;
    // Marks where the leaf hangs: -8 + 1.2 = -6.8 and -3.4 + 3.0 = -0.4, the same spot as the leaf
    // prop below. Moving the tree or either of the two means moving the others along.
    valley.bones.push_back({"leaf_start", "tree", 1.2f, 3.0f, "", 0, 0, 4.0f});
    // The touch areas of the leaf and the arrow are a little larger than their drawings: 1.4 by
    // 1.0 around a leaf of 1.2 by 0.8.
    valley.props = {{"leaf", "leaf", -6.8f, -0.4f, 4.0f, 1.4f, 1.0f, {}},
                    {"signpost", "signpost_post", -3.5f, -3.0f, 6.0f, 0, 0, {}},
                    {"signpost_arrow", "signpost_arrow", -3.5f, -1.9f, 5.9f, 2.6f, 1.2f, {}}};
    // In the space of Tri's bone, so the box moves with her. It reaches further right, to 2.6,
    // because her head is on that side.
    valley.hitBoxes = {{"tri_box", "tri", {-1.8f, -1.1f, 2.6f, -1.1f, 2.6f, 1.6f, -1.8f, 1.6f}}};
    // Translate keys are offsets from the bone's setup place: tri_walk takes Tri from 2.5 to -1.5.
    // A loop must end looking as it began. Most return to their first key; the sun ends 90 degrees
    // on, which is two of its eight rays and so looks the same.
    valley.animations = {
        {"tri_wake", 3.0f, {{"tri_head", "rotate", {{0, -35}, {1.5f, -35}, {2.6f, 5}, {3.0f, 0}}},
                            {"tri_frill", "scale", {{0, 0.8f, 0.8f}, {2.6f, 1, 1}}}}},
        {"tri_idle_loop", 2.0f, {{"tri_head", "rotate", {{0, 0}, {1, 4}, {2, 0}}}, {"tri_tail", "rotate", {{0, 0}, {1, -8}, {2, 0}}}}},
        {"tri_look_loop", 2.0f, {{"tri_head", "rotate", {{0, 0}, {0.5f, 12}, {1.5f, -12}, {2, 0}}}}},
        {"tri_walk", 2.0f, {{"tri", "translate", {{0, 0, 0}, {2, -4, 0}}},
                            {"tri_leg_front", "rotate", {{0, 0}, {0.5f, 20}, {1, -20}, {1.5f, 20}, {2, 0}}},
                            {"tri_leg_back", "rotate", {{0, 0}, {0.5f, -20}, {1, 20}, {1.5f, -20}, {2, 0}}},
                            {"tri_head", "rotate", {{0, 0}, {1, 6}, {2, 0}}}}},
        {"sun_shine_loop", 4.0f, {{"sun", "rotate", {{0, 0}, {4, -90}}}}},
        {"tri_munch", 2.0f, {{"tri_head", "rotate", {{0, 0}, {0.25f, -8}, {0.5f, 0}, {0.75f, -8}, {1, 0}, {1.25f, -8}, {1.5f, 0}}},
                             {"tri_tail", "rotate", {{0, 0}, {1, 12}, {2, 0}}}}},
    };

    Picture forest;
    forest.name = "ds01_forest";
    forest.backdrops = {{"forest_sky", 0, 0, 9}, {"forest_ground", 0, -4.1f, 7}};
    forest.bones = {Root()};
    Append(forest.bones, Tree("tree_left", -9, -3.4f));
    Append(forest.bones, Tree("tree_right", 8.5f, -3.4f));
    Append(forest.bones, Triceratops(-3.5f, -3.0f));
    Append(forest.bones, Stegosaurus(3.0f, -3.1f));
    // At depth 4.0 the bush is in front of the whole Stegosaurus, whose bones lie between 4.4 and
    // 4.7. steggy_appear starts the friend at 3.0 + 3.0 = 6.0 across, right behind the bush at
    // 6.2.
    forest.bones.push_back({"bush", "root", 6.2f, -3.6f, "bush", 0, 0.7f, 4.0f});
    // Wider and higher than the body's 3.4 by 1.9, so that touches on the head and legs count too.
    // The area is centred on the body's drawing, 0.2 above the bone.
    BoneNamed(forest.bones, "tri").hitW = 4.0f;
    BoneNamed(forest.bones, "tri").hitH = 2.8f;
    // Vines hang in the way into the forest until the beetle munches them; the floor is where
    // Tri may walk; the berries are shared between the friends at the end.
    forest.props = {{"cut_item_01", "vine", -7.0f, 2.0f, 3.0f, 0, 0, {}},
                    {"cut_item_02", "vine", -5.6f, 2.4f, 3.0f, 0, 0, {}},
                    {"cut_item_03", "vine", -4.2f, 2.0f, 3.0f, 0, 0, {}},
                    {"beetle", "beetle", 1.5f, -4.2f, 2.9f, 1.6f, 1.4f, {}},
                    {"forest_floor", "", 0, -3.2f, 7.5f, 23.0f, 2.8f, {}},
                    {"tri_home", "", -3.5f, -3.0f, 5.5f, 0, 0, {}},
                    {"berries_start", "", 6.0f, -2.2f, 3.9f, 0, 0, {}},
                    {"berries", "berries", 6.0f, -2.2f, 3.9f, 1.4f, 1.2f, {}}};
    // The friend faces left, so its box reaches further on that side: -2.6 against 2.4.
    forest.hitBoxes = {{"tri_box", "tri", {-1.8f, -1.1f, 2.6f, -1.1f, 2.6f, 1.6f, -1.8f, 1.6f}},
                       {"steggy_box", "steggy", {-2.6f, -1.0f, 2.4f, -1.0f, 2.4f, 1.8f, -2.6f, 1.8f}}};
    // The friend hides behind the bush, its scale at 0, until it comes out towards Tri.
    const Timeline steggyHidden{"steggy", "scale", {{0, 0, 0}}};
    // While the friend hides, an animation has to carry steggyHidden itself, as tri_worry and
    // tri_wait_edge do. The latter also puts Tri at -3.5 - 5.0 = -8.5, left of the first vine at
    // -7.0. In both_dance_loop the friends start half a beat apart, so one is up while the other
    // is down.
    forest.animations = {
        {"tri_worry", 2.0f, {steggyHidden, {"tri_head", "rotate", {{0, 0}, {1, -15}, {2, -10}}}}},
        {"steggy_appear", 2.5f, {{"steggy", "scale", {{0, 0, 0}, {1.0f, 1.1f, 1.1f}, {1.3f, 1, 1}}},
                                 {"steggy", "translate", {{0, 3.0f, -0.8f}, {1.0f, 0, 0}}},
                                 {"tri_head", "rotate", {{0, -10}, {1.2f, 10}, {2.5f, 0}}}}},
        {"steggy_wave_loop", 1.5f, {{"steggy_head", "rotate", {{0, 0}, {0.75f, 15}, {1.5f, 0}}},
                                    {"steggy_tail", "rotate", {{0, 0}, {0.75f, -10}, {1.5f, 0}}},
                                    {"tri_head", "rotate", {{0, 0}, {0.75f, 5}, {1.5f, 0}}}}},
        {"both_dance_loop", 2.0f, {{"tri", "translate", {{0, 0, 0}, {0.5f, 0, 0.4f}, {1, 0, 0}, {1.5f, 0, 0.4f}, {2, 0, 0}}},
                                   {"steggy", "translate", {{0, 0, 0.4f}, {0.5f, 0, 0}, {1, 0, 0.4f}, {1.5f, 0, 0}, {2, 0, 0.4f}}},
                                   {"tri_tail", "rotate", {{0, 0}, {0.5f, 10}, {1, 0}, {1.5f, 10}, {2, 0}}}}},
        {"both_wave", 2.0f, {{"tri_head", "rotate", {{0, 0}, {1, 15}, {2, 0}}}, {"steggy_head", "rotate", {{0, 0}, {1, -15}, {2, 0}}}}},
        // Tri waits at the edge of the forest, behind the vines, before she walks in.
        {"tri_wait_edge", 2.0f, {steggyHidden, {"tri", "translate", {{0, -5.0f, 0}}}, {"tri_head", "rotate", {{0, 0}, {1, 6}, {2, 0}}}}},
        {"tri_munch", 2.0f, {{"tri_head", "rotate", {{0, 0}, {0.25f, -8}, {0.5f, 0}, {0.75f, -8}, {1, 0}, {1.25f, -8}, {1.5f, 0}}}}},
        {"steggy_munch", 2.0f, {{"steggy_head", "rotate", {{0, 0}, {0.25f, 8}, {0.5f, 0}, {0.75f, 8}, {1, 0}, {1.25f, 8}, {1.5f, 0}}}}},
    };

    // Between the valley and the forest: a river with stepping stones, mud on the stones, a
    // crocodile, and a flag on each bank.
    Picture river;
    river.name = "ds01_river";
    river.backdrops = {{"valley_sky", 0, 0, 9}, {"river_water", 0, -3.8f, 7.5f}};
    river.bones = {Root()};
    Append(river.bones, Triceratops(-10.5f, -2.8f));
    BoneNamed(river.bones, "tri").hitW = 4.0f;
    BoneNamed(river.bones, "tri").hitH = 2.8f;
    // The children's places are relative to this area's centre. It is 10.5 wide, reaching 5.25 to
    // each side, and the outer splodges end at 3.9 + 0.9 = 4.8, inside it.
    Prop mud{"mud_area", "", 0, -3.6f, 5.8f, 10.5f, 2.0f, {}};
    // Gives mud_01 to mud_04 at -3.9, -1.3, 1.3 and 3.9, the same places as the four stones, and
    // nearer than them at 5.7 against 6.5. Spacing and stones must change together.
    for (int i = 0; i < 4; ++i) mud.children.push_back({"mud_0" + std::to_string(i + 1), "mud", -3.9f + i * 2.6f, 0, -0.1f, 1.8f, 1.0f, {}});
    Prop path{"river_path", "", 0, 0, 6.0f, 0, 0, {}};
    // The parent stands at the origin, so x and y here are picture coordinates. The flags at 6.6
    // to either side stand on the banks, whose inner edges are at 9.75 - 3.75 = 6.0.
    path.children = {{"path_start", "bank_flag", -6.6f, -2.6f, -0.2f, 2.4f, 2.4f, {}},
                     {"path_end", "bank_flag", 6.6f, -2.6f, -0.2f, 2.4f, 2.4f, {}},
                     {"croc", "croc", 0.0f, -2.4f, -0.3f, 2.8f, 1.0f, {}}};
    // The list takes copies of mud and path, so their children have to be filled in before this.
    river.props = {{"bank_left", "river_bank", -9.75f, -4.1f, 7.0f, 0, 0, {}},
                   {"bank_right", "river_bank", 9.75f, -4.1f, 7.0f, 0, 0, {}},
                   {"stone_1", "stone", -3.9f, -3.6f, 6.5f, 0, 0, {}},
                   {"stone_2", "stone", -1.3f, -3.6f, 6.5f, 0, 0, {}},
                   {"stone_3", "stone", 1.3f, -3.6f, 6.5f, 0, 0, {}},
                   {"stone_4", "stone", 3.9f, -3.6f, 6.5f, 0, 0, {}},
                   mud,
                   {"brush", "brush", 0, 0, 5.0f, 0, 0, {}},
                   path};
    river.hitBoxes = {{"tri_box", "tri", {-1.8f, -1.1f, 2.6f, -1.1f, 2.6f, 1.6f, -1.8f, 1.6f}}};
    // tri_leap carries Tri 17 units, from -10.5 to 6.5, next to the flag at 6.6 on the far bank.
    // Her start, the leap's length and the flag's place depend on each other.
    river.animations = {
        {"tri_look_river", 2.0f, {{"tri_head", "rotate", {{0, 0}, {1, -10}, {2, 0}}}}},
        // Hopping over the stones, one stone a loop; the far end of each hop is the moment to leap.
        {"tri_hop_loop", 2.0f, {{"tri", "translate", {{0, 0, 0}, {0.5f, 0.6f, 1.2f}, {1.0f, 1.2f, 0}, {1.15f, 1.2f, 0}, {2.0f, 0, 0}}},
                                {"tri_leg_front", "rotate", {{0, 0}, {0.5f, 25}, {1, 0}, {2, 0}}}}},
        {"tri_small_hop", 0.6f, {{"tri", "translate", {{0, 0, 0}, {0.3f, 0, 0.6f}, {0.6f, 0, 0}}}}},
        {"tri_leap", 2.5f, {{"tri", "translate", {{0, 0, 0}, {1.2f, 8.5f, 2.5f}, {2.0f, 17, 0}, {2.5f, 17, 0}}},
                            {"tri_tail", "rotate", {{0, 0}, {1.2f, 20}, {2.5f, 0}}}}},
    };
    return {valley, river, forest};
}

// ---------------------------------------------------------------------------------------------
// Files.

bool WriteJson(const fs::path& path, const Json& json) { return tools::WriteFile(path, json.dump(2) + "\n"); }

// Turns the picture's lists into one JSON object with bones, slots, a single skin and animations.
// The objects keep the order in which keys are added, so the same picture gives the same text on
// each run.
Json Skeleton(const Picture& picture) {
    Json bones = Json::array();
    Json slots = Json::array();
    Json attachments = Json::object();
    for (const PictureBone& bone : picture.bones) {
        Json b = {{"name", bone.name}};
        // The root has no parent key at all, and with both coordinates at 0 it is written as its
        // name alone.
        if (!bone.parent.empty()) b["parent"] = bone.parent;
        if (bone.x != 0) b["x"] = bone.x;
        if (bone.y != 0) b["y"] = bone.y;
        bones.push_back(b);
        if (bone.part.empty()) continue;
        // Slot and bone share a name, as a bone carries at most one part.
        slots.push_back({{"name", bone.name}, {"bone", bone.name}, {"attachment", bone.part}});
        // The nested braces make an object keyed by part inside one keyed by slot, such as tri,
        // then tri_body, then its type. No size or offset is written here; the offset goes into
        // the template.
        attachments[bone.name] = {{bone.part, {{"type", "region"}}}};
    }
    // Hit boxes come after the parts and use one name for both slot and attachment. That name must
    // differ from the bones' names, or it would replace a part's entry in attachments.
    for (const HitBox& box : picture.hitBoxes) {
        slots.push_back({{"name", box.slot}, {"bone", box.bone}, {"attachment", box.slot}});
        attachments[box.slot] = {{box.slot, {{"type", "boundingbox"}, {"vertices", box.vertices}}}};
    }
    Json animations = Json::array();
    for (const AnimationSpec& animation : picture.animations) {
        Json byBone = Json::object();
        for (const Timeline& timeline : animation.timelines) {
            Json keys = Json::array();
            for (const Key& key : timeline.keys) {
                if (timeline.kind == "rotate") {
                    keys.push_back({{"time", key.time}, {"angle", key.x}});
                } else {
                    keys.push_back({{"time", key.time}, {"x", key.x}, {"y", key.y}});
                }
            }
            // Indexing creates the bone's entry when it is first met, so steggy_appear's scale and
            // translate end up side by side under steggy. A second timeline of the same kind for
            // the same bone would replace the first.
            byBone[timeline.bone][timeline.kind] = keys;
        }
        animations.push_back({{"name", animation.name}, {"duration", animation.duration}, {"bones", byBone}});
    }
    // Json::array spells out that skins is a list, since bare braces around a single element can
    // be read as the element itself.
    return {{"name", picture.name}, {"bones", bones}, {"slots", slots},
            {"skins", Json::array({{{"name", "default"}, {"attachments", attachments}}})}, {"animations", animations}};
}

// Declared ahead because PropNode, just below, builds on it.
Json SpriteNode(const std::string& name, const std::string& part, float x, float y, float z);

// Builds the node, then its children by calling itself, so areas can nest to any depth. mud_area
// comes out with a transform, a collider and four sprite children, but no sprite of its own.
Json PropNode(const Prop& prop) {
    Json node = prop.part.empty() ? Json{{"name", prop.name}, {"transform", {{"position", {prop.x, prop.y, prop.depth}}}}}
                                  : SpriteNode(prop.name, prop.part, prop.x, prop.y, prop.depth);
    if (prop.hitW > 0) {
        // A prop without a part has no components yet, while one with a part already carries its
        // sprite and gets the collider added behind it.
        if (!node.contains("components")) node["components"] = Json::array();
        node["components"].push_back(BoxCollider(0, 0, prop.hitW, prop.hitH));
    }
    if (!prop.children.empty()) {
        node["children"] = Json::array();
        for (const Prop& child : prop.children) node["children"].push_back(PropNode(child));
    }
    return node;
}

Json SpriteNode(const std::string& name, const std::string& part, float x, float y, float z) {
    // A part name missing from the table throws here, and nothing catches it, so a misspelt name
    // stops the run.
    const PartDrawing& drawing = Parts().at(part);
    return {{"name", name},
            {"transform", {{"position", {x, y, z}}}},
            {"components", Json::array({{{"type", "SpriteRenderer"},
                                         {"sprite", "StorySceneData/Parts/" + part},
                                         {"color", Colour(drawing.colour)}}})}};
}

// Bone nodes follow their bones; the part hangs below at its offset. The skeleton's own outline
// is not drawn: its parts are.
Json Template(const Picture& picture) {
    Json children = Json::array();
    for (const Backdrop& backdrop : picture.backdrops) {
        children.push_back(SpriteNode(backdrop.part, backdrop.part, backdrop.x, backdrop.y, backdrop.depth));
    }
    // Setup poses have no rotations: a bone stands at its parents' offsets added up. Nodes start
    // there, so a node an interaction takes over before the first pose is where its bone is.
    auto worldOf = [&](const PictureBone& bone) {
        float x = 0, y = 0;
        // Adds up offsets from the bone to the root. For Tri's horn in the valley that is 0.9 +
        // 1.6 + 2.5 = 5.0 across and 0.4 + 0.6 - 3.0 = -2.0 up.
        for (const PictureBone* b = &bone; b != nullptr;) {
            x += b->x;
            y += b->y;
            auto parent = std::find_if(picture.bones.begin(), picture.bones.end(),
                                       [&](const PictureBone& other) { return other.name == b->parent; });
            // The root's empty parent matches no bone, which ends the walk. A misspelt parent
            // would end it early too, and parents that form a ring would keep it going forever.
            b = parent != picture.bones.end() ? &*parent : nullptr;
        }
        return std::pair{x, y};
    };
    for (const PictureBone& bone : picture.bones) {
        if (bone.part.empty()) continue;
        const auto [x, y] = worldOf(bone);
        // Bone nodes are all direct children of the picture and not nested like the bones, which
        // is why their positions are the summed ones. The part sits on a child node of its own, so
        // its offset holds while the outer node follows the bone.
        Json node = {{"name", bone.name},
                     {"transform", {{"position", {x, y, bone.depth}}}},
                     {"components", Json::array({{{"type", "BoneLink"}, {"boneName", bone.name}, {"mode", "Follow"}}})},
                     {"children", Json::array({SpriteNode(bone.name + "_picture", bone.part, bone.offsetX, bone.offsetY, 0)})}};
        // The collider sits on the bone's node and not on the part's child, so it needs the part's
        // offset as its centre. PropNode uses 0, 0 because there the sprite is on the node itself.
        if (bone.hitW > 0) node["components"].push_back(BoxCollider(bone.offsetX, bone.offsetY, bone.hitW, bone.hitH));
        children.push_back(node);
    }
    for (const Prop& prop : picture.props) children.push_back(PropNode(prop));
    // The two paths match files main writes: the skeleton as .skel.json and the material as
    // .material.json, both named here without their endings.
    return {{"name", picture.name},
            {"transform", {{"position", {0, 0, 0}}}},
            {"components", Json::array({{{"type", "SkeletonAnimation"},
                                         {"skeletonDataAsset", "StorySceneData/Skeletons/" + picture.name},
                                         {"material", "StorySceneData/skeleton-outline"}},
                                        {{"type", "BoneNodeSpawner"}},
                                        {{"type", "SceneActionView"}}})},
            {"children", children}};
}

bool WritePart(const fs::path& path, const PartDrawing& drawing) {
    // Rounded and not cut off, so a product a hair below a whole number does not lose a pixel. The
    // sky, 24 by 10.8, becomes 2400 by 1080.
    const int width = static_cast<int>(std::lround(drawing.width * kPixelsPerUnit));
    const int height = static_cast<int>(std::lround(drawing.height * kPixelsPerUnit));
    return Draw(width, height, drawing.shapes(drawing.colour)).SavePng(path);
}

// Tri in the valley, for the selection button and the loading screen.
std::vector<Piece> Portrait(bool headOnly) {
    std::vector<Piece> s;
    // Only the selection picture gets a sky, ground, sun, body and legs; the icon is the head
    // alone with no background painted.
    if (!headOnly) {
        s = {Box(0, 0, 1, 1, 0, tools::Hex(0x9FD8F5), false), Box(0, 0, 1, 0.3f, 0, tools::Hex(0x5FA84C), false),
             Ellipse(0.85f, 0.82f, 0.08f, 0.1f, tools::Hex(0xFFD447)), Ellipse(0.45f, 0.42f, 0.3f, 0.2f, kTri),
             Box(0.25f, 0.15f, 0.32f, 0.32f, 0.02f, tools::Hex(0x79AD40)), Box(0.55f, 0.15f, 0.62f, 0.32f, 0.02f, tools::Hex(0x79AD40))};
    }
    // The head is described once around (cx, cy) and scaled by k. The tip of the horn lands at
    // (0.75, 0.9) on the icon and at (0.855, 0.6775) on the selection picture.
    const float cx = headOnly ? 0.45f : 0.75f, cy = headOnly ? 0.45f : 0.52f, k = headOnly ? 1.0f : 0.35f;
    // The frill comes first so that the face covers its front half.
    s.push_back(Ellipse(cx - 0.12f * k, cy + 0.12f * k, 0.3f * k, 0.34f * k, tools::Hex(0x6FA83A)));
    s.push_back(Ellipse(cx + 0.05f * k, cy, 0.3f * k, 0.24f * k, kTri));
    s.push_back(Ellipse(cx + 0.08f * k, cy + 0.08f * k, 0.06f * k, 0.06f * k, kWhite));
    s.push_back(Ellipse(cx + 0.09f * k, cy + 0.08f * k, 0.03f * k, 0.035f * k, kEye, false));
    s.push_back(Triangle(cx + 0.22f * k, cy + 0.12f * k, cx + 0.32f * k, cy + 0.12f * k, cx + 0.3f * k, cy + 0.45f * k, kHorn));
    return s;
}

int Usage() {
    std::fprintf(stderr, "usage: make_story_pictures [--out DIR]\n");
    // Tells a wrong command line apart from a failed write, which makes main return 1.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // DINOGLOBE_CONTENT_DIR is not defined here; the build has to supply it as a path string.
    fs::path out = fs::path(DINOGLOBE_CONTENT_DIR) / "resources";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // --out as the last argument has no value to take, so it ends in the usage message like an
        // unknown argument does.
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            return Usage();
        }
    }
    bool ok = true;
    // The write stands before ok in the condition, so one failure does not keep the remaining
    // files from being tried; ok stays false from then on.
    for (const auto& [name, drawing] : Parts()) ok = WritePart(out / "StorySceneData/Parts" / (name + ".png"), drawing) && ok;
    for (const Picture& picture : Pictures()) {
        // The stem of both file names is the picture's name, which the template repeats in its
        // skeleton path.
        ok = WriteJson(out / "StorySceneData/Skeletons" / (picture.name + ".skel.json"), Skeleton(picture)) && ok;
        ok = WriteJson(out / "StorySceneData" / (picture.name + ".template.json"), Template(picture)) && ok;
    }
    // The colour has alpha 0, so with a transparent shader the skeleton's own mesh stays unseen
    // and only the sprites on the nodes show.
    ok = WriteJson(out / "StorySceneData/skeleton-outline.material.json",
                   {{"name", "skeleton-outline"}, {"shader", "Unlit/Transparent"}, {"colors", {{"_Color", {1, 1, 1, 0}}}}}) &&
         ok;
    // Pieces are laid out in fractions of the drawing, so at 480 by 360 the head comes out wider
    // in proportion than on the square icon.
    ok = Draw(480, 360, Portrait(false)).SavePng(out / "StoryUIElements/story-thumb-ds01.png") && ok;
    ok = Draw(600, 600, Portrait(true)).SavePng(out / "StoryLoadData/ds01_icon.png") && ok;
    // Files written before or after a failure stay in place, so the folder can hold a mix of new
    // and old pictures.
    if (!ok) {
        std::fprintf(stderr, "make_story_pictures: could not write under %s\n", out.c_str());
        return 1;
    }
    std::printf("make_story_pictures: wrote the story pictures under %s\n", out.c_str());
    return 0;
}
