#pragma once

namespace Zentor::Dino {

// How the mode views and the overlay panels report to the close-up's UI driver.
class IDinoLockModeUI {
public:
    virtual ~IDinoLockModeUI() = default;

    virtual void OnPronunciationFinished() = 0;
    virtual void OnPronunciationRestarted() = 0;
    virtual void OnTimePeriodUIShown() = 0;
    virtual void OnTimePeriodUIRemoved() = 0;
    virtual void OnIntroUIShown() = 0;
    virtual void OnLengthHeightUIShown() = 0;
    virtual void OnIntroUIRemoveAnimationFinished() = 0;
    virtual void OnModeLoadFinished() = 0;
    virtual void SetupNextAndPreviousButtons() = 0;
    virtual void AnimateNextButton(bool doAnimate) = 0;
};

}  // namespace Zentor::Dino
