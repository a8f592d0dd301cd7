/*
 * Builds a picture on the CPU by walking the display list in order, so later items lie over
 * earlier ones. Compose sends texts to TextPainter; for other items it works out the covered
 * pixels with Covered and picks one painter: texture, silhouette, named panel or plain fill. The
 * painters visit only the pixels of that span and write through BlendPixel, which mixes each
 * colour with what the picture already holds. Nothing is kept between calls.
 */
#include "engine/display/ScreenComposer.h"

#include "engine/device/Screen.h"
#include "engine/display/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

// The pixels of the picture an item covers: its rect inside its clip and the picture.
struct Span {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

// Rounds outward, so a pixel the item only partly covers is included: x from 10.4 to 12.2 gives 10
// to 13, that is pixels 10, 11 and 12. The end is exclusive. The clamp to the picture is what lets
// the painters loop over a span without checking bounds; an item wholly outside yields an empty
// span.
Span Covered(const DisplayItem& item, int width, int height) {
    float x0 = item.screenRect.XMin();
    float y0 = item.screenRect.YMin();
    float x1 = item.screenRect.XMax();
    float y1 = item.screenRect.YMax();
    if (item.clip) {
        x0 = std::max(x0, item.clip->XMin());
        y0 = std::max(y0, item.clip->YMin());
        x1 = std::min(x1, item.clip->XMax());
        y1 = std::min(y1, item.clip->YMax());
    }
    return {std::max(0, static_cast<int>(std::floor(x0))), std::max(0, static_cast<int>(std::floor(y0))),
            std::min(width, static_cast<int>(std::ceil(x1))), std::min(height, static_cast<int>(std::ceil(y1)))};
}

// In C++ the remainder takes the sign of the dividend, so one more size is added: for size 4, -1
// gives -1, then 3. The size must not be zero, which holds because Compose draws only textures
// that are not empty.
int Wrap(int i, int size) { return ((i % size) + size) % size; }

Color Texel(const Texture2D& t, int x, int y) {
    const Texture2D::Pixel p = t.GetPixel(Wrap(x, t.Width()), Wrap(y, t.Height()));
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

// The colour taken `amount` of the way to its own grey.
Color Greyed(Color c, float amount) {
    // The weights add up to 1, so a colour that is already grey stays as it is.
    const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {c.r + (l - c.r) * amount, c.g + (l - c.g) * amount, c.b + (l - c.b) * amount, c.a};
}

// The texel under a point; outside 0..1 the texture repeats, as UV rects past its edge show.
Color Sample(const Texture2D& t, float u, float v) {
    return Texel(t, static_cast<int>(std::floor(u * static_cast<float>(t.Width()))),
                 static_cast<int>(std::floor(v * static_cast<float>(t.Height()))));
}

// The texture laid over its quad (else its rect), sampled at points of each pixel: enough of
// them to average what a shrunk picture packs into a pixel, colours weighted by their alpha so
// transparent texels do not darken the edges. Points off the picture count as clear.
void DrawTexture(Texture2D& picture, const DisplayItem& item, const Span& span) {
    const Texture2D& t = *item.texture;
    const Rect& r = item.screenRect;
    // Without a quad the rect's own sides serve as the two edges, so one path draws both upright
    // and turned pictures.
    const DisplayQuad q = item.quad.value_or(DisplayQuad{r.Position(), {r.width, 0}, {0, r.height}});
    // The cross product of the two edges. It is zero when the quad has collapsed to a line, and a
    // point then has no unique place on it, so nothing is drawn.
    const float det = q.across.x * q.up.y - q.across.y * q.up.x;
    const float acrossLength = q.across.Magnitude();
    const float upLength = q.up.Magnitude();
    if (det == 0 || acrossLength <= 0 || upLength <= 0) return;
    const Rect& uv = item.uvRect;
    // Texels that fall on one screen pixel along each edge. 512 texels over 128 pixels make 4, so
    // n is 4 and each pixel averages 16 samples. The cap at 4 bounds the cost; a picture shrunk
    // further skips some texels.
    const float texelsX = std::fabs(uv.width) * static_cast<float>(t.Width()) / acrossLength;
    const float texelsY = std::fabs(uv.height) * static_cast<float>(t.Height()) / upLength;
    const int n = std::clamp(static_cast<int>(std::ceil(std::max(texelsX, texelsY))), 1, 4);
    const float count = static_cast<float>(n * n);
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            Color sum(0, 0, 0, 0);
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    // Samples sit at the centres of an n by n grid inside the pixel: for n = 2 at
                    // 0.25 and 0.75.
                    const float dx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(n) - q.origin.x;
                    const float dy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(n) - q.origin.y;
                    // Solves d = s * across + v * up for the point's shares along the two edges.
                    // Inside the quad both lie from 0 up to, but not including, 1.
                    const float s = (dx * q.up.y - dy * q.up.x) / det;
                    const float v = (q.across.x * dy - q.across.y * dx) / det;
                    if (s < 0 || s >= 1 || v < 0 || v >= 1) continue;
                    const Color c = Sample(t, uv.x + uv.width * s, uv.y + uv.height * v);
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                }
            }
            // No visible sample hit this pixel; going on would divide by zero.
            if (sum.a <= 0) continue;
            // Colour is divided by the summed alpha, but alpha by the number of samples. With 2 of
            // 4 samples opaque red and 2 clear, the result is full red at alpha 0.5, not dark red.
            Color c(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count);
            if (item.grey > 0) c = Greyed(c, item.grey);
            ScreenComposer::BlendPixel(picture, x, y, item.color * c);
        }
    }
}

// A soft colour of its own for each name, so pictures without pixels tell apart.
Color ToneOf(std::string_view name, float value) {
    // An FNV-1a hash, which depends on the bytes alone, so a name keeps its tone from one run to
    // the next.
    std::uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // The remainder is at most 359, so hue stays below 6 and sector is a valid row of the table.
    const float hue = static_cast<float>(hash % 360) / 60.0f;
    const float saturation = 0.35f;
    const float chroma = value * saturation;
    // The usual HSV to RGB steps. For value 0.93 and a hue of 90 degrees, hue is 1.5, chroma about
    // 0.33, second half of that and base about 0.60, giving roughly (0.77, 0.93, 0.60).
    const float second = chroma * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float base = value - chroma;
    const int sector = static_cast<int>(hue);
    const float rgb[6][3] = {{chroma, second, 0}, {second, chroma, 0}, {0, chroma, second},
                             {0, second, chroma}, {second, 0, chroma}, {chroma, 0, second}};
    return {rgb[sector][0] + base, rgb[sector][1] + base, rgb[sector][2] + base, 1};
}

Color Darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// Its name in the upper left corner, when the item has room for it.
void Label(Texture2D& picture, const DisplayItem& item, std::string_view name, TextAnchor alignment, Color colour) {
    const Rect& r = item.screenRect;
    if (name.empty() || r.width < 60 || r.height < 24) return;
    DisplayText label;
    label.text = std::string(name);
    // The size follows the item's height within limits: a height of 100 gives 16.
    label.size = std::clamp(r.height * 0.16f, 12.0f, 22.0f);
    label.alignment = alignment;
    const float inset = std::min(8.0f, r.height / 8);
    TextPainter::Draw(picture, label, Rect(r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset),
                      item.clip, colour);
}

// A picture the content names but holds no pixels for: a panel in its own colour, outlined.
// One reaching well past every edge of the screen is an overlay grown around it, whose middle
// (the part on screen, most likely see-through) cannot be known: it is left out.
void DrawStandIn(Texture2D& picture, const DisplayItem& item, const Span& span) {
    const Rect& r = item.screenRect;
    const float w = static_cast<float>(picture.Width());
    const float h = static_cast<float>(picture.Height());
    // All four sides must pass the margin. On a picture 1000 wide, that means left of -100 and
    // right of 1100.
    if (r.XMin() < -0.1f * w && r.YMin() < -0.1f * h && r.XMax() > 1.1f * w && r.YMax() > 1.1f * h) return;
    const Color fill = item.color * ToneOf(item.textureName, 0.93f);
    const Color edge = Darker(fill, 0.6f);
    // One 120th of the shorter side, but at least 2 pixels: 600 gives 5.
    const int border = std::max(2, static_cast<int>(std::min(item.screenRect.width, item.screenRect.height) / 120));
    // Taken from the whole rect, not the span, so a panel cut by its clip gets no outline along
    // the cut.
    const int ex0 = static_cast<int>(std::floor(item.screenRect.XMin()));
    const int ey0 = static_cast<int>(std::floor(item.screenRect.YMin()));
    const int ex1 = static_cast<int>(std::ceil(item.screenRect.XMax()));
    const int ey1 = static_cast<int>(std::ceil(item.screenRect.YMax()));
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            const bool onEdge = x < ex0 + border || x >= ex1 - border || y < ey0 + border || y >= ey1 - border;
            ScreenComposer::BlendPixel(picture, x, y, onEdge ? edge : fill);
        }
    }
    Label(picture, item, item.textureName, TextAnchor::UpperLeft, Color(0.15f, 0.15f, 0.15f, 0.8f * item.color.a));
}

// A 3D model seen from the camera: the ellipse its box spans on screen, in its colour.
void DrawSilhouette(Texture2D& picture, const DisplayItem& item, const Span& span) {
    // When the path has no slash, rfind returns npos, and npos + 1 wraps to 0, so the whole path
    // is used.
    const std::string name = item.textureName.empty() ? item.path.substr(item.path.rfind('/') + 1) : item.textureName;
    const Color fill = item.color;
    const Color edge = Darker(fill, 0.5f);
    const Rect& r = item.screenRect;
    const float rx = r.width / 2;
    const float ry = r.height / 2;
    const Vector2 c = r.Center();
    // The rim is about 3 pixels wide at the shorter radius. With radius 30 the share is 0.9, and
    // since d is a squared distance it is compared with 0.81.
    const float edgeShare = 1 - 3.0f / std::max(1.0f, std::min(rx, ry));
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            // Distance of the pixel's centre from the ellipse's centre, in radii. Compose has
            // already skipped rects without width or height, so the radii are not zero.
            const float dx = (static_cast<float>(x) + 0.5f - c.x) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - c.y) / ry;
            const float d = dx * dx + dy * dy;
            if (d > 1) continue;
            ScreenComposer::BlendPixel(picture, x, y, d > edgeShare * edgeShare ? edge : fill);
        }
    }
    Label(picture, item, name, TextAnchor::MiddleCenter, Darker(edge, 0.5f));
}

void Fill(Texture2D& picture, const DisplayItem& item, const Span& span) {
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) ScreenComposer::BlendPixel(picture, x, y, item.color);
    }
}

}  // namespace

void ScreenComposer::BlendPixel(Texture2D& target, int x, int y, Color source) {
    const float a = std::clamp(source.a, 0.0f, 1.0f);
    if (a <= 0) return;
    const Texture2D::Pixel d = target.GetPixel(x, y);
    const float da = d.a / 255.0f;
    // Greater than zero here because a is, which makes the division below valid.
    const float outA = a + da * (1 - a);
    auto channel = [&](float src, std::uint8_t dst) {
        // Each side counts by its own alpha. Red at alpha 0.5 over opaque black gives 127.5,
        // stored as 128; over a clear pixel it stays 255 and only the alpha is halved.
        const float v = (std::clamp(src, 0.0f, 1.0f) * 255.0f * a + static_cast<float>(dst) * da * (1 - a)) / outA;
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    target.SetPixel(x, y, {channel(source.r, d.r), channel(source.g, d.g), channel(source.b, d.b),
                           static_cast<std::uint8_t>(std::clamp(std::lround(outA * 255.0f), 0L, 255L))});
}

Texture2D ScreenComposer::ComposeScreen() {
    return Compose(DisplayList::Build(), Screen::Width(), Screen::Height(), DisplayList::ClearColor());
}

Texture2D ScreenComposer::Compose(const std::vector<DisplayItem>& items, int width, int height, Color clear) {
    const Color32 c = Color32::FromColor(clear);
    // A negative size becomes an empty picture, and Covered then finds no pixels to draw.
    Texture2D picture(std::max(width, 0), std::max(height, 0), Texture2D::Pixel{c.r, c.g, c.b, c.a});
    for (const DisplayItem& item : items) {
        if (item.color.a <= 0) continue;
        // Handled before the span test, because a text may run past its rect and must not be
        // dropped for an empty one.
        if (item.kind == DisplayItem::Kind::Text) {
            TextPainter::Draw(picture, item.text, item.screenRect, item.clip, item.color);
            continue;
        }
        const Span span = Covered(item, width, height);
        if (span.Empty() || item.screenRect.width <= 0 || item.screenRect.height <= 0) continue;
        // The order of these tests matters: pixels win over the kind, so a renderer with a filled
        // texture is drawn as that texture, and a name counts only when there are no pixels.
        if (item.texture != nullptr && !item.texture->IsEmpty()) {
            DrawTexture(picture, item, span);
        } else if (item.kind == DisplayItem::Kind::Renderer) {
            DrawSilhouette(picture, item, span);
        } else if (!item.textureName.empty()) {
            DrawStandIn(picture, item, span);
        } else {
            Fill(picture, item, span);
        }
    }
    return picture;
}

}  // namespace engine
