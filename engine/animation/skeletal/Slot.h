#pragma once

#include "engine/animation/skeletal/Bone.h"
#include "engine/animation/skeletal/SkeletonData.h"

#include <string>

namespace engine::skeletal {

// A slot of a skeleton instance: its bone and the name of its current attachment (empty
// for none). The attachment itself is looked up in the skeleton's skins.
class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : m_data(&data), m_bone(&bone), m_attachment(data.attachment) {}

    const SlotData& Data() const { return *m_data; }
    const std::string& Name() const { return m_data->name; }
    int Index() const { return m_data->index; }
    Bone& GetBone() const { return *m_bone; }
    const std::string& AttachmentName() const { return m_attachment; }

    void SetToSetupPose() { m_attachment = m_data->attachment; }

private:
    friend class Skeleton;

    const SlotData* m_data;
    Bone* m_bone;
    std::string m_attachment;
};

}  // namespace engine::skeletal
