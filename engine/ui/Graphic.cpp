/*
 * Keeps track of enabled graphics and works out which are drawn, in what order, and whether a
 * screen point hits them. OnEnable and OnDisable maintain one shared list. DrawOrder filters that
 * list through IsDrawn and sorts it with CompareDrawOrder, and Depth looks up a position in the
 * result. Nothing is cached, so each query reflects the current hierarchy.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Material.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/Mask.h"

#include <algorithm>

namespace engine {
namespace {

EnabledList<Graphic>& Registered() {
    static StaticState<EnabledList<Graphic>> list;
    return *list;
}

}  // namespace

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::m_color)
        .Field("raycastTarget", &Graphic::m_raycastTarget)
        .Field("material", &Graphic::m_material);
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetTransform()); }

// An object without a RectTransform falls back to a search through its parents. Such a graphic may
// have a canvas, yet IsDrawn still refuses it.
Canvas* Graphic::GetCanvas() const {
    if (RectTransform* rect = GetRectTransform()) return Canvas::Enclosing(*rect);
    return GetGameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled() || GetRectTransform() == nullptr) return false;
    Canvas* canvas = GetCanvas();
    return canvas != nullptr && canvas->IsDrawn();
}

// The rectangle is tested first, so the masks above are looked at only for points inside it.
// Neither IsDrawn nor the raycast target flag is checked here.
bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || !rect->ContainsScreenPoint(screenPoint)) return false;
    return Mask::PassesMasks(*GetGameObject(), screenPoint);
}

int Graphic::CompareDrawOrder(const Graphic& a, const Graphic& b) {
    Canvas* ca = a.GetCanvas();
    Canvas* cb = b.GetCanvas();
    Canvas* sa = ca != nullptr ? ca->SortingCanvas() : nullptr;
    Canvas* sb = cb != nullptr ? cb->SortingCanvas() : nullptr;
    // Sorting canvases decide only when both exist and differ. If they tie, or one is missing, the
    // place in the hierarchy decides.
    if (sa != sb && sa != nullptr && sb != nullptr) {
        if (int order = Canvas::CompareDrawOrder(*sa, *sb); order != 0) return order;
    }
    return HierarchyOrder::Compare(*a.GetGameObject(), *b.GetGameObject());
}

std::vector<Graphic*> Graphic::AllEnabled() { return Registered().Live(); }

std::vector<Graphic*> Graphic::DrawOrder() {
    std::vector<Graphic*> drawn;
    for (Graphic* g : AllEnabled()) {
        if (g->IsDrawn()) drawn.push_back(g);
    }
    // Graphics that compare equal keep the order in which they were enabled.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Graphic* a, const Graphic* b) { return CompareDrawOrder(*a, *b) < 0; });
    return drawn;
}

// Rebuilds and sorts the whole list on every call, so take DrawOrder once when many depths are
// needed. The third of five drawn graphics gives 2.
int Graphic::Depth() const {
    std::vector<Graphic*> order = DrawOrder();
    auto it = std::find(order.begin(), order.end(), this);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void Graphic::OnEnable() { Registered().Add(this); }

void Graphic::OnDisable() { Registered().Remove(this); }

}  // namespace engine
