/*
 * Declares the calls that let the close-up's other parts notify the scene driver without including
 * its concrete class. Most calls are plain notifications; GetCurrentLMState is the one that
 * returns something, and the locator calls pass scene objects along with the camera that goes with
 * them.
 */
#pragma once

#include "lockmode/DinoLMStates.h"

#include <string>

namespace engine {
// Forward declarations are enough, because both types appear below only as pointers.
class Camera;
class GameObject;
}  // namespace engine

namespace Zentor::Dino {

// How the close-up's UI driver and environment report to its scene driver.
class IDinoLockModeManager {
public:
    // Virtual so that deleting an implementation through this interface runs its own destructor.
    virtual ~IDinoLockModeManager() = default;

    virtual DinoLMStates GetCurrentLMState() const = 0;
    virtual void OnNextButtonPressed() = 0;
    virtual void OnSettingUpDinoFinished() = 0;
    virtual void OnPreviousButtonClicked() = 0;
    virtual void OnTimePeriodUIRemoved() = 0;
    virtual void OnHomeButtonClicked() = 0;
    virtual void OnLengthHeightUIShown() = 0;
    virtual void OnTapToPlayRoarAndGruntDone(int a_iRoarSoundCounter, int a_iGruntSoundCounter) = 0;
    virtual void OnTapSoundFinished() = 0;
    virtual void ShowHeadLocatorForDiet(engine::GameObject* a_refHeadLocator, engine::Camera* m_refLMCamera) = 0;
    virtual void ShowHeadLocatorForTapToPlayAudio(engine::GameObject* a_refHeadLocator, engine::Camera* m_refLMCamera) = 0;
    virtual void ShowTailLocatorForTapToPlayAudio(engine::GameObject* a_refTailLocator, engine::Camera* m_refLMCamera) = 0;
    virtual void OnClickedToHearRoarOrGruntSound(const std::string& a_strItemTapped) = 0;
    virtual void OnDinoWalkStarted() = 0;
};

}  // namespace Zentor::Dino
