#include "engine/display/DisplayList.h"

#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform()->Parent(); t != nullptr; t = t->Parent()) {
        path = t->GetGameObject()->Name() + "/" + path;
    }
    return path;
}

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
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const Vector3 s = camera.WorldToScreenPoint(corner);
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
    if (maxX < minX || maxY < minY) return false;
    out = Rect::MinMaxRect(minX, minY, maxX, maxY);
    depth = nearest;
    return true;
}

// The sprite's picture and where the sprite lies in it.
void SetSpriteTexture(const Sprite& sprite, DisplayItem& item) {
    std::shared_ptr<const Texture2D> texture = sprite.Texture();
    if (texture == nullptr || texture->IsEmpty()) return;
    item.texture = texture;
    const Rect r = sprite.TextureRect();
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    item.uvRect = r.width > 0 && r.height > 0 ? Rect(r.x / w, r.y / h, r.width / w, r.height / h) : Rect(0, 0, 1, 1);
}

// A UV rect read right to left or top to bottom.
Rect Flipped(const Rect& uv, bool x, bool y) {
    return Rect(x ? uv.XMax() : uv.x, y ? uv.YMax() : uv.y, x ? -uv.width : uv.width, y ? -uv.height : uv.height);
}

struct Drawn {
    DisplayItem item;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;
    int64_t created = 0;
};

void AddRenderers(std::vector<DisplayItem>& items) {
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    std::vector<Renderer*> renderers = Renderer::ActiveRenderers();
    for (const Camera* camera : cameras) {
        std::vector<Drawn> drawn;
        for (Renderer* r : renderers) {
            GameObject* object = r->GetGameObject();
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
                d.item.textureName = picture.Name();
                SetSpriteTexture(picture, d.item);
                d.item.uvRect = Flipped(d.item.uvRect, sprite->FlipX(), sprite->FlipY());
            }
            d.sortingLayer = r->SortingLayerId();
            d.sortingOrder = r->SortingOrder();
            d.created = r->InstanceId();
            drawn.push_back(std::move(d));
        }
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
    if (image.Type() != ImageType::Filled) return;
    const float f = image.FillAmount();
    Rect& r = item.screenRect;
    Rect& uv = item.uvRect;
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
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = spriteSize.x / spriteSize.y;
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
        const float x1 = std::max(x0, std::min(clip->XMax(), r.XMax()));
        const float y1 = std::max(y0, std::min(clip->YMax(), r.YMax()));
        clip = Rect::MinMaxRect(x0, y0, x1, y1);
    }
    return clip;
}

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
    const float scale = localHeight > 0 ? rect.ScreenRect().height / localHeight : 1;
    t.size = text.FontSize() * scale;
    t.autoSize = text.EnableAutoSizing();
    t.minSize = text.FontSizeMin() * scale;
    t.maxSize = text.FontSizeMax() * scale;
    t.lineSpacing = text.LineSpacing();
    t.alignment = text.Alignment();
    return t;
}

void AddGraphics(std::vector<DisplayItem>& items) {
    for (Graphic* g : Graphic::DrawOrder()) {
        const RectTransform* rect = g->GetRectTransform();
        if (rect == nullptr) continue;
        GameObject* object = g->GetGameObject();
        const Mask* ownMask = object->GetComponent<Mask>();
        if (ownMask != nullptr && ownMask->Enabled() && !ownMask->ShowMaskGraphic()) continue;
        DisplayItem item;
        item.kind = DisplayItem::Kind::Graphic;
        item.path = PathOf(*object);
        item.object = Ref<GameObject>(object);
        item.screenRect = rect->ScreenRect();
        item.clip = MaskClip(*object);
        Color c = g->GetColor();
        if (std::shared_ptr<Material> m = g->GetMaterial()) c = c * m->MainColor();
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
                if (image->PreserveAspect()) item.screenRect = PreservedAspect(item.screenRect, sprite->Size());
            }
            ApplyFill(*image, item);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            item.texture = raw->GetTexture();
            item.uvRect = raw->UvRect();
            if (item.texture) item.textureName = item.texture->Name();
        } else if (const auto* skeleton = dynamic_cast<const skeletal::SkeletonGraphic*>(g)) {
            if (skeleton->GetSkeletonDataAsset()) item.textureName = skeleton->GetSkeletonDataAsset()->Name();
        }
        if (item.screenRect.width <= 0 || item.screenRect.height <= 0) continue;
        items.push_back(std::move(item));
    }
}

}  // namespace

std::vector<DisplayItem> DisplayList::Build() {
    std::vector<DisplayItem> items;
    AddRenderers(items);
    AddGraphics(items);
    return items;
}

Color DisplayList::ClearColor() {
    std::vector<Camera*> cameras = Camera::AllCameras();
    auto first = std::min_element(cameras.begin(), cameras.end(),
                                  [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    if (first == cameras.end()) return Color::Black();
    Color c = (*first)->BackgroundColor();
    c.a = 1;
    return c;
}

}  // namespace engine
