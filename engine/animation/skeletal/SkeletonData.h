#pragma once

#include "engine/animation/skeletal/Animation.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::skeletal {

// Skeleton files (`.skel.json`). Every section is optional; bones without a parent are
// roots. Angles are degrees counter-clockwise, y up, lengths in skeleton units.
//
// {
//   "name": "forest_01",                  // else the name given to Parse
//   "defaultMix": 0.2,                    // seconds, >= 0; default 0
//   "bones": [                            // parents come before their children
//     { "name": "root" },
//     { "name": "arm", "parent": "root", "x": 1, "y": 0, "rotation": 90,
//       "scaleX": 1, "scaleY": 1, "length": 2 }         // defaults 0, 0, 0, 1, 1, 0
//   ],
//   "slots": [                            // in draw order
//     { "name": "arm_box", "bone": "arm", "attachment": "arm_box" }  // attachment optional
//   ],
//   "skins": [                            // "default" is the default skin
//     { "name": "default", "attachments": {
//         "arm_box": {                                        // slot name
//           "arm_box": { "type": "boundingbox",               // attachment name
//                        "vertices": [0, 0, 1, 0, 1, 1] },    // x, y pairs in bone space, >= 3
//           "arm_picture": { "type": "region" } } } }         // "region" is the default type
//   ],
//   "events": [ { "name": "step" } ],
//   "animations": [
//     { "name": "wave", "duration": 1.5,                      // required, seconds, >= 0
//       "bones": { "arm": {
//           "rotate":    [ { "time": 0, "angle": 0 }, { "time": 1.5, "angle": 45 } ],
//           "translate": [ { "time": 0, "x": 0, "y": 0 } ],   // added to the setup position
//           "scale":     [ { "time": 0, "x": 1, "y": 1 } ] } },  // factors on the setup scale
//       "events": [ { "name": "step", "time": 0.5 } ] }       // declared name, 0 <= time <= duration
//   ]
// }
//
// Rotate angles are added to the setup rotation. Key times are >= 0 and non-decreasing.

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float length = 0;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    std::string attachment;  // empty: none at setup
};

enum class AttachmentType { Region, BoundingBox };

struct AttachmentData {
    std::string name;
    AttachmentType type = AttachmentType::Region;
    std::vector<Vector2> vertices;  // bounding boxes: the outline in the slot bone's space
};

struct SkinData {
    std::string name;
    // Per slot index, the attachments in file order.
    std::vector<std::vector<AttachmentData>> slots;

    const AttachmentData* Find(int slotIndex, std::string_view attachmentName) const;
};

struct EventData {
    std::string name;
};

class SkeletonData {
public:
    // Returns null and sets `error` to a text naming the offending field on bad input.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string_view name,
                                               std::string& error);

    const std::string& Name() const { return m_name; }
    float DefaultMix() const { return m_defaultMix; }

    const std::vector<BoneData>& Bones() const { return m_bones; }
    const std::vector<SlotData>& Slots() const { return m_slots; }
    const std::vector<SkinData>& Skins() const { return m_skins; }
    const std::vector<EventData>& Events() const { return m_events; }
    const std::vector<Animation>& Animations() const { return m_animations; }

    // Always present; empty when the file has no "default" skin.
    const SkinData& DefaultSkin() const { return m_skins[m_defaultSkin]; }

    const BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }

private:
    friend class SkeletonDataParser;

    std::string m_name;
    float m_defaultMix = 0;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<SkinData> m_skins;
    std::size_t m_defaultSkin = 0;
    std::vector<EventData> m_events;
    std::vector<Animation> m_animations;
};

}  // namespace engine::skeletal
