/*
 * Makes the story components known in two ways. The first part enters each type in the registry
 * under a string; the second tells the scene view which handler class serves each kind of
 * interaction, so that it can find or add that component on a node. The handler classes appear in
 * both parts, because a registered name alone does not tie a class to an interaction kind. The
 * names go into the registry passed in, while the kinds go through a static function of
 * SceneActionView and so belong to no single view.
 */
#include "stories/StoriesTypes.h"

#include "core/DinoState.h"
#include "engine/core/TypeRegistry.h"
#include "stories/AffectedObj.h"
#include "stories/CutInteractionHandler.h"
#include "stories/CutItemHandler.h"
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
#include "stories/DragMultipleInteractionHandler.h"
#include "stories/DustParticle.h"
#include "stories/InteractionHandler.h"
#include "stories/MoveInteractionHandler.h"
#include "stories/PathInteractionHandler.h"
#include "stories/RunAndJumpInteractionHandler.h"
#include "stories/PopupView.h"
#include "stories/PopupsUIView.h"
#include "stories/SceneActionView.h"
#include "stories/ScreenTransitionImageEffect.h"
#include "stories/SwipeHandler.h"
#include "stories/SwipeInteractionHandler.h"
#include "stories/TestRun.h"
#include "stories/TouchHandler.h"

using namespace Zentor::Dino;

void RegisterStoriesTypes(engine::TypeRegistry& a_refRegistry) {
    // The only entry with a second template argument: it names the base class, which is why
    // DinoState has to be registered before this call.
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

    // The string, not the C++ class name, is what templates and scenes refer to, so renaming a
    // class must leave its string alone for as long as their data uses it.
    a_refRegistry.Register<InteractionHandler>("InteractionHandler");
    a_refRegistry.Register<AffectedObj>("AffectedObj");
    a_refRegistry.Register<DragMultipleInteractionHandler>("DragMultipleInteractionHandler");
    a_refRegistry.Register<CutInteractionHandler>("CutInteractionHandler");
    a_refRegistry.Register<CutItemHandler>("CutItemHandler");
    a_refRegistry.Register<SwipeInteractionHandler>("SwipeInteractionHandler");
    a_refRegistry.Register<SwipeHandler>("SwipeHandler");
    a_refRegistry.Register<PathInteractionHandler>("PathInteractionHandler");
    a_refRegistry.Register<MoveInteractionHandler>("MoveInteractionHandler");
    a_refRegistry.Register<RunAndJumpInteractionHandler>("RunAndJumpInteractionHandler");
    a_refRegistry.Register<TestRun>("TestRun");
    a_refRegistry.Register<TouchHandler>("TouchHandler");
    a_refRegistry.Register<DustParticle>("DustParticle");

    // Drag, click and rotate share one handler class.
    SceneActionView::RegisterHandlerKind<InteractionHandler>(SceneAction::DRAG);
    // The lookup goes by component class, not by kind. A node that already carries an
    // InteractionHandler from a drag therefore gives that same component for a click or a
    // rotation, and a new Init replaces its record and kind.
    SceneActionView::RegisterHandlerKind<InteractionHandler>(SceneAction::CLICK);
    SceneActionView::RegisterHandlerKind<InteractionHandler>(SceneAction::ROTATE);
    // A class given here must derive from StoryInteractionHandler, because the find and add
    // functions return the component as a pointer to that base.
    SceneActionView::RegisterHandlerKind<DragMultipleInteractionHandler>(SceneAction::DRAG_MULTIPLE);
    SceneActionView::RegisterHandlerKind<SwipeInteractionHandler>(SceneAction::SWIPE);
    SceneActionView::RegisterHandlerKind<PathInteractionHandler>(SceneAction::DRAW_PATH);
    SceneActionView::RegisterHandlerKind<MoveInteractionHandler>(SceneAction::MOVE);
    SceneActionView::RegisterHandlerKind<RunAndJumpInteractionHandler>(SceneAction::RUN_AND_JUMP);
    SceneActionView::RegisterHandlerKind<CutInteractionHandler>(SceneAction::CUT);
}
