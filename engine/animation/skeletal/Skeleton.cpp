/*
 * Turns shared, read-only skeleton data into one posable instance and answers questions about its
 * current pose. The constructor builds a bone and a slot per data entry and computes the world
 * transforms once; after a later change to bones or scale, UpdateWorldTransform has to run before
 * world positions are read. Slots hold attachments by name, and each lookup resolves the name
 * through the skins, so a skin change takes effect without touching the slots.
 */
#include "engine/animation/skeletal/Skeleton.h"

#include <algorithm>

namespace engine::skeletal {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    // Reserve first: bones and slots point at their bones.
    m_bones.reserve(m_data->Bones().size());
    for (const BoneData& bone : m_data->Bones()) {
        // The parser accepts only earlier bones as parents, so the parent element already exists
        // when its address is taken; a negative parent marks a root, which gets null.
        m_bones.emplace_back(bone, bone.parent >= 0 ? &m_bones[bone.parent] : nullptr);
    }
    m_slots.reserve(m_data->Slots().size());
    for (const SlotData& slot : m_data->Slots()) m_slots.emplace_back(slot, m_bones[slot.bone]);
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int index = m_data->FindBoneIndex(name);
    return index < 0 ? nullptr : &m_bones[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int index = m_data->FindSlotIndex(name);
    return index < 0 ? nullptr : &m_slots[index];
}

const std::string& Skeleton::SkinName() const {
    return m_skin != nullptr ? m_skin->name : m_data->DefaultSkin().name;
}

bool Skeleton::SetSkin(std::string_view name) {
    if (name.empty()) {
        m_skin = nullptr;
        return true;
    }
    const SkinData* skin = m_data->FindSkin(name);
    if (skin == nullptr) return false;
    // Points into the skins of m_data, which stay alive because this skeleton shares ownership of
    // the data.
    m_skin = skin;
    return true;
}

const AttachmentData* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const {
    if (attachmentName.empty()) return nullptr;
    if (m_skin != nullptr) {
        // A miss here falls through to the default skin, so a skin needs to define only the
        // attachments it replaces.
        if (const AttachmentData* attachment = m_skin->Find(slotIndex, attachmentName)) return attachment;
    }
    return m_data->DefaultSkin().Find(slotIndex, attachmentName);
}

const AttachmentData* Skeleton::CurrentAttachment(const Slot& slot) const {
    return GetAttachment(slot.Index(), slot.AttachmentName());
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (slot == nullptr) return false;
    if (!attachmentName.empty() && GetAttachment(slot->Index(), attachmentName) == nullptr) return false;
    slot->m_attachment = std::string(attachmentName);
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : m_bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : m_slots) slot.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    // Parents precede children in the data, so one pass in order suffices.
    for (Bone& bone : m_bones) bone.UpdateWorldTransform(m_scaleX, m_scaleY);
}

std::vector<const AttachmentData*> Skeleton::BoundingBoxes(int slotIndex) const {
    std::vector<const AttachmentData*> result;
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= m_slots.size()) return result;
    auto collect = [&](const SkinData& skin) {
        if (static_cast<std::size_t>(slotIndex) >= skin.slots.size()) return;
        for (const AttachmentData& attachment : skin.slots[slotIndex]) {
            if (attachment.type != AttachmentType::BoundingBox) continue;
            // With boxes "head" in the current skin and "head" and "body" in the default, the
            // result is the current skin's "head" and the default's "body".
            bool shadowed = std::any_of(result.begin(), result.end(),
                                        [&](const AttachmentData* a) { return a->name == attachment.name; });
            if (!shadowed) result.push_back(&attachment);
        }
    };
    if (m_skin != nullptr) collect(*m_skin);
    // Skipped when the default skin was itself chosen by name through SetSkin, as the first call
    // has already collected it.
    if (m_skin != &m_data->DefaultSkin()) collect(m_data->DefaultSkin());
    return result;
}

std::vector<Vector2> Skeleton::BoundingBoxPolygon(std::string_view slotName) const {
    int index = m_data->FindSlotIndex(slotName);
    if (index < 0) return {};
    const Slot& slot = m_slots[index];
    const AttachmentData* attachment = CurrentAttachment(slot);
    if (attachment == nullptr || attachment->type != AttachmentType::BoundingBox) return {};
    return ComputeWorldVertices(slot, *attachment);
}

std::vector<Vector2> Skeleton::ComputeWorldVertices(const Slot& slot, const AttachmentData& attachment) const {
    std::vector<Vector2> result;
    result.reserve(attachment.vertices.size());
    const Bone& bone = slot.GetBone();
    for (Vector2 vertex : attachment.vertices) result.push_back(bone.LocalToWorld(vertex));
    return result;
}

}  // namespace engine::skeletal
