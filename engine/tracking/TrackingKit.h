#pragma once

#include <string>
#include <vector>

namespace engine {

class ImageTarget;

// The recognition side of the tracking kit: the targets made in the run, and the found and
// lost reports it delivers in frame step 2. Answered by HeadlessTracking (events injected by
// tests and the driver) unless a test puts a double in its place.
class TrackingKit {
public:
    class Service {
    public:
        virtual ~Service() = default;
        virtual void Register(ImageTarget* target) = 0;
        // Every live target, reportable or not, in creation order.
        virtual std::vector<ImageTarget*> Targets() = 0;
        virtual void DeliverEvents() = 0;
    };

    // The first reportable target (in creation order) with that name and group; an empty
    // group matches any.
    static ImageTarget* Find(const std::string& name, const std::string& group = {});
    // Reportable targets of that name in creation order.
    static std::vector<ImageTarget*> FindAll(const std::string& name);
    static std::vector<ImageTarget*> Targets();

    // Frame step 2.
    static void DeliverEvents();

    static void Register(ImageTarget* target);
};

}  // namespace engine
