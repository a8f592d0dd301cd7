#pragma once

#include "core/DinoTimePeriod.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace engine {
class Image;
}  // namespace engine

namespace Zentor::Dino {

class DinoStoriesARUIManager;
class DinoToFindUI;

// The clock overlay of the story's find step: the dinosaur's time period fades out over about
// a second beside the card of the dinosaur to find, and then the scan star comes.
class DinoARClockOverlayHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoARClockOverlayHandler>& type);

    static inline const std::string TIME_PERIOD_PICTURE_FOLDER = "DinoStoryARTimePeriodOverImages/";

    // Set in the template.
    engine::Ref<engine::Image> m_refTimePeriodLastFrameOverlay;
    engine::Ref<DinoToFindUI> m_refDinoToFindUI;
    engine::Ref<engine::GameObject> m_refDinoARToFindHolder;
    engine::Ref<DinoStoriesARUIManager> m_refManager;

    void RequestStartInitialAnimation(DinoStoriesARUIManager* a_refManager, DinoTimePeriod a_eTimePeriod,
                                      const std::string& a_strDinoKey);
    engine::Routine StartInitialAnimation();
};

}  // namespace Zentor::Dino
