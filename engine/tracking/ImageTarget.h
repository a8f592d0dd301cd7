#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tracking/ImageTracker.h"
#include "engine/tracking/TargetStatus.h"

#include <string>
#include <vector>

namespace engine {

class TargetObserver;

// A trackable picture on a GameObject. Made at run time from a picture file of the
// read-only data folder; a target whose picture is missing is never reported. While found,
// the kit sets the object's world pose, so children follow the picture. App components may
// derive from it.
class ImageTarget : public Component {
public:
    static void Describe(TypeBuilder<ImageTarget>& type);

    ImageTarget();

    ImageTracker* Tracker() const { return m_tracker.Get(); }
    void SetTracker(ImageTracker* tracker) { m_tracker = Ref<ImageTracker>(tracker); }

    // `path` is relative to Paths::StreamingAssetsPath(). False, and the target is never
    // reported, when the path is unsafe or no such file exists.
    bool SetImageSource(const std::string& path, const std::string& name, float scale = 1);
    bool HasImage() const { return m_hasImage; }
    // The name the kit reports: the one given with the image source.
    const std::string& TargetName() const { return m_targetName; }
    const std::string& ImagePath() const { return m_path; }
    float Scale() const { return m_scale; }

    // A tag set by the app to tell targets of one name apart (the driver addresses targets
    // by name and group).
    const std::string& Group() const { return m_group; }
    void SetGroup(std::string group) { m_group = std::move(group); }

    TargetStatus Status() const { return m_status; }
    bool IsFound() const { return IsFoundStatus(m_status); }
    Vector3 PosePosition() const { return m_posePosition; }
    Quaternion PoseRotation() const { return m_poseRotation; }

    // Raised in frame step 2 when the target becomes found, and when it is lost.
    Event<ImageTarget>& OnTargetFound() { return m_found; }
    Event<ImageTarget>& OnTargetLost() { return m_lost; }
    // Observers that are components are dropped when destroyed; others must remove themselves.
    void AddObserver(TargetObserver* observer);
    void RemoveObserver(TargetObserver* observer);

    // Its picture, a tracker that tracks, and itself active and enabled.
    bool IsReportable() const;

    // Kit side: a new status, and a pose when one is given.
    void Apply(TargetStatus status, const Vector3* position, const Quaternion* rotation);

private:
    struct Observer {
        TargetObserver* observer = nullptr;
        Ref<Object> owner;
        bool owned = false;
    };

    Ref<ImageTracker> m_tracker;
    std::string m_targetName;
    std::string m_path;
    float m_scale = 1;
    bool m_hasImage = false;
    std::string m_group;
    TargetStatus m_status = TargetStatus::NoPose;
    Vector3 m_posePosition;
    Quaternion m_poseRotation;
    Event<ImageTarget> m_found;
    Event<ImageTarget> m_lost;
    std::vector<Observer> m_observers;
};

}  // namespace engine
