#pragma once

#include "engine/animation/skeletal/SkeletonData.h"
#include "engine/animation/skeletal/SkeletonPart.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class PolygonCollider2D;
}

namespace engine::skeletal {

class SkeletonAnimation;

// Touch areas from a slot's bounding-box attachments: one polygon collider on its own node
// per attachment the slot can show, outlined in the slot bone's space, so the node is
// meant to follow that bone. Only the collider of the slot's current attachment is enabled
// (none when it shows no bounding box); kept so in frame step 6, and rebuilt when the
// skeleton's skin or data changes.
class BoundingBoxFollower : public SkeletonPart {
public:
    static void Describe(TypeBuilder<BoundingBoxFollower>& type);

    const std::string& SlotName() const { return m_slotName; }
    void SetSlotName(const std::string& name) { m_slotName = name; }
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }

    // Makes (or remakes, reusing its colliders) the colliders for the slot. Without
    // `overwrite` it does nothing once done for the same skeleton, slot and skin.
    void Initialize(bool overwrite = false);
    // Enables the collider of the current attachment; rebuilds first if the skin changed.
    void Refresh();

    // Its colliders, in the order of Skeleton::BoundingBoxes.
    std::vector<PolygonCollider2D*> Colliders() const;
    // The enabled one, or null.
    PolygonCollider2D* CurrentCollider() const;
    // The bounding box the slot shows, or empty.
    const std::string& CurrentAttachmentName() const { return m_currentName; }

    void Awake() override;

private:
    struct Box {
        const AttachmentData* attachment = nullptr;
        Ref<PolygonCollider2D> collider;
    };

    bool UpToDate(const SkeletonAnimation& skeleton) const;
    void SelectCurrent(const Skeleton& pose);
    void Abandon();

    std::string m_slotName;
    bool m_isTrigger = false;

    // What the colliders were made for; the data is held so attachment pointers stay valid.
    bool m_initialized = false;
    Ref<SkeletonAnimation> m_builtFor;
    std::shared_ptr<const SkeletonData> m_data;
    const SkinData* m_skin = nullptr;
    std::string m_builtSlot;
    int m_slotIndex = -1;
    std::vector<Box> m_boxes;
    std::string m_currentName;
};

}  // namespace engine::skeletal
