#pragma once

#include "engine/math/Color.h"
#include "stories/InteractbleData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// A path the child draws from a start node to an end node around obstacles.
class PathObjData : public InteractbleData {
public:
    std::string ParticleEffectName;
    std::string PathStartLocName;
    std::string PathEndLocName;
    bool ShowDrawPath = false;
    // Of the drawn trail's particles.
    engine::Color PathColor = engine::Color::White();
    // Nodes the path must not touch.
    std::vector<std::string> ObstacleNames;

    static constexpr auto Fields() {
        using R = PathObjData;
        return std::tuple_cat(InteractbleData::Fields(),
                              std::tuple{Field("ParticleEffectName", &R::ParticleEffectName),
                                         Field("PathStartLocName", &R::PathStartLocName),
                                         Field("PathEndLocName", &R::PathEndLocName),
                                         Field("ShowDrawPath", &R::ShowDrawPath), Field("PathColor", &R::PathColor),
                                         Field("ObstacleNames", &R::ObstacleNames)});
    }
};

}  // namespace Zentor::Dino
