/*
 * Finds the graphics under a screen point by filtering every enabled graphic and sorting the
 * survivors from last drawn to first. RaycastAll and Topmost both take their answer from Hits, so
 * the first result of one is always the graphic the other returns for the same UI state.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

bool UiRaycaster::IsHittable(const Graphic& graphic) {
    return graphic.RaycastTarget() && graphic.IsDrawn() && CanvasGroup::AllowsRaycasts(*graphic.GetGameObject());
}

namespace {

std::vector<Graphic*> Hits(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    for (Graphic* g : Graphic::AllEnabled()) {
        if (UiRaycaster::IsHittable(*g) && g->ContainsScreenPoint(screenPoint)) hits.push_back(g);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Graphic* a, const Graphic* b) { return Graphic::CompareDrawOrder(*a, *b) > 0; });
    return hits;
}

}  // namespace

// Appends to results without clearing it, so entries already there are kept.
void UiRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    std::vector<Graphic*> hits = Hits(screenPoint);
    int depth = static_cast<int>(hits.size());
    for (Graphic* g : hits) {
        RaycastResult r;
        r.gameObject = g->GetGameObject();
        r.screenPosition = screenPoint;
        if (Canvas* canvas = g->GetCanvas()) r.sortingOrder = canvas->SortingCanvas()->SortingOrder();
        // Depth starts at the number of hits: three hits get 3, 2 and 1, and a larger depth means
        // nearer the top within this call.
        r.depth = depth--;
        results.push_back(r);
    }
}

Graphic* UiRaycaster::Topmost(Vector2 screenPoint) {
    std::vector<Graphic*> hits = Hits(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
