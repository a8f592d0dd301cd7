#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace Zentor::Dino {

// The developer panel's buttons: the two close-up test scenes, the story debug switch, and
// wiping every stored thing before starting over from the splash scene.
class DeveloperOptionsManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DeveloperOptionsManager>& type);

    static inline const std::string LOCKMODE_LAND_TESTING_SCENE_NAME = "LockModeTesting-Land";
    static inline const std::string LOCKMODE_WATER_TESTING_SCENE_NAME = "LockModeTesting-Water";
    static inline const std::string SPLASH_SCENE_NAME = "DinoSplashscreen";

    void OnLockModeLandClicked();
    void OnLockModeWaterClicked();
    void OnDebugStoryModeToggled(bool a_bValue);
    void OnClearPrefsAndsRestart();

private:
    static void LoadSceneAndMakeActive(const std::string& a_strScene);
};

}  // namespace Zentor::Dino
