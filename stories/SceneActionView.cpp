/*
 * Connects the objects of a story picture with the handlers that let the player drag, click, cut
 * and so on, and passes their results to the story view. SetupSceneView binds skeleton, scene
 * record and story view, then SetInteractableObjsData prepares the drag, multiple-drag, click and
 * rotate handlers; the other kinds are made when first enabled. The Enable methods switch handlers
 * on and off. A success callback leads through PostActionSequence, which sums weights against the
 * scene's thresholds, to the view with a verdict and the next action id. Handler kinds have to be
 * registered through SetHandlerKind beforehand.
 */
#include "stories/SceneActionView.h"

#include "core/AudioManager.h"
#include "engine/animation/skeletal/BoneNodeSpawner.h"
#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Slider.h"
#include "stories/DinoStoriesController.h"
#include "stories/DinoStoryController.h"
#include "stories/DinoStoryView.h"
#include "stories/LoadStoryData.h"
#include "stories/SceneActionData.h"
#include "stories/StoryInteractionHandler.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Zentor::Dino {
namespace {

// One slot for each SceneAction value, indexed by its number: AUTO is slot 0 and CUT slot 12. The
// index is not checked, so an enum value of 13 or more needs a larger array. An empty slot means
// that no handler kind was registered for that action.
struct HandlerKinds {
    std::array<std::optional<SceneActionView::HandlerKind>, 13> kinds;
};

// The local static is built on the first call, so registering a kind early does not depend on the
// order in which source files are initialised.
HandlerKinds& State() {
    static engine::StaticState<HandlerKinds> state;
    return *state;
}

// Null stands for an unregistered kind. The pointer leads into the shared table, so a later
// SetHandlerKind for the same action changes what it points to.
const SceneActionView::HandlerKind* KindFor(SceneAction a_eAction) {
    const auto& slot = State().kinds[static_cast<size_t>(a_eAction)];
    return slot.has_value() ? &*slot : nullptr;
}

}  // namespace

void SceneActionView::Describe(engine::TypeBuilder<SceneActionView>& type) {
    type.Field("bgSFXAudioSource", &SceneActionView::bgSFXAudioSource)
        .Method("SetInteractableObjsData", &SceneActionView::SetInteractableObjsData)
        .Method("ResetInteractionUI", &SceneActionView::ResetInteractionUI);
}

// Replaces an earlier kind for the same action; handlers already on a node are not touched. Drag,
// multiple-drag, click and rotate kinds have to be here before SetupSceneView, which prepares
// their handlers at once, the others before they are first enabled.
void SceneActionView::SetHandlerKind(SceneAction a_eAction, HandlerKind a_kind) {
    State().kinds[static_cast<size_t>(a_eAction)] = std::move(a_kind);
}

void SceneActionView::Start() {
    currentDragWeightage = 0;
    currentClickWeightage = 0;
}

// Gives the renderers found under the picture one and the same order, so differences between their
// earlier numbers are lost.
void SceneActionView::SetPictureSortingOrder(engine::GameObject* a_refPicture, int a_iOrder) {
    if (a_refPicture == nullptr) return;
    for (engine::Renderer* renderer : a_refPicture->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSortingOrder(a_iOrder);
    }
}

// The order matters: FindNode searches through the skeleton and the spawner, and
// SetInteractableObjsData reads the scene record, so these are stored before the handlers are
// prepared at the end. The story view is needed later, as PostActionSequence drops a result
// without it.
void SceneActionView::SetupSceneView(const std::shared_ptr<SceneActionData>& a_refSceneActionData,
                                     DinoStoryView* a_refDinoStoryView) {
    auto* ownSkeleton = GetComponent<engine::skeletal::SkeletonAnimation>();
    skeleton = engine::Ref<engine::skeletal::SkeletonAnimation>(ownSkeleton);
    auto* spawner = GetComponent<engine::skeletal::BoneNodeSpawner>();
    // Added only when missing, so setting up a further scene on the same picture uses the spawner
    // that is already there.
    if (spawner == nullptr) spawner = GetGameObject()->AddComponent<engine::skeletal::BoneNodeSpawner>();
    if (ownSkeleton != nullptr) spawner->SetSkeleton(ownSkeleton);
    boneNodeSpawner = engine::Ref<engine::skeletal::BoneNodeSpawner>(spawner);
    SetPictureSortingOrder(GetGameObject(), -1);
    PlayerInteractStart(false);
    sceneActionData = a_refSceneActionData;
    dinoStoryView = engine::Ref<DinoStoryView>(a_refDinoStoryView);
    SetInteractableObjsData();
}

// Reads track 0 only. The empty string covers a picture without a skeleton, a skeleton without an
// animation state, and a track with no entry.
std::string SceneActionView::CurrentAnimation() const {
    const engine::skeletal::SkeletonAnimation* own = skeleton.Get();
    if (own == nullptr || own->AnimationState() == nullptr) return "";
    engine::skeletal::TrackEntryPtr entry = own->AnimationState()->GetCurrent(0);
    return entry != nullptr ? entry->AnimationName() : "";
}

void SceneActionView::PlayerInteractStart(bool /*a_bStart*/) {}

// Searches the picture's own transforms only, without the second search through bone nodes that
// FindNode makes.
engine::Transform* SceneActionView::FindInPicture(const std::string& a_strName) const {
    return DinoStoryController::FindDeepChild(GetTransform(), a_strName);
}

// The ordinary transforms come first, and the bone nodes are asked only when these hold no such
// name. A null parent means the whole picture for the first search and is passed on unchanged to
// the second.
engine::Transform* SceneActionView::FindNode(const std::string& a_strName, engine::Transform* a_refParent) const {
    if (engine::Transform* found = DinoStoryController::FindDeepChild(
            a_refParent != nullptr ? a_refParent : GetTransform(), a_strName)) {
        return found;
    }
    return DinoStoryController::FindDeepChildWithBoneNodes(skeleton.Get(), boneNodeSpawner.Get(), a_strName,
                                                           a_refParent);
}

// An existing handler is preferred over a new one, so setting up the same node again reuses its
// handler instead of stacking a second. Null means that the kind is not registered, or that the
// node has no handler and a_bAdd is false.
StoryInteractionHandler* SceneActionView::HandlerOf(SceneAction a_eAction, engine::GameObject& a_refNode, bool a_bAdd) {
    const HandlerKind* kind = KindFor(a_eAction);
    if (kind == nullptr) return nullptr;
    StoryInteractionHandler* handler = kind->find(a_refNode);
    if (handler == nullptr && a_bAdd) handler = kind->add(a_refNode);
    return handler;
}

// Fills in what the handler kinds have in common; the caller adds the nodes, collider or slider
// that its own kind needs. The setup shares ownership of the record, and callers pass a copy, so a
// handler's record does not point into the scene's lists.
InteractionHandlerSetup SceneActionView::NewSetup(std::shared_ptr<const InteractbleData> a_refRecord,
                                                  InteractionType a_eKind) {
    InteractionHandlerSetup setup;
    setup.record = std::move(a_refRecord);
    setup.kind = a_eKind;
    setup.skeleton = skeleton;
    // The callbacks hold a Ref and look the view up on each call, so a result that arrives when
    // the Ref gives no view is dropped.
    engine::Ref<SceneActionView> self(this);
    setup.onSuccess = [self](const InteractbleData& a_refRecord, InteractionType a_eType) {
        if (SceneActionView* view = self.Get()) view->OnInteractionEndSuccess(a_refRecord, a_eType);
    };
    setup.onFailure = [self](const InteractbleData& a_refRecord, InteractionType a_eType) {
        if (SceneActionView* view = self.Get()) view->OnInteractionEndFailure(a_refRecord, a_eType);
    };
    return setup;
}

// Stops with a single warning for the whole list when the kind is not registered. The prepare
// functions rely on this: they use the result of HandlerOf without a null check. An empty list
// gives no warning, registered kind or not.
template <class R, class Prepare>
void SceneActionView::PrepareHandlers(SceneAction a_eAction, const std::vector<R>& a_lstRecords, Prepare a_fnPrepare) {
    if (!a_lstRecords.empty() && KindFor(a_eAction) == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [SceneActionView/SetInteractableObjsData] : No handler for " +
                                  ToString(a_eAction) + " objects");
        return;
    }
    for (const R& record : a_lstRecords) a_fnPrepare(record);
}

// Prepares the handlers of the four kinds that are set up ahead of time, each only when its "has"
// flag is set, and zeroes the matching success sum. A record whose node is not found is logged and
// skipped, and the rest still go through. Running it again calls Init on the existing handlers
// with fresh setups.
void SceneActionView::SetInteractableObjsData() {
    const SceneActionData* scene = sceneActionData.get();
    if (scene == nullptr) return;
    // Dereferences the node, so it may be called only after the null check on the object.
    auto firstCollider = [](engine::Transform* a_refNode) {
        return engine::Ref<engine::PolygonCollider2D>(
            a_refNode->GetGameObject()->GetComponentInChildren<engine::PolygonCollider2D>());
    };

    if (scene->hasDraggable) {
        currentDragWeightage = 0;
        PrepareHandlers(SceneAction::DRAG, scene->DraggableObjData, [&](const DraggableObjData& a_refRecord) {
            engine::Transform* object = FindNode(a_refRecord.InteractableObjName);
            engine::Transform* end = FindNode(a_refRecord.DraggableEndLocName);
            engine::Transform* start = FindNode(a_refRecord.DraggableStartLocName);
            // Only the object and its start are required. A missing end location still gives a
            // handler, whose endNode then refers to nothing.
            if (object == nullptr || start == nullptr) {
                engine::Debug::LogWarning("[SetInteractableObjsData] : Draggable Null : " +
                                          (end != nullptr ? end->GetGameObject()->Name() : std::string()) + "  : " +
                                          a_refRecord.InteractableObjName);
                return;
            }
            InteractionHandlerSetup setup = NewSetup(std::make_shared<DraggableObjData>(a_refRecord), InteractionType::DRAG);
            setup.collider = firstCollider(object);
            setup.endNode = engine::Ref<engine::Transform>(end);
            setup.startNode = engine::Ref<engine::Transform>(start);
            setup.stopOnSuccess = true;
            HandlerOf(SceneAction::DRAG, *object->GetGameObject(), true)->Init(std::move(setup));
        });
    }
    if (scene->hasDragMultiple) {
        // Both drag kinds add to this one sum, so a scene that has both shares it between them.
        currentDragWeightage = 0;
        // Counts the scene's records before the search for their nodes, so a record that is
        // skipped below still counts.
        const bool onlyOne = scene->DragMultipleObjData.size() == 1;
        PrepareHandlers(SceneAction::DRAG_MULTIPLE, scene->DragMultipleObjData,
                        [&](const DraggableMultipleObjData& a_refRecord) {
                            engine::Transform* object = FindNode(a_refRecord.InteractableObjName);
                            if (object == nullptr) {
                                engine::Debug::LogWarning("[SetInteractableObjsData] : Multiple Draggable Null : " +
                                                          a_refRecord.InteractableObjName);
                                return;
                            }
                            InteractionHandlerSetup setup = NewSetup(
                                std::make_shared<DraggableMultipleObjData>(a_refRecord), InteractionType::DRAG_MULTIPLE);
                            setup.showHighlightAlways = onlyOne;
                            HandlerOf(SceneAction::DRAG_MULTIPLE, *object->GetGameObject(), true)->Init(std::move(setup));
                        });
    }
    if (scene->hasClickable) {
        currentClickWeightage = 0;
        PrepareHandlers(SceneAction::CLICK, scene->ClickableObjData, [&](const ClickableObjData& a_refRecord) {
            engine::Transform* object = FindNode(a_refRecord.InteractableObjName);
            if (object == nullptr) {
                engine::Debug::LogWarning("[SetInteractableObjsData] : Clickable Null : ");
                return;
            }
            InteractionHandlerSetup setup = NewSetup(std::make_shared<ClickableObjData>(a_refRecord), InteractionType::CLICK);
            setup.collider = firstCollider(object);
            setup.stopOnSuccess = true;
            HandlerOf(SceneAction::CLICK, *object->GetGameObject(), true)->Init(std::move(setup));
        });
    }
    if (scene->hasRotable) {
        currentRotateWeightage = 0;
        PrepareHandlers(SceneAction::ROTATE, scene->RotableObjData, [&](const RotateObjData& a_refRecord) {
            engine::Transform* object = FindNode(a_refRecord.InteractableObjName);
            if (object == nullptr) {
                engine::Debug::LogWarning("[SetInteractableObjsData] : Rotable Null : ");
                return;
            }
            InteractionHandlerSetup setup = NewSetup(std::make_shared<RotateObjData>(a_refRecord), InteractionType::ROTATE);
            setup.collider = firstCollider(object);
            setup.stopOnSuccess = true;
            HandlerOf(SceneAction::ROTATE, *object->GetGameObject(), true)->Init(std::move(setup));
        });
    }
}

// No action, or an action that names no objects, means all of the scene's objects. With the names
// "A" and "B" listed, a record for "C" is left alone.
bool SceneActionView::IsMeant(const ActionData* a_refActionData, const std::string& a_strName) {
    if (a_refActionData == nullptr || a_refActionData->InteractableObjectNames.empty()) return true;
    const auto& names = a_refActionData->InteractableObjectNames;
    return std::find(names.begin(), names.end(), a_strName) != names.end();
}

// Works only on handlers that SetInteractableObjsData has already prepared and adds none. Records
// that were skipped there, or whose node is not found in the picture, are passed over without a
// message.
template <class R, class Each>
void SceneActionView::SwitchPreparedHandlers(SceneAction a_eAction, const ActionData* a_refActionData,
                                             const std::vector<R>& a_lstRecords, Each a_fnEach) {
    for (const R& record : a_lstRecords) {
        if (!IsMeant(a_refActionData, record.InteractableObjName)) continue;
        engine::Transform* node = FindInPicture(record.InteractableObjName);
        if (node == nullptr) continue;
        if (StoryInteractionHandler* handler = HandlerOf(a_eAction, *node->GetGameObject(), false)) {
            a_fnEach(*handler);
        }
    }
}

// Does nothing when the next action is of the same kind, in either direction. Otherwise enabling
// starts a new list of active drag handlers, which the highlights and GetNextActionIdOnSkip work
// from, and disabling drops that list.
void SceneActionView::EnableDragObjects(bool a_bEnable, const ActionData* a_refActionData, int a_iNextActionId) {
    if (!ShouldChangeInteraction(a_refActionData, a_iNextActionId) || sceneActionData == nullptr) return;
    // Counts the names in the action, not the scene's records: an action naming one of three
    // draggable objects gives true, while an action naming none gives false although all three are
    // switched.
    const bool onlyOne = a_refActionData != nullptr && a_refActionData->InteractableObjectNames.size() == 1;
    if (a_bEnable) currInteractionHandlers.emplace();
    SwitchPreparedHandlers(SceneAction::DRAG, a_refActionData, sceneActionData->DraggableObjData,
                           [&](StoryInteractionHandler& a_refHandler) {
                               a_refHandler.EnableInteraction(a_bEnable, onlyOne, this);
                               if (a_bEnable) currInteractionHandlers->emplace_back(&a_refHandler);
                           });
    // Has to come before the list is dropped, because ShowInteractableHighlights returns at once
    // without a list and the highlights would stay as they were.
    ShowInteractableHighlights(a_bEnable, "");
    if (!a_bEnable) currInteractionHandlers.reset();
}

void SceneActionView::EnableDragMultipleObjects(bool a_bEnable, const ActionData* a_refActionData, int a_iNextActionId) {
    if (!ShouldChangeInteraction(a_refActionData, a_iNextActionId) || sceneActionData == nullptr) return;
    // Unlike the plain drag, a scene with a single record counts as one object even when the
    // action names none.
    const bool onlyOne = (a_refActionData != nullptr && a_refActionData->InteractableObjectNames.size() == 1) ||
                         sceneActionData->DragMultipleObjData.size() == 1;
    SwitchPreparedHandlers(SceneAction::DRAG_MULTIPLE, a_refActionData, sceneActionData->DragMultipleObjData,
                           [&](StoryInteractionHandler& a_refHandler) {
                               a_refHandler.EnableInteraction(a_bEnable, onlyOne, this);
                           });
    ShowInteractableHighlights(a_bEnable, "");
}

void SceneActionView::EnableClickObjects(bool a_bEnable, const ActionData* a_refActionData, int a_iNextActionId) {
    if (!ShouldChangeInteraction(a_refActionData, a_iNextActionId) || sceneActionData == nullptr) return;
    SwitchPreparedHandlers(SceneAction::CLICK, a_refActionData, sceneActionData->ClickableObjData,
                           [&](StoryInteractionHandler& a_refHandler) {
                               a_refHandler.EnableInteraction(a_bEnable, false, this);
                           });
}

// Takes no next action id, so the switch is carried out even when another rotate action follows.
void SceneActionView::EnableRotateObjects(bool a_bEnable, const ActionData* a_refActionData) {
    if (sceneActionData == nullptr) return;
    SwitchPreparedHandlers(SceneAction::ROTATE, a_refActionData, sceneActionData->RotableObjData,
                           [&](StoryInteractionHandler& a_refHandler) {
                               a_refHandler.EnableInteraction(a_bEnable, false, this);
                           });
}

// Makes a handler on the first enabling and reuses it afterwards; disabling never creates one. The
// find function picks the node that carries the handler, and the configure function adds what the
// kind needs before Init. Records without a node are skipped silently.
template <class R, class FindNodeFn, class Configure>
void SceneActionView::SwitchLazyHandlers(SceneAction a_eAction, InteractionType a_eKind, bool a_bEnable,
                                         const ActionData* a_refActionData, const std::vector<R>& a_lstRecords,
                                         FindNodeFn a_fnFind, Configure a_fnConfigure) {
    for (const R& record : a_lstRecords) {
        if (!IsMeant(a_refActionData, record.InteractableObjName)) continue;
        engine::Transform* node = a_fnFind(record);
        if (node == nullptr) continue;
        // Asks without adding first, so that a handler made just now can be told from an older
        // one: only the new one goes through Init.
        StoryInteractionHandler* handler = HandlerOf(a_eAction, *node->GetGameObject(), false);
        if (handler == nullptr && a_bEnable) {
            // A node keeps the record of the first scene that switched it on.
            handler = HandlerOf(a_eAction, *node->GetGameObject(), true);
            // Reached when the kind is not registered; unlike PrepareHandlers, this path logs
            // nothing.
            if (handler == nullptr) continue;
            InteractionHandlerSetup setup = NewSetup(std::make_shared<R>(record), a_eKind);
            a_fnConfigure(record, setup);
            handler->Init(std::move(setup));
        }
        if (handler != nullptr) handler->EnableInteraction(a_bEnable, false, nullptr);
    }
}

void SceneActionView::EnableSwipeObjects(bool a_bEnable, const ActionData* a_refActionData) {
    if (sceneActionData == nullptr) return;
    SwitchLazyHandlers(
        SceneAction::SWIPE, InteractionType::SWIPE, a_bEnable, a_refActionData, sceneActionData->SwipealeObjData,
        [&](const SwipeObjData& a_refRecord) { return FindNode(a_refRecord.InteractableObjName); },
        [&](const SwipeObjData& a_refRecord, InteractionHandlerSetup& a_refSetup) {
            // A brush that is not found leaves this reference empty, and the swipe handler is
            // still made.
            a_refSetup.brushNode = engine::Ref<engine::Transform>(FindNode(a_refRecord.SwipeBrushName));
        });
}

// The handler sits on the path's start node, not on the object that the record names. The start is
// searched below that object, so equal start names under different paths do not get mixed up, and
// the object itself is handed over as pathRoot.
void SceneActionView::EnablePathObjects(bool a_bEnable, const ActionData* a_refActionData) {
    if (sceneActionData == nullptr) return;
    SwitchLazyHandlers(
        SceneAction::DRAW_PATH, InteractionType::DRAW_PATH, a_bEnable, a_refActionData, sceneActionData->PathObjsData,
        [&](const PathObjData& a_refRecord) -> engine::Transform* {
            engine::Transform* root = FindNode(a_refRecord.InteractableObjName);
            if (root == nullptr) return nullptr;
            return FindNode(a_refRecord.PathStartLocName, root);
        },
        [&](const PathObjData& a_refRecord, InteractionHandlerSetup& a_refSetup) {
            a_refSetup.pathRoot = engine::Ref<engine::Transform>(FindNode(a_refRecord.InteractableObjName));
        });
}

void SceneActionView::EnableMoveObjects(bool a_bEnable, const ActionData* a_refActionData) {
    if (sceneActionData == nullptr) return;
    SwitchLazyHandlers(
        SceneAction::MOVE, InteractionType::MOVE, a_bEnable, a_refActionData, sceneActionData->MovableObjData,
        [&](const MoveObjData& a_refRecord) -> engine::Transform* {
            // A move without its target could never arrive.
            if (FindNode(a_refRecord.MoveEndLocName) == nullptr) return nullptr;
            // The handler goes on the moving object; the target is only a reference in its setup.
            return FindNode(a_refRecord.InteractableObjName);
        },
        [&](const MoveObjData& a_refRecord, InteractionHandlerSetup& a_refSetup) {
            a_refSetup.endNode = engine::Ref<engine::Transform>(FindNode(a_refRecord.MoveEndLocName));
        });
}

void SceneActionView::EnableRunAndJumpObjects(bool a_bEnable, const ActionData* a_refActionData) {
    if (sceneActionData == nullptr) return;
    SwitchLazyHandlers(
        SceneAction::RUN_AND_JUMP, InteractionType::RUN_AND_JUMP, a_bEnable, a_refActionData,
        sceneActionData->RunAndJumpObjData,
        [&](const RunAndJumpData& a_refRecord) { return FindNode(a_refRecord.InteractableObjName); },
        [](const RunAndJumpData&, InteractionHandlerSetup&) {});
}

// The cut handler also gets the story view's meter slider. Without a story view the setup keeps
// its default for it.
void SceneActionView::EnableCutObjects(bool a_bEnable, const ActionData* a_refActionData) {
    if (sceneActionData == nullptr) return;
    SwitchLazyHandlers(
        SceneAction::CUT, InteractionType::CUT, a_bEnable, a_refActionData, sceneActionData->CutObjsData,
        [&](const CutObjData& a_refRecord) { return FindNode(a_refRecord.InteractableObjName); },
        [&](const CutObjData&, InteractionHandlerSetup& a_refSetup) {
            if (DinoStoryView* view = dinoStoryView.Get()) a_refSetup.dinoMeter = view->dinoMeterSlider;
        });
}

// False only when both actions are known and of the same kind. Going from one DRAG action to
// another therefore leaves the drag handlers, their highlights and their list untouched, while
// DRAG to CLICK switches them. A next id that the scene does not have counts as a change.
bool SceneActionView::ShouldChangeInteraction(const ActionData* a_refCurrActionData, int a_iNextActionId) const {
    if (a_refCurrActionData == nullptr || sceneActionData == nullptr) return true;
    const ActionData* next = sceneActionData->GetActionDataForActionId(a_iNextActionId);
    return next == nullptr || next->SceneAction != a_refCurrActionData->SceneAction;
}

// Acts on the handlers that EnableDragObjects listed and does nothing while there is no list. With
// a_bShowAll false it is a selection by name: the handler whose object matches is lit and the
// others are turned off.
void SceneActionView::ShowInteractableHighlights(bool a_bShowAll, const std::string& a_strInteractableName) {
    if (!currInteractionHandlers.has_value()) return;
    for (const auto& ref : *currInteractionHandlers) {
        StoryInteractionHandler* handler = ref.Get();
        if (handler == nullptr || handler->Record() == nullptr) continue;
        if (a_bShowAll) {
            // Even when all are shown, a record with ShowHighlightOnDrag set is passed false here,
            // so its highlight is left out.
            const auto* drag = dynamic_cast<const DraggableObjData*>(handler->Record());
            handler->ShowHighlight(drag == nullptr || !drag->ShowHighlightOnDrag);
        } else {
            handler->ShowHighlight(handler->Record()->InteractableObjName == a_strInteractableName);
        }
    }
}

// Counts a successful cut before the sequence runs, so it is counted even when the scene or the
// story view is missing and the sequence stops early.
void SceneActionView::OnInteractionEndSuccess(const InteractbleData& a_refInteractedObj,
                                              InteractionType a_eInteractionType) {
    if (a_eInteractionType == InteractionType::CUT) {
        if (DinoStoriesController* state = DinoStoriesController::Instance.Get()) {
            state->StoryModeDeepDiveAnalytics.StoryCutInteractionSuccessCounter++;
        }
    }
    PostActionSequence(a_refInteractedObj, a_eInteractionType);
}

// Turns one finished interaction into a verdict and a next action id. Drag, click and rotate have
// to collect enough weight, a multiple drag must also have reached all its ends, and the remaining
// kinds succeed at once, except CLEAR. Without a scene or a story view the result is dropped
// before any sum changes.
void SceneActionView::PostActionSequence(const InteractbleData& a_refInteractableObj,
                                         InteractionType a_eInteractionType) {
    const SceneActionData* scene = sceneActionData.get();
    DinoStoryView* view = dinoStoryView.Get();
    if (scene == nullptr || view == nullptr) return;
    // The record may belong to the handler that the verdict switches off or sets up again.
    const float weight = a_refInteractableObj.CorrectWeightage;
    int next = a_refInteractableObj.NextActionId;
    bool success = false;
    // Adds the weight and succeeds once the sum reaches the threshold, then starts again from
    // zero. With a threshold of 1 and two objects of 0.5, the first gives 0.5 and no success, the
    // second gives 1, success and a sum of 0. A threshold of 0 lets the first result of weight 0
    // or more succeed.
    auto weigh = [weight](float& a_fSum, float a_fThreshold) {
        a_fSum += weight;
        if (a_fSum < a_fThreshold) return false;
        a_fSum = 0;
        return true;
    };

    switch (a_eInteractionType) {
        case InteractionType::DRAG: {
            const auto* drag = dynamic_cast<const DraggableObjData*>(&a_refInteractableObj);
            // Resets an object that counts for nothing or is enough by itself. With a threshold of
            // 1, weights of 0 and 1 are reset, while 0.5 is not, as it is one part of several.
            if ((weight == 0 || weight >= scene->DragActionSuccessWeightage) && drag != nullptr) {
                engine::Transform* object = FindInPicture(drag->InteractableObjName);
                // The start location is only checked for being there; the handler has its own
                // reference to it from the setup.
                if (object != nullptr && FindInPicture(drag->DraggableStartLocName) != nullptr) {
                    if (StoryInteractionHandler* handler = HandlerOf(SceneAction::DRAG, *object->GetGameObject(), false)) {
                        handler->ResetToStart(false);
                    }
                }
            }
            success = weigh(currentDragWeightage, scene->DragActionSuccessWeightage);
            break;
        }
        case InteractionType::CLICK:
            success = weigh(currentClickWeightage, scene->ClickActionSuccessWeightage);
            break;
        case InteractionType::ROTATE:
            success = weigh(currentRotateWeightage, scene->RotateActionSuccessWeightage);
            break;
        // Success stays false, but the story view is still told that the interaction ended.
        case InteractionType::CLEAR:
            break;
        case InteractionType::SWIPE:
        case InteractionType::DRAW_PATH:
        case InteractionType::MOVE:
        case InteractionType::RUN_AND_JUMP:
            success = true;
            break;
        // The handler, not the record, decides the next action here: its answer replaces
        // NextActionId. Without a node or handler allReached stays false, so the result cannot be
        // a success.
        case InteractionType::DRAG_MULTIPLE: {
            bool allReached = false;
            if (engine::Transform* object = FindInPicture(a_refInteractableObj.InteractableObjName)) {
                if (StoryInteractionHandler* handler =
                        HandlerOf(SceneAction::DRAG_MULTIPLE, *object->GetGameObject(), false)) {
                    handler->ResetToStart(false);
                    allReached = handler->AllEndPositionReached();
                    next = handler->ReachedNextActionId();
                }
            }
            // Does not use weigh, because the sum may be cleared only when the ends are reached as
            // well. With a threshold of 1 and drops of 0.5, the second brings the sum to 1; if an
            // end is still open, the sum stays, and a third drop succeeds at 1.5 once all are
            // reached.
            currentDragWeightage += weight;
            success = allReached && currentDragWeightage >= scene->DragMultipleActionSuccessWeightage;
            if (success) currentDragWeightage = 0;
            break;
        }
        case InteractionType::CUT: {
            const auto* cut = dynamic_cast<const CutObjData*>(&a_refInteractableObj);
            // Without a success scene the branch already stored in the view is kept, unlike on
            // failure, where it is overwritten in any case.
            if (cut != nullptr && cut->SuccessSceneActionData.IsSet()) view->sceneBranch = cut->SuccessSceneActionData;
            success = true;
            // A record with a count of items to cut passes 0 on instead of its own NextActionId;
            // with a count of 0 its own id stands.
            if (cut != nullptr && cut->NoOfItemsToCut > 0) next = 0;
            break;
        }
    }
    // Reached for both verdicts, so the view also hears of a drag or click that has not yet
    // collected enough weight.
    view->OnPlayerInteractionEnd(a_refInteractableObj, a_eInteractionType, success, next);
}

void SceneActionView::OnInteractionEndFailure(const InteractbleData& a_refInteractedObj,
                                              InteractionType a_eInteractionType) {
    PoastActionFailure(a_refInteractedObj, a_eInteractionType);
}

// Only a failed cut has consequences; a failure of another kind ends here without telling the
// story view. The cut goes straight to PlayPostActionSequence with the record's next id, not
// through OnPlayerInteractionEnd.
void SceneActionView::PoastActionFailure(const InteractbleData& a_refInteractableObj,
                                         InteractionType a_eInteractionType) {
    if (a_eInteractionType != InteractionType::CUT) return;
    if (DinoStoriesController* state = DinoStoriesController::Instance.Get()) {
        state->StoryModeDeepDiveAnalytics.StoryCutInteractionFailureCounter++;
    }
    DinoStoryView* view = dinoStoryView.Get();
    if (view == nullptr) return;
    // Also when there is none: the story then ends with this scene.
    if (const auto* cut = dynamic_cast<const CutObjData*>(&a_refInteractableObj)) view->sceneBranch = cut->FailSceneActionData;
    view->PlayPostActionSequence(false, a_refInteractableObj.NextActionId);
}

// Stopping ignores the file name. When the clip is not found, the method warns and returns without
// stopping anything, so a sound that is already playing goes on.
void SceneActionView::StartPlayingBGSFX(bool a_bPlay, const std::string& a_strBGSFXFileName) {
    AudioManager* audio = AudioManager::Instance.Get();
    if (!a_bPlay) {
        if (audio != nullptr) audio->StopBGSFX();
        return;
    }
    auto clip = LoadStoryData::LoadStorySFXAudioClip(a_strBGSFXFileName);
    if (clip == nullptr) {
        engine::Debug::LogWarning(fmt::format("[{0}] : No BG SFX file found for fileName = {1}",
                                              "SceneActionView/StartPlayingBGSFX", a_strBGSFXFileName));
        return;
    }
    if (audio != nullptr) audio->PlayBGSFX(clip, 1);
}

// Pauses and resumes the view's own audio source. A call with both flags false changes nothing, so
// a later resume can still bring the sound back.
void SceneActionView::PauseBGSFX(bool a_bPause, bool a_bResumeSFX) {
    engine::AudioSource* source = bgSFXAudioSource.Get();
    if (source == nullptr) return;
    if (a_bPause) {
        if (source->IsPlaying()) {
            source->Pause();
            // Remembers that the sound was stopped here, so that resuming does not start a source
            // that was silent at the pause. A second pause finds the source not playing and keeps
            // the mark.
            isBGSFXPlaying = true;
        }
    } else if (a_bResumeSFX && isBGSFXPlaying) {
        source->Play();
        isBGSFXPlaying = false;
    }
}

// Goes through the scene's drag records rather than the list of active handlers, so it also
// reaches handlers that are switched off. The other kinds are not touched.
void SceneActionView::ResetInteractionUI() {
    if (sceneActionData == nullptr) return;
    for (const DraggableObjData& record : sceneActionData->DraggableObjData) {
        engine::Transform* node = FindInPicture(record.InteractableObjName);
        if (node == nullptr) continue;
        if (StoryInteractionHandler* handler = HandlerOf(SceneAction::DRAG, *node->GetGameObject(), false)) {
            handler->ResetInteractionUI();
        }
    }
}

// Brings the active drag objects into their skipped state and returns the action to go to; for the
// other kinds it only returns the id. It has to run before EnableDragObjects switches the handlers
// off, since that drops the list used here. A null action gives 0.
int SceneActionView::GetNextActionIdOnSkip(const ActionData* a_refActionData) {
    if (a_refActionData == nullptr) return 0;
    if (a_refActionData->SceneAction == SceneAction::DRAG && currInteractionHandlers.has_value() &&
        sceneActionData != nullptr) {
        for (const auto& ref : *currInteractionHandlers) {
            StoryInteractionHandler* handler = ref.Get();
            if (handler == nullptr || handler->Record() == nullptr) continue;
            const float weight = handler->Record()->CorrectWeightage;
            handler->ResetToStart(true);
            // The limit of 1 is fixed, while the next line uses the scene's threshold. With a
            // threshold of 1, a weight of 1 gets all three calls, 0.5 only the first, and 0 the
            // first and the last. With a threshold of 2, a weight of 1 is set to its end and not
            // reset again.
            if (weight >= 1) handler->SetToEndPosition();
            if (weight == 0 || weight >= sceneActionData->DragActionSuccessWeightage) handler->ResetToStart(false);
        }
    }
    return a_refActionData->SkipNextActionId;
}

}  // namespace Zentor::Dino
