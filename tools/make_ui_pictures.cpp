// Makes the pictures of the app's UI sprites: for every "<name>.sprite.json" under the
// resources that has no picture yet (the dinosaurs' have theirs), a "<name>.png" beside it at
// the size the sprite declares, drawn by its name in one flat style: rounded shapes, bold
// outlines, a small palette; and the part pictures of the UI skeletons. Pictures carry no
// words: the screens put their texts over them.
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
#include <functional>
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
// Pictures that a screen tints, such as the story screens' and the flat fills in Draw, are painted
// in this white, because multiplying a tint with white gives back the tint itself; any other
// ground would shift the screen's colour.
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
// Carries an alpha of 0.18, so a shadow darkens what lies under it without hiding it. It has to be
// painted before the panel or disc it belongs to, which then leaves only a rim of it showing.
const Rgba kShadow = Hex(0x000000, 0.18f);

// Matches anywhere in the name, not only whole words: "catalogue-item-frame-unlocked" also
// contains "locked", so Draw tells the two card frames apart by comparing the full name. With
// tests of this kind the order in a chain decides which drawing wins, and an empty part would
// match every name.
bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// Sizes in a picture scale with its smaller side.
float Side(const PictureCanvas& pic) { return std::min(pic.W(), pic.H()); }
// The outline width, with a floor of 3 pixels so that small pictures keep a visible line. A 360
// pixel square gets 12.6; a 64 pixel one would get 2.24 and is raised to 3. The floor takes over
// below about 86 pixels.
float Ink(const PictureCanvas& pic) { return std::max(3.0f, Side(pic) * 0.035f); }
// Coordinates are in pixels and y grows upwards from the bottom edge, so a negative y offset from
// this point moves down. The drawings rely on it throughout: clouds sit near 0.8 of the height,
// hills are centred below zero.
Point Middle(const PictureCanvas& pic) { return {pic.W() / 2, pic.H() / 2}; }

// ---------------------------------------------------------------- small parts

void Tick(PictureCanvas& pic, Point c, float r, Rgba colour) {
    // The short and the long stroke share the point 0.15r left and 0.45r below the centre, so
    // their round ends close the corner. Filling them as one union paints the overlap once, which
    // matters if the colour is translucent.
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
    // The direction multiplies x offsets only, so -1 mirrors the arrow. The shaft is symmetrical
    // and needs no mirroring; the two head strokes start at the tip and run back against the
    // direction, 0.45r across and 0.45r up or down.
    const Point tip = c + Point{r * 0.55f * direction, 0};
    pic.Fill(Union({Capsule(c + Point{-r * 0.55f, 0}, c + Point{r * 0.55f, 0}, r * 0.15f),
                    Capsule(tip, tip + Point{-direction * r * 0.45f, r * 0.45f}, r * 0.15f),
                    Capsule(tip, tip + Point{-direction * r * 0.45f, -r * 0.45f}, r * 0.15f)}),
             colour);
}
void Chevron(PictureCanvas& pic, Point c, float r, float direction, Rgba colour) {
    // The strokes meet 0.3r ahead of the centre and trail to 0.25r behind it, ahead being the side
    // the direction points to. With 1 the point is on the right, with -1 on the left.
    const float d = direction;
    pic.Fill(Union({Capsule(c + Point{r * 0.3f * d, 0}, c + Point{-r * 0.25f * d, r * 0.55f}, r * 0.18f),
                    Capsule(c + Point{r * 0.3f * d, 0}, c + Point{-r * 0.25f * d, -r * 0.55f}, r * 0.18f)}),
             colour);
}
void Question(PictureCanvas& pic, Point c, float r, Rgba colour) {
    const Point top = c + Point{0, r * 0.25f};
    const Shape ring = Outline(Circle(top, r * 0.33f), r * 0.26f);
    // The cut-away polygon covers the ring's lower left, from just under the horizontal round to
    // straight down. What stays is a hook that starts at the left, passes over the top and ends at
    // the bottom middle, where the stem takes over.
    pic.Fill(Subtract(ring, Polygon({top, top + Point{-r, -r * 0.2f}, top + Point{-r, -r}, top + Point{0, -r}})), colour);
    // The stem starts on the ring's own centre line: the ring's centre is 0.25r up and its radius
    // 0.33r, so its lowest point is 0.08r below c. Changing the ring's radius means moving this
    // start too, or the hook and stem come apart.
    pic.Fill(Capsule(top + Point{0, -r * 0.33f}, c + Point{0, -r * 0.3f}, r * 0.13f), colour);
    pic.Fill(Circle(c + Point{0, -r * 0.68f}, r * 0.15f), colour);
}
// A light bulb: an idea, a hint.
void Bulb(PictureCanvas& pic, Point c, float r, Rgba colour) {
    // The shine is subtracted rather than painted, so the button's colour shows through it and the
    // bulb works with any single sign colour.
    pic.Fill(Subtract(Union({Circle(c + Point{0, r * 0.18f}, r * 0.45f), RoundRect(c + Point{0, -r * 0.3f}, r * 0.22f, r * 0.2f, r * 0.05f)}),
                      Ellipse(c + Point{-r * 0.15f, r * 0.3f}, r * 0.1f, r * 0.16f)),
             colour);
    // Two thin bars, 0.6r and 0.76r below the centre, make the screw base. The neck ends at 0.5r,
    // so a gap stays between it and the first bar.
    for (int i = 0; i < 2; ++i) {
        pic.Fill(RoundRect(c + Point{0, -r * (0.6f + 0.16f * static_cast<float>(i))}, r * 0.2f, r * 0.05f, r * 0.05f), colour);
    }
}
void House(PictureCanvas& pic, Point c, float r, Rgba wall, Rgba roof, Rgba ink, float width) {
    // The walls run from 0.1r above to 0.7r below the centre. The roof, painted next with its base
    // at 0.08r, covers their top edge, and the door goes last so neither hides it.
    const Shape walls = RoundRect(c + Point{0, -r * 0.3f}, r * 0.5f, r * 0.4f, r * 0.08f);
    const Shape top = Polygon({c + Point{-r * 0.75f, r * 0.08f}, c + Point{0, r * 0.72f}, c + Point{r * 0.75f, r * 0.08f}});
    pic.Outlined(walls, wall, ink, width);
    pic.Outlined(top, roof, ink, width);
    // The door's lower edge is at 0.46r + 0.24r = 0.7r below the centre, exactly the walls' lower
    // edge, so it stands on the ground. Keep the sums equal when resizing either one.
    pic.Outlined(RoundRect(c + Point{0, -r * 0.46f}, r * 0.15f, r * 0.24f, r * 0.06f), kOrange, ink, width * 0.8f);
}
void Gear(PictureCanvas& pic, Point c, float r, Rgba colour) {
    // The wheel's disc comes first in the list and the teeth are added to it. Each tooth starts at
    // 0.5r, inside the disc's 0.62r, so no gap can open at its root; with its round end it reaches
    // 0.94r.
    std::vector<Shape> teeth = {Circle(c, r * 0.62f)};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        const Point dir{std::cos(a), std::sin(a)};
        teeth.push_back(Capsule(c + dir * (r * 0.5f), c + dir * (r * 0.8f), r * 0.14f));
    }
    // The hub hole is cut from the finished union. Cutting it from the disc alone would give the
    // same result only as long as no tooth starts closer to the centre than 0.25r.
    pic.Fill(Subtract(Union(std::move(teeth)), Circle(c, r * 0.25f)), colour);
}
void Padlock(PictureCanvas& pic, Point c, float r, Rgba body, float width) {
    // The shackle is the outline of a tall rounded box with everything below 0.1r above the centre
    // removed. The body painted afterwards reaches up to 0.2r, so the cut ends of the shackle are
    // hidden behind it.
    pic.Fill(Subtract(Outline(RoundRect(c + Point{0, r * 0.35f}, r * 0.42f, r * 0.5f, r * 0.42f), r * 0.16f),
                      RoundRect(c + Point{0, -r * 0.3f}, r, r * 0.4f, 0)),
             kInk);
    // Only the body's outline uses the width passed in; the shackle's thickness follows r. The
    // keyhole is painted last, on top of the body's fill.
    const Shape box = RoundRect(c + Point{0, -r * 0.3f}, r * 0.62f, r * 0.5f, r * 0.14f);
    pic.Outlined(box, body, kInk, width);
    pic.Fill(Union({Circle(c + Point{0, -r * 0.2f}, r * 0.13f), Capsule(c + Point{0, -r * 0.2f}, c + Point{0, -r * 0.5f}, r * 0.06f)}),
             kInk);
}
// A globe: sea, three green lands, a shine and a bold edge.
void Globe(PictureCanvas& pic, Point c, float r, float width, Rgba land = kGrass) {
    // Painted from the sea up: lands, then the shine, then the edge. The edge must come last
    // because its ring overlaps the rim of the sea.
    pic.Fill(Circle(c, r), kSea);
    const Shape lands = Union({Ellipse(c + Point{-r * 0.3f, r * 0.28f}, r * 0.38f, r * 0.24f),
                               Ellipse(c + Point{r * 0.35f, -r * 0.2f}, r * 0.26f, r * 0.4f),
                               Ellipse(c + Point{-r * 0.35f, -r * 0.5f}, r * 0.22f, r * 0.12f)});
    // A shape is a function that is negative inside and positive outside, so the larger of two
    // shapes is negative only where both are: their intersection. Here it keeps the lands within
    // the globe's disc, whatever ellipses are listed above.
    pic.Fill([=](Point p) { return std::max(lands(p), Length(p - c) - r); }, land);
    pic.Fill(Ellipse(c + Point{-r * 0.4f, r * 0.55f}, r * 0.2f, r * 0.1f), Hex(0xFFFFFF, 0.6f));
    pic.Fill(Outline(Circle(c, r), width), kInk);
}
// A friendly side-on dinosaur facing right; `kind` picks its features.
enum class Dino { Rex, Plates, Horns, LongNeck };
void LittleDino(PictureCanvas& pic, Dino kind, Point c, float r, Rgba skin, float width) {
    // The size r is roughly the animal's reach from c: the tail's end lies 1.0r to the left, the
    // snout about 0.9r to the right and the feet 0.84r down. Callers pick c and r from that to
    // keep it inside the picture. The list starts with the trunk, the tail and two legs.
    std::vector<Shape> parts = {Ellipse(c + Point{-r * 0.05f, -r * 0.1f}, r * 0.5f, r * 0.32f),
                                Capsule(c + Point{-r * 0.4f, -r * 0.1f}, c + Point{-r * 0.9f, -r * 0.35f}, r * 0.1f),
                                Capsule(c + Point{-r * 0.25f, -r * 0.3f}, c + Point{-r * 0.25f, -r * 0.72f}, r * 0.12f),
                                Capsule(c + Point{r * 0.2f, -r * 0.3f}, c + Point{r * 0.2f, -r * 0.72f}, r * 0.12f)};
    // The head's centre for three of the kinds; the long neck replaces it below. The horns, the
    // frill and the face are placed from this point, so moving the head moves them along.
    Point head = c + Point{r * 0.55f, r * 0.4f};
    if (kind == Dino::LongNeck) {
        head = c + Point{r * 0.6f, r * 0.78f};
        // The neck starts inside the trunk and ends at the head's centre, so the pieces overlap
        // and the union leaves no seam. This neck is thinner than the others', 0.13r against
        // 0.17r, and its head is smaller.
        parts.push_back(Capsule(c + Point{r * 0.25f, 0}, head, r * 0.13f));
        parts.push_back(Ellipse(head + Point{r * 0.08f, 0}, r * 0.2f, r * 0.13f));
    } else {
        parts.push_back(Capsule(c + Point{r * 0.25f, 0}, head + Point{-r * 0.1f, 0}, r * 0.17f));
        // The only shape difference between Rex and the two plant-eaters' heads is the length: a
        // half width of 0.3r for Rex and 0.24r for the plates and horns.
        parts.push_back(Ellipse(head + Point{r * 0.05f, 0}, r * (kind == Dino::Rex ? 0.3f : 0.24f), r * 0.2f));
    }
    // Joining the parts before outlining gives one line round the whole animal; outlining them one
    // by one would draw ink across the joints. The list is moved from here and must not be used
    // again.
    const Shape body = Union(std::move(parts));
    if (kind == Dino::Plates) {
        for (int i = 0; i < 4; ++i) {
            // The plates' middles fall at -0.38r, -0.16r, 0.06r and 0.28r. A base is 0.22r wide,
            // the same as the step, so the plates stand edge to edge along the back. They are
            // painted before the body, which covers what reaches into it.
            const Point base = c + Point{-r * 0.38f + r * 0.22f * static_cast<float>(i), r * 0.15f};
            pic.Outlined(Polygon({base + Point{-r * 0.11f, 0}, base + Point{r * 0.11f, 0}, base + Point{0, r * 0.3f}}), kOrange, kInk,
                         width);
        }
    }
    if (kind == Dino::Horns) {
        // The frill goes on before the body so that the head overlaps it and it seems to rise from
        // behind.
        pic.Outlined(Ellipse(head + Point{-r * 0.12f, r * 0.14f}, r * 0.12f, r * 0.26f), kOrange, kInk, width);
    }
    pic.Outlined(body, skin, kInk, width);
    if (kind == Dino::Horns) {
        // The horn, unlike the frill, is in front of the head and therefore follows the body. Its
        // outline is thinner because the triangle is small and a full line would swallow its cream
        // fill.
        pic.Outlined(Polygon({head + Point{r * 0.02f, r * 0.12f}, head + Point{r * 0.12f, r * 0.12f}, head + Point{r * 0.3f, r * 0.36f}}),
                     kCream, kInk, width * 0.7f);
    }
    // The face comes last, over the skin. The pupil sits 0.02r further right than the white of the
    // eye, so the animal looks the way it faces.
    pic.Fill(Circle(head + Point{r * 0.06f, r * 0.06f}, r * 0.06f), kWhite);
    pic.Fill(Circle(head + Point{r * 0.08f, r * 0.06f}, r * 0.035f), kInk);
    pic.Fill(Capsule(head + Point{r * 0.05f, -r * 0.08f}, head + Point{r * 0.2f, -r * 0.06f}, r * 0.018f), kInk);
}
void Cloud(PictureCanvas& pic, Point c, float r, Rgba colour) {
    // All four pieces reach down to exactly 0.5r under the centre, for instance 0.15r + 0.35r for
    // the left puff, which gives the cloud its flat underside. They are one union because callers
    // pass translucent whites: painted singly, the overlaps would show as brighter patches.
    pic.Fill(Union({Circle(c, r * 0.5f), Circle(c + Point{-r * 0.5f, -r * 0.15f}, r * 0.35f), Circle(c + Point{r * 0.5f, -r * 0.12f}, r * 0.38f),
                    RoundRect(c + Point{0, -r * 0.3f}, r * 0.85f, r * 0.2f, r * 0.2f)}),
             colour);
}

// ---------------------------------------------------------------- kinds of picture

// A soft gradient with rolling hills and clouds.
void Scene(PictureCanvas& pic, Rgba top, Rgba bottom, Rgba hills) {
    // The gradient covers the whole picture, so it has to be the first step. The rest is layered
    // from far to near: sun, clouds, pale hills, then the front hill.
    pic.Gradient(top, bottom);
    const float w = pic.W();
    const float h = pic.H();
    pic.Fill(Circle({w * 0.85f, h * 0.82f}, h * 0.08f), Hex(0xFFFFFF, 0.45f));
    Cloud(pic, {w * 0.2f, h * 0.8f}, h * 0.12f, Hex(0xFFFFFF, 0.55f));
    Cloud(pic, {w * 0.62f, h * 0.9f}, h * 0.09f, Hex(0xFFFFFF, 0.45f));
    // The far hills are large circles centred under the picture; only their caps show, up to 0.8h
    // - 0.55h = 0.25h on the left and 0.2h on the right. Mixing in white makes them look more
    // distant than the front hill.
    pic.Fill(Union({Circle({w * 0.15f, -h * 0.55f}, h * 0.8f), Circle({w * 0.75f, -h * 0.7f}, h * 0.9f)}), Mix(hills, kWhite, 0.3f));
    // The near hill tops out at 0.18h, lower than the far ones, so these still show above it. Its
    // half width of 0.7w, centred at 0.45w, carries it past both sides of the picture.
    pic.Fill(Ellipse({w * 0.45f, -h * 0.1f}, w * 0.7f, h * 0.28f), hills);
}
// Clouds or leaves along the edges, the middle left clear.
void EdgeOverlay(PictureCanvas& pic, bool leaves) {
    const float w = pic.W();
    const float h = pic.H();
    const int count = 14;
    std::vector<Shape> parts;
    for (int i = 0; i < count; ++i) {
        // The half step keeps the pieces off the corners: t runs from 0.036 to 0.964. The count is
        // fixed per side, so on a wide picture the pieces along the top and bottom stand further
        // apart.
        const float t = (static_cast<float>(i) + 0.5f) / count;
        // Sizes cycle through 0.10, 0.14 and 0.18 of the height to break up the row. They follow
        // the height alone, so the border is equally deep on a wide picture.
        const float r = h * (0.1f + 0.04f * static_cast<float>(i % 3));
        // One piece on each side per step, 56 in all. They are centred on the picture's edge, so
        // about half of each falls outside it and the middle stays unpainted.
        for (Point at : {Point{t * w, 0}, Point{t * w, h}, Point{0, t * h}, Point{w, t * h}}) {
            parts.push_back(leaves ? Ellipse(at, r * 0.6f, r * 1.1f) : Circle(at, r));
        }
    }
    // One union for the lot, so the 0.9 white of the clouds is laid down once and the outline
    // follows the merged border instead of circling every piece.
    const Shape edge = Union(std::move(parts));
    pic.Fill(edge, leaves ? kLeaf : Hex(0xFFFFFF, 0.9f));
    pic.Fill(Outline(edge, Ink(pic) * 0.5f), leaves ? Hex(0x1B4332) : Hex(0xCFE8F7));
}
// A card: a rounded panel with a bold outline and a soft shadow.
void Panel(PictureCanvas& pic, Rgba fill, float radiusShare = 0.08f) {
    // The margins leave room for both copies: the shadow moves down by one ink and the panel up by
    // half. With a vertical margin of 2.5 ink the shadow still ends 1.5 ink above the bottom edge.
    // Raising either offset calls for a larger margin.
    const float ink = Ink(pic) * 0.6f;
    // The corner radius is a share of the smaller side: on a 200 by 100 picture the default 0.08
    // gives 8 pixels. Tracks pass 0.5 to ask for fully round ends.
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
    // The middle is cut out rather than painted, so whatever the screen puts behind the frame
    // shows through. On a picture with a smaller side of 100 the band is 6 pixels, the outer
    // corners 10 and the inner ones 6.
    pic.Fill(Subtract(RoundRect(c, hw, hh, r), RoundRect(c, hw - bandWidth, hh - bandWidth, r * 0.6f)), band);
    // Both outlines follow the band, which would otherwise cover half of them. They reuse the same
    // two boxes the band was cut from, so these numbers must change together.
    pic.Fill(Outline(RoundRect(c, hw, hh, r), ink), kInk);
    pic.Fill(Outline(RoundRect(c, hw - bandWidth, hh - bandWidth, r * 0.6f), ink * 0.7f), kInk);
}
// A pill button: its colour, a darker lip below, a shine and a bold outline.
void Pill(PictureCanvas& pic, Rgba colour) {
    const float ink = Ink(pic) * 0.8f;
    const Point c = Middle(pic);
    const float hw = pic.W() / 2 - ink;
    // The vertical margin is two inks, one more than at the sides, to hold the lip. The face below
    // takes one more, so the picture must be higher than six inks for the face to have any height;
    // ink is never under 2.4, which makes that about 15 pixels.
    const float hh = pic.H() / 2 - ink * 2;
    // The corner radius equals the half height, which turns the ends into half circles. This
    // darker copy sits one ink lower than the middle; the face painted next covers it except for
    // the lip.
    pic.Fill(RoundRect(c + Point{0, -ink}, hw, hh, hh), Mix(colour, kInk, 0.35f));
    // The face is raised by one ink and made one ink shorter in half height, so its top is at hh
    // and its bottom at 2 ink - hh. The dark copy ends at -hh - ink, which leaves a lip three inks
    // high, partly taken up by the outline.
    pic.Outlined(RoundRect(c + Point{0, ink}, hw, hh - ink, hh - ink), colour, kInk, ink);
    pic.Fill(RoundRect(c + Point{0, hh * 0.45f}, hw - hh * 0.6f, hh * 0.2f, hh * 0.2f), Hex(0xFFFFFF, 0.3f));
}
// A round button with its sign on it.
void RoundButton(PictureCanvas& pic, Rgba colour, Rgba sign, std::string_view name) {
    const Point c = Middle(pic);
    const float ink = Ink(pic);
    // The darker disc is dropped by 0.6 ink and the face lifted by 0.4 ink and made slightly
    // smaller, so the dark colour shows as a lip below it, as on the pill.
    const float r = Side(pic) / 2 - ink;
    pic.Fill(Circle(c + Point{0, -ink * 0.6f}, r), Mix(colour, kInk, 0.4f));
    pic.Outlined(Circle(c + Point{0, ink * 0.4f}, r - ink * 0.5f), colour, kInk, ink);
    // Signs are centred on the lifted face, not on the picture, or they would look too low on the
    // button.
    const Point s = c + Point{0, ink * 0.4f};
    const float k = r * 0.62f;
    // The first matching word wins, so a name with two of these words gets the sign tested
    // earlier. A name with none of them leaves the face blank, which is what "ar-dino-select-bg"
    // uses the function for.
    if (Has(name, "back")) Arrow(pic, s, k, -1, sign);
    else if (Has(name, "close") || Has(name, "cancel") || Has(name, "exit")) Cross(pic, s, k, sign);
    else if (Has(name, "help")) Question(pic, s, k, sign);
    else if (Has(name, "hint")) Bulb(pic, s, k, sign);
    else if (Has(name, "pause")) {
        // The bars cover 0.14k to 0.42k on either side, so each is 0.28k wide and the gap between
        // them is just as wide.
        for (float side : {-1.0f, 1.0f}) pic.Fill(RoundRect(s + Point{side * k * 0.28f, 0}, k * 0.14f, k * 0.5f, k * 0.08f), sign);
    } else if (Has(name, "previous")) Chevron(pic, s, k, -1, sign);
    else if (Has(name, "next")) Chevron(pic, s, k, 1, sign);
    else if (Has(name, "home")) House(pic, s, k, kCream, kRed, kInk, ink * 0.6f);
    else if (Has(name, "settings") || Has(name, "developer")) Gear(pic, s, k, sign);
    else if (Has(name, "skip")) {
        // Two smaller chevrons, a half k apart, read as skipping ahead, against the single one for
        // "next".
        Chevron(pic, s + Point{-k * 0.25f, 0}, k * 0.8f, 1, sign);
        Chevron(pic, s + Point{k * 0.25f, 0}, k * 0.8f, 1, sign);
    } else if (Has(name, "reset") || Has(name, "replay")) {
        const Shape ring = Outline(Circle(s, k * 0.55f), k * 0.2f);
        // The wedge opens the ring at the upper right, between roughly 11 and 45 degrees above the
        // horizontal. The triangle on the next line is placed at that opening as the arrow's head,
        // so the two must be moved together.
        pic.Fill(Subtract(ring, Polygon({s, s + Point{k, k * 0.2f}, s + Point{k, k}})), sign);
        pic.Fill(Polygon({s + Point{k * 0.3f, k * 0.55f}, s + Point{k * 0.85f, k * 0.75f}, s + Point{k * 0.65f, k * 0.15f}}), sign);
    } else if (Has(name, "confirm")) Tick(pic, s, k, sign);
    else if (Has(name, "arkit")) {  // a phone looking at the floor of the room
        // The outline width is zero and both colours are the sign's, so the phone's body is a
        // plain shape in that colour. Its screen and what is on it use fixed colours.
        pic.Outlined(RoundRect(s, k * 0.45f, k * 0.8f, k * 0.14f), sign, sign, 0);
        pic.Fill(RoundRect(s + Point{0, k * 0.04f}, k * 0.35f, k * 0.62f, k * 0.06f), kSea);
        pic.Fill(Ellipse(s + Point{0, -k * 0.34f}, k * 0.3f, k * 0.12f), kGrass);
        pic.Fill(Union({Ellipse(s + Point{-k * 0.02f, -k * 0.16f}, k * 0.17f, k * 0.1f),
                        Capsule(s + Point{k * 0.1f, -k * 0.12f}, s + Point{k * 0.18f, k * 0.12f}, k * 0.05f)}),
                 kGrass);
    } else if (Has(name, "capture") || Has(name, "screenshot")) {  // a camera
        // The camera keeps its own colours and ignores the sign colour. The lens follows the body
        // and the glint follows the lens, each lying on the one before.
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
    // The wire's height at x. The fraction of x within a quarter of the width drives half a sine
    // wave, so there are four swags hanging from 0.85h down to 0.5h. At w = 800, x = 100 is half
    // way through the first one: the sine is 1 and the wire at its lowest.
    auto sag = [&](float x) { return h * 0.85f - std::sin(std::fmod(x / (w / 4), 1.0f) * kPi) * h * 0.35f; };
    std::vector<Shape> wire;
    // The curve is made of straight pieces 8 pixels long whose round ends overlap. The last piece
    // may run past the right edge, which keeps the wire from stopping short when the width is no
    // multiple of 8.
    for (float x = 0; x < w; x += 8) wire.push_back(Capsule({x, sag(x)}, {x + 8, sag(x + 8)}, ink * 0.6f));
    pic.Fill(Union(std::move(wire)), kLeaf);
    const Rgba bulbs[] = {kRed, kSun, kSea, kGrass, kPlum};
    int i = 0;
    // Twelve lights, three to a swag, at one sixth, one half and five sixths of it. None lands
    // where two swags meet, and calling sag again for their x hangs them exactly on the wire.
    for (float x = w / 24; x < w; x += w / 12, ++i) {
        const Point top{x, sag(x)};
        pic.Outlined(RoundRect(top + Point{0, -h * 0.05f}, h * 0.04f, h * 0.04f, h * 0.01f), Hex(0x6C757D), kInk, ink * 0.5f);
        // Five colours over twelve lights: the cycle does not divide into the three of a swag, so
        // neighbouring swags differ. The lamp overlaps its grey socket, which is painted first.
        pic.Outlined(Ellipse(top + Point{0, -h * 0.2f}, h * 0.08f, h * 0.13f), bulbs[i % 5], kInk, ink);
        pic.Fill(Ellipse(top + Point{-h * 0.025f, -h * 0.16f}, h * 0.02f, h * 0.04f), Hex(0xFFFFFF, 0.5f));
    }
}
void HolidaySnowman(PictureCanvas& pic) {
    const float w = pic.W();
    const float s = std::min(w, pic.H() / 1.72f);  // the hat's top stands 1.7 sizes up
    const float ink = s * 0.025f;
    // Everything stands on this lower ball: its centre is 0.4s up and its radius 0.36s, so it
    // clears the bottom edge by 0.04s less the outline. The other balls, arms and buttons are
    // offsets from it.
    const Point base{w / 2, s * 0.4f};
    pic.Outlined(Circle(base, s * 0.36f), kWhite, kInk, ink);
    pic.Outlined(Circle(base + Point{0, s * 0.5f}, s * 0.26f), kWhite, kInk, ink);
    const Point head = base + Point{0, s * 0.88f};
    // The scarf is painted before the head, whose lower edge falls on the scarf's middle line and
    // covers its upper half, so it seems wrapped under the chin.
    pic.Outlined(RoundRect(head + Point{0, -s * 0.14f}, s * 0.22f, s * 0.05f, s * 0.04f), kRed, kInk, ink * 0.8f);
    pic.Outlined(Circle(head + Point{0, s * 0.03f}, s * 0.17f), kWhite, kInk, ink);
    // The brim first, then the crown. The crown's top is at 0.4s + 0.88s + 0.3s + 0.09s = 1.67s,
    // and the divisor used for s has to stay above that figure or the hat is cut off.
    pic.Outlined(RoundRect(head + Point{0, s * 0.22f}, s * 0.2f, s * 0.03f, s * 0.02f), kInk, kInk, ink * 0.5f);
    pic.Outlined(RoundRect(head + Point{0, s * 0.3f}, s * 0.12f, s * 0.09f, s * 0.02f), kInk, kInk, ink * 0.5f);
    pic.Fill(Circle(head + Point{-s * 0.06f, s * 0.07f}, s * 0.022f), kInk);
    pic.Fill(Circle(head + Point{s * 0.06f, s * 0.07f}, s * 0.022f), kInk);
    pic.Outlined(Polygon({head + Point{0, s * 0.03f}, head + Point{0, -s * 0.02f}, head + Point{s * 0.16f, 0}}), kOrange, kInk, ink * 0.5f);
    // Buttons at 0.42s, 0.54s and 0.66s above the lower ball's centre, all on the middle ball,
    // which spans 0.24s to 0.76s. A fourth would land on the scarf.
    for (int i = 0; i < 3; ++i) pic.Fill(Circle(base + Point{0, s * (0.42f + 0.12f * static_cast<float>(i))}, s * 0.025f), kInk);
    // The arm begins inside the middle ball and ends 0.45s from the centre line, 0.475s with its
    // round end. Since s is at most the width, the hands stay inside the picture.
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
        // Tiers start at 0.14h, 0.36h and 0.58h and are 0.36h high, so each overlaps the tip of
        // the one below by 0.14h. Drawing from the bottom up puts every upper tier in front. The
        // last tip is at 0.94h, behind the star.
        const float base = h * (0.14f + 0.22f * k);
        // The half widths shrink from 0.46w through 0.36w to 0.26w. The first leaves only 0.04w at
        // each side for the outline.
        const float half = w * (0.46f - 0.1f * k);
        pic.Outlined(Polygon({{w / 2 - half, base}, {w / 2 + half, base}, {w / 2, base + h * 0.36f}}), kGrass, kInk, ink);
    }
    const Rgba balls[] = {kRed, kSun, kSea, kPlum};
    // Shares of the width and height, not pixels. Each spot was given a place on a tier, so
    // changing the tiers' sizes can leave a ball hanging in the air.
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
        // The ribbon's ends start 0.38w from the middle while the band painted later reaches 0.4w,
        // so their inner edges are tucked behind it. The corner at 0.07w, between two at 0.11w,
        // cuts the notch.
        const float x = w / 2 + side * w * 0.38f;
        pic.Outlined(Polygon({{x, h * 0.15f}, {x + side * w * 0.11f, h * 0.15f}, {x + side * w * 0.07f, h * 0.4f},
                              {x + side * w * 0.11f, h * 0.65f}, {x, h * 0.65f}}),
                     dark, kInk, ink);
    }
    // The band sits higher than the ends, its lower edge at 0.25h against their 0.15h, and covers
    // them; that and their darker colour make them look folded back.
    pic.Outlined(RoundRect({w / 2, h * 0.55f}, w * 0.4f, h * 0.3f, h * 0.08f), colour, kInk, ink);
    pic.Fill(RoundRect({w / 2, h * 0.72f}, w * 0.36f, h * 0.05f, h * 0.05f), Hex(0xFFFFFF, 0.3f));
}
// A card frame for the catalogue, its middle clear for the dinosaur; a locked one is grey.
void CardFrame(PictureCanvas& pic, bool locked) {
    Frame(pic, locked ? Hex(0xADB5BD) : kSun);
    if (!locked) {
        // The unlocked frame alone gets two stars, in the upper corners over the band. They must
        // follow Frame, which would paint over them.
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
    // The lower globe stands for the real one; the one painted on the tablet's screen is smaller,
    // 0.13h against 0.2h. The tablet is painted later and so lies in front where they come close.
    Globe(pic, {w / 2, h * 0.22f}, h * 0.2f, ink);
    const Shape tablet = RoundRect({w / 2, h * 0.66f}, w * 0.3f, h * 0.27f, h * 0.05f);
    pic.Outlined(tablet, Hex(0x3D405B), kInk, ink);
    pic.Fill(RoundRect({w / 2, h * 0.66f}, w * 0.26f, h * 0.22f, h * 0.02f), kSky);
    Globe(pic, {w / 2, h * 0.64f}, h * 0.13f, ink * 0.6f);
    for (float side : {-1.0f, 1.0f}) {  // the hands holding it
        // The hands are centred on the tablet's side edges, 0.3w from the middle, so half of each
        // lies over it and half outside. They have to be painted after the tablet and its screen.
        pic.Outlined(Ellipse({w / 2 + side * w * 0.3f, h * 0.6f}, w * 0.045f, h * 0.1f), Hex(0xF4C095), kInk, ink);
    }
}
void Flag(PictureCanvas& pic, std::string_view language) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = h * 0.03f;
    // The flag's rounded outline, one ink in from the picture's edges. It is the ground of several
    // flags, the clip for their bands and, at the end, the line round them.
    const Shape card = RoundRect({w / 2, h / 2}, w / 2 - ink, h / 2 - ink, h * 0.08f);
    // Cuts a shape to the card so that bands do not stick out at the rounded corners. The returned
    // function holds its own copies of both shapes, because the parameter is gone by the time the
    // canvas calls it.
    auto inside = [&](Shape s) { return Shape([=](Point p) { return std::max(s(p), card(p)); }); };
    auto band = [&](float x0, float y0, float x1, float y1) {
        // Takes the two opposite corners as shares of the card's picture, with y from the bottom,
        // and turns them into a centre and half sizes. band(0.3, 0, 0.44, 1) is a full-height bar
        // centred at 0.37w and 0.14w wide.
        return inside(RoundRect({(x0 + x1) / 2 * w, (y0 + y1) / 2 * h}, (x1 - x0) / 2 * w, (y1 - y0) / 2 * h, 0));
    };
    auto nordic = [&](Rgba ground, Rgba cross, Rgba inner) {
        pic.Fill(card, ground);
        // The upright is centred at 0.37 of the width, left of the middle, as on the Nordic flags.
        // Both bars form one union and so share one fill.
        pic.Fill(Union({band(0.3f, 0, 0.44f, 1), band(0, 0.42f, 1, 0.58f)}), cross);
        // Only a cross with a second colour has the thinner one inside; the caller passes a colour
        // with zero alpha to leave it out. Its bars are half as wide, centred on the same lines as
        // the outer cross.
        if (inner.a > 0) pic.Fill(Union({band(0.335f, 0, 0.405f, 1), band(0, 0.465f, 1, 0.535f)}), inner);
    };
    auto stripes = [&](Rgba top, Rgba middle, Rgba bottom) {
        // The colours are given from top to bottom while y counts from the bottom, so the first
        // one takes the upper third.
        pic.Fill(band(0, 2 / 3.0f, 1, 1), top);
        pic.Fill(band(0, 1 / 3.0f, 1, 2 / 3.0f), middle);
        pic.Fill(band(0, 0, 1, 1 / 3.0f), bottom);
    };
    const Rgba none{0, 0, 0, 0};
    // The word must match exactly and in lower case. The last branch has no test, so any language
    // not listed here is drawn with that branch's flag; a new language needs its own case before
    // it.
    if (language == "danish") nordic(Hex(0xC8102E), kWhite, none);
    else if (language == "norwegian") nordic(Hex(0xBA0C2F), kWhite, Hex(0x00205B));
    else if (language == "swedish") nordic(Hex(0x006AA7), Hex(0xFECC02), none);
    else if (language == "dutch") stripes(Hex(0xAE1C28), kWhite, Hex(0x21468B));
    else if (language == "german") stripes(Hex(0x000000), Hex(0xDD0000), Hex(0xFFCE00));
    else if (language == "russian") stripes(kWhite, Hex(0x0039A6), Hex(0xD52B1E));
    else if (language == "spanish") {
        stripes(Hex(0xAA151B), Hex(0xF1BF00), Hex(0xAA151B));
        // Widens the middle stripe from a third to half the height by painting over the inner
        // parts of the red ones, which leaves them a quarter each.
        pic.Fill(band(0, 0.25f, 1, 0.75f), Hex(0xF1BF00));
    } else if (language == "french") {
        pic.Fill(band(0, 0, 1 / 3.0f, 1), Hex(0x0055A4));
        pic.Fill(band(1 / 3.0f, 0, 2 / 3.0f, 1), kWhite);
        pic.Fill(band(2 / 3.0f, 0, 1, 1), Hex(0xEF4135));
    } else if (language == "english") {
        pic.Fill(card, Hex(0x012169));
        // The diagonals run corner to corner past the card's rounded corners, so they need the
        // clip. Layers go white diagonals, thin red ones, white cross, thin red cross; another
        // order would let a diagonal cut through the cross.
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
        // The first shape is the disc cut by the line through its centre: c.y - p.y is negative
        // above it, so the upper half is red. The small red disc adds a bulge on the left and the
        // blue one on the next line bites into the right, which makes the S-shaped border.
        pic.Fill(Union({[=](Point p) { return std::max(Length(p - c) - r, c.y - p.y); }, Circle(c + Point{-r / 2, 0}, r / 2)}),
                 Hex(0xCD2E3A));
        pic.Fill(Circle(c + Point{r / 2, 0}, r / 2), Hex(0x003478));
        for (Point at : {Point{0.2f, 0.78f}, Point{0.8f, 0.78f}, Point{0.2f, 0.22f}, Point{0.8f, 0.22f}}) {
            for (int i = 0; i < 3; ++i) {
                // Three bars one above the other, 0.05h apart and centred on the spot: the index
                // less one gives the offsets -1, 0 and 1.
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
    // The rim goes last so that it covers the ends of the bands whichever flag was drawn.
    pic.Fill(Outline(card, ink), kInk);
}

// ---------------------------------------------------------------- UI skeleton parts

// The part pictures of the UI skeletons: "<folder>/Parts/<attachment>.png" beside each
// skeleton, drawn centred on their bones (100 pixels a unit), so each is one moving piece.
struct SkeletonPart {
    // Relative to the resources folder and without an extension; main appends ".png". It is a
    // plain pointer, so it must point at text that lives as long as the table, as string literals
    // do.
    const char* path;
    int width;
    int height;
    // Paints the whole part on a fresh canvas of the size above. A drawing that takes just the
    // canvas is listed by name; one that needs more arguments is wrapped in a lambda that fixes
    // them.
    std::function<void(PictureCanvas&)> draw;
};

// A playing card with a dinosaur on it, for the catalogue.
void DinoCard(PictureCanvas& pic, Dino kind, Rgba skin) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic) * 0.7f;
    // The shadow is shifted one ink right and one down. The card keeps two inks free at the edges,
    // so the shadow still has one to spare on those sides.
    pic.Fill(RoundRect(c + Point{ink, -ink}, pic.W() / 2 - ink * 2, pic.H() / 2 - ink * 2, s * 0.1f), kShadow);
    pic.Outlined(RoundRect(c, pic.W() / 2 - ink * 2, pic.H() / 2 - ink * 2, s * 0.1f), kSun, kInk, ink);
    // The cream window is raised by 0.06s and leaves more of the card free below than above; the
    // bar painted at the end of the function sits in that lower space.
    pic.Fill(RoundRect(c + Point{0, s * 0.06f}, pic.W() / 2 - ink * 5, pic.H() / 2 - ink * 9, s * 0.06f), kCream);
    LittleDino(pic, kind, c + Point{0, s * 0.1f}, s * 0.34f, skin, ink * 0.7f);
    pic.Fill(RoundRect(c + Point{0, -pic.H() * 0.36f}, pic.W() * 0.28f, ink * 0.8f, ink * 0.8f), Mix(kSun, kInk, 0.3f));
}
// An open book seen from the front: its cover behind two pages, lines of writing on them.
void OpenBook(PictureCanvas& pic, Rgba cover, bool writing) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = Ink(pic) * 0.7f;
    // The shadow lies 0.02h and one ink lower than the cover, so only a strip along the bottom
    // shows once the cover is painted over it.
    pic.Fill(RoundRect({w / 2, h * 0.4f - ink}, w * 0.47f, h * 0.36f, h * 0.06f), kShadow);
    pic.Outlined(RoundRect({w / 2, h * 0.42f}, w * 0.47f, h * 0.36f, h * 0.06f), cover, kInk, ink);
    for (float side : {-1.0f, 1.0f}) {
        const float x = w / 2 + side * w * 0.215f;
        // One page, mirrored by side. The outer corners are a little higher than those at the
        // spine, so the page seems to lift outwards. Mirroring also reverses the order of the
        // corners, so this relies on Polygon accepting either direction.
        const Shape page = Polygon({{w / 2, h * 0.16f}, {w / 2, h * 0.8f}, {x + side * w * 0.2f, h * 0.86f}, {x + side * w * 0.22f, h * 0.2f}});
        pic.Outlined(page, kCream, kInk, ink);
        // Leaves out the lines of writing for this page only; the loop goes on to the other page
        // and the spine is still painted.
        if (!writing) continue;
        for (int i = 0; i < 4; ++i) {
            // Four lines at 0.68h, 0.57h, 0.46h and 0.35h. Every second one is 0.04w shorter, like
            // ragged text, and their outer ends rise by 0.015h to follow the page's slant.
            const float y = h * (0.68f - 0.11f * static_cast<float>(i));
            pic.Fill(Capsule({w / 2 + side * w * 0.06f, y}, {w / 2 + side * w * (0.34f - 0.04f * static_cast<float>(i % 2)), y + h * 0.015f},
                             ink * 0.45f),
                     Hex(0xB8B8C8));
        }
    }
    // The spine comes after both pages because it covers the double outline where they meet.
    pic.Fill(Capsule({w / 2, h * 0.17f}, {w / 2, h * 0.8f}, ink * 0.6f), kInk);
}
// A magnifying glass, its lens to the upper left.
void MagnifyingGlass(PictureCanvas& pic) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic);
    const Point lens = c + Point{-s * 0.1f, s * 0.1f};
    // The handle is painted first and starts 0.22s right and 0.22s down from the lens, about 0.31s
    // away. The rim's radius is 0.3s, so it later covers the handle's end.
    pic.Outlined(Capsule(lens + Point{s * 0.22f, -s * 0.22f}, c + Point{s * 0.4f, -s * 0.4f}, s * 0.07f), kBrown, kInk, ink);
    // The glass is translucent, so what lies behind this piece on the skeleton can be seen through
    // the lens.
    pic.Fill(Circle(lens, s * 0.3f), Hex(0xCFEFFF, 0.45f));
    pic.Fill(Ellipse(lens + Point{-s * 0.1f, s * 0.12f}, s * 0.08f, s * 0.04f), Hex(0xFFFFFF, 0.7f));
    // The rim is itself an outline, and Outlined is applied to that ring, so ink runs along its
    // inner and its outer edge.
    pic.Outlined(Outline(Circle(lens, s * 0.3f), s * 0.05f), kSun, kInk, ink);
}
// A phone standing up, its screen a room's floor with a place marked to put a dinosaur.
void RoomPhone(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = Ink(pic);
    pic.Outlined(RoundRect({w / 2, h / 2}, w / 2 - ink, h / 2 - ink, w * 0.14f), Hex(0x3D405B), kInk, ink);
    const float sx = w * 0.38f;
    const float sy = h * 0.4f;
    pic.Fill(RoundRect({w / 2, h / 2}, sx, sy, w * 0.05f), Hex(0xFFE8D6));
    // The floor fills the screen from its lower edge up to 0.48h; the lighter colour above it is
    // the wall. It is as wide as the screen box, whose corners are only slightly rounded.
    pic.Fill(Polygon({{w / 2 - sx, h / 2 - sy}, {w / 2 + sx, h / 2 - sy}, {w / 2 + sx, h * 0.48f}, {w / 2 - sx, h * 0.48f}}), Hex(0xDDB892));
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 4;
        // Floorboard lines that spread towards the viewer: t - 0.5 goes from -0.5 to 0.5, so the
        // outer lines are 0.45sx from the middle at the wall and 1.0sx at the near edge. A larger
        // second factor would carry them off the screen.
        pic.Fill(Capsule({w / 2 + (t - 0.5f) * sx * 0.9f, h * 0.48f}, {w / 2 + (t - 0.5f) * sx * 2.0f, h / 2 - sy}, ink * 0.25f), Hex(0xB08968));
    }
    pic.Fill(Outline(Ellipse({w / 2, h * 0.3f}, sx * 0.55f, sy * 0.12f), ink * 0.5f), kTeal);
    pic.Fill(Circle({w / 2, h - ink * 3.2f}, ink * 0.7f), Hex(0x8D99AE));
}
// The globe check's dinosaur, in three pieces: a body on its legs (facing right), a head, a
// tail that starts thick at the left edge.
void HintBody(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = Ink(pic) * 0.8f;
    // The legs are darker and painted before the body, which covers their tops, so they look set
    // under the belly. The small arm at the end is painted over the body instead.
    for (float x : {0.3f, 0.62f}) pic.Outlined(Capsule({w * x, h * 0.45f}, {w * x, h * 0.14f}, w * 0.07f), Mix(kGrass, kInk, 0.15f), kInk, ink);
    pic.Outlined(Ellipse({w * 0.47f, h * 0.58f}, w * 0.4f, h * 0.3f), kGrass, kInk, ink);
    pic.Fill(Ellipse({w * 0.5f, h * 0.48f}, w * 0.25f, h * 0.13f), Hex(0xB7E4C7));
    for (float x : {0.3f, 0.46f, 0.62f}) pic.Fill(Circle({w * x, h * 0.75f}, w * 0.03f), kLeaf);
    pic.Outlined(Capsule({w * 0.74f, h * 0.5f}, {w * 0.86f, h * 0.42f}, w * 0.03f), kGrass, kInk, ink * 0.7f);
}
void HintHead(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = Ink(pic) * 0.8f;
    // Skull and snout are joined before outlining so that no line crosses the cheek. Eye, smile,
    // nostril and blush follow on top.
    pic.Outlined(Union({Ellipse({w * 0.45f, h * 0.55f}, w * 0.38f, h * 0.34f), Ellipse({w * 0.68f, h * 0.42f}, w * 0.26f, h * 0.2f)}), kGrass,
                 kInk, ink);
    pic.Fill(Circle({w * 0.5f, h * 0.64f}, h * 0.12f), kWhite);
    pic.Fill(Circle({w * 0.54f, h * 0.64f}, h * 0.06f), kInk);
    pic.Fill(Circle({w * 0.56f, h * 0.67f}, h * 0.02f), kWhite);
    // A smile from a circle: the box removes everything from 0.44h to 0.72h, and the circle is
    // centred at 0.46h with a radius of 0.14h, so only its lower arc is left.
    pic.Fill(Subtract(Outline(Circle({w * 0.7f, h * 0.46f}, h * 0.14f), ink * 0.5f), RoundRect({w * 0.7f, h * 0.58f}, w, h * 0.14f, 0)), kInk);
    pic.Fill(Circle({w * 0.88f, h * 0.5f}, h * 0.025f), kInk);
    pic.Fill(Ellipse({w * 0.34f, h * 0.42f}, w * 0.07f, h * 0.045f), Hex(0xFF8FAB, 0.7f));
}
void HintTail(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = Ink(pic) * 0.8f;
    // The tail is 0.76h high at the left edge, 0.3h at the middle and closes to a point on the
    // right. The thick end is the one that meets the body.
    pic.Outlined(Polygon({{ink, h * 0.12f}, {w * 0.55f, h * 0.32f}, {w - ink * 1.5f, h * 0.48f}, {w * 0.55f, h * 0.62f}, {ink, h * 0.88f}}), kGrass,
                 kInk, ink);
    for (float x : {0.25f, 0.5f}) pic.Fill(Circle({w * x, h * 0.52f}, h * 0.07f), kLeaf);
}
// The syncing dinosaur standing up, looking up at a ball above it.
void SyncDinoBody(PictureCanvas& pic) {
    const float w = pic.W();
    const float h = pic.H();
    const float ink = Ink(pic) * 0.7f;
    const Rgba skin = kOrange;
    const Rgba dark = Mix(kOrange, kInk, 0.2f);
    // The tail goes first, then legs, trunk, neck, head, arms and face, so that nearer pieces
    // cover the joints of those behind. Tail, legs and arms share the darker shade that sets them
    // off from the trunk.
    pic.Outlined(Polygon({{w * 0.3f, h * 0.3f}, {w * 0.04f, h * 0.06f}, {w * 0.42f, h * 0.18f}}), dark, kInk, ink);
    for (float x : {0.36f, 0.64f}) {
        pic.Outlined(Union({Capsule({w * x, h * 0.3f}, {w * x, h * 0.08f}, w * 0.08f), Ellipse({w * x + w * 0.03f, h * 0.05f}, w * 0.12f, h * 0.04f)}),
                     dark, kInk, ink);
    }
    pic.Outlined(Ellipse({w * 0.5f, h * 0.4f}, w * 0.3f, h * 0.26f), skin, kInk, ink);
    pic.Fill(Ellipse({w * 0.53f, h * 0.37f}, w * 0.18f, h * 0.18f), kCream);
    // The neck ends at this point, and the skull, eyes and mouth are offsets from it; only the
    // crest's spikes are placed from the picture's height and have to be moved by hand if the head
    // moves.
    const Point head{w * 0.52f, h * 0.76f};
    pic.Outlined(Capsule({w * 0.5f, h * 0.55f}, head, w * 0.15f), skin, kInk, ink);
    pic.Fill(Capsule({w * 0.5f, h * 0.56f}, head, w * 0.15f - ink), skin);
    pic.Outlined(Union({Ellipse(head, w * 0.24f, h * 0.15f), Ellipse(head + Point{w * 0.14f, -h * 0.03f}, w * 0.18f, h * 0.1f)}), skin, kInk, ink);
    for (float side : {-1.0f, 1.0f}) {
        const Point arm{w * (0.5f + side * 0.28f), h * 0.5f};
        pic.Outlined(Capsule(arm, arm + Point{side * w * 0.08f, h * 0.08f}, w * 0.04f), dark, kInk, ink * 0.8f);
    }
    for (float side : {-1.0f, 1.0f}) {  // both eyes look up
        const Point eye = head + Point{side * w * 0.09f + w * 0.03f, h * 0.04f};
        pic.Fill(Circle(eye, w * 0.055f), kWhite);
        // The pupil is raised by 0.02w in an eye of radius 0.055w; with its own radius of 0.028w
        // it stays inside the white, at 0.048w from the centre.
        pic.Fill(Circle(eye + Point{0, w * 0.02f}, w * 0.028f), kInk);
    }
    // The box removes the ring above 0.02h below the head's centre, and the lower arc that remains
    // is the smile.
    pic.Fill(Subtract(Outline(Circle(head + Point{w * 0.08f, -h * 0.03f}, w * 0.09f), ink * 0.6f),
                      RoundRect(head + Point{w * 0.08f, h * 0.03f}, w, h * 0.05f, 0)),
             kInk);
    // The spikes' feet at 0.88h are below the top of the skull at 0.91h, so they overlap it and no
    // gap shows. They are painted over the head.
    for (float x : {0.4f, 0.5f, 0.6f}) pic.Fill(Polygon({{w * x - w * 0.04f, h * 0.88f}, {w * x + w * 0.04f, h * 0.88f}, {w * x, h * 0.95f}}), kSun);
}
void Football(PictureCanvas& pic, Point c, float s, float ink) {
    pic.Outlined(Circle(c, s * 0.44f), kWhite, kInk, ink);
    // The inner radius is close to the outer one, 0.12s against 0.16s, so the star's points are
    // blunt and it reads as the ball's dark patch.
    pic.Fill(Star(c, s * 0.16f, s * 0.12f, 0), kInk);
    for (int i = 0; i < 5; ++i) {
        // Five seams, 72 degrees apart, the first straight up. They start at 0.15s, under the
        // patch's points, and end at 0.42s, just inside the ball's edge at 0.44s.
        const float a = kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
        pic.Fill(Capsule(c + Point{std::cos(a), std::sin(a)} * (s * 0.15f), c + Point{std::cos(a), std::sin(a)} * (s * 0.42f), ink * 0.4f), kInk);
    }
}
// The rating's star: an empty one to tap, and the gold one that fills it.
void RatingStar(PictureCanvas& pic, bool gold) {
    // The centre is lowered by 0.03 of the height for both stars. The gold one has to cover the
    // empty one exactly, so centre, radii and ink are shared and must not be changed for one of
    // them alone.
    const Point c = Middle(pic) + Point{0, -pic.H() * 0.03f};
    const float s = Side(pic);
    const float ink = Ink(pic) * 1.2f;
    if (!gold) {
        pic.Outlined(Star(c, s * 0.46f, s * 0.22f, 0), Hex(0xE9ECEF), kInk, ink);
        return;
    }
    pic.Outlined(Star(c, s * 0.46f, s * 0.22f, 0), kSun, kInk, ink);
    pic.Fill(Star(c + Point{-s * 0.03f, s * 0.03f}, s * 0.26f, s * 0.12f, 0), Hex(0xFFE8A3));
}
// The studio's emblem: threads woven on a round loom, a mint leaf over it.
void LoomBadge(PictureCanvas& pic) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic) * 0.6f;
    const float r = s * 0.46f;
    pic.Fill(Circle(c + Point{0, -ink * 2}, r), kShadow);
    pic.Outlined(Circle(c, r), Hex(0xD8F3DC), kInk, ink);
    // The woven area, four inks inside the badge's edge. It clips the stitches and its radius is
    // repeated for the ring that frames them.
    const Shape inside = Circle(c, r - ink * 4);
    // A grid of nine by nine stitches, 0.2r apart, reaching 0.8r each way. Those near the grid's
    // corners lie outside the round area, up to 1.13r from the centre, and are cut off below.
    for (int i = -4; i <= 4; ++i) {
        const float o = static_cast<float>(i) * r * 0.2f;
        for (int j = -4; j <= 4; ++j) {
            const float p = static_cast<float>(j) * r * 0.2f;
            // Neighbouring stitches alternate like a chessboard. Adding 2 before the second
            // remainder brings negative sums into 0 or 1: for i + j = -3 the first remainder is
            // -1, and -1 + 2 = 1 is odd.
            const bool over = ((i + j) % 2 + 2) % 2 == 0;
            const Shape stitch = over ? RoundRect(c + Point{o, p}, r * 0.09f, r * 0.06f, r * 0.05f) : RoundRect(c + Point{o, p}, r * 0.06f, r * 0.09f, r * 0.05f);
            // A stitch is painted only where it also lies within the woven area. The wide stitches
            // are teal and the tall ones light green, which gives the over and under of a weave.
            pic.Fill([=](Point q) { return std::max(stitch(q), inside(q)); }, over ? kTeal : Hex(0x74C69D));
        }
    }
    pic.Fill(Outline(Circle(c, r - ink * 4), ink * 0.6f), kInk);
}
void MintLeaf(PictureCanvas& pic) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic) * 0.8f;
    const Point a = c + Point{-s * 0.34f, -s * 0.34f};
    const Point b = c + Point{s * 0.34f, s * 0.34f};
    // The leaf is where two circles of radius 0.45s overlap. Their centres lie 0.24s from the
    // middle, to the upper left and lower right, so the leaf runs from lower left to upper right,
    // about 0.21s thick and 0.38s long on either side of the middle.
    const Shape leaf = [=](Point p) {
        return std::max(Length(p - (c + Point{-s * 0.17f, s * 0.17f})) - s * 0.45f, Length(p - (c + Point{s * 0.17f, -s * 0.17f})) - s * 0.45f);
    };
    pic.Outlined(leaf, Hex(0x40916C), kInk, ink);
    pic.Fill(Capsule(a + Point{s * 0.06f, s * 0.06f}, b - Point{s * 0.08f, s * 0.08f}, ink * 0.6f), Hex(0x1B4332));
    for (int i = 1; i <= 3; ++i) {
        // Side veins leave the midrib at 22, 44 and 66 per cent of the way from a to b, one to
        // each side, mirrored about the diagonal by swapping their x and y offsets.
        const Point on = Lerp(a, b, 0.22f * static_cast<float>(i));
        pic.Fill(Capsule(on, on + Point{-s * 0.14f, s * 0.04f}, ink * 0.4f), Hex(0x1B4332));
        pic.Fill(Capsule(on, on + Point{s * 0.04f, -s * 0.14f}, ink * 0.4f), Hex(0x1B4332));
    }
    pic.Fill(Capsule(a, a + Point{-s * 0.08f, -s * 0.08f}, ink * 0.8f), Hex(0x1B4332));
}

const std::vector<SkeletonPart>& SkeletonParts() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The order matters only for the order of writing; a path listed twice would be written
    // twice and counted twice.
    static const std::vector<SkeletonPart> parts = {
        {"Homescreen/Parts/explore-globe", 360, 360, [](PictureCanvas& p) { Globe(p, Middle(p), Side(p) / 2 - Ink(p), Ink(p) * 0.8f); }},
        {"Homescreen/Parts/explore-dino", 220, 200, [](PictureCanvas& p) { LittleDino(p, Dino::Rex, {p.W() / 2, p.H() * 0.48f}, p.W() * 0.48f, kGrass, Ink(p) * 0.7f); }},
        {"Homescreen/Parts/explore-lens", 200, 200, MagnifyingGlass},
        {"Homescreen/Parts/catalogue-book", 420, 260, [](PictureCanvas& p) { OpenBook(p, kTeal, false); }},
        {"Homescreen/Parts/catalogue-card-plates", 170, 220, [](PictureCanvas& p) { DinoCard(p, Dino::Plates, kTeal); }},
        {"Homescreen/Parts/catalogue-card-horns", 170, 220, [](PictureCanvas& p) { DinoCard(p, Dino::Horns, kOrange); }},
        {"Homescreen/Parts/stories-book", 440, 280, [](PictureCanvas& p) { OpenBook(p, kPlum, true); }},
        {"Homescreen/Parts/stories-dino", 240, 260, [](PictureCanvas& p) { LittleDino(p, Dino::LongNeck, {p.W() * 0.42f, p.H() * 0.4f}, p.W() * 0.45f, Hex(0x90BE6D), Ink(p) * 0.7f); }},
        {"Homescreen/Parts/stories-star", 90, 90, [](PictureCanvas& p) { p.Outlined(Star(Middle(p), Side(p) * 0.46f, Side(p) * 0.2f, 0), kSun, kInk, Ink(p)); }},
        {"Homescreen/Parts/arkit-phone", 250, 420, RoomPhone},
        {"Homescreen/Parts/arkit-dino", 260, 240, [](PictureCanvas& p) { LittleDino(p, Dino::Rex, {p.W() * 0.46f, p.H() * 0.5f}, p.W() * 0.5f, kOrange, Ink(p) * 0.7f); }},
        {"GlobeCheck/Parts/hint-body", 300, 200, HintBody},
        {"GlobeCheck/Parts/hint-head", 170, 150, HintHead},
        {"GlobeCheck/Parts/hint-tail", 210, 100, HintTail},
        {"SyncUI/Parts/sync-dino-body", 480, 620, SyncDinoBody},
        {"SyncUI/Parts/sync-dino-ball", 160, 160, [](PictureCanvas& p) { Football(p, Middle(p), Side(p), Ink(p)); }},
        {"Rating/Parts/rating-star-outline", 220, 220, [](PictureCanvas& p) { RatingStar(p, false); }},
        {"Rating/Parts/rating-star-fill", 220, 220, [](PictureCanvas& p) { RatingStar(p, true); }},
        {"Splash/Parts/mintaloom-badge", 700, 700, LoomBadge},
        {"Splash/Parts/mintaloom-leaf", 420, 420, MintLeaf},
    };
    return parts;
}

// A picture for a screen's own use, by what its name says.
void Illustration(PictureCanvas& pic, std::string_view name) {
    // Picks by the first word that matches. The function reports nothing back: a name with none of
    // these words leaves the canvas as it was, and Draw still counts it as drawn.
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic) * 0.6f;
    if (Has(name, "internet")) {  // a signal with a cross
        for (int i = 0; i < 3; ++i) {
            const float r = s * (0.15f + 0.12f * static_cast<float>(i));
            const Point o = c + Point{0, -s * 0.25f};
            // The arcs of a signal, with radii 0.15s, 0.27s and 0.39s around a point below the
            // middle. The five-cornered polygon dips to that point and removes the sides and the
            // bottom, so only a wedge of about 46 degrees either side of straight up remains.
            pic.Fill(Subtract(Outline(Circle(o, r), s * 0.06f), Polygon({o, o + Point{-s, s * 0.95f}, o + Point{-s, -s}, o + Point{s, -s}, o + Point{s, s * 0.95f}})),
                     kSea);
        }
        pic.Outlined(Circle(c + Point{s * 0.25f, -s * 0.25f}, s * 0.14f), kRed, kInk, ink);
        // The cross shares the red disc's centre and radius. Its strokes reach about 0.86 of that
        // radius at their ends, so they stay on the disc.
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
        // The mode's picture stands left of the middle, chosen by a second word in the name; with
        // none of the three it is the globe. This makes room for the padlock on the right.
        if (Has(name, "arkit")) LittleDino(pic, Dino::Rex, c + Point{-s * 0.25f, 0}, s * 0.35f, kGrass, ink);
        else if (Has(name, "catalogue")) pic.Outlined(RoundRect(c + Point{-s * 0.25f, 0}, s * 0.3f, s * 0.38f, s * 0.05f), kTeal, kInk, ink);
        else if (Has(name, "stories")) pic.Outlined(RoundRect(c + Point{-s * 0.25f, 0}, s * 0.38f, s * 0.3f, s * 0.05f), kPlum, kInk, ink);
        else Globe(pic, c + Point{-s * 0.25f, 0}, s * 0.35f, ink);
        // Painted last, over the mode's picture. The lock's body ends 0.59s right of the middle,
        // beyond half of the smaller side, so these pictures have to be wider than they are high.
        Padlock(pic, c + Point{s * 0.4f, -s * 0.05f}, s * 0.3f, kSun, ink);
    } else if (Has(name, "ar-start") || Has(name, "too-close")) {  // a dinosaur on the floor with room around it, or a child too near
        // One flag separates the two scenes: the ring on the floor and the outward arrows belong
        // to the start, the child and the red arrow to the warning.
        const bool near = Has(name, "too-close");
        pic.Fill(Ellipse(c + Point{0, -s * 0.3f}, s * 0.7f, s * 0.14f), Hex(0xDDB892));
        if (!near) pic.Fill(Outline(Ellipse(c + Point{0, -s * 0.3f}, s * 0.55f, s * 0.1f), ink * 0.6f), kTeal);
        // In the warning the dinosaur moves 0.25s to the left to make room for the child at 0.28s
        // to the right; otherwise it stands in the middle.
        LittleDino(pic, Dino::Rex, c + Point{near ? -s * 0.25f : 0, s * 0.05f}, s * 0.38f, kGrass, ink);
        if (near) {  // a child right at its nose, stepping back
            const Point kid = c + Point{s * 0.28f, -s * 0.08f};
            pic.Outlined(RoundRect(kid, s * 0.07f, s * 0.14f, s * 0.06f), kSea, kInk, ink);
            pic.Outlined(Circle(kid + Point{0, s * 0.22f}, s * 0.08f), Hex(0xF6BD93), kInk, ink);
            Arrow(pic, c + Point{s * 0.55f, s * 0.25f}, s * 0.16f, 1, kRed);
        } else {
            // Each arrow takes its side as its direction, so both point away from the dinosaur and
            // show the space to keep free.
            for (float side : {-1.0f, 1.0f}) Arrow(pic, c + Point{side * s * 0.62f, -s * 0.3f}, s * 0.12f, side, kTeal);
        }
    } else if (Has(name, "scan-help")) {  // a phone held over the floor, finding it
        pic.Fill(Polygon({c + Point{-s * 0.7f, -s * 0.45f}, c + Point{s * 0.7f, -s * 0.45f}, c + Point{s * 0.45f, -s * 0.1f}, c + Point{-s * 0.45f, -s * 0.1f}}),
                 Hex(0xDDB892));
        for (int i = 0; i < 5; ++i) {
            // Runs from -0.5 to 0.5, so the five dots spread evenly over one s, on the floor that
            // is painted before them.
            const float t = static_cast<float>(i) / 4 - 0.5f;
            pic.Fill(Circle(c + Point{t * s * 1.0f, -s * 0.28f}, ink * 0.6f), kWhite);
        }
        pic.Outlined(RoundRect(c + Point{0, s * 0.22f}, s * 0.16f, s * 0.26f, s * 0.05f), Hex(0x3D405B), kInk, ink);
        pic.Fill(RoundRect(c + Point{0, s * 0.22f}, s * 0.12f, s * 0.21f, s * 0.03f), kSky);
        // The triangle opens to the left from the ring's centre and removes that side, leaving the
        // right-hand arc as a sign of movement beside the phone.
        pic.Fill(Subtract(Outline(Circle(c + Point{s * 0.32f, s * 0.3f}, s * 0.12f), ink * 0.6f), Polygon({c + Point{s * 0.32f, s * 0.3f}, c + Point{-s, s}, c + Point{-s, -s}})),
                 kInk);
    } else if (Has(name, "reset-catalogue")) {  // the catalogue's book being emptied
        pic.Outlined(RoundRect(c + Point{-s * 0.2f, 0}, s * 0.3f, s * 0.4f, s * 0.05f), kTeal, kInk, ink);
        LittleDino(pic, Dino::Plates, c + Point{-s * 0.2f, 0}, s * 0.2f, kGrass, ink * 0.7f);
        pic.Outlined(Circle(c + Point{s * 0.35f, -s * 0.1f}, s * 0.2f), kWhite, kInk, ink);
        const Point r = c + Point{s * 0.35f, -s * 0.1f};
        pic.Fill(Subtract(Outline(Circle(r, s * 0.1f), s * 0.04f), Polygon({r, r + Point{s, s * 0.2f}, r + Point{s, s}})), kInk);
    }
}

// A story screen's picture; its screen tints it, so it is drawn in white and ink.
bool StoryPicture(PictureCanvas& pic, const std::string& name) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic);
    // Draw has already dealt with backgrounds up to 64 pixels and with names holding "meter-bg",
    // "progress-bg" or "input-bg", so what arrives here is a full scene. It is kept pale so that
    // the screen's tint sets the colour.
    if (Has(name, "-bg")) Scene(pic, Hex(0xFFFFFF), Hex(0xFFF8EC), Hex(0xE9F5DB));
    else if (Has(name, "title-banner")) Ribbon(pic, kWhite);
    else if (Has(name, "badge")) Pill(pic, kWhite);
    else if (Has(name, "thumb-locked")) {  // a story still to come: its picture behind a padlock
        Scene(pic, Hex(0xE9ECEF), Hex(0xFFFFFF), Hex(0xCED4DA));
        pic.Fill(Outline(RoundRect(c, pic.W() / 2 - ink * 0.5f, pic.H() / 2 - ink * 0.5f, s * 0.06f), ink * 0.5f), kInk);
        // The padlock follows the grey scene and its border. Its white body can be tinted with the
        // rest while the ink of the shackle stays dark.
        Padlock(pic, c + Point{0, s * 0.04f}, s * 0.3f, kWhite, ink * 0.8f);
    } else if (Has(name, "iris")) pic.Fill(Circle(c, s / 2), kWhite);  // the window the loading screen closes to
    else if (Has(name, "meter-fill")) Pill(pic, kWhite);
    else if (Has(name, "btn") && pic.W() > pic.H() * 1.5f) {
        // Buttons wider than one and a half times their height are pills, and only "skip" puts a
        // sign on them; others are left bare for the screen's text. Squarer ones go to RoundButton
        // below, which picks a sign by name.
        Pill(pic, kWhite);
        if (Has(name, "skip")) {
            // The pill's face is lifted by 0.8 of this ink, so the sign is lifted as well to sit
            // near its middle.
            const Point at = c + Point{0, ink * 0.6f};
            Chevron(pic, at + Point{-s * 0.12f, 0}, s * 0.32f, 1, kInk);
            Chevron(pic, at + Point{s * 0.12f, 0}, s * 0.32f, 1, kInk);
        }
    } else if (Has(name, "btn")) RoundButton(pic, kWhite, kInk, name);
    else if (Has(name, "panel") || Has(name, "frame")) Panel(pic, Has(name, "frame") ? kCream : kWhite);
    else return false;
    // Reached only after one of the branches has painted; an unknown name returned false before
    // touching the canvas.
    return true;
}

// A room AR screen's picture, by its name; false for those the general kinds draw.
bool RoomArPicture(PictureCanvas& pic, const std::string& name) {
    // Draw asks here first, by full name, because many of these names would also satisfy its
    // looser tests: "dino-arkit-feed-btn" contains "btn" and "arkit" and would otherwise become a
    // round button with a phone on it.
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic);
    const float w = pic.W();
    const float h = pic.H();
    if (name == "dino-arkit-feed-btn") {  // a leaf and a drumstick: what do I eat?
        const Shape leaf = [=](Point p) {
            const Point o = c + Point{-s * 0.16f, s * 0.05f};
            // As in the mint leaf, the overlap of two circles, here with centres along the rising
            // diagonal, so the leaf lies from upper left to lower right and leaves the lower right
            // for the drumstick.
            return std::max(Length(p - (o + Point{-s * 0.12f, -s * 0.12f})) - s * 0.3f, Length(p - (o + Point{s * 0.12f, s * 0.12f})) - s * 0.3f);
        };
        pic.Outlined(leaf, kGrass, kInk, ink);
        pic.Outlined(Union({Capsule(c + Point{s * 0.1f, -s * 0.12f}, c + Point{s * 0.3f, -s * 0.34f}, s * 0.05f), Circle(c + Point{s * 0.34f, -s * 0.3f}, s * 0.06f),
                            Circle(c + Point{s * 0.3f, -s * 0.38f}, s * 0.06f)}),
                     kCream, kInk, ink * 0.8f);
        pic.Outlined(Ellipse(c + Point{s * 0.05f, -s * 0.05f}, s * 0.2f, s * 0.16f), kRed, kInk, ink);
    } else if (name == "dino-arkit-length-btn" || name == "dino-arkit-height-btn") {  // how long, how tall: a dinosaur and a measure
        // Both buttons share the code: the measure lies flat under the dinosaur for the length and
        // stands upright on its left for the height. The dinosaur moves up or right to clear it.
        const bool length = Has(name, "length");
        LittleDino(pic, Dino::Rex, c + (length ? Point{0, s * 0.12f} : Point{s * 0.1f, 0}), s * 0.3f, kGrass, ink * 0.6f);
        const Point a = c + (length ? Point{-s * 0.38f, -s * 0.3f} : Point{-s * 0.32f, -s * 0.36f});
        const Point b = c + (length ? Point{s * 0.38f, -s * 0.3f} : Point{-s * 0.32f, s * 0.36f});
        const Point across = length ? Point{0, s * 0.08f} : Point{s * 0.08f, 0};
        // A vector along the measure with the fixed length 0.12s, whatever the distance between
        // the ends: dividing by that distance first makes it a unit vector. With s = 200 the
        // arrowheads are 24 pixels long and 16 to each side.
        const Point along = (b - a) * (0.12f / Length(b - a) * s);
        pic.Fill(Union({Capsule(a, b, ink * 0.6f), Capsule(a, a + along + across, ink * 0.6f), Capsule(a, a + along - across, ink * 0.6f),
                        Capsule(b, b - along + across, ink * 0.6f), Capsule(b, b - along - across, ink * 0.6f)}),
                 kRed);
    } else if (name == "dino-arkit-walk-btn") {  // footprints
        for (int i = 0; i < 2; ++i) {
            // The first foot is low on the left and the second higher on the right, like two steps
            // of one walk.
            const Point foot = c + (i == 0 ? Point{-s * 0.16f, -s * 0.18f} : Point{s * 0.16f, s * 0.14f});
            pic.Outlined(Ellipse(foot, s * 0.1f, s * 0.13f), kBrown, kInk, ink * 0.7f);
            for (int toe = -1; toe <= 1; ++toe) {
                // The middle toe is 0.17s ahead of the foot's centre and the outer two 0.14s,
                // since the toe's absolute number takes off 0.03s; the toes thus follow a curve.
                pic.Outlined(Ellipse(foot + Point{static_cast<float>(toe) * s * 0.09f, s * 0.17f - std::fabs(static_cast<float>(toe)) * s * 0.03f}, s * 0.035f,
                                     s * 0.06f),
                             kBrown, kInk, ink * 0.5f);
            }
        }
    } else if (name == "dino-arkit-compare-btn") {  // a big dinosaur beside a small one
        LittleDino(pic, Dino::Rex, c + Point{-s * 0.1f, s * 0.05f}, s * 0.36f, kGrass, ink * 0.6f);
        LittleDino(pic, Dino::Rex, c + Point{s * 0.3f, -s * 0.2f}, s * 0.14f, kOrange, ink * 0.4f);
    } else if (name == "ar-tab-selected") {
        pic.Fill(Outline(Circle(c, s * 0.45f), ink * 1.2f), kSun);
        pic.Fill(Outline(Circle(c, s * 0.45f + ink * 1.2f), ink * 0.4f), kOrange);
    } else if (name == "ar-tab-strip-bg" || name == "ar-size-label-bg") {  // tinted by their screens
        // Shadow and panel are shifted by half an ink in opposite directions. The outline on the
        // next line is light grey instead of ink, which keeps it soft under the screen's tint.
        pic.Fill(RoundRect(c + Point{0, -ink * 0.5f}, w / 2 - ink, h / 2 - ink * 1.5f, s * 0.45f), kShadow);
        pic.Outlined(RoundRect(c + Point{0, ink * 0.5f}, w / 2 - ink, h / 2 - ink * 1.5f, s * 0.45f), kWhite, Hex(0xADB5BD), ink * 0.5f);
    } else if (name == "ar-sidebar-bg") {  // a drawer along the right edge
        // The box is moved right by 0.1s and widened by as much, so its left edge is at 0 and its
        // right edge 0.2s outside the picture. Only the left corners look round; the right side is
        // flush with the screen.
        pic.Fill(RoundRect({w / 2 + s * 0.1f, h / 2}, w / 2 + s * 0.1f, h / 2, s * 0.1f), kWhite);
    } else if (name == "ar-dino-select-bg") RoundButton(pic, kWhite, kInk, name);
    else if (name == "ar-dino-select-shadow") pic.Fill(Circle(c + Point{0, -s * 0.03f}, s * 0.48f), Hex(0x000000, 0.25f));
    else if (name == "ar-dino-select-inner") pic.Fill(Circle(c, s * 0.48f), Hex(0xE0F4FF));
    else if (name == "ar-dino-select-icon") LittleDino(pic, Dino::Rex, c + Point{-s * 0.04f, s * 0.06f}, s * 0.42f, kGrass, ink * 0.6f);
    else if (name == "ar-gaze-ring") {
        pic.Fill(Outline(Circle(c, s * 0.42f), ink * 0.9f), kWhite);
        // A thin dark ring just outside the white one keeps it visible on a bright camera image.
        pic.Fill(Outline(Circle(c, s * 0.42f + ink * 0.9f), ink * 0.3f), kInk);
    } else if (name == "ar-gaze-fill") pic.Fill(Circle(c, s * 0.4f), Hex(0x2A9D8F, 0.6f));
    else if (name == "ar-slider-handle") {  // a knob to drag
        pic.Fill(Circle(c + Point{0, -ink * 0.6f}, s * 0.44f), kShadow);
        pic.Outlined(Circle(c, s * 0.42f), kWhite, kInk, ink);
        pic.Outlined(Circle(c, s * 0.2f), kTeal, kInk, ink * 0.6f);
    } else if (name == "ar-length-track") Panel(pic, kWhite, 0.5f);
    else if (name == "ar-length-fill") Pill(pic, kGrass);
    else if (name == "ar-logo") {  // the app's badge on a photo: the globe and a dinosaur
        pic.Fill(RoundRect(c + Point{0, -ink * 0.8f}, w / 2 - ink, h / 2 - ink * 1.5f, h * 0.3f), kShadow);
        pic.Outlined(RoundRect(c + Point{0, ink * 0.4f}, w / 2 - ink, h / 2 - ink * 1.5f, h * 0.3f), kCream, kInk, ink * 0.6f);
        // Globe and dinosaur are placed by shares of the width but sized by the height, so the
        // badge has to be clearly wider than high or they run into each other.
        Globe(pic, {w * 0.3f, h * 0.52f}, h * 0.32f, ink * 0.5f);
        LittleDino(pic, Dino::Rex, {w * 0.66f, h * 0.56f}, h * 0.4f, kGrass, ink * 0.5f);
    } else if (name == "ar-compare-banner") Ribbon(pic, kTeal);
    else if (name == "ar-compare-popup" || name == "ar-page-bg") Panel(pic, kCream);
    else if (name == "ar-flash") pic.Fill([](Point) { return -1.0f; }, kWhite);
    else return false;
    return true;
}

// The story's clock overlay: a clock face opening on the dinosaur's time period.
bool TimePeriodPicture(PictureCanvas& pic, const std::string& name) {
    // The names are compared whole and with their capital letter. "None" is accepted too and gets
    // the plain clock face with no landscape.
    const bool triassic = name == "Triassic";
    const bool jurassic = name == "Jurassic";
    const bool cretaceous = name == "Cretaceous";
    if (!triassic && !jurassic && !cretaceous && name != "None") return false;
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic) * 0.5f;
    const float r = s * 0.46f;
    const Shape face = Circle(c, r);
    // Paints a piece of landscape only where it lies on the clock face; the hills and the ground
    // are larger than the face and depend on this. The lambda handed to the canvas copies both
    // shapes.
    auto inside = [&](const Shape& shape, Rgba colour) { pic.Fill([=](Point p) { return std::max(shape(p), face(p)); }, colour); };
    pic.Fill(face, triassic ? Hex(0xFFD8A8) : jurassic ? Hex(0xB7E4F7) : cretaceous ? Hex(0xFFC6A5) : kCream);
    if (triassic) {  // a dry land of dunes
        // The dunes are large circles centred under the face, so only their caps rise into it, to
        // 0.3r and 0.35r below its middle.
        inside(Circle(c + Point{-r * 0.4f, -r * 1.3f}, r * 1.0f), Hex(0xE9A56B));
        inside(Circle(c + Point{r * 0.6f, -r * 1.4f}, r * 1.05f), Hex(0xD68C45));
    } else if (jurassic) {  // a green forest
        inside(Ellipse(c + Point{0, -r * 0.8f}, r * 1.2f, r * 0.5f), kGrass);
        for (float x : {-0.5f, 0.1f, 0.55f}) {
            inside(Capsule(c + Point{r * x, -r * 0.5f}, c + Point{r * x, r * 0.05f}, r * 0.05f), kBrown);
            inside(Circle(c + Point{r * x, r * 0.15f}, r * 0.22f), kLeaf);
        }
    } else if (cretaceous) {  // a smoking volcano
        // The mountain is painted before the lava in its crater, and the grass comes last to hide
        // its foot.
        inside(Polygon({c + Point{-r * 0.7f, -r}, c + Point{-r * 0.15f, r * 0.2f}, c + Point{r * 0.15f, r * 0.2f}, c + Point{r * 0.7f, -r}}), Hex(0x6D597A));
        inside(Polygon({c + Point{-r * 0.15f, r * 0.2f}, c + Point{r * 0.15f, r * 0.2f}, c + Point{r * 0.05f, -r * 0.1f}, c + Point{-r * 0.08f, -r * 0.05f}}), kRed);
        // The smoke is painted without the clip. It stays within about 0.4r to the right and 0.7r
        // up, well inside the face, so moving or enlarging it would call for the clip.
        Cloud(pic, c + Point{r * 0.1f, r * 0.5f}, r * 0.35f, Hex(0xFFFFFF, 0.8f));
        inside(Ellipse(c + Point{0, -r * 0.95f}, r * 1.2f, r * 0.25f), kGrass);
    }
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * kPi / 6;
        const Point dir{std::cos(a), std::sin(a)};
        // Twelve marks 30 degrees apart, counted from the right. Every third, at 0, 90, 180 and
        // 270 degrees, is thicker, which puts the bold ones at three, twelve, nine and six
        // o'clock.
        pic.Fill(Capsule(c + dir * (r * 0.86f), c + dir * (r * 0.94f), ink * (i % 3 == 0 ? 1.2f : 0.7f)), kInk);
    }
    // The long hand points up and the short one right: three o'clock. The hub painted after them
    // covers the point where they cross.
    pic.Fill(Capsule(c, c + Point{0, r * 0.55f}, ink * 1.4f), kInk);
    pic.Fill(Capsule(c, c + Point{r * 0.38f, 0}, ink * 1.4f), kInk);
    pic.Fill(Circle(c, ink * 2.2f), kInk);
    // The rim follows everything else because the clipped landscape ends exactly on the face's
    // edge, where the line belongs.
    pic.Fill(Outline(face, ink * 2), kInk);
    return true;
}

// ---------------------------------------------------------------- choosing by name

bool Draw(PictureCanvas& pic, const std::string& name) {
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic);
    // Both sides have to be small. A little "-bg" picture is meant to be stretched and tinted as a
    // flat colour, while a large one gets a scene or panel further down.
    const bool tiny = pic.Width() <= 64 && pic.Height() <= 64;
    // The two sets of exact names go before the chain below, whose tests on parts of names would
    // catch some of them. Within the chain the same rule holds: a special case must stand above
    // the general "panel", "frame" and "btn" tests.
    if (RoomArPicture(pic, name) || TimePeriodPicture(pic, name)) return true;
    if ((Has(name, "-bg") && tiny) || name == "popup-dim") {  // tinted by its screen
        // A shape that is -1 everywhere has every point inside it, so this fills the whole picture
        // with no edge.
        pic.Fill([](Point) { return -1.0f; }, kWhite);
    } else if (name == "holiday-garland") HolidayGarland(pic);
    else if (name == "holiday-snowman") HolidaySnowman(pic);
    else if (name == "holiday-tree") HolidayTree(pic);
    else if (name == "homescreen-bg") Scene(pic, Hex(0x8ED1F4), Hex(0xE8F7FF), kGrass);
    else if (name == "globe-check-bg" || name == "sync-bg") Scene(pic, Hex(0x5E60CE), Hex(0xB8C0FF), Hex(0x7400B8));
    else if (name == "catalogue-bg") Scene(pic, Hex(0xFFE8A3), Hex(0xFFF8E1), Hex(0xC9A227));
    else if (Has(name, "splash")) Scene(pic, Hex(0xFFB4A2), Hex(0xFFF1E6), Hex(0xE5989B));
    else if (Has(name, "slider-track") || Has(name, "progress-bg") || Has(name, "input-bg") || Has(name, "meter-bg")) Panel(pic, kWhite, 0.5f);
    else if (name.starts_with("story-")) {  // tinted by their screens: light, their signs in ink
        // Names with this prefix are decided by StoryPicture alone. If it knows no drawing, the
        // answer is false and none of the later general tests is tried.
        if (!StoryPicture(pic, name)) return false;
    }
    else if (Has(name, "-bg") && pic.Width() >= 1024) Scene(pic, Hex(0xA0E7E5), Hex(0xF1FAEE), kTeal);
    else if (name == "jungle-overlay") EdgeOverlay(pic, true);
    else if (Has(name, "overlay") || Has(name, "foreground")) EdgeOverlay(pic, false);
    else if (name == "homescreen-item-frame" || Has(name, "game-entry-frame") || name == "language-item-frame") Frame(pic, kSun);
    else if (name == "catalogue-item-frame-locked") CardFrame(pic, true);
    else if (name == "catalogue-item-frame-unlocked") CardFrame(pic, false);
    else if (name == "catalogue-item-lock") Padlock(pic, c, s * 0.48f, kSun, ink);
    else if (name == "catalogue-title-banner") Ribbon(pic, kRed);
    else if (name == "language-item-highlight" || name == "parental-selection" || name == "dino-to-find-frame") {
        // Only a ring is painted, so the item it marks stays visible inside. The thinner orange
        // line runs along the middle of the wide translucent one.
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
            // The four strokes cross the ring at 0.42s, from 0.3s inside to 0.48s outside, and
            // point at the empty middle.
            pic.Fill(Capsule(c + dir * (s * 0.3f), c + dir * (s * 0.48f), ink * 0.7f), kWhite);
        }
    } else if (name == "globe-check-perfect") {
        pic.Outlined(Star(c, s * 0.46f, s * 0.22f, 0), kSun, kInk, ink);
        Tick(pic, c + Point{0, -s * 0.02f}, s * 0.2f, kGrass);
    } else if (name == "ar-star") pic.Outlined(Star(c, s * 0.46f, s * 0.22f, 0), kSun, kInk, ink);
    else if (name == "ar-star-glow") {
        // Eight discs with radii from 0.5s down to 0.15s. Each is nearly transparent, but towards
        // the centre more of them overlap, so the light builds up there and fades outwards.
        for (int i = 0; i < 8; ++i) pic.Fill(Circle(c, s * (0.5f - 0.05f * static_cast<float>(i))), Hex(0xFFE66D, 0.12f));
    } else if (Has(name, "timer")) {  // a clock face
        pic.Outlined(Circle(c, s * 0.44f), kWhite, kInk, ink);
        pic.Fill(Capsule(c, c + Point{0, s * 0.3f}, ink * 0.6f), kInk);
        pic.Fill(Capsule(c, c + Point{s * 0.2f, 0}, ink * 0.6f), kRed);
    } else if (Has(name, "parental-dino-")) {
        // Three kinds are found by a part of their name; any other name falls through to the long
        // neck. The skin colour on the next line is chosen from the kind, not from the name again.
        const Dino kind = Has(name, "tyranno") ? Dino::Rex : Has(name, "stego") ? Dino::Plates : Has(name, "trice") ? Dino::Horns : Dino::LongNeck;
        const Rgba skin = kind == Dino::Rex ? kGrass : kind == Dino::Plates ? kTeal : kind == Dino::Horns ? kOrange : Hex(0x90BE6D);
        LittleDino(pic, kind, c + Point{0, s * 0.02f}, s * 0.5f, skin, ink * 0.7f);
    } else if (Has(name, "grade-dino-")) {  // one dinosaur per grade, growing with it
        // "grade-dino-" has 11 characters, so this keeps what follows it. It takes for granted
        // that the name begins with that text and that something comes after it, as the next line
        // reads its first character.
        const std::string_view grade = std::string_view(name).substr(11);
        // Pre-k is step 0, k is 1 and a digit is one more than its value, so grade 3 is step 4.
        // Only the first character is read, so grades must be single digits.
        const int step = grade == "pre-k" ? 0 : grade == "k" ? 1 : grade[0] - '0' + 1;
        const Rgba skins[] = {Hex(0xFF8FAB), kOrange, kSun, kGrass, kTeal, kSea, kPlum, kRed};
        const Dino kinds[] = {Dino::Rex, Dino::Plates, Dino::Horns, Dino::LongNeck};
        // Kind and colour wrap round while the size keeps growing. Step 4 gives kind 4 % 4 = 0,
        // Rex again, with the teal skin and a size of 0.32 + 0.08 = 0.40 of the side.
        LittleDino(pic, kinds[step % 4], c + Point{0, -s * 0.05f}, s * (0.32f + 0.02f * static_cast<float>(step)), skins[step % 8], ink * 0.6f);
    } else if (Has(name, "game-icon-")) {
        pic.Outlined(RoundRect(c, s / 2 - ink, s / 2 - ink, s * 0.18f), Has(name, "sky") ? kSky : Has(name, "ocean") ? Hex(0x48CAE4) : kSun,
                     kInk, ink);
        // On the ocean icon the lands take the same colour as the backdrop, which plays them down
        // in favour of the sea.
        Globe(pic, c, s * 0.32f, ink * 0.7f, Has(name, "ocean") ? Hex(0x48CAE4) : kGrass);
        // Dinosaur and cloud are extras laid over the globe at its upper right; a name may ask for
        // either.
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
        // One polygon of six corners with a waist 0.08s wide, so a single outline runs round both
        // halves.
        pic.Outlined(Polygon({c + Point{-s * 0.3f, s * 0.4f}, c + Point{s * 0.3f, s * 0.4f}, c + Point{s * 0.04f, 0}, c + Point{s * 0.3f, -s * 0.4f},
                              c + Point{-s * 0.3f, -s * 0.4f}, c + Point{-s * 0.04f, 0}}),
                     kCream, kInk, ink);
        pic.Fill(Polygon({c + Point{-s * 0.2f, -s * 0.34f}, c + Point{s * 0.2f, -s * 0.34f}, c + Point{0, -s * 0.1f}}), kSun);
    } else if (name == "where-it-lived-icon") Globe(pic, c, s * 0.44f, ink);
    else if (Has(name, "-img")) {
        // The language is the text before the first hyphen: "danish-language-img" gives "danish".
        // A hyphen is certain to be found because this branch requires "-img" in the name.
        if (Has(name, "language")) Flag(pic, std::string_view(name).substr(0, name.find('-')));
        else Illustration(pic, name);
    } else if (name == "sync-football") Football(pic, c, s, ink);
    else if (name == "sync-fail-icon" || name == "feedback-error-icon") {
        // The two error icons share the red disc with its exclamation mark; only the sync one has
        // a cloud behind it, painted first.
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
        // The same proportion as in StoryPicture decides between a pill and a round button. A pill
        // gets a colour by its purpose and no sign, since the screen writes on it; a round one
        // gets its sign from RoundButton.
        if (pic.W() > pic.H() * 1.5f) {
            Pill(pic, Has(name, "skip") || Has(name, "guest") ? kSky : Has(name, "download") ? kSea : Has(name, "developer") ? kPlum
                      : Has(name, "contact") || Has(name, "settings") ? kTeal : kOrange);
        } else {
            const bool home = Has(name, "home");
            RoundButton(pic, home ? kSky : Has(name, "confirm") ? kGrass : Has(name, "cancel") ? kRed : kWhite,
                        Has(name, "confirm") || Has(name, "cancel") ? kWhite : kInk, name);
        }
    } else {
        // Nothing has been painted when this is returned, so main can hand the same canvas to
        // DrawCloseUpTab.
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- the close-up's tabs

// The reference objects the measuring and weight tabs compare a dinosaur with, their food
// cards, and the controls of the tabs.
bool DrawCloseUpTab(PictureCanvas& pic, const std::string& name) {
    // Main comes here only with names Draw has refused. A new name for this function must
    // therefore not contain a part that Draw matches, such as "btn", "card" or "frame", or it
    // never arrives.
    const Point c = Middle(pic);
    const float s = Side(pic);
    const float ink = Ink(pic);
    if (name == "kid") {  // a child, arms out
        // Arms and legs are joined into one shape and painted first; the shirt then covers where
        // they meet, and the head sits on top.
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
        // The wheels follow the body and overlap its lower edge, which is 0.16s below the middle,
        // while their centres are at 0.17s.
        for (float x : {-0.26f, 0.26f}) pic.Outlined(Circle(c + Point{s * x, -s * 0.17f}, s * 0.09f), kInk, kInk, ink);
    } else if (name == "elephant" || name == "bear" || name == "labrador") {  // a round animal, side on
        const Rgba skin = name == "elephant" ? Hex(0x9AA5B1) : name == "bear" ? kBrown : kSun;
        // The three animals share trunk, head and two legs and differ in skin and ears, with a
        // trunk added for the elephant. The eye is painted at the end so that the ear cannot cover
        // it.
        pic.Outlined(Union({Ellipse(c + Point{-s * 0.05f, -s * 0.02f}, s * 0.32f, s * 0.2f),
                            Circle(c + Point{s * 0.28f, s * 0.1f}, s * 0.14f),
                            Capsule(c + Point{-s * 0.25f, -s * 0.15f}, c + Point{-s * 0.25f, -s * 0.35f}, s * 0.06f),
                            Capsule(c + Point{s * 0.12f, -s * 0.15f}, c + Point{s * 0.12f, -s * 0.35f}, s * 0.06f)}),
                     skin, kInk, ink);
        if (name == "elephant") {
            // The elephant's trunk overlaps its head on the right, and its large ear lies over the
            // join of head and body. The other two get a small round ear on top instead.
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
        // The crumb repeats the crust's shape 0.08s smaller at the sides. Its outline width is
        // zero, so the orange crust itself forms the border.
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
        // When the name holds both a plant and an animal food, the plants move 0.18s left and the
        // animal 0.18s right. With only one of them the shift is zero and it stays in the middle.
        const float shift = plants && animal ? s * 0.18f : 0;
        if (plants) {
            const Rgba leaf = Has(name, "seaweed") ? kTeal : kGrass;
            for (float a : {-0.5f, 0.0f, 0.5f}) {
                const Point base = c + Point{-shift, -s * 0.3f};
                // Three blades fan out from one foot at angles of -0.5, 0 and 0.5 radians from
                // upright. The outer tips land about 0.14s to the side and 0.44s up, the middle
                // one 0.5s up.
                pic.Outlined(Capsule(base, base + Point{std::sin(a) * s * 0.3f, std::cos(a) * s * 0.5f}, s * 0.06f), leaf, kInk, ink);
            }
        }
        if (Has(name, "fish")) {
            // Next to plants the fish also drops by 0.1s; a positive shift is the sign that it
            // shares the card. The meat below does the same. A name with both fish and meat shows
            // the fish only.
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
        // The flat side is on the right and the point in the middle of the left edge. All corners
        // keep one ink from the picture's edge to leave room for the outline.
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
    // Reads the whole file in one go. The extra brackets round the first iterator are needed:
    // without them the line would declare a function instead of a string.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last argument turns exceptions off, so broken JSON yields a discarded value. A file that
    // cannot be opened gives an empty string and ends the same way. The caller must check for an
    // object before asking for fields.
    return Json::parse(bytes, nullptr, false);
}

std::string Lower(std::string text) {
    // Works on the function's own copy, so the caller's name is unchanged and can be compared with
    // the result.
    std::transform(text.begin(), text.end(), text.begin(), engine::AsciiLower);
    return text;
}

}  // namespace

// Two passes write the pictures: first one per sprite description found on disk, then the fixed
// table of skeleton parts. The exit code is 0 when done, 1 when a size is missing or a file cannot
// be written, and 2 for wrong arguments.
int main(int argc, char** argv) {
    fs::path resources = fs::path(DINOGLOBE_CONTENT_DIR) / "resources";
    for (int i = 1; i < argc; ++i) {
        // An "--out" with nothing after it fails this test and ends in the usage message. The
        // increment on the next line steps over the directory; if the option is repeated, the last
        // one counts.
        if (std::string_view(argv[i]) == "--out" && i + 1 < argc) {
            resources = argv[++i];
        } else {
            std::fprintf(stderr, "usage: make_ui_pictures [--out DIR]\n");
            return 2;
        }
    }
    // The paths are gathered before anything is drawn, because the pictures are written into the
    // same folders and adding files while walking them could disturb the walk.
    std::vector<fs::path> sprites;
    // The folder has to exist: the iterator throws for a missing one, and it is not created here.
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string file = entry.path().filename().string();
        // ".sprite.json" has 12 characters, so the length test drops a file with nothing in front
        // of that ending and main never handles an empty name.
        if (file.size() > 12 && file.ends_with(".sprite.json")) sprites.push_back(entry.path());
    }
    // The file system returns entries in no fixed order; sorting makes the messages, and the point
    // at which a failing run stops, the same each time.
    std::sort(sprites.begin(), sprites.end());
    int written = 0;
    for (const fs::path& file : sprites) {
        // Cuts the 12 characters of the ending off: "holiday-tree.sprite.json" becomes
        // "holiday-tree", the name the drawings are chosen by.
        const std::string name = file.filename().string().substr(0, file.filename().string().size() - 12);
        // A dinosaur's picture goes by its lower-case name.
        if (name != Lower(name) && fs::exists(file.parent_path() / (Lower(name) + ".png"))) continue;
        const Json sprite = ReadJson(file);
        // Anything that is no JSON object, including the discarded value of a failed parse, counts
        // as size 0, and so does a missing field. The check below then reports them all in one
        // way.
        const int width = sprite.is_object() ? sprite.value("width", 0) : 0;
        const int height = sprite.is_object() ? sprite.value("height", 0) : 0;
        // A bad description ends the whole run, and pictures already written stay on disk. A
        // sprite without a drawing, by contrast, is only mentioned and skipped further down.
        if (width <= 0 || height <= 0) {
            std::fprintf(stderr, "make_ui_pictures: no size in %s\n", file.c_str());
            return 1;
        }
        PictureCanvas pic(width, height);
        // The second function is tried only if the first says no. Both return false before
        // painting anything, so they can share the canvas, and a refused sprite leaves no file
        // behind.
        if (!Draw(pic, name) && !DrawCloseUpTab(pic, name)) {
            std::printf("make_ui_pictures: no drawing for %s\n", name.c_str());
            continue;
        }
        // The picture goes beside its description under the name as it is written there, capitals
        // included.
        const fs::path png = file.parent_path() / (name + ".png");
        if (!pic.SavePng(png)) {
            std::fprintf(stderr, "make_ui_pictures: cannot write %s\n", png.c_str());
            return 1;
        }
        ++written;
    }
    // These parts have no sprite description; size and drawing come from the table, so they are
    // written on every run that gets this far, whatever the first pass found.
    for (const SkeletonPart& part : SkeletonParts()) {
        PictureCanvas pic(part.width, part.height);
        part.draw(pic);
        if (!pic.SavePng(resources / (std::string(part.path) + ".png"))) {
            std::fprintf(stderr, "make_ui_pictures: cannot write %s.png\n", part.path);
            return 1;
        }
        ++written;
    }
    // The count covers both passes and leaves out the sprites that were skipped.
    std::printf("make_ui_pictures: %d pictures under %s\n", written, resources.c_str());
    return 0;
}
