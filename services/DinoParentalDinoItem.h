#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

#include <string>

namespace Zentor::Dino {

class DinoParentalUIHandler;

// One picture of the gate. Held for three seconds it completes and stays lit; released
// earlier it fades out; a wrong completion flashes it before it can be held again.
class DinoParentalDinoItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoParentalDinoItem>& type);

    static inline const std::string NORMAL_COLOR_HEX = "#FFE000";
    static inline const std::string WRONG_COLOR_HEX = "#FF5500";
    // The fade-out runs this many times faster than a second.
    static constexpr float FADE_SPEED = 3.0f;
    static constexpr float WRONG_FLASH_SECONDS = 1.0f;

    // Set in the template: the picture's place in the screen's list, its highlight and its
    // radial hold timer.
    int m_iDinoItemIndex = 0;
    engine::Ref<engine::Image> m_refSelectionImage;
    engine::Ref<engine::Image> m_refRadialTimerImage;

    engine::RoutineHandle PointerDownTimeCalculator;
    bool m_bIsPressedForEntireDuration = false;
    engine::Ref<DinoParentalUIHandler> m_refManager;
    bool m_bIsPointerDown = false;

    void Awake() override;

    // Bound to the picture's press and release.
    void OnPointerDown();
    void OnPointerUp();

    void RequestConvertToWrongAndReset();
    void TurnGreen();
    void SetManager(DinoParentalUIHandler* a_refManager);

private:
    engine::Routine StartCalculatingTime();
    engine::Routine ResetSizeToZero();
    engine::Routine ConvertToWrongAndReset();
    void SetHighlightScale(float a_fScale);
    void SetColors(const std::string& a_strHex);
};

}  // namespace Zentor::Dino
