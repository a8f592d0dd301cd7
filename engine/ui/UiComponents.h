#pragma once

#include "engine/core/RectTransform.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class Mask;

// The canvases, scalers, canvas groups and masks on one object. The UI asks for them for
// every element and every pointer in every frame, so a rect transform keeps its object's
// (attached to it) and looks again only after one of those kinds was made or freed somewhere
// (each of them holds a Tracker), or one of the kept ones was destroyed.
class UiComponents : public RectTransform::Attachment {
public:
    // Made and freed with a canvas, scaler, group or mask.
    class Tracker {
    public:
        Tracker() { ++s_generation; }
        Tracker(const Tracker&) : Tracker() {}
        Tracker& operator=(const Tracker&) { return *this; }
        ~Tracker() { ++s_generation; }
    };

    std::vector<Canvas*> canvases;
    std::vector<CanvasScaler*> scalers;
    std::vector<CanvasGroup*> groups;
    std::vector<Mask*> masks;

    // Those on the transform's object: kept on a rect transform, looked up into `scratch` on
    // a plain one.
    static const UiComponents& Of(const Transform& transform, UiComponents& scratch);
    // The first canvas on the transform's object.
    static Canvas* CanvasOn(const Transform& transform);

private:
    // The ones kept on a rect transform, made on first use.
    static UiComponents& KeptOn(const RectTransform& rect);
    // Looks them up again unless what is kept is still right.
    const UiComponents& Refresh(const Transform& transform);
    bool HoldsDestroyed() const;

    static inline uint64_t s_generation = 1;
    uint64_t m_generation = 0;
};

}  // namespace engine
