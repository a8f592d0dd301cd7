#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/TemplateAsset.h"

#include <memory>

// Placement settings kept by a scene; it has no behaviour.
class TerrainRand : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TerrainRand>& type);

    std::shared_ptr<engine::TemplateAsset> objectTemplate;
    int count = 1000;
    float randomRotationX = 0;
    float randomRotationY = 0;
    float randomRotationZ = 0;
};
