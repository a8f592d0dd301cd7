// Makes the photo capture's pictures: the start screen, the buttons, the three pose guides
// (a child's outline to stand in), the four products' frames (phone and tablet forms) and
// stickers, written under <out>/resources/CaptureMemories/, and the picture the headless
// device's camera shows, <out>/device/camera-room.jpg.
//
//   make_capture_pictures [--out DIR]   (default the content folder)

#include "engine/render/TextRasterizer.h"
#include "tools/PictureCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

using namespace tools;

const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kInk = Hex(0x2B2D42);

// A child standing, in one of the three poses: 0 arms up, 1 hands on the hips, 2 pointing to
// the left. `c` is the hip point, `s` the body height.
Shape Child(int pose, Point c, float s) {
    // Everything below is a share of s, so one figure serves both sizes that main asks for: the
    // limb radius is 30.8 at 560 and about 6 at 110.
    const float limb = s * 0.055f;
    const Point neck = c + Point{0, s * 0.34f};
    const Point shoulderL = neck + Point{-s * 0.09f, -s * 0.03f};
    const Point shoulderR = neck + Point{s * 0.09f, -s * 0.03f};
    // The head ends 0.58 s above c and the feet about 0.54 s below it, so the figure without its
    // arms is roughly 1.12 s tall. At c.y 520 and s 560 it runs from about 216 to 845.
    std::vector<Shape> parts = {
        Circle(neck + Point{0, s * 0.14f}, s * 0.1f),
        RoundRect(c + Point{0, s * 0.16f}, s * 0.1f, s * 0.19f, s * 0.06f),
        Capsule(c + Point{-s * 0.055f, 0}, c + Point{-s * 0.1f, -s * 0.48f}, limb * 1.15f),
        Capsule(c + Point{s * 0.055f, 0}, c + Point{s * 0.1f, -s * 0.48f}, limb * 1.15f),
    };
    // Both capsules share the elbow point, whose round ends join without a gap. The lambda appends
    // to parts, so it must be called before parts is moved into the union.
    auto arm = [&](Point from, Point elbow, Point hand) {
        parts.push_back(Capsule(from, elbow, limb));
        parts.push_back(Capsule(elbow, hand, limb));
        parts.push_back(Circle(hand, limb * 1.25f));
    };
    if (pose == 0) {
        arm(shoulderL, shoulderL + Point{-s * 0.14f, s * 0.16f}, shoulderL + Point{-s * 0.2f, s * 0.34f});
        arm(shoulderR, shoulderR + Point{s * 0.14f, s * 0.16f}, shoulderR + Point{s * 0.2f, s * 0.34f});
    } else if (pose == 1) {
        // The hands are placed from c, not from the shoulder, so they stay on the hips if the
        // shoulders are moved.
        arm(shoulderL, shoulderL + Point{-s * 0.17f, -s * 0.12f}, c + Point{-s * 0.1f, s * 0.04f});
        arm(shoulderR, shoulderR + Point{s * 0.17f, -s * 0.12f}, c + Point{s * 0.1f, s * 0.04f});
    } else {
        // This hand reaches furthest from c: 0.47 s plus its own radius is about 302 pixels at s
        // 560. With c.x at 0.66 of a 600-pixel guide, or 396, that leaves about 94 pixels at the
        // left.
        arm(shoulderL, shoulderL + Point{-s * 0.18f, s * 0.02f}, shoulderL + Point{-s * 0.38f, s * 0.05f});
        arm(shoulderR, shoulderR + Point{s * 0.05f, -s * 0.16f}, shoulderR + Point{s * 0.07f, -s * 0.33f});
    }
    // One shape rather than many: a translucent fill does not double up where limbs overlap, and
    // an outline follows the silhouette without lines across the joints.
    return Union(std::move(parts));
}

// Where the child stands in each pose, as a share of the picture's width.
constexpr float kChildX[3] = {0.36f, 0.64f, 0.66f};

// The products: their colours, their name as the frame's banner shows it, and a motif.
struct Product {
    // Becomes part of the output file names, so changing it renames the product's frames, sticker
    // and filter button.
    const char* name;
    // Drawn by Frame, which shrinks long names to fit. It must not be empty, because its measured
    // width is a divisor there.
    const char* banner;
    Rgba main;
    Rgba light;
};
// The position matters: StickerArt and Frame choose their artwork by this index, and main loops
// over four entries. Reordering or adding a product means changing all three.
const Product kProducts[] = {
    {"ZentorEarth", "ZENTOR EARTH", Hex(0x2E86AB), Hex(0x9BE564)},
    {"ZentorDinos", "ZENTOR DINOS", Hex(0xE4572E), Hex(0xFFC914)},
    {"Kramby", "KRAMBY", Hex(0x6A4C93), Hex(0xFFD166)},
    {"Wexli", "WEXLI", Hex(0x0F9D8C), Hex(0xFF8FAB)},
};

// Each product's sticker art inside the square (centre c, half size r).
void StickerArt(PictureCanvas& pic, int product, Point c, float r) {
    // The index must be 0 to 3. Sizes are shares of r, and later fills cover earlier ones, so the
    // order of the calls is part of the drawing.
    const Product& p = kProducts[product];
    if (product == 0) {  // a globe in its orbit
        pic.Fill(Circle(c, r * 0.78f), Hex(0x3A86FF));
        pic.Fill(Union({Ellipse(c + Point{-r * 0.25f, r * 0.22f}, r * 0.3f, r * 0.2f),
                        Ellipse(c + Point{r * 0.28f, -r * 0.15f}, r * 0.22f, r * 0.32f),
                        Ellipse(c + Point{-r * 0.3f, -r * 0.4f}, r * 0.18f, r * 0.1f)}),
                 p.light);
        pic.Fill(Ellipse(c + Point{-r * 0.3f, r * 0.45f}, r * 0.16f, r * 0.08f), Hex(0xFFFFFF, 0.6f));
        pic.Fill(Outline(Circle(c, r * 0.78f), r * 0.06f), Hex(0x1D3557));
        // Painted last, so the ring passes in front of the globe. Ellipse scales distances by its
        // smaller radius, which makes this line about 0.05 r thick at the top and bottom but about
        // 0.16 r at the two ends.
        pic.Fill(Outline(Ellipse(c, r * 0.98f, r * 0.3f), r * 0.05f), Hex(0xFFD166));
    } else if (product == 1) {  // a dinosaur
        // Joined into one shape so that the outline below runs around the whole animal and not
        // around each part.
        const Shape body = Union({Ellipse(c + Point{-r * 0.05f, -r * 0.1f}, r * 0.5f, r * 0.32f),
                                  Capsule(c + Point{r * 0.25f, 0}, c + Point{r * 0.45f, r * 0.45f}, r * 0.14f),
                                  Ellipse(c + Point{r * 0.55f, r * 0.55f}, r * 0.25f, r * 0.16f),
                                  Capsule(c + Point{-r * 0.45f, -r * 0.1f}, c + Point{-r * 0.92f, -r * 0.3f}, r * 0.09f),
                                  Capsule(c + Point{-r * 0.2f, -r * 0.3f}, c + Point{-r * 0.22f, -r * 0.72f}, r * 0.1f),
                                  Capsule(c + Point{r * 0.15f, -r * 0.3f}, c + Point{r * 0.17f, -r * 0.72f}, r * 0.1f)});
        pic.Fill(body, Hex(0x52B788));
        // The spikes stand at -0.35, -0.15, 0.05 and 0.25 r. They come after the body and before
        // its outline, so the outline crosses their sunken bases and makes them look set into the
        // back.
        for (int i = 0; i < 4; ++i) {
            const Point base = c + Point{-r * 0.35f + r * 0.2f * static_cast<float>(i), r * 0.18f};
            pic.Fill(Polygon({base + Point{-r * 0.08f, 0}, base + Point{r * 0.08f, 0}, base + Point{0, r * 0.16f}}), p.main);
        }
        pic.Fill(Outline(body, r * 0.05f), Hex(0x1B4332));
        pic.Fill(Circle(c + Point{r * 0.6f, r * 0.6f}, r * 0.05f), kInk);
    } else if (product == 2) {  // a smiling star
        const Shape star = Star(c, r * 0.9f, r * 0.42f, 0);
        pic.Fill(star, p.light);
        pic.Fill(Outline(star, r * 0.06f), p.main);
        pic.Fill(Circle(c + Point{-r * 0.17f, r * 0.08f}, r * 0.07f), kInk);
        pic.Fill(Circle(c + Point{r * 0.17f, r * 0.08f}, r * 0.07f), kInk);
        pic.Fill(Outline(Ellipse(c + Point{0, -r * 0.08f}, r * 0.2f, r * 0.12f), r * 0.045f), kInk);
        // Painted in the star's own colour over the mouth's ring. It spans 0.08 r below to 0.08 r
        // above c, which hides the ring's upper half and leaves the lower arc as a smile.
        pic.Fill(RoundRect(c + Point{0, r * 0.0f}, r * 0.26f, r * 0.08f, r * 0.02f), p.light);
    } else {  // a fish with bubbles
        const Shape fish = Union({Ellipse(c + Point{r * 0.1f, 0}, r * 0.55f, r * 0.36f),
                                  Polygon({c + Point{-r * 0.35f, 0}, c + Point{-r * 0.85f, r * 0.35f}, c + Point{-r * 0.85f, -r * 0.35f}})});
        pic.Fill(fish, p.light);
        pic.Fill(Outline(fish, r * 0.06f), p.main);
        pic.Fill(Circle(c + Point{r * 0.38f, r * 0.08f}, r * 0.07f), kInk);
        for (int i = 0; i < 3; ++i) {
            const float k = static_cast<float>(i);
            // The bubbles rise and grow: for k 0, 1 and 2 the centres are 0.45, 0.65 and 0.85 r
            // above c, with radii of 0.07, 0.10 and 0.13 r.
            pic.Fill(Outline(Circle(c + Point{r * 0.7f + k * r * 0.08f, r * 0.45f + k * r * 0.2f}, r * (0.07f + 0.03f * k)), r * 0.035f),
                     Hex(0xFFFFFF, 0.95f));
        }
    }
}

// A frame for the whole photo in the product's colours, with its name on a banner below.
void Frame(PictureCanvas& pic, int product, const engine::TextRasterizer& font) {
    const Product& p = kProducts[product];
    const float w = pic.W();
    const float h = pic.H();
    // Taken from the width alone, so the border is equally thick on all sides: 24.3 pixels at
    // width 540 and about 34.6 at 768.
    const float border = w * 0.045f;
    const Shape inner = RoundRect({w / 2, h / 2}, w / 2 - border, h / 2 - border, w * 0.06f);
    // Negating the distance swaps inside and outside, so this fills only the border. The middle
    // keeps its zero alpha, and the photo shows through there.
    pic.Fill([&](Point q) { return -inner(q); }, p.main);
    pic.Fill(Outline(inner, border * 0.25f), p.light);
    // The product's motif scattered along the border.
    const int count = 14;
    for (int i = 0; i < count; ++i) {
        // The half step keeps motifs off the corners' ends: on a frame 1200 high they sit from
        // about 43 to 1157, some 86 apart, mirrored on both sides.
        const float t = (static_cast<float>(i) + 0.5f) / count;
        for (Point at : {Point{border / 2, t * h}, Point{w - border / 2, t * h}}) {
            const float r = border * 0.32f;
            // The largest reach is the paw's 1.1 r, about 0.35 of the border from its centre line,
            // so the motifs fit within the border's half width.
            Shape motif = product == 0   ? Ellipse(at, r * 0.6f, r)
                          : product == 1 ? Union({Circle(at, r * 0.55f), Circle(at + Point{-r * 0.6f, r * 0.7f}, r * 0.25f),
                                                  Circle(at + Point{0, r * 0.85f}, r * 0.25f), Circle(at + Point{r * 0.6f, r * 0.7f}, r * 0.25f)})
                          : product == 2 ? Star(at, r, r * 0.45f, 0)
                                         : Outline(Circle(at, r * 0.7f), r * 0.25f);
            pic.Fill(motif, p.light);
        }
    }
    // The banner sits at the top, between the screen's corner buttons, so the preview's
    // buttons below never hide it.
    const float bannerH = h * 0.065f;
    const float bannerHW = w * 0.27f;
    // Puts the banner's upper edge 0.4 of its height below the inner edge of the border. At 540 by
    // 1200 the centre is at 1105.5 and the upper edge at 1144.5.
    const Point bannerC{w / 2, h - border - bannerH * 0.9f};
    pic.Fill(RoundRect(bannerC, bannerHW, bannerH / 2, bannerH / 2), p.main);
    pic.Fill(Outline(RoundRect(bannerC, bannerHW, bannerH / 2, bannerH / 2), bannerH * 0.08f), p.light);
    // Measures the name at full size and scales it down if it is wider than 85% of the banner,
    // never up. At width 540 the full size is about 48 and the limit about 248 pixels, so a name
    // measuring 300 is drawn at about 40.
    const float size = std::min(bannerH * 0.62f, bannerH * 0.62f * (bannerHW * 1.7f) / font.MeasureWidth(p.banner, bannerH * 0.62f));
    pic.Text(font, p.banner, bannerC, size, kWhite);
}

void Pill(PictureCanvas& pic, Rgba colour) {
    const Point c{pic.W() / 2, pic.H() / 2};
    // The margins leave room for the shifted layers: at 480 by 150 the shade goes down to 2 and
    // the face up to 146, so neither is cut off.
    const float hw = pic.W() / 2 - 4;
    const float hh = pic.H() / 2 - 6;
    // The darker copy lies 6 pixels below the face and is painted first, so only a lip shows along
    // the lower edge.
    pic.Fill(RoundRect(c + Point{0, -4}, hw, hh, hh), Mix(colour, Hex(0x000000), 0.35f));
    pic.Fill(RoundRect(c + Point{0, 2}, hw, hh, hh), colour);
    pic.Fill(RoundRect(c + Point{0, hh * 0.45f}, hw - hh * 0.5f, hh * 0.35f, hh * 0.35f), Hex(0xFFFFFF, 0.22f));
}

void RoundButton(PictureCanvas& pic, Rgba colour) {
    const Point c{pic.W() / 2, pic.H() / 2};
    // Uses the width for both directions, so the canvas should be square. At 160 the radius is 76
    // and the lowered shadow ends 1 pixel above the edge.
    const float r = pic.W() / 2 - 4;
    pic.Fill(Circle(c + Point{0, -3}, r), Hex(0x000000, 0.25f));
    pic.Fill(Circle(c, r - 2), colour);
}

void Room(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float floorTop = h * 0.3f;
    // These two half planes meet at floorTop and cover the whole canvas, so no pixel stays
    // transparent.
    pic.Fill([&](Point q) { return floorTop - q.y; }, Hex(0xF2E3C6));
    pic.Fill([&](Point q) { return q.y - floorTop; }, Hex(0xB07D4F));
    for (int i = 1; i < 6; ++i) {
        const float x = w * static_cast<float>(i) / 6;
        pic.Fill(Capsule({x, 0}, {x + (x - w / 2) * 0.4f, floorTop}, 1.2f), Hex(0x8C5E3C, 0.6f));
    }
    // Comes after the floor lines to hide their round upper ends, and covers the seam between wall
    // and floor: 382 to 394 when floorTop is 384.
    pic.Fill(RoundRect({w * 0.5f, floorTop + 4}, w / 2, 6, 2), Hex(0xFFFFFF));
    // A window with the sky, a picture on the wall, a sofa and a plant.
    pic.Fill(RoundRect({w * 0.24f, h * 0.7f}, w * 0.16f, h * 0.13f, 8), Hex(0xFFFFFF));
    // The smaller pane over the white one leaves a rim of 0.02 w at the sides and 0.01 h above and
    // below.
    pic.Fill(RoundRect({w * 0.24f, h * 0.7f}, w * 0.14f, h * 0.12f, 4), Hex(0x9AD1F5));
    pic.Fill(Ellipse({w * 0.2f, h * 0.74f}, w * 0.06f, h * 0.015f), Hex(0xFFFFFF, 0.9f));
    pic.Fill(Capsule({w * 0.24f, h * 0.58f}, {w * 0.24f, h * 0.82f}, 3), Hex(0xFFFFFF));
    pic.Fill(RoundRect({w * 0.76f, h * 0.72f}, w * 0.12f, h * 0.07f, 6), Hex(0x6D597A));
    pic.Fill(Polygon({{w * 0.66f, h * 0.67f}, {w * 0.74f, h * 0.76f}, {w * 0.8f, h * 0.7f}, {w * 0.86f, h * 0.67f}}), Hex(0xE9C46A));
    pic.Fill(RoundRect({w * 0.78f, floorTop + h * 0.08f}, w * 0.2f, h * 0.06f, 20), Hex(0x457B9D));
    // Overlaps the lighter block from 0.11 to 0.14 h above floorTop, so it has to be painted after
    // it.
    pic.Fill(RoundRect({w * 0.78f, floorTop + h * 0.15f}, w * 0.2f, h * 0.04f, 20), Hex(0x3B6A88));
    pic.Fill(RoundRect({w * 0.12f, floorTop + h * 0.03f}, w * 0.05f, h * 0.035f, 6), Hex(0xBC6C25));
    for (int i = 0; i < 5; ++i) {
        // The leaves fan from 36 to 144 degrees in steps of 27, evenly to both sides of straight
        // up.
        const float a = kPi * (0.2f + 0.15f * static_cast<float>(i));
        pic.Fill(Ellipse({w * 0.12f + std::cos(a) * w * 0.06f, floorTop + h * 0.1f + std::sin(a) * h * 0.05f}, w * 0.025f,
                         h * 0.03f),
                 Hex(0x2A9D8F));
    }
    // The child who poses, in the middle.
    const Point hip{w * 0.5f, floorTop + h * 0.17f};
    // Chosen together with the hip's height so that the feet meet the shadow: at h 1280 the hip is
    // at about 602 and the leg capsules end near 353, around a shadow centred at 371.
    const float s = h * 0.36f;
    pic.Fill(Ellipse({w * 0.5f, floorTop - h * 0.01f}, w * 0.12f, h * 0.012f), Hex(0x000000, 0.2f));
    // The legs use the same offsets as Child, but the parts are filled one by one here because
    // their colours differ.
    pic.Fill(Capsule(hip + Point{-s * 0.055f, 0}, hip + Point{-s * 0.1f, -s * 0.48f}, s * 0.06f), Hex(0x264653));
    pic.Fill(Capsule(hip + Point{s * 0.055f, 0}, hip + Point{s * 0.1f, -s * 0.48f}, s * 0.06f), Hex(0x264653));
    pic.Fill(RoundRect(hip + Point{0, s * 0.16f}, s * 0.11f, s * 0.19f, s * 0.06f), Hex(0xE76F51));
    pic.Fill(Capsule(hip + Point{-s * 0.1f, s * 0.3f}, hip + Point{-s * 0.16f, s * 0.02f}, s * 0.05f), Hex(0xE76F51));
    pic.Fill(Capsule(hip + Point{s * 0.1f, s * 0.3f}, hip + Point{s * 0.16f, s * 0.02f}, s * 0.05f), Hex(0xE76F51));
    pic.Fill(Circle(hip + Point{0, s * 0.48f}, s * 0.1f), Hex(0xF4C095));
    pic.Fill(Ellipse(hip + Point{0, s * 0.54f}, s * 0.105f, s * 0.06f), Hex(0x6B3E26));
    // The eyes follow the hair, whose lower edge comes down to about their height and would
    // otherwise cover their tops.
    pic.Fill(Circle(hip + Point{-s * 0.035f, s * 0.48f}, s * 0.012f), kInk);
    pic.Fill(Circle(hip + Point{s * 0.035f, s * 0.48f}, s * 0.012f), kInk);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out = DINOGLOBE_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        // A final --out without a folder falls through to the usage message; if the option is
        // repeated, the last one wins.
        if (std::string_view(argv[i]) == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: make_capture_pictures [--out DIR]\n");
            return 2;
        }
    }
    engine::TextRasterizer font;
    // Loaded before anything is drawn, so a missing font ends the run with no files written. Only
    // the frames' banners use it.
    if (!font.LoadFont("DejaVuSans-Bold.ttf")) return 1;
    const fs::path folder = out / "resources" / "CaptureMemories";
    int written = 0;
    // Reports a failure itself, so callers just return 1. Pictures saved before the failure stay
    // on disk.
    auto save = [&](PictureCanvas& pic, const std::string& name) {
        if (!WriteFile(folder / (name + ".png"), pic.Texture().EncodeToPNG())) {
            std::fprintf(stderr, "make_capture_pictures: cannot write %s\n", name.c_str());
            return false;
        }
        ++written;
        return true;
    };

    PictureCanvas background(540, 960);
    background.Gradient(Hex(0x8ED1F4), Hex(0xFFF3D6));
    for (int i = 0; i < 9; ++i) {
        const float k = static_cast<float>(i);
        // The remainders scatter the circles without random numbers, so each run gives the same
        // picture. For k 4 the centre is (152, 904) and the radius 78.
        background.Fill(Circle({std::fmod(k * 173, 540.0f), 300 + std::fmod(k * 311, 640.0f)}, 30 + std::fmod(k * 37, 50.0f)),
                        Hex(0xFFFFFF, 0.25f));
    }
    PictureCanvas start(640, 480);
    start.Fill(RoundRect({360, 210}, 200, 130, 36), Hex(0x3D405B));
    // Same colour as the body and overlapping its upper edge at 340, so the two read as one
    // outline.
    start.Fill(RoundRect({300, 350}, 60, 26, 12), Hex(0x3D405B));
    start.Fill(RoundRect({500, 300}, 28, 16, 6), Hex(0xFFD166));
    start.Fill(Circle({360, 200}, 100), Hex(0xE0E1DD));
    start.Fill(Circle({360, 200}, 78), Hex(0x1D3557));
    start.Fill(Circle({330, 230}, 22), Hex(0xFFFFFF, 0.7f));
    StickerArt(start, 1, {130, 150}, 120);
    start.Fill(Star({560, 420}, 34, 14, 0.2f), Hex(0xFFC914));
    start.Fill(Star({90, 400}, 26, 11, -0.3f), Hex(0xFFC914));
    PictureCanvas getStarted(480, 150);
    Pill(getStarted, Hex(0xF4A261));
    PictureCanvas saveButton(480, 150);
    Pill(saveButton, Hex(0x2A9D8F));
    // With y up, the two short strokes rise from (70, 48), which makes the arrow point down at the
    // bar below it.
    saveButton.Fill(Union({Capsule({70, 100}, {70, 55}, 8), Capsule({70, 48}, {50, 68}, 8), Capsule({70, 48}, {90, 68}, 8),
                           Capsule({45, 35}, {95, 35}, 7)}),
                    kWhite);
    PictureCanvas shutter(220, 220);
    shutter.Fill(Circle({110, 107}, 104), Hex(0x000000, 0.25f));
    // The ring covers radii 89 to 103 and the disc ends at 78, so the translucent shadow shows in
    // the 11 pixels between them.
    shutter.Fill(Outline(Circle({110, 110}, 96), 14), kWhite);
    shutter.Fill(Circle({110, 110}, 78), Hex(0xFFFFFF, 0.95f));
    shutter.Fill(Circle({110, 110}, 30), Hex(0xE63946));
    PictureCanvas exit(160, 160);
    RoundButton(exit, kWhite);
    exit.Fill(Union({Capsule({50, 80}, {112, 80}, 8), Capsule({50, 80}, {78, 108}, 8), Capsule({50, 80}, {78, 52}, 8)}), kInk);
    PictureCanvas close(140, 140);
    RoundButton(close, kWhite);
    close.Fill(Union({Capsule({48, 48}, {92, 92}, 8), Capsule({48, 92}, {92, 48}, 8)}), kInk);
    // Evaluation stops at the first picture that fails, so the ones after it are not attempted.
    if (!save(background, "capture-start-bg") || !save(start, "capture-start-picture") ||
        !save(getStarted, "capture-get-started-button") || !save(saveButton, "capture-save-button") ||
        !save(shutter, "capture-shutter-button") || !save(exit, "capture-exit-button") || !save(close, "capture-close-button")) {
        return 1;
    }

    for (int pose = 0; pose < 3; ++pose) {
        PictureCanvas guide(600, 1200);
        const Shape child = Child(pose, {guide.W() * kChildX[pose], 520}, 560);
        guide.Fill(child, Hex(0xFFFFFF, 0.22f));
        // The dark line is 14 wide and the white one over it 8, which leaves 3 dark pixels on each
        // side and keeps the guide visible on light and dark scenes.
        guide.Fill(Outline(child, 14), Hex(0x000000, 0.25f));
        guide.Fill(Outline(child, 8), Hex(0xFFFFFF, 0.9f));
        PictureCanvas button(180, 180);
        RoundButton(button, kWhite);
        button.Fill(Child(pose, {90, 70}, 110), Hex(0x3D405B));
        if (!save(guide, "capture-pose-guide-" + std::to_string(pose)) ||
            !save(button, "capture-pose-button-" + std::to_string(pose))) {
            return 1;
        }
    }

    for (int product = 0; product < 4; ++product) {
        const std::string name = kProducts[product].name;
        PictureCanvas phone(540, 1200);
        // Frame is run for each format instead of scaling one picture, so corners and motifs keep
        // their shape at both proportions.
        Frame(phone, product, font);
        PictureCanvas tablet(768, 1024);
        Frame(tablet, product, font);
        PictureCanvas sticker(360, 360);
        StickerArt(sticker, product, {180, 180}, 170);
        PictureCanvas badge(180, 180);
        RoundButton(badge, kProducts[product].main);
        // Covers radii 77 to 83, just inside the button's face, which ends at 84.
        badge.Fill(Outline(Circle({90, 90}, 80), 6), kProducts[product].light);
        StickerArt(badge, product, {90, 92}, 58);
        if (!save(phone, "capture-frame-" + name + "-Phone") || !save(tablet, "capture-frame-" + name + "-iPad") ||
            !save(sticker, "capture-sticker-" + name) || !save(badge, "capture-filter-button-" + name)) {
            return 1;
        }
    }

    PictureCanvas room(720, 1280);
    Room(room);
    const fs::path camera = out / "device" / "camera-room.jpg";
    // Goes straight to WriteFile because save would add .png and the resources folder. JPEG has no
    // alpha, which Room allows for by painting every pixel.
    if (!WriteFile(camera, room.Texture().EncodeToJPG(88))) {
        std::fprintf(stderr, "make_capture_pictures: cannot write %s\n", camera.c_str());
        return 1;
    }
    // A full run counts 29: 7 for the screens and buttons, 6 for the poses and 16 for the
    // products. The camera picture is not included.
    std::printf("make_capture_pictures: %d pictures under %s and the camera's under %s\n", written, folder.c_str(),
                camera.parent_path().c_str());
    return 0;
}
