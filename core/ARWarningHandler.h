#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Mintaloom {

// The AR warning popup: closes on its button or when its countdown runs out. Whoever opened
// it removes it.
class ARWarningHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARWarningHandler>& type);

    engine::Event<ARWarningHandler> OnWarningClosed;

    // Set in the template: the image whose fill shows the time left, and the seconds shown.
    engine::Ref<engine::Image> m_refTimerImage;
    float m_fMaxTimer = 4;

    void Start() override;

    // Bound to the popup's button.
    void OnOkayClicked();

private:
    engine::Routine Countdown();
    void SetFill(float a_fRemaining);

    engine::RoutineHandle m_countdown;
};

}  // namespace Mintaloom
