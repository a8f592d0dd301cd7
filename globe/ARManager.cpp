/*
 * Keeps the list of found image targets and, each frame, promotes those near the screen centre to
 * a second list whose members are told to load their marker data. Targets enter through
 * OnTrackerFound, are promoted by Update and leave both lists together through OnTrackerLost or
 * StopTracking. Marker creation and deletion are only forwarded to the target creator, if one is
 * set.
 */
#include "globe/ARManager.h"

#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldCodec.h"
#include "globe/AbsTargetCreator.h"
#include "globe/DinoImageTargetController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zentor {
namespace {

using Targets = std::vector<engine::Ref<ARManager::Target>>;

bool Contains(const Targets& a_lstTargets, const ARManager::Target* a_refTarget) {
    return std::any_of(a_lstTargets.begin(), a_lstTargets.end(),
                       [a_refTarget](const engine::Ref<ARManager::Target>& r) { return r.Get() == a_refTarget; });
}

// Also sweeps out references whose target has died, so the lists shed dead entries whenever any
// target is lost.
void Remove(Targets& a_lstTargets, const ARManager::Target* a_refTarget) {
    std::erase_if(a_lstTargets, [a_refTarget](const engine::Ref<ARManager::Target>& r) {
        return r.Get() == a_refTarget || !r.IsAlive();
    });
}

}  // namespace

void ARManager::Describe(engine::TypeBuilder<ARManager>& type) {
    type.Field("m_refDinoTargetCreator", &ARManager::m_refDinoTargetCreator)
        .Field("m_bLoadARModelsWhenTracked", &ARManager::m_bLoadARModelsWhenTracked)
        .Method("RequestStartTracking", &ARManager::RequestStartTracking)
        .Method("StopTracking", &ARManager::StopTracking)
        .Method("RequestCreateExploreMarkers", &ARManager::RequestCreateExploreMarkers)
        .Method("RequestDeleteExploreMarkers", &ARManager::RequestDeleteExploreMarkers)
        .Method("RequestCreateGlobeCheckMarkers", &ARManager::RequestCreateGlobeCheckMarkers)
        .Method("RequestDeleteGlobeCheckMarkers", &ARManager::RequestDeleteGlobeCheckMarkers);
}

// The latest manager to wake takes over Instance.
void ARManager::Awake() { Instance = engine::Ref<ARManager>(this); }

void ARManager::OnDestroy() {
    // A newer scene's registry may already have replaced this one.
    if (Instance.Get() == this) Instance.Reset();
}

void ARManager::Update() {
    if (TrackedElements.empty()) return;
    // Handlers may lose targets; work on copies.
    Targets tracked = TrackedElements;
    for (const auto& ref : tracked) {
        Target* target = ref.Get();
        if (target == nullptr) continue;
        // Entry is one-way: a target that drifts back out past the threshold stays in the list.
        // Without a main camera the distance is infinite, so nothing enters.
        if (DistanceFromCenter(target) < DistanceEntryThreshold && !Contains(MarkersInsideCircle, target)) {
            MarkersInsideCircle.push_back(ref);
        }
    }
    // Copied after the loop above so that a target that has just entered is updated in the same
    // frame. From then on OnTrackerUpdated runs for it every frame, not just on entry.
    Targets inside = MarkersInsideCircle;
    for (const auto& ref : inside) {
        if (Target* target = ref.Get()) OnTrackerUpdated(target);
    }
}

void ARManager::RequestStartTracking() { StartCoroutine(StartTracking()); }

engine::Routine ARManager::StartTracking() {
    // A repeated request while tracking is on ends here. The flag is set before the wait, so a
    // second request made during it also stops at this line.
    if (m_bIsTrackingOn) co_return;
    m_bIsTrackingOn = true;
    co_await engine::WaitForSeconds(0);
}

// Empties both lists without calling OnRemoveMarkerData on the targets; only OnTrackerLost does
// that.
void ARManager::StopTracking() {
    if (!m_bIsTrackingOn) return;
    m_bIsTrackingOn = false;
    TrackedElements.clear();
    MarkersInsideCircle.clear();
}

void ARManager::RequestCreateExploreMarkers() {
    if (AbsTargetCreator* creator = m_refDinoTargetCreator.Get()) creator->RequestCreateExploreMarkers();
}

void ARManager::RequestDeleteExploreMarkers() {
    if (AbsTargetCreator* creator = m_refDinoTargetCreator.Get()) creator->RequestDeleteExploreMarkers();
}

void ARManager::RequestCreateGlobeCheckMarkers() {
    if (AbsTargetCreator* creator = m_refDinoTargetCreator.Get()) creator->RequestCreateGlobeCheckMarkers();
}

void ARManager::RequestDeleteGlobeCheckMarkers() {
    if (AbsTargetCreator* creator = m_refDinoTargetCreator.Get()) creator->RequestDeleteGlobeCheckMarkers();
}

void ARManager::OnTrackerFound(Target* trackable) {
    if (trackable == nullptr || Contains(TrackedElements, trackable)) return;
    TrackedElements.emplace_back(trackable);
}

void ARManager::OnTrackerLost(Target* trackable) {
    if (trackable == nullptr) return;
    // The target leaves both lists before its data is removed, so code run by that call already
    // sees it as untracked.
    Remove(TrackedElements, trackable);
    Remove(MarkersInsideCircle, trackable);
    trackable->OnRemoveMarkerData();
}

void ARManager::OnTrackerUpdated(Target* trackable) {
    if (trackable != nullptr && m_bLoadARModelsWhenTracked) trackable->OnLoadMarkerData();
}

float ARManager::DistanceFromCenter(engine::ImageTarget* trackable) const {
    engine::Camera* camera = engine::Camera::Main();
    if (trackable == nullptr || camera == nullptr) return std::numeric_limits<float>::infinity();
    const engine::Vector3 point = camera->WorldToScreenPoint(trackable->GetTransform()->Position());
    const float centreX = static_cast<float>(engine::Screen::Width() / 2);
    const float centreY = static_cast<float>(engine::Screen::Height() / 2);
    // On a 1920 by 1080 screen the centre is (960, 540). A target projected to (1260, 940) is 300
    // and 400 pixels off, a distance of 500, which just misses the default threshold because
    // Update compares with less-than.
    return std::hypot(point.x - centreX, point.y - centreY);
}

bool ARManager::IsTracked() const { return !TrackedElements.empty(); }

}  // namespace Zentor
