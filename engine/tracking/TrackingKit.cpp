/*
 * Passes registration, listing and delivery on to the current tracking service, and builds the
 * lookup by name on its list.
 */
#include "engine/tracking/TrackingKit.h"

#include "engine/tracking/HeadlessTracking.h"
#include "engine/tracking/ImageTarget.h"

namespace engine {

ImageTarget* TrackingKit::Find(const std::string& name, const std::string& group) {
    // FindAll has already dropped unreportable targets and kept creation order, so the first group
    // match is the answer, even when an older namesake is switched off.
    for (ImageTarget* t : FindAll(name)) {
        if (group.empty() || t->Group() == group) return t;
    }
    return nullptr;
}

std::vector<ImageTarget*> TrackingKit::FindAll(const std::string& name) {
    std::vector<ImageTarget*> found;
    for (ImageTarget* t : Targets()) {
        if (t->TargetName() == name && t->IsReportable()) found.push_back(t);
    }
    return found;
}

std::vector<ImageTarget*> TrackingKit::Targets() { return HeadlessTracking::Current().Targets(); }

void TrackingKit::DeliverEvents() { HeadlessTracking::Current().DeliverEvents(); }

void TrackingKit::Register(ImageTarget* target) { HeadlessTracking::Current().Register(target); }

}  // namespace engine
