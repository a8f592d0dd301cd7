/*
 * Builds one polygon collider per bounding box that a slot can show and keeps enabled only the one
 * for the attachment shown now. Initialize makes the colliders and records the skeleton, data,
 * skin and slot name they were built for. Refresh, run by SkeletalSystem, compares that record
 * with the live skeleton, then either rebuilds or just switches colliders through SelectCurrent.
 * Until an Initialize succeeds, Refresh does nothing.
 */
#include "engine/animation/skeletal/BoundingBoxFollower.h"

#include "engine/animation/skeletal/SkeletalSystem.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/FieldSetter.h"

namespace engine::skeletal {

void BoundingBoxFollower::Describe(TypeBuilder<BoundingBoxFollower>& type) {
    type.Field("skeletonAnimation", Setter(&BoundingBoxFollower::SetSkeleton))
        .Field("slotName", Setter(&BoundingBoxFollower::SetSlotName))
        .Field("isTrigger", Setter(&BoundingBoxFollower::SetIsTrigger))
        .Method("Initialize", &BoundingBoxFollower::Initialize);
}

// Data and skin are compared by pointer, so a skeleton given another data object counts as changed
// even if its contents are equal. A slot renamed through SetSlotName is noticed here too, at the
// next Refresh.
bool BoundingBoxFollower::UpToDate(const SkeletonAnimation& skeleton) const {
    const Skeleton* pose = skeleton.Skeleton();
    return m_builtFor == &skeleton && pose != nullptr && pose->DataPtr() == m_data && pose->Skin() == m_skin &&
           m_builtSlot == m_slotName;
}

// Returns to the unbuilt state but keeps the colliders in m_boxes, so the next Initialize can
// reuse them. Attachment pointers are cleared before m_data is released, because they point into
// that data.
void BoundingBoxFollower::Abandon() {
    // Outlines of another skeleton or slot must not stay touchable.
    for (Box& box : m_boxes) {
        if (PolygonCollider2D* collider = box.collider.Get()) collider->SetEnabled(false);
        box.attachment = nullptr;
    }
    m_initialized = false;
    m_data.reset();
    m_skin = nullptr;
    m_slotIndex = -1;
    m_currentName.clear();
}

void BoundingBoxFollower::Initialize(bool overwrite) {
    SkeletonAnimation* skeleton = GetSkeleton();
    if (!overwrite && m_initialized && skeleton != nullptr && UpToDate(*skeleton)) return;
    // From here until the end of a successful build m_initialized is false, so each early return
    // below leaves the follower idle, with its old colliders disabled, until Initialize is called
    // again.
    Abandon();
    if (skeleton == nullptr || skeleton->Skeleton() == nullptr) {
        Debug::EngineLog("[BoundingBoxFollower] " + Name() + ": no initialised skeleton");
        return;
    }
    const Skeleton& pose = *skeleton->Skeleton();
    int slot = pose.Data().FindSlotIndex(m_slotName);
    if (slot < 0) {
        Debug::EngineLog("[BoundingBoxFollower] " + Name() + ": no slot " + m_slotName + " in skeleton " +
                         pose.Data().Name());
        return;
    }
    std::vector<const AttachmentData*> attachments = pose.BoundingBoxes(slot);
    // A slot without boxes is logged but still counts as built, so a later skin that does have
    // boxes is picked up by Refresh.
    if (attachments.empty()) {
        Debug::EngineLog("[BoundingBoxFollower] " + Name() + ": slot " + m_slotName + " of skeleton " +
                         pose.Data().Name() + " has no bounding box");
    }
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        // Colliders are reused by position, and one destroyed elsewhere is replaced. With three
        // old boxes and two attachments, the first two are refilled and the third is destroyed in
        // the loop below.
        PolygonCollider2D* collider = i < m_boxes.size() ? m_boxes[i].collider.Get() : nullptr;
        if (collider == nullptr) collider = GetGameObject()->AddComponent<PolygonCollider2D>();
        collider->SetPathCount(1);
        collider->SetPoints(attachments[i]->vertices);
        collider->SetIsTrigger(m_isTrigger);
        // Starts disabled so that outlines of attachments not shown are never left on;
        // SelectCurrent enables the right one at the end.
        collider->SetEnabled(false);
        boxes.push_back({attachments[i], Ref<PolygonCollider2D>(collider)});
    }
    for (std::size_t i = attachments.size(); i < m_boxes.size(); ++i) {
        if (PolygonCollider2D* collider = m_boxes[i].collider.Get()) engine::Destroy(collider);
    }
    m_boxes = std::move(boxes);
    m_initialized = true;
    m_builtFor = Ref<SkeletonAnimation>(skeleton);
    m_data = pose.DataPtr();
    m_skin = pose.Skin();
    m_builtSlot = m_slotName;
    m_slotIndex = slot;
    // Must come after m_boxes and m_slotIndex are set, since it reads both.
    SelectCurrent(pose);
}

void BoundingBoxFollower::Refresh() {
    if (!m_initialized) return;
    SkeletonAnimation* skeleton = GetSkeleton();
    if (skeleton == nullptr || skeleton->Skeleton() == nullptr) return;
    if (!UpToDate(*skeleton)) {
        Initialize(true);
        return;
    }
    SelectCurrent(*skeleton->Skeleton());
}

void BoundingBoxFollower::SelectCurrent(const Skeleton& pose) {
    // The index is valid here: Initialize stores it before calling, and Refresh gets this far only
    // while the build matches the skeleton's data.
    const AttachmentData* current = pose.CurrentAttachment(pose.Slots()[static_cast<std::size_t>(m_slotIndex)]);
    m_currentName.clear();
    for (Box& box : m_boxes) {
        PolygonCollider2D* collider = box.collider.Get();
        if (collider == nullptr) continue;
        // Matched by pointer, not name. If the slot shows nothing, or an attachment that is no
        // bounding box, no box matches, all colliders go off and the current name stays empty.
        bool shown = current != nullptr && box.attachment == current;
        if (shown) m_currentName = current->name;
        if (collider->Enabled() != shown) collider->SetEnabled(shown);
    }
}

std::vector<PolygonCollider2D*> BoundingBoxFollower::Colliders() const {
    std::vector<PolygonCollider2D*> colliders;
    for (const Box& box : m_boxes) {
        if (PolygonCollider2D* collider = box.collider.Get()) colliders.push_back(collider);
    }
    return colliders;
}

PolygonCollider2D* BoundingBoxFollower::CurrentCollider() const {
    for (const Box& box : m_boxes) {
        PolygonCollider2D* collider = box.collider.Get();
        // The attachment test skips colliders left over from Abandon, which stay in m_boxes for
        // reuse.
        if (collider != nullptr && box.attachment != nullptr && collider->Enabled()) return collider;
    }
    return nullptr;
}

void BoundingBoxFollower::Awake() {
    SkeletalSystem::Register(this);
    // With no slot name set there is nothing to build yet; the owner sets the name and calls
    // Initialize itself. Registration has already happened, so Refresh takes over from then on.
    if (!m_slotName.empty()) Initialize(false);
}

}  // namespace engine::skeletal
