/*
 * Answers, for one object, how the canvas groups at or above it combine. The three static queries
 * share one upward walk, and each passes a visitor that folds a group into its result: alpha
 * multiplies, while the two permissions end the walk at the first group that refuses. With no
 * enabled group the answers are 1, true and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"

#include <algorithm>

namespace engine {
namespace {

// Visits the enabled groups from the object upwards until one ignores its parents; the
// visitor returns false to stop early.
template <class F>
void VisitGroups(const GameObject& object, F visit) {
    UiComponents scratch;
    for (const Transform* t = object.GetTransform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : UiComponents::Of(*t, scratch).groups) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            // The walk stops only after the whole object is done, so a second group on the same
            // object still counts.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::m_alpha)
        .Field("interactable", &CanvasGroup::m_interactable)
        .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    VisitGroups(object, [&](const CanvasGroup& g) {
        // Alphas of 0.5 on the object and 0.5 on its parent give 0.25.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        allowed = g.Interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) {
        allowed = g.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

}  // namespace engine
