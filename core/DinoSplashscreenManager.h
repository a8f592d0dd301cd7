#pragma once

#include "engine/animation/skeletal/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// The first scene: the maker's logo with its sound, then the selection music and the splash
// picture in the persistent overlay, then the set-up scene.
class DinoSplashscreenManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoSplashscreenManager>& type);

    static inline const std::string DINO_APP_SETUP_SCENE_NAME = "DinoAppSetup";
    static inline const std::string SPLASH_OVERLAY_TEMPLATE_NAME = "dino-splashscreen-overlay-img";
    static inline const std::string SPLASH_MUSIC_CLIP_NAME = "selection_screen_bg_music";

    // Set in the scene.
    engine::Ref<engine::AudioSource> m_refMintaloomSplashAudioSource;
    engine::Ref<engine::skeletal::SkeletonGraphic> m_refMintaloomSplashAnimation;
    engine::Ref<engine::GameObject> m_refMintaloomAppSplashHolder;

    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowSplash();
};

}  // namespace Zentor::Dino
