#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiComponents.h"

namespace engine {

class GameObject;

// Alpha, interaction and pointer blocking for a whole subtree. Groups multiply down the
// hierarchy until one that ignores its parents.
class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    // Off: selectables below stop responding, but their graphics still block pointers.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Off: graphics below are not hit at all; pointers pass through to what lies behind.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    // The combined effect of the enabled groups at or above an object.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
    UiComponents::Tracker m_tracker;
};

}  // namespace engine
