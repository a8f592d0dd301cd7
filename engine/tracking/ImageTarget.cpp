/*
 * Keeps a target's picture, tracker, status and pose, and spreads status changes to observers and
 * events. Construction registers the target, but IsReportable stays false until SetImageSource has
 * found a file and a tracking tracker is set. Apply stores the pose first, then the status, then
 * calls observers, and raises found or lost last. Observers run app code in the middle of Apply,
 * so it checks after each call that the target still exists.
 */
#include "engine/tracking/ImageTarget.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldSetter.h"
#include "engine/storage/Paths.h"
#include "engine/tracking/TargetObserver.h"
#include "engine/tracking/TrackingKit.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Relative, inside the data folder: no "..", no root, no backslash, no NUL.
bool IsSafeRelativePath(const std::string& path) {
    // A leading slash would make the path absolute, and joining it in SetImageSource would then
    // discard the data folder.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    // The <= allows one more pass at the very end, which catches a trailing slash: "a/" gives "a",
    // then an empty segment at 2, and is refused. "a/b" leaves the loop with start at 4, past its
    // size of 3.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string_view segment(path.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void ImageTarget::Describe(TypeBuilder<ImageTarget>& type) {
    type.Field("tracker", Setter(&ImageTarget::SetTracker))
        .Field("group", Setter(&ImageTarget::SetGroup));
}

ImageTarget::ImageTarget() { TrackingKit::Register(this); }

bool ImageTarget::SetImageSource(const std::string& path, const std::string& name, float scale) {
    m_path = path;
    m_targetName = name;
    m_scale = std::isfinite(scale) && scale > 0 ? scale : 1;
    // Cleared before the checks, so a failed call also takes away the picture set by an earlier
    // one.
    m_hasImage = false;
    if (!IsSafeRelativePath(path)) {
        Debug::EngineLog("image target '" + name + "': unsafe picture path '" + path + "'");
        return false;
    }
    std::error_code error;
    // The error_code overload reports a file system failure as false instead of throwing.
    m_hasImage = std::filesystem::is_regular_file(Paths::StreamingAssetsPath() / path, error);
    if (!m_hasImage) Debug::EngineLog("image target '" + name + "': no picture '" + path + "'");
    return m_hasImage;
}

void ImageTarget::AddObserver(TargetObserver* observer) {
    if (observer == nullptr) return;
    for (const auto& o : m_observers) {
        // A second registration is ignored, so an observer is called once for each change.
        if (o.observer == observer) return;
    }
    Observer entry;
    entry.observer = observer;
    // An observer that is also an Object gets a Ref that shows when it is destroyed; for others
    // only the raw pointer is known.
    if (auto* object = dynamic_cast<Object*>(observer)) {
        entry.owner = Ref<Object>(object);
        entry.owned = true;
    }
    m_observers.push_back(entry);
}

void ImageTarget::RemoveObserver(TargetObserver* observer) {
    std::erase_if(m_observers, [observer](const Observer& o) { return o.observer == observer; });
}

bool ImageTarget::IsReportable() const {
    const ImageTracker* tracker = m_tracker.Get();
    return m_hasImage && tracker != nullptr && tracker->IsTracking() && !IsDestroyed() && IsActiveAndEnabled();
}

void ImageTarget::Apply(TargetStatus status, const Vector3* position, const Quaternion* rotation) {
    // The pose is applied before the status is compared, so a target found again moves without
    // notifying anyone.
    if (position != nullptr && rotation != nullptr) {
        m_posePosition = *position;
        m_poseRotation = *rotation;
        if (Transform* t = GetTransform()) {
            t->SetPosition(*position);
            t->SetRotation(*rotation);
        }
    }
    TargetStatus previous = m_status;
    if (status == previous) return;
    // Set before the calls below, so handlers that ask Status() already see the new value.
    m_status = status;

    Ref<ImageTarget> self(this);
    std::erase_if(m_observers, [](const Observer& o) { return o.owned && !o.owner.IsAlive(); });
    // A copy, since observers may add or remove others during the loop. One added now is first
    // called at the next change.
    auto observers = m_observers;
    for (const auto& o : observers) {
        // An observer may have destroyed this target; its members must not be touched after that.
        if (!self.IsAlive()) return;
        if (o.owned && !o.owner.IsAlive()) continue;
        // A raw observer removed meanwhile may be gone: only registered ones are called.
        bool registered = std::any_of(m_observers.begin(), m_observers.end(),
                                      [&o](const Observer& r) { return r.observer == o.observer; });
        if (!registered) continue;
        o.observer->OnTargetStatusChanged(*this, previous, status);
    }
    if (!self.IsAlive()) return;
    bool wasFound = IsFoundStatus(previous);
    bool found = IsFoundStatus(status);
    // Only crossing between found and not found raises an event. Tracked to Extended, or Limited
    // to NoPose, reaches the observers alone.
    if (found && !wasFound) {
        m_found.Invoke();
    } else if (!found && wasFound) {
        m_lost.Invoke();
    }
}

}  // namespace engine
