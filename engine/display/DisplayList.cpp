#include "engine/display/DisplayList.h"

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
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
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
                d.item.textureName = sprite->GetSprite()->Name();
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

// The filled part of a horizontally or vertically filled image.
Rect FilledRect(const Image& image, Rect r) {
    if (image.Type() != ImageType::Filled) return r;
    const float f = image.FillAmount();
    if (image.GetFillMethod() == FillMethod::Horizontal) {
        const float w = r.width * f;
        return image.FillOrigin() == 1 ? Rect(r.XMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
    }
    if (image.GetFillMethod() == FillMethod::Vertical) {
        const float h = r.height * f;
        return image.FillOrigin() == 1 ? Rect(r.x, r.YMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
    }
    return r;
}

void AddGraphics(std::vector<DisplayItem>& items) {
    for (Graphic* g : Graphic::DrawOrder()) {
        if (dynamic_cast<const Text*>(g) != nullptr) continue;
        const RectTransform* rect = g->GetRectTransform();
        if (rect == nullptr) continue;
        DisplayItem item;
        item.kind = DisplayItem::Kind::Graphic;
        GameObject* object = g->GetGameObject();
        item.path = PathOf(*object);
        item.object = Ref<GameObject>(object);
        item.screenRect = rect->ScreenRect();
        Color c = g->GetColor();
        if (std::shared_ptr<Material> m = g->GetMaterial()) c = c * m->MainColor();
        c.a *= CanvasGroup::EffectiveAlpha(*object);
        item.color = c;
        if (const auto* image = dynamic_cast<const Image*>(g)) {
            item.screenRect = FilledRect(*image, item.screenRect);
            if (image->GetSprite()) item.textureName = image->GetSprite()->Name();
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            item.texture = raw->GetTexture();
            item.uvRect = raw->UvRect();
            if (item.texture) item.textureName = item.texture->Name();
        }
        if (item.screenRect.width <= 0 || item.screenRect.height <= 0) continue;
        items.push_back(std::move(item));
    }
}

uint8_t Blend(uint8_t dst, float src, float alpha) {
    const float v = src * 255.0f * alpha + dst * (1 - alpha);
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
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

Texture2D DisplayList::Compose(const std::vector<DisplayItem>& items, int width, int height, Color clear) {
    const Color32 c = Color32::FromColor(clear);
    Texture2D picture(std::max(width, 0), std::max(height, 0), Texture2D::Pixel{c.r, c.g, c.b, c.a});
    for (const DisplayItem& item : items) {
        const int x0 = std::max(0, static_cast<int>(std::floor(item.screenRect.XMin())));
        const int y0 = std::max(0, static_cast<int>(std::floor(item.screenRect.YMin())));
        const int x1 = std::min(width, static_cast<int>(std::ceil(item.screenRect.XMax())));
        const int y1 = std::min(height, static_cast<int>(std::ceil(item.screenRect.YMax())));
        if (x1 <= x0 || y1 <= y0) continue;
        const Texture2D* texture = item.texture != nullptr && !item.texture->IsEmpty() ? item.texture.get() : nullptr;
        const float u0 = item.uvRect.x;
        const float v0 = item.uvRect.y;
        const float uSpan = item.uvRect.width;
        const float vSpan = item.uvRect.height;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color src = item.color;
                if (texture != nullptr) {
                    const float u = u0 + uSpan * ((x + 0.5f - item.screenRect.x) / item.screenRect.width);
                    const float v = v0 + vSpan * ((y + 0.5f - item.screenRect.y) / item.screenRect.height);
                    // Outside 0..1 the texture repeats, as UV rects past its edge show.
                    const float uw = u - std::floor(u);
                    const float vw = v - std::floor(v);
                    const int tx = std::clamp(static_cast<int>(uw * texture->Width()), 0, texture->Width() - 1);
                    const int ty = std::clamp(static_cast<int>(vw * texture->Height()), 0, texture->Height() - 1);
                    const Texture2D::Pixel p = texture->GetPixel(tx, ty);
                    src = src * Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f);
                }
                const float a = std::clamp(src.a, 0.0f, 1.0f);
                if (a <= 0) continue;
                Texture2D::Pixel d = picture.GetPixel(x, y);
                d.r = Blend(d.r, std::clamp(src.r, 0.0f, 1.0f), a);
                d.g = Blend(d.g, std::clamp(src.g, 0.0f, 1.0f), a);
                d.b = Blend(d.b, std::clamp(src.b, 0.0f, 1.0f), a);
                d.a = static_cast<uint8_t>(std::clamp(std::lround((a + (d.a / 255.0f) * (1 - a)) * 255.0f), 0L, 255L));
                picture.SetPixel(x, y, d);
            }
        }
    }
    return picture;
}

}  // namespace engine
