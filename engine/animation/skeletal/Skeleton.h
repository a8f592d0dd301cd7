#pragma once

#include "engine/animation/skeletal/Bone.h"
#include "engine/animation/skeletal/SkeletonData.h"
#include "engine/animation/skeletal/Slot.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeletal {

// An instance of skeleton data: posable bones, slots with their current attachments and
// the current skin. World transforms are in skeleton space and are valid after
// UpdateWorldTransform; a new skeleton starts in its setup pose with world transforms done.
class Skeleton {
public:
    // `data` must not be null.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return m_data; }

    std::vector<Bone>& Bones() { return m_bones; }
    const std::vector<Bone>& Bones() const { return m_bones; }
    std::vector<Slot>& Slots() { return m_slots; }
    const std::vector<Slot>& Slots() const { return m_slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Null when only the default skin is in use.
    const SkinData* Skin() const { return m_skin; }
    // The current skin's name, else the default skin's.
    const std::string& SkinName() const;
    // An empty name goes back to the default skin only. False (nothing changes) for an
    // unknown name. Slots keep their attachment names, now looked up in the new skin first.
    bool SetSkin(std::string_view name);

    // The attachment of that name for the slot: the current skin first, then the default.
    const AttachmentData* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    const AttachmentData* CurrentAttachment(const Slot& slot) const;
    // An empty name clears the slot. False (nothing changes) when no skin has that attachment.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    float ScaleX() const { return m_scaleX; }
    float ScaleY() const { return m_scaleY; }
    // A negative scale flips the skeleton on that axis.
    void SetScale(float scaleX, float scaleY) { m_scaleX = scaleX; m_scaleY = scaleY; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    // Every bounding-box attachment the slot can show (current skin first, then those of
    // the default skin not shadowed by name), outlines in the slot bone's space.
    std::vector<const AttachmentData*> BoundingBoxes(int slotIndex) const;
    // The slot's current attachment's outline in skeleton space; empty when the slot shows
    // no bounding box or does not exist.
    std::vector<Vector2> BoundingBoxPolygon(std::string_view slotName) const;
    std::vector<Vector2> ComputeWorldVertices(const Slot& slot, const AttachmentData& attachment) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    const SkinData* m_skin = nullptr;
    float m_scaleX = 1;
    float m_scaleY = 1;
};

}  // namespace engine::skeletal
