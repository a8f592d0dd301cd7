#pragma once

#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <memory>

namespace Zentor::Dino {

// The maker's logo: plays its sound and reports when the logo animation completes.
class MintaloomSplashHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MintaloomSplashHandler>& type);

    engine::Event<MintaloomSplashHandler> OnAnimationComplete;

    // Set in the scene.
    engine::Ref<engine::skeletal::SkeletonGraphic> m_refLogoSkeleton;
    std::shared_ptr<engine::AudioClip> m_splashSFX;

    void StartAnim();
};

}  // namespace Zentor::Dino
