/*
 * Finds the canvases, scalers, canvas groups and masks on an object and keeps the answer on its
 * rect transform. Control passes from Of or CanvasOn through KeptOn, which creates the store on
 * first use, to Refresh, which decides whether the lists still hold. The shared s_generation
 * counter moves whenever a Tracker is made or freed, so one change anywhere makes every kept list
 * stale.
 */
#include "engine/ui/UiComponents.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
bool AnyDestroyed(const std::vector<T*>& found) {
    return std::any_of(found.begin(), found.end(), [](const T* c) { return c->IsDestroyed(); });
}

}  // namespace

const UiComponents& UiComponents::Of(const Transform& transform, UiComponents& scratch) {
    if (auto* rect = RectTransform::Of(&transform)) return KeptOn(*rect).Refresh(transform);
    // The scratch may still hold another object's lists from this same generation; zero never
    // equals the counter, which starts at one, so a fresh lookup is forced.
    scratch.m_generation = 0;
    return scratch.Refresh(transform);
}

Canvas* UiComponents::CanvasOn(const Transform& transform) {
    auto* rect = RectTransform::Of(&transform);
    if (rect == nullptr) return transform.GetGameObject()->GetComponent<Canvas>();
    const std::vector<Canvas*>& found = KeptOn(*rect).Refresh(transform).canvases;
    return found.empty() ? nullptr : found.front();
}

UiComponents& UiComponents::KeptOn(const RectTransform& rect) {
    std::unique_ptr<RectTransform::Attachment>& attached = rect.Attached();
    if (attached == nullptr) attached = std::make_unique<UiComponents>();
    // The UI is the only layer that attaches anything.
    return static_cast<UiComponents&>(*attached);
}

const UiComponents& UiComponents::Refresh(const Transform& transform) {
    // The generation must be compared first: once it has moved, kept pointers may refer to freed
    // components, and HoldsDestroyed would read through them.
    if (m_generation == s_generation && !HoldsDestroyed()) return *this;
    const GameObject& object = *transform.GetGameObject();
    canvases = object.GetComponents<Canvas>();
    scalers = object.GetComponents<CanvasScaler>();
    groups = object.GetComponents<CanvasGroup>();
    masks = object.GetComponents<Mask>();
    m_generation = s_generation;
    return *this;
}

bool UiComponents::HoldsDestroyed() const {
    return AnyDestroyed(canvases) || AnyDestroyed(scalers) || AnyDestroyed(groups) || AnyDestroyed(masks);
}

}  // namespace engine
