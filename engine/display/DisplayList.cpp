/*
 * Flattens the live scene into a list of drawables in paint order, back to front. Build runs the
 * world pass first, projecting renderers through each camera and sorting them per camera, then the
 * UI pass, so graphics land on top of the world. Both passes fill the same item type and drop what
 * has nothing to show. World sprites and UI skeleton parts share one corner layout, so pivot and
 * pixels per unit mean the same in both. Nothing is kept between calls: each build reads the scene
 * as it stands.
 */
#include "engine/display/DisplayList.h"

#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Climbs from the object to the root, putting each parent's name in front: "Leaf", "Child/Leaf",
// "Root/Child/Leaf".
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
        path = t->GetGameObject()->Name() + "/" + path;
    }
    return path;
}

// Tints multiply, so white stands in for a missing material without changing the result. A line
// contributes its start colour alone, since an item holds a single colour.
Color RendererColor(const Renderer& r) {
    std::shared_ptr<Material> m = r.DrawnMaterial();
    Color c = m != nullptr ? m->MainColor() : Color::White();
    if (const auto* line = dynamic_cast<const LineRenderer*>(&r)) c = c * line->StartColor();
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&r)) c = c * sprite->GetColor();
    return c;
}

// The renderer's box as the camera shows it, clipped to its viewport; false when unseen.
bool ScreenRectOf(const Camera& camera, const Bounds& b, Rect& out, float& depth) {
    const Vector3 lo = b.Min();
    const Vector3 hi = b.Max();
    float minX = 0, minY = 0, maxX = 0, maxY = 0, nearest = 0;
    bool any = false;
    // The three low bits of i pick the high or low side on each axis: i = 5 (binary 101) takes
    // hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 s = camera.WorldToScreenPoint(corner);
        // Corners outside the near and far planes are left out, so a box that crosses a plane is
        // measured by its remaining corners. If none remain, the renderer counts as unseen.
        if (s.z < camera.NearClipPlane() || s.z > camera.FarClipPlane()) continue;
        minX = any ? std::min(minX, s.x) : s.x;
        maxX = any ? std::max(maxX, s.x) : s.x;
        minY = any ? std::min(minY, s.y) : s.y;
        maxY = any ? std::max(maxY, s.y) : s.y;
        nearest = any ? std::min(nearest, s.z) : s.z;
        any = true;
    }
    if (!any) return false;
    const Rect view = camera.PixelRect();
    minX = std::max(minX, view.XMin());
    minY = std::max(minY, view.YMin());
    maxX = std::min(maxX, view.XMax());
    maxY = std::min(maxY, view.YMax());
    // Tested after clipping: a box wholly beside the viewport ends up with its edges crossed. The
    // comparison is strict, so a flat box of zero width or height still counts as seen.
    if (maxX < minX || maxY < minY) return false;
    out = Rect::MinMaxRect(minX, minY, maxX, maxY);
    // The nearest corner stands for the whole box when AddRenderers sorts far to near.
    depth = nearest;
    return true;
}

// The sprite's picture and where the sprite lies in it.
void SetSpriteTexture(const Sprite& sprite, DisplayItem& item) {
    std::shared_ptr<const Texture2D> texture = sprite.Texture();
    // Leaves the item as it was, so its uvRect stays what the caller had set.
    if (texture == nullptr || texture->IsEmpty()) return;
    item.texture = texture;
    const Rect r = sprite.TextureRect();
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // Pixels become fractions of the texture: a 64x64 area at (128, 0) of a 256x128 texture gives
    // (0.5, 0, 0.25, 0.5). An empty area falls back to the whole texture, so the picture does not
    // vanish.
    item.uvRect = r.width > 0 && r.height > 0 ? Rect(r.x / w, r.y / h, r.width / w, r.height / h) : Rect(0, 0, 1, 1);
}

// The lower left, lower right and upper left corners of a sprite in its own space: pixels over
// pixels per unit, the pivot at the origin.
std::array<Vector2, 3> SpriteCorners(const Sprite& sprite, Vector2 pivot) {
    // The fallback of 100 keeps the division below from meeting zero or a negative value.
    const float ppu = sprite.PixelsPerUnit() > 0 ? sprite.PixelsPerUnit() : 100.0f;
    const Vector2 size = sprite.Size() / ppu;
    // The pivot is a fraction of the size. A 200x100 sprite at 100 pixels per unit with pivot
    // (0.5, 0.5) measures 2x1 units, and its lower left corner is (-1, -0.5).
    const Vector2 low{-pivot.x * size.x, -pivot.y * size.y};
    return {low, low + Vector2(size.x, 0), low + Vector2(0, size.y)};
}

// Where a sprite lies on the screen, given where points of its own space land: one layout for
// the world's sprite renderers and the UI skeletons' parts.
template <class ToScreen>
DisplayQuad QuadOf(const Sprite& sprite, Vector2 pivot, ToScreen toScreen) {
    const std::array<Vector2, 3> c = SpriteCorners(sprite, pivot);
    const Vector2 origin = toScreen(c[0]);
    // Three corners are mapped and the last two become offsets from the first. The fourth is
    // implied as origin + across + up, so the result is always a parallelogram.
    return {origin, toScreen(c[1]) - origin, toScreen(c[2]) - origin};
}

// All four corners are compared because a turned or mirrored quad can have sides pointing left or
// down, which makes any corner the lowest or highest.
Rect BoxOf(const DisplayQuad& q) {
    const Vector2 far = q.origin + q.across + q.up;
    const Vector2 lo = Vector2::Min(Vector2::Min(q.origin, far), Vector2::Min(q.origin + q.across, q.origin + q.up));
    const Vector2 hi = Vector2::Max(Vector2::Max(q.origin, far), Vector2::Max(q.origin + q.across, q.origin + q.up));
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// A sprite renderer's picture as its transform lays it; none when a corner is behind the camera.
std::optional<DisplayQuad> RendererQuad(const Camera& camera, const SpriteRenderer& renderer) {
    // The caller must have checked that the renderer has a sprite; it is dereferenced here without
    // a test.
    const Sprite& sprite = *renderer.GetSprite();
    Vector2 pivot = sprite.Pivot();
    // Mirrors the rect about the pivot: 0.2 becomes 0.8, so the picture extends to the other side.
    // This moves only the corners; the mirrored reading of the texture comes from Flipped.
    if (renderer.FlipX()) pivot.x = 1 - pivot.x;
    if (renderer.FlipY()) pivot.y = 1 - pivot.y;
    const Transform& t = *renderer.GetGameObject()->GetTransform();
    bool seen = true;
    const DisplayQuad quad = QuadOf(sprite, pivot, [&](Vector2 p) {
        const Vector3 s = camera.WorldToScreenPoint(t.TransformPoint(Vector3(p)));
        // Gathers the answer over all three mapped corners. Only the near plane matters here; a
        // corner past the far plane does not discard the quad.
        seen = seen && s.z >= camera.NearClipPlane();
        return Vector2(s.x, s.y);
    });
    if (!seen) return std::nullopt;
    return quad;
}

// A UV rect read right to left or top to bottom.
Rect Flipped(const Rect& uv, bool x, bool y) {
    // A flipped axis starts at its far edge and has a negative extent: (0.25, 0, 0.5, 1) flipped
    // in x becomes (0.75, 0, -0.5, 1). Code that reads uvRect must therefore accept negative
    // sizes.
    return Rect(x ? uv.XMax() : uv.x, y ? uv.YMax() : uv.y, x ? -uv.width : uv.width, y ? -uv.height : uv.height);
}

// An item together with its sort keys, which matter only while one camera's list is being ordered
// and are dropped afterwards.
struct Drawn {
    DisplayItem item;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
    int64_t created = 0;
};

// Adds one item per camera and renderer pair that is visible, so a renderer seen by two cameras
// appears twice. Sorting happens inside each camera's own list, which keeps a later camera's
// picture wholly above an earlier one's.
void AddRenderers(std::vector<DisplayItem>& items) {
    std::vector<Camera*> cameras = Camera::AllCameras();
    // A stable sort, so cameras of equal depth keep the order AllCameras gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    std::vector<Renderer*> renderers = Renderer::ActiveRenderers();
    for (const Camera* camera : cameras) {
        std::vector<Drawn> drawn;
        for (Renderer* r : renderers) {
            GameObject* object = r->GetGameObject();
            // The cheap layer test comes first, sparing the projection of eight corners for
            // renderers this camera does not draw.
            if (!LayerMask::Contains(camera->CullingMask(), object->Layer())) continue;
            Drawn d;
            if (!ScreenRectOf(*camera, r->GetBounds(), d.item.screenRect, d.depth)) continue;
            d.item.kind = DisplayItem::Kind::Renderer;
            d.item.path = PathOf(*object);
            d.item.object = Ref<GameObject>(object);
            d.item.color = RendererColor(*r);
            if (std::shared_ptr<Material> m = r->DrawnMaterial()) d.item.textureName = m->GetTexture("_MainTex").name;
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r); sprite != nullptr && sprite->GetSprite()) {
                const Sprite& picture = *sprite->GetSprite();
                // Replaces the name taken from the material's "_MainTex", since the sprite
                // supplies the picture.
                d.item.textureName = picture.Name();
                SetSpriteTexture(picture, d.item);
                // Must follow SetSpriteTexture, which overwrites uvRect and would undo the flip.
                d.item.uvRect = Flipped(d.item.uvRect, sprite->FlipX(), sprite->FlipY());
                d.item.quad = RendererQuad(*camera, *sprite);
            }
            d.sortingLayer = r->SortingLayerId();
            d.sortingOrder = r->SortingOrder();
            d.created = r->InstanceId();
            drawn.push_back(std::move(d));
        }
        // Layer outranks order, and order outranks depth. Depths 5 and 9 in order 0 and depth 20
        // in order 1 come out as 9, 5, 20. On a full tie the lower instance id is drawn first,
        // which keeps the result steady between builds.
        std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.created < b.created;
        });
        for (Drawn& d : drawn) items.push_back(std::move(d.item));
    }
}

// The filled part of a horizontally or vertically filled image, and of its texture.
void ApplyFill(const Image& image, DisplayItem& item) {
    // The screen rect and the UV rect are cut by the same fraction, so the picture is revealed
    // rather than squeezed. Other fill methods leave both whole.
    if (image.Type() != ImageType::Filled) return;
    const float f = image.FillAmount();
    Rect& r = item.screenRect;
    Rect& uv = item.uvRect;
    // Origin 1 keeps the right or top end. A rect at x = 100, 200 wide and filled to 0.25, then
    // becomes x = 250, 50 wide; with another origin it stays at x = 100.
    const bool fromEnd = image.FillOrigin() == 1;
    if (image.GetFillMethod() == FillMethod::Horizontal) {
        const float w = r.width * f;
        const float uw = uv.width * f;
        r = fromEnd ? Rect(r.XMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
        uv = fromEnd ? Rect(uv.XMax() - uw, uv.y, uw, uv.height) : Rect(uv.x, uv.y, uw, uv.height);
    } else if (image.GetFillMethod() == FillMethod::Vertical) {
        const float h = r.height * f;
        const float uh = uv.height * f;
        r = fromEnd ? Rect(r.x, r.YMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
        uv = fromEnd ? Rect(uv.x, uv.YMax() - uh, uv.width, uh) : Rect(uv.x, uv.y, uv.width, uh);
    }
}

// The centred part of the rect that keeps the sprite's aspect.
Rect PreservedAspect(const Rect& r, Vector2 spriteSize) {
    // Returning the rect untouched for empty sizes also keeps the divisions below away from zero.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = spriteSize.x / spriteSize.y;
    // The rect is wider than the sprite, so height decides: a square sprite in a 300x100 rect gets
    // 100x100, moved right by 100. Otherwise width decides and the spare height is split.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return Rect(r.x + (r.width - w) / 2, r.y, w, r.height);
    }
    const float h = r.width / aspect;
    return Rect(r.x, r.y + (r.height - h) / 2, r.width, h);
}

// The screen area every enabled mask above the object (and on it) lets through.
std::optional<Rect> MaskClip(const GameObject& object) {
    std::optional<Rect> clip;
    // Starts at the object itself, so a mask also clips the graphic it sits on.
    for (const Transform* t = object.GetTransform(); t != nullptr; t = t->Parent()) {
        const GameObject* o = t->GetGameObject();
        const Mask* mask = o->GetComponent<Mask>();
        const RectTransform* rect = RectTransform::Of(t);
        if (mask == nullptr || !mask->Enabled() || rect == nullptr) continue;
        const Rect r = rect->ScreenRect();
        if (!clip) {
            clip = r;
            continue;
        }
        const float x0 = std::max(clip->XMin(), r.XMin());
        const float y0 = std::max(clip->YMin(), r.YMin());
        // Holding the upper edge at or above the lower one turns masks that do not overlap into an
        // empty clip: spans 0 to 100 and 150 to 200 give 150 to 150. An empty clip hides the item,
        // unlike no clip at all.
        const float x1 = std::max(x0, std::min(clip->XMax(), r.XMax()));
        const float y1 = std::max(y0, std::min(clip->YMax(), r.YMax()));
        clip = Rect::MinMaxRect(x0, y0, x1, y1);
    }
    return clip;
}

// How grey the material's shader draws it.
float GreyOf(const Material& material) {
    const std::shared_ptr<Shader> shader = material.GetShader();
    // A shader that names no grey property draws in full colour.
    if (shader == nullptr || shader->GreyAmountProperty().empty()) return 0;
    return std::clamp(material.GetFloat(shader->GreyAmountProperty()), 0.0f, 1.0f);
}

// Looks for a weight anywhere in the name, with case respected: "Sans-SemiBold" counts,
// "sans-bold" does not.
bool IsBoldFont(const std::string& name) {
    for (const char* weight : {"Bold", "Black", "Heavy"}) {
        if (name.find(weight) != std::string::npos) return true;
    }
    return false;
}

// A text's settings in screen pixels: its sizes scaled as its rect is on screen.
DisplayText TextOf(const Text& text, const RectTransform& rect) {
    DisplayText t;
    t.text = text.DisplayedText();
    if (text.GetFont()) t.fontName = text.GetFont()->Name();
    t.bold = IsBoldFont(t.fontName) || text.GetFontStyle() == FontStyle::Bold ||
             text.GetFontStyle() == FontStyle::BoldAndItalic;
    const float localHeight = rect.GetRect().height;
    // Compares the rect's height on screen with its own: 50 units shown as 100 pixels doubles a
    // font size of 20 to 40. A rect without height keeps the sizes as they are.
    const float scale = localHeight > 0 ? rect.ScreenRect().height / localHeight : 1;
    t.size = text.FontSize() * scale;
    t.autoSize = text.EnableAutoSizing();
    t.minSize = text.FontSizeMin() * scale;
    t.maxSize = text.FontSizeMax() * scale;
    // Not scaled, because it is relative to the font size, which already is.
    t.lineSpacing = text.LineSpacing();
    t.alignment = text.Alignment();
    return t;
}

// A region attachment's picture on its bone.
struct Part {
    std::shared_ptr<Sprite> picture;
    const skeletal::Bone* bone = nullptr;
};

// The skeleton's parts in slot order; false when a part's picture is missing.
bool PartsOf(const skeletal::Skeleton& skeleton, const std::string& folder, std::vector<Part>& parts) {
    // Empty slots and attachments other than regions are skipped, while one missing picture fails
    // the whole skeleton. On failure the vector may already hold some parts, so the caller must
    // not use it.
    for (const skeletal::Slot& slot : skeleton.Slots()) {
        const skeletal::AttachmentData* attachment = skeleton.CurrentAttachment(slot);
        if (attachment == nullptr || attachment->type != skeletal::AttachmentType::Region) continue;
        std::shared_ptr<Sprite> picture = Resources::Load<Sprite>(folder + "Parts/" + attachment->name);
        if (picture == nullptr || picture->Texture() == nullptr || picture->Texture()->IsEmpty()) return false;
        // The bone is borrowed from the skeleton, which must outlive the parts.
        parts.push_back({std::move(picture), &slot.GetBone()});
    }
    return true;
}

// The box the parts span in skeleton space.
Rect SpanOf(const std::vector<Part>& parts) {
    Rect box;
    bool any = false;
    for (const Part& part : parts) {
        const Rect r = BoxOf(QuadOf(*part.picture, part.picture->Pivot(), [&](Vector2 p) { return part.bone->LocalToWorld(p); }));
        // The first part sets the box outright, so the default rect's position never stretches it.
        box = any ? Rect::MinMaxRect(std::min(box.XMin(), r.XMin()), std::min(box.YMin(), r.YMin()),
                                     std::max(box.XMax(), r.XMax()), std::max(box.YMax(), r.YMax()))
                  : r;
        any = true;
    }
    return box;
}

// A UI skeleton's parts posed as its bones are now, the setup pose fitted into the rect; false
// (the skeleton stays one panel) when it has no parts or a part's picture is missing.
bool AddSkeletonParts(const skeletal::SkeletonGraphic& graphic, const DisplayItem& whole, std::vector<DisplayItem>& items) {
    const skeletal::Skeleton* live = graphic.Skeleton();
    if (live == nullptr || graphic.GetSkeletonDataAsset() == nullptr) return false;
    const std::string& path = graphic.GetSkeletonDataAsset()->Path();
    // Keeps the path up to and including its last slash: "UI/Cat/Cat" gives "UI/Cat/". Without a
    // slash, rfind's npos plus one wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // A second skeleton on the same data, given the live one's skin and scale but no animation.
    // Fitting the moving pose instead would resize and recentre the figure as its limbs spread.
    skeletal::Skeleton setup(live->DataPtr());
    if (live->Skin() != nullptr) setup.SetSkin(live->Skin()->name);
    setup.SetScale(live->ScaleX(), live->ScaleY());
    setup.UpdateWorldTransform();
    std::vector<Part> setupParts;
    std::vector<Part> parts;
    // These checks, and the one on the box below, run before items is touched, so a false result
    // lets the caller add the single panel without leftovers.
    if (!PartsOf(setup, folder, setupParts) || !PartsOf(*live, folder, parts) || parts.empty()) return false;
    const Rect box = SpanOf(setupParts);
    const Rect& r = whole.screenRect;
    if (box.width <= 0 || box.height <= 0) return false;
    // The tighter axis decides, keeping the aspect: a 4x4 box in a 200x100 rect gets min(50, 25) =
    // 25 pixels per unit.
    const float scale = std::min(r.width / box.width, r.height / box.height);
    const Vector2 from = box.Center();
    const Vector2 to = r.Center();
    for (const Part& part : parts) {
        // Path, object, clip, colour and grey carry over from the whole graphic; picture, quad and
        // rect are then replaced for the part.
        DisplayItem item = whole;
        item.textureName = part.picture->Name();
        SetSpriteTexture(*part.picture, item);
        // The setup box's centre lands on the rect's centre, and other points keep their scaled
        // distance from it.
        item.quad = QuadOf(*part.picture, part.picture->Pivot(),
                           [&](Vector2 p) { return to + (part.bone->LocalToWorld(p) - from) * scale; });
        item.screenRect = BoxOf(*item.quad);
        // A part scaled flat is dropped by itself; the skeleton still counts as drawn in parts.
        if (item.screenRect.width <= 0 || item.screenRect.height <= 0) continue;
        items.push_back(std::move(item));
    }
    return true;
}

// Builds the common fields first, then lets the graphic's concrete type refine them. Types not
// named in the chain stay plain coloured rects.
void AddGraphics(std::vector<DisplayItem>& items) {
    for (Graphic* g : Graphic::DrawOrder()) {
        const RectTransform* rect = g->GetRectTransform();
        if (rect == nullptr) continue;
        GameObject* object = g->GetGameObject();
        const Mask* ownMask = object->GetComponent<Mask>();
        // Only the mask's own picture is left out; MaskClip still applies its rect to the
        // children.
        if (ownMask != nullptr && ownMask->Enabled() && !ownMask->ShowMaskGraphic()) continue;
        DisplayItem item;
        item.kind = DisplayItem::Kind::Graphic;
        item.path = PathOf(*object);
        item.object = Ref<GameObject>(object);
        item.screenRect = rect->ScreenRect();
        item.clip = MaskClip(*object);
        Color c = g->GetColor();
        if (std::shared_ptr<Material> m = g->GetMaterial()) {
            c = c * m->MainColor();
            item.grey = GreyOf(*m);
        }
        // Group alpha multiplies in after the material, so fading a group fades its graphics
        // without changing their hue.
        c.a *= CanvasGroup::EffectiveAlpha(*object);
        item.color = c;
        if (const auto* text = dynamic_cast<const Text*>(g)) {
            item.kind = DisplayItem::Kind::Text;
            item.text = TextOf(*text, *rect);
            if (item.text.text.empty()) continue;
        } else if (const auto* image = dynamic_cast<const Image*>(g)) {
            if (const std::shared_ptr<Sprite>& sprite = image->GetSprite()) {
                item.textureName = sprite->Name();
                SetSpriteTexture(*sprite, item);
                // Must come before ApplyFill, so that the fill cuts the fitted picture and not the
                // unfitted rect.
                if (image->PreserveAspect()) item.screenRect = PreservedAspect(item.screenRect, sprite->Size());
            }
            // Outside the sprite test, so a plain coloured image, such as a bar, is filled too.
            ApplyFill(*image, item);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            item.texture = raw->GetTexture();
            item.uvRect = raw->UvRect();
            if (item.texture) item.textureName = item.texture->Name();
        } else if (const auto* skeleton = dynamic_cast<const skeletal::SkeletonGraphic*>(g)) {
            // The size test keeps an empty rect from producing a zero scale. On success the parts
            // are already in the list, so the panel item is skipped.
            if (item.screenRect.width > 0 && item.screenRect.height > 0 && AddSkeletonParts(*skeleton, item, items)) continue;
            if (skeleton->GetSkeletonDataAsset()) item.textureName = skeleton->GetSkeletonDataAsset()->Name();
        }
        // Checked last because a fill amount of 0 can empty a rect that had a size before.
        if (item.screenRect.width <= 0 || item.screenRect.height <= 0) continue;
        items.push_back(std::move(item));
    }
}

}  // namespace

// The order of the two passes is the paint order between world and UI.
std::vector<DisplayItem> DisplayList::Build() {
    std::vector<DisplayItem> items;
    AddRenderers(items);
    AddGraphics(items);
    return items;
}

Color DisplayList::ClearColor() {
    std::vector<Camera*> cameras = Camera::AllCameras();
    // On equal depths min_element picks the earliest camera, the same one AddRenderers draws
    // first.
    auto first = std::min_element(cameras.begin(), cameras.end(),
                                  [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    if (first == cameras.end()) return Color::Black();
    Color c = (*first)->BackgroundColor();
    // The clear colour is the bottom of the picture, so its alpha is forced to opaque.
    c.a = 1;
    return c;
}

}  // namespace engine
