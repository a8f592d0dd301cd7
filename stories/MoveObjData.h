#pragma once

#include "engine/math/Color.h"
#include "stories/InteractbleData.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// An object the child steers to its target.
class MoveObjData : public InteractbleData {
public:
    // The element and its "-trail" form.
    std::string ParticleEffectName;
    // Not read.
    std::string MoveStartLocName;
    std::string MoveEndLocName;
    // Per-axis distance that counts as arrival.
    float MinMoveCloseDistance = 0;
    // Units per second.
    float MoveSpeed = 0;
    // The node whose bounding box limits the movement.
    std::string BGObjName;
    // Played when the finger leaves those bounds, with its effect.
    std::string AnimToPlayOnOut;
    std::string SFXOnOut;
    // The background node moves instead of the object.
    bool MoveBG = false;
    // Not read.
    bool DrawPath = false;
    // Of the particles that follow the finger.
    engine::Color PathColor = engine::Color::White();
    // Not read.
    std::vector<std::string> ObstacleNames;

    static constexpr auto Fields() {
        using R = MoveObjData;
        return std::tuple_cat(
            InteractbleData::Fields(),
            std::tuple{Field("ParticleEffectName", &R::ParticleEffectName), Field("MoveStartLocName", &R::MoveStartLocName),
                       Field("MoveEndLocName", &R::MoveEndLocName),
                       Field("MinMoveCloseDistance", &R::MinMoveCloseDistance), Field("MoveSpeed", &R::MoveSpeed),
                       Field("BGObjName", &R::BGObjName), Field("AnimToPlayOnOut", &R::AnimToPlayOnOut),
                       Field("SFXOnOut", &R::SFXOnOut), Field("MoveBG", &R::MoveBG), Field("DrawPath", &R::DrawPath),
                       Field("PathColor", &R::PathColor), Field("ObstacleNames", &R::ObstacleNames)});
    }
};

}  // namespace Zentor::Dino
