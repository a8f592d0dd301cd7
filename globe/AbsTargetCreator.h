#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

// What a scan scene's registry asks of its target creator; the base does nothing, so a scene
// without markers can still hold a registry.
class AbsTargetCreator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AbsTargetCreator>& type);

    virtual void RequestCreateExploreMarkers();
    virtual void RequestDeleteExploreMarkers();
    virtual void RequestCreateGlobeCheckMarkers();
    virtual void RequestDeleteGlobeCheckMarkers();
};
