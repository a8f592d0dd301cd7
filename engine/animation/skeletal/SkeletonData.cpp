/*
 * Parses a skeleton JSON document into a SkeletonData and provides the lookups by name on the
 * result. Parse checks the syntax, then a SkeletonDataParser walks the sections in a fixed order:
 * bones, slots, skins, events, animations. The order matters because later sections name entries
 * of earlier ones, and the parser resolves those names with the same Find methods on the
 * half-filled data. A failure is recorded in the parser's error string and passed up as false;
 * Parse then drops the partial data and returns null.
 */
#include "engine/animation/skeletal/SkeletonData.h"

#include "engine/core/JsonSyntax.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine::skeletal {

// Ordered, so attachments keep their file order.
using Json = nlohmann::ordered_json;

const AttachmentData* SkinData::Find(int slotIndex, std::string_view attachmentName) const {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots.size()) return nullptr;
    for (const AttachmentData& attachment : slots[slotIndex]) {
        if (attachment.name == attachmentName) return &attachment;
    }
    return nullptr;
}

// Reads one document into a SkeletonData; the first fault stops it with a message that
// names the field by its path in the document.
class SkeletonDataParser {
public:
    explicit SkeletonDataParser(SkeletonData& data) : m_data(data) {}

    bool Run(const Json& root) {
        if (!root.is_object()) return Fail("", "expected an object");
        // An absent or null name leaves the one Parse stored beforehand, so the caller's name
        // serves as the fallback.
        if (!OptionalString(root, "name", "", m_data.m_name)) return false;
        if (!OptionalNumber(root, "defaultMix", "", m_data.m_defaultMix)) return false;
        if (m_data.m_defaultMix < 0) return Fail("defaultMix", "must not be negative");
        return Bones(root) && Slots(root) && Skins(root) && Events(root) && Animations(root);
    }

    const std::string& Error() const { return m_error; }

private:
    // Always returns false, so a caller can record the problem and leave in one return statement.
    // An empty path stands for the document root and gives the bare problem text; otherwise the
    // message reads like "bones[2].name: missing".
    bool Fail(const std::string& path, std::string_view problem) {
        m_error = path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem);
        return false;
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }

    static std::string Index(const std::string& path, std::size_t i) {
        return fmt::format("{}[{}]", path, i);
    }

    // An absent key leaves out untouched, so the value it held before the call is the default.
    // Unlike in OptionalString, a null does not count as absent here and fails as a non-number.
    bool OptionalNumber(const Json& object, const char* key, const std::string& path, float& out) {
        auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_number()) return Fail(Join(path, key), "expected a number");
        return ToFloat(*it, Join(path, key), out);
    }

    bool ToFloat(const Json& value, const std::string& path, float& out) {
        double number = value.get<double>();
        // Checked before the cast because converting a double beyond float's range is undefined
        // behaviour; 1e39, for example, is rejected, as the largest float is about 3.4e38.
        if (std::abs(number) > std::numeric_limits<float>::max()) return Fail(path, "number out of range");
        out = static_cast<float>(number);
        return true;
    }

    bool RequiredNumber(const Json& object, const char* key, const std::string& path, float& out) {
        if (!object.contains(key)) return Fail(Join(path, key), "missing");
        return OptionalNumber(object, key, path, out);
    }

    // Absent and null both succeed and leave out as it was, so callers preset it with the default
    // they want.
    bool OptionalString(const Json& object, const char* key, const std::string& path, std::string& out) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return true;
        if (!it->is_string()) return Fail(Join(path, key), "expected a string");
        out = it->get<std::string>();
        return true;
    }

    bool RequiredName(const Json& object, const std::string& path, std::string& out) {
        if (!object.contains("name")) return Fail(Join(path, "name"), "missing");
        if (!OptionalString(object, "name", path, out)) return false;
        // Also catches a null name, which OptionalString lets through with out unchanged; this
        // relies on out being empty on entry.
        if (out.empty()) return Fail(Join(path, "name"), "must not be empty");
        return true;
    }

    // Null when the section is absent; sets the error when it has the wrong type.
    const Json* Section(const Json& object, const char* key, const std::string& path, bool array) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null()) return nullptr;
        if (array ? !it->is_array() : !it->is_object()) {
            // Fail's result is dropped as the return type is a pointer; the recorded message is
            // what tells callers, through m_error.empty(), that this null is a failure and not an
            // absent section.
            Fail(Join(path, key), array ? "expected an array" : "expected an object");
            return nullptr;
        }
        return &*it;
    }

    bool Element(const Json& element, const std::string& path) {
        return element.is_object() || Fail(path, "expected an object");
    }

    // A bone is appended only after all its fields check out, and any failure ends the parse, so a
    // bone's index equals its position in m_bones. Slots, timelines and parent links store that
    // index and rely on this.
    bool Bones(const Json& root) {
        const Json* bones = Section(root, "bones", "", true);
        if (bones == nullptr) return m_error.empty();
        for (std::size_t i = 0; i < bones->size(); ++i) {
            const Json& item = (*bones)[i];
            std::string path = Index("bones", i);
            if (!Element(item, path)) return false;
            BoneData bone;
            bone.index = static_cast<int>(i);
            if (!RequiredName(item, path, bone.name)) return false;
            if (m_data.FindBone(bone.name) != nullptr) {
                return Fail(Join(path, "name"), fmt::format("duplicate bone \"{}\"", bone.name));
            }
            std::string parent;
            if (!OptionalString(item, "parent", path, parent)) return false;
            if (!parent.empty()) {
                // The current bone is not in m_bones yet, so a bone naming itself or a later one
                // as parent fails here. Parent indexes are therefore smaller than the child's,
                // which rules out cycles and lets a single forward pass pose the skeleton.
                bone.parent = m_data.FindBoneIndex(parent);
                if (bone.parent < 0) {
                    return Fail(Join(path, "parent"), fmt::format("no earlier bone named \"{}\"", parent));
                }
            }
            if (!OptionalNumber(item, "x", path, bone.x) || !OptionalNumber(item, "y", path, bone.y) ||
                !OptionalNumber(item, "rotation", path, bone.rotation) ||
                !OptionalNumber(item, "scaleX", path, bone.scaleX) ||
                !OptionalNumber(item, "scaleY", path, bone.scaleY) ||
                !OptionalNumber(item, "length", path, bone.length)) {
                return false;
            }
            m_data.m_bones.push_back(std::move(bone));
        }
        return true;
    }

    bool Slots(const Json& root) {
        const Json* slots = Section(root, "slots", "", true);
        if (slots == nullptr) return m_error.empty();
        for (std::size_t i = 0; i < slots->size(); ++i) {
            const Json& item = (*slots)[i];
            std::string path = Index("slots", i);
            if (!Element(item, path)) return false;
            SlotData slot;
            slot.index = static_cast<int>(i);
            if (!RequiredName(item, path, slot.name)) return false;
            if (m_data.FindSlot(slot.name) != nullptr) {
                return Fail(Join(path, "name"), fmt::format("duplicate slot \"{}\"", slot.name));
            }
            std::string bone;
            if (!item.contains("bone")) return Fail(Join(path, "bone"), "missing");
            if (!OptionalString(item, "bone", path, bone)) return false;
            // Stored as an index so that Skeleton can reach the bone directly. A null "bone"
            // passes the checks above with an empty name and is turned away here, because no bone
            // has an empty name.
            slot.bone = m_data.FindBoneIndex(bone);
            if (slot.bone < 0) return Fail(Join(path, "bone"), fmt::format("no bone named \"{}\"", bone));
            // The name is taken without a lookup, since skins are read after slots; a name that no
            // skin defines makes Skeleton::GetAttachment return null.
            if (!OptionalString(item, "attachment", path, slot.attachment)) return false;
            m_data.m_slots.push_back(std::move(slot));
        }
        return true;
    }

    // Leaves the data with exactly one skin named "default", either read from the document or
    // added without attachments at the end, so m_defaultSkin refers to a real entry after a
    // successful parse.
    bool Skins(const Json& root) {
        const Json* skins = Section(root, "skins", "", true);
        if (skins == nullptr && !m_error.empty()) return false;
        bool haveDefault = false;
        if (skins != nullptr) {
            for (std::size_t i = 0; i < skins->size(); ++i) {
                const Json& item = (*skins)[i];
                std::string path = Index("skins", i);
                if (!Element(item, path)) return false;
                SkinData skin;
                if (!RequiredName(item, path, skin.name)) return false;
                if (m_data.FindSkin(skin.name) != nullptr) {
                    return Fail(Join(path, "name"), fmt::format("duplicate skin \"{}\"", skin.name));
                }
                if (!SkinAttachments(item, path, skin)) return false;
                if (skin.name == "default") {
                    haveDefault = true;
                    // The size before the push is the index this skin is about to get; for a
                    // default skin listed third it is 2. An index stays valid when m_skins grows,
                    // where a pointer might dangle.
                    m_data.m_defaultSkin = m_data.m_skins.size();
                }
                m_data.m_skins.push_back(std::move(skin));
            }
        }
        if (!haveDefault) {
            SkinData skin;
            skin.name = "default";
            skin.slots.resize(m_data.m_slots.size());
            m_data.m_defaultSkin = m_data.m_skins.size();
            m_data.m_skins.push_back(std::move(skin));
        }
        return true;
    }

    bool SkinAttachments(const Json& item, const std::string& path, SkinData& skin) {
        // Sized before attachments are read, so every known slot has a list, possibly empty, and
        // the index from FindSlotIndex fits skin.slots below.
        skin.slots.resize(m_data.m_slots.size());
        const Json* attachments = Section(item, "attachments", path, false);
        if (attachments == nullptr) return m_error.empty();
        std::string attachmentsPath = Join(path, "attachments");
        // Two nested objects, keyed by slot name and then by attachment name. Iteration follows
        // document order, and push_back carries it into the slot's list, which SkinData::Find and
        // Skeleton::BoundingBoxes go through in that order.
        for (const auto& [slotName, perSlot] : attachments->items()) {
            std::string slotPath = Join(attachmentsPath, slotName);
            int slot = m_data.FindSlotIndex(slotName);
            if (slot < 0) return Fail(slotPath, fmt::format("no slot named \"{}\"", slotName));
            if (!perSlot.is_object()) return Fail(slotPath, "expected an object");
            for (const auto& [attachmentName, value] : perSlot.items()) {
                std::string attachmentPath = Join(slotPath, attachmentName);
                if (!value.is_object()) return Fail(attachmentPath, "expected an object");
                AttachmentData attachment;
                attachment.name = attachmentName;
                if (!Attachment(value, attachmentPath, attachment)) return false;
                skin.slots[slot].push_back(std::move(attachment));
            }
        }
        return true;
    }

    bool Attachment(const Json& value, const std::string& path, AttachmentData& attachment) {
        // The preset makes an attachment without a type a region. For a region nothing but the
        // type is read here; other fields are ignored without an error.
        std::string type = "region";
        if (!OptionalString(value, "type", path, type)) return false;
        if (type == "region") {
            attachment.type = AttachmentType::Region;
            return true;
        }
        if (type != "boundingbox") return Fail(Join(path, "type"), fmt::format("unknown type \"{}\"", type));
        attachment.type = AttachmentType::BoundingBox;
        std::string verticesPath = Join(path, "vertices");
        auto it = value.find("vertices");
        if (it == value.end()) return Fail(verticesPath, "missing");
        if (!it->is_array()) return Fail(verticesPath, "expected an array");
        // The array is flat, x and y alternating: [0, 0, 4, 0, 4, 3] has six numbers and gives the
        // points (0, 0), (4, 0) and (4, 3). Seven numbers fail the pair test, and four fail the
        // minimum of three points.
        if (it->size() % 2 != 0) return Fail(verticesPath, "expected x, y pairs");
        if (it->size() < 6) return Fail(verticesPath, "needs at least three points");
        for (std::size_t i = 0; i < it->size(); i += 2) {
            const Json& x = (*it)[i];
            const Json& y = (*it)[i + 1];
            Vector2 point;
            if (!x.is_number()) return Fail(Index(verticesPath, i), "expected a number");
            if (!y.is_number()) return Fail(Index(verticesPath, i + 1), "expected a number");
            if (!ToFloat(x, Index(verticesPath, i), point.x) || !ToFloat(y, Index(verticesPath, i + 1), point.y)) {
                return false;
            }
            attachment.vertices.push_back(point);
        }
        return true;
    }

    // Collects the event names that animations may use; AnimationEvents rejects a name not listed
    // here, which is why this section is read before the animations.
    bool Events(const Json& root) {
        const Json* events = Section(root, "events", "", true);
        if (events == nullptr) return m_error.empty();
        for (std::size_t i = 0; i < events->size(); ++i) {
            const Json& item = (*events)[i];
            std::string path = Index("events", i);
            if (!Element(item, path)) return false;
            EventData event;
            if (!RequiredName(item, path, event.name)) return false;
            if (m_data.FindEvent(event.name) != nullptr) {
                return Fail(Join(path, "name"), fmt::format("duplicate event \"{}\"", event.name));
            }
            m_data.m_events.push_back(std::move(event));
        }
        return true;
    }

    bool Animations(const Json& root) {
        const Json* animations = Section(root, "animations", "", true);
        if (animations == nullptr) return m_error.empty();
        for (std::size_t i = 0; i < animations->size(); ++i) {
            const Json& item = (*animations)[i];
            std::string path = Index("animations", i);
            if (!Element(item, path)) return false;
            std::string name;
            float duration = 0;
            if (!RequiredName(item, path, name)) return false;
            if (m_data.FindAnimation(name) != nullptr) {
                return Fail(Join(path, "name"), fmt::format("duplicate animation \"{}\"", name));
            }
            // Read before the events below, because AnimationEvents checks their times against it.
            // Zero is allowed.
            if (!RequiredNumber(item, "duration", path, duration)) return false;
            if (duration < 0) return Fail(Join(path, "duration"), "must not be negative");
            std::vector<BoneTimeline> timelines;
            std::vector<AnimationEvent> events;
            if (!BoneTimelines(item, path, timelines) || !AnimationEvents(item, path, duration, events)) {
                return false;
            }
            m_data.m_animations.emplace_back(std::move(name), duration, std::move(timelines), std::move(events));
        }
        return true;
    }

    // Flattens the nested objects, bone name and then timeline kind, into one list with an entry
    // for each bone and kind. A bone with "rotate" and "scale" keys gives two timelines that share
    // a bone index.
    bool BoneTimelines(const Json& item, const std::string& path, std::vector<BoneTimeline>& out) {
        const Json* bones = Section(item, "bones", path, false);
        if (bones == nullptr) return m_error.empty();
        std::string bonesPath = Join(path, "bones");
        for (const auto& [boneName, perBone] : bones->items()) {
            std::string bonePath = Join(bonesPath, boneName);
            int bone = m_data.FindBoneIndex(boneName);
            if (bone < 0) return Fail(bonePath, fmt::format("no bone named \"{}\"", boneName));
            if (!perBone.is_object()) return Fail(bonePath, "expected an object");
            for (const auto& [kindName, keys] : perBone.items()) {
                std::string kindPath = Join(bonePath, kindName);
                BoneTimeline timeline;
                timeline.bone = bone;
                if (kindName == "rotate") {
                    timeline.kind = TimelineKind::Rotate;
                } else if (kindName == "translate") {
                    timeline.kind = TimelineKind::Translate;
                } else if (kindName == "scale") {
                    timeline.kind = TimelineKind::Scale;
                } else {
                    return Fail(kindPath, "unknown timeline (rotate, translate or scale)");
                }
                if (!keys.is_array()) return Fail(kindPath, "expected an array");
                if (!Keys(keys, kindPath, timeline)) return false;
                // A timeline without keys is dropped, so every stored timeline has at least one
                // key and its readers need no empty case.
                if (!timeline.keys.empty()) out.push_back(std::move(timeline));
            }
        }
        return true;
    }

    bool Keys(const Json& keys, const std::string& path, BoneTimeline& timeline) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const Json& item = keys[k];
            std::string keyPath = Index(path, k);
            if (!Element(item, keyPath)) return false;
            TimelineKey key;
            if (!RequiredNumber(item, "time", keyPath, key.time)) return false;
            if (key.time < 0) return Fail(Join(keyPath, "time"), "must not be negative");
            // Equal times pass and only a step backwards fails: 0, 0.5, 0.5 is accepted, while 0,
            // 0.5, 0.4 is rejected at the third key.
            if (!timeline.keys.empty() && key.time < timeline.keys.back().time) {
                return Fail(Join(keyPath, "time"), "keys must be in time order");
            }
            if (timeline.kind == TimelineKind::Rotate) {
                if (!OptionalNumber(item, "angle", keyPath, key.x)) return false;
            } else {
                // An omitted axis gets 1 for a scale and 0 for a translation, so a key with only
                // "x": 2 becomes (2, 1) as a scale and (2, 0) as a translation.
                float neutral = timeline.kind == TimelineKind::Scale ? 1.0f : 0.0f;
                key.x = neutral;
                key.y = neutral;
                if (!OptionalNumber(item, "x", keyPath, key.x) || !OptionalNumber(item, "y", keyPath, key.y)) {
                    return false;
                }
            }
            timeline.keys.push_back(key);
        }
        return true;
    }

    bool AnimationEvents(const Json& item, const std::string& path, float duration,
                         std::vector<AnimationEvent>& out) {
        const Json* events = Section(item, "events", path, true);
        if (events == nullptr) return m_error.empty();
        std::string eventsPath = Join(path, "events");
        for (std::size_t e = 0; e < events->size(); ++e) {
            const Json& event = (*events)[e];
            std::string eventPath = Index(eventsPath, e);
            if (!Element(event, eventPath)) return false;
            AnimationEvent key;
            if (!RequiredName(event, eventPath, key.name)) return false;
            if (m_data.FindEvent(key.name) == nullptr) {
                return Fail(Join(eventPath, "name"), fmt::format("no event named \"{}\"", key.name));
            }
            if (!RequiredNumber(event, "time", eventPath, key.time)) return false;
            // Both ends are allowed: in an animation of duration 2, events at 0 and at 2 pass and
            // one at 2.1 fails.
            if (key.time < 0 || key.time > duration) {
                return Fail(Join(eventPath, "time"), "must lie within the animation's duration");
            }
            out.push_back(std::move(key));
        }
        return true;
    }

    SkeletonData& m_data;
    std::string m_error;
};

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view name,
                                                  std::string& error) {
    error.clear();
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // throwing; the text then goes to JsonSyntax::Error for the message.
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        error = JsonSyntax::Error(json);
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->m_name = std::string(name);
    SkeletonDataParser parser(*data);
    if (!parser.Run(root)) {
        error = parser.Error();
        return nullptr;
    }
    return data;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    int index = FindBoneIndex(name);
    return index < 0 ? nullptr : &m_bones[index];
}

// A linear scan that gives -1 when nothing matches. The parser calls it while m_bones is still
// growing, and it then sees only the bones read so far.
int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (const BoneData& bone : m_bones) {
        if (bone.name == name) return bone.index;
    }
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    int index = FindSlotIndex(name);
    return index < 0 ? nullptr : &m_slots[index];
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (const SlotData& slot : m_slots) {
        if (slot.name == name) return slot.index;
    }
    return -1;
}

// The pointer goes into m_skins, and during parsing a later push may invalidate it, so the parser
// only compares it with null.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinData& skin : m_skins) {
        if (skin.name == name) return &skin;
    }
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const EventData& event : m_events) {
        if (event.name == name) return &event;
    }
    return nullptr;
}

// Names are unique after a successful parse, as the parser rejects duplicates, so the first match
// is the only one.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& animation : m_animations) {
        if (animation.Name() == name) return &animation;
    }
    return nullptr;
}

}  // namespace engine::skeletal
