#pragma once

#include "engine/core/Component.h"

// What a scan scene's registry asks of its target creator; the base does nothing, so a scene
// without markers can still hold a registry.
class AbsTargetCreator : public engine::Component {
public:
    virtual void RequestCreateExploreMarkers();
    virtual void RequestDeleteExploreMarkers();
    virtual void RequestCreateGlobeCheckMarkers();
    virtual void RequestDeleteGlobeCheckMarkers();
};
