#include "stories/StoriesTypes.h"

#include "core/DinoState.h"
#include "engine/core/TypeRegistry.h"
#include "stories/DinoARClockOverlayHandler.h"
#include "stories/DinoStoriesARManager.h"
#include "stories/DinoStoriesARUIManager.h"
#include "stories/DinoStoriesController.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryManager.h"
#include "stories/DinoStoryPlayUIView.h"
#include "stories/DinoStorySelectionButtonView.h"
#include "stories/DinoStorySelectionUIView.h"
#include "stories/DinoStoryView.h"
#include "stories/PopupView.h"
#include "stories/PopupsUIView.h"
#include "stories/SceneActionView.h"
#include "stories/ScreenTransitionImageEffect.h"

using namespace Zentor::Dino;

void RegisterStoriesTypes(engine::TypeRegistry& a_refRegistry) {
    a_refRegistry.Register<DinoStoriesController, DinoState>("DinoStoriesController");

    a_refRegistry.Register<DinoStoryController>("DinoStoryController");
    a_refRegistry.Register<DinoStoryManager>("DinoStoryManager");
    a_refRegistry.Register<DinoStoryView>("DinoStoryView");
    a_refRegistry.Register<SceneActionView>("SceneActionView");
    a_refRegistry.Register<ScreenTransitionImageEffect>("ScreenTransitionImageEffect");
    a_refRegistry.Register<DinoStorySelectionUIView>("DinoStorySelectionUIView");
    a_refRegistry.Register<DinoStorySelectionButtonView>("DinoStorySelectionButtonView");
    a_refRegistry.Register<DinoStoryPlayUIView>("DinoStoryPlayUIView");
    a_refRegistry.Register<PopupsUIView>("PopupsUIView");
    a_refRegistry.Register<PopupView>("PopupView");

    a_refRegistry.Register<DinoStoriesARManager>("DinoStoriesARManager");
    a_refRegistry.Register<DinoStoriesARUIManager>("DinoStoriesARUIManager");
    a_refRegistry.Register<DinoARClockOverlayHandler>("DinoARClockOverlayHandler");
}
