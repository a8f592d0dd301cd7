#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "stories/InteractionType.h"
#include "stories/SceneAction.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Transform;
namespace skeletal {
class BoneNodeSpawner;
class SkeletonAnimation;
}  // namespace skeletal
}  // namespace engine

namespace Zentor::Dino {

class DinoStoryView;
class InteractbleData;
class SceneActionData;
class StoryInteractionHandler;
struct ActionData;
struct InteractionHandlerSetup;

// The root of the story picture being played. It stands between the player and the
// interaction handlers: it finds the nodes the records name, sets up one handler per
// interaction object, switches the current action's objects on and off, weighs every
// handler's report against the scene's success weights and hands one verdict per report to
// the player. It also plays the action's background effect and tells the skip where to go.
class SceneActionView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneActionView>& type);

    // How the view finds and adds the handler of one interaction kind on a node.
    struct HandlerKind {
        std::function<StoryInteractionHandler*(engine::GameObject&)> find;
        std::function<StoryInteractionHandler*(engine::GameObject&)> add;
    };
    // The handler class that serves an interaction kind (drag, click, ...): registered with
    // the story types. A kind without one has its objects left without handlers.
    template <class T>
    static void RegisterHandlerKind(SceneAction a_eAction) {
        SetHandlerKind(a_eAction, HandlerKind{[](engine::GameObject& o) -> StoryInteractionHandler* {
                                                  return o.GetComponent<T>();
                                              },
                                              [](engine::GameObject& o) -> StoryInteractionHandler* {
                                                  return o.AddComponent<T>();
                                              }});
    }
    static void SetHandlerKind(SceneAction a_eAction, HandlerKind a_kind);

    engine::Ref<engine::skeletal::SkeletonAnimation> skeleton;
    engine::Ref<engine::skeletal::BoneNodeSpawner> boneNodeSpawner;
    std::shared_ptr<SceneActionData> sceneActionData;
    engine::Ref<DinoStoryView> dinoStoryView;
    // One sum for drag and multi-target drag objects.
    float currentDragWeightage = 0;
    float currentClickWeightage = 0;
    float currentRotateWeightage = 0;
    // The picture's own background-effect source, when its template has one.
    engine::Ref<engine::AudioSource> bgSFXAudioSource;
    // A pause holds that source stopped.
    bool isBGSFXPlaying = false;
    // The drag handlers switched on by the current drag action; none outside one.
    std::optional<std::vector<engine::Ref<StoryInteractionHandler>>> currInteractionHandlers;

    void Start() override;

    void SetupSceneView(const std::shared_ptr<SceneActionData>& a_refSceneActionData, DinoStoryView* a_refDinoStoryView);
    void SetInteractableObjsData();
    // The skeleton's current animation on track 0; empty without one.
    std::string CurrentAnimation() const;
    void PlayerInteractStart(bool a_bStart);

    void StartPlayingBGSFX(bool a_bPlay, const std::string& a_strBGSFXFileName);
    void PauseBGSFX(bool a_bPause, bool a_bResumeSFX);

    void EnableDragObjects(bool a_bEnable, const ActionData* a_refActionData, int a_iNextActionId);
    void EnableDragMultipleObjects(bool a_bEnable, const ActionData* a_refActionData, int a_iNextActionId);
    void EnableClickObjects(bool a_bEnable, const ActionData* a_refActionData, int a_iNextActionId);
    void EnableRotateObjects(bool a_bEnable, const ActionData* a_refActionData);
    void EnableSwipeObjects(bool a_bEnable, const ActionData* a_refActionData);
    void EnablePathObjects(bool a_bEnable, const ActionData* a_refActionData);
    void EnableMoveObjects(bool a_bEnable, const ActionData* a_refActionData);
    void EnableRunAndJumpObjects(bool a_bEnable, const ActionData* a_refActionData);
    void EnableCutObjects(bool a_bEnable, const ActionData* a_refActionData);

    // False exactly when the scene's action of that id is of the current action's kind: the
    // objects then stay on through the reaction.
    bool ShouldChangeInteraction(const ActionData* a_refCurrActionData, int a_iNextActionId) const;
    void ShowInteractableHighlights(bool a_bShowAll, const std::string& a_strInteractableName);

    // The handlers' report callbacks.
    void OnInteractionEndSuccess(const InteractbleData& a_refInteractedObj, InteractionType a_eInteractionType);
    void PostActionSequence(const InteractbleData& a_refInteractableObj, InteractionType a_eInteractionType);
    void OnInteractionEndFailure(const InteractbleData& a_refInteractedObj, InteractionType a_eInteractionType);
    void PoastActionFailure(const InteractbleData& a_refInteractableObj, InteractionType a_eInteractionType);

    void ResetInteractionUI();
    int GetNextActionIdOnSkip(const ActionData* a_refActionData);

    // Every renderer of the picture at that sorting order (it draws as one).
    static void SetPictureSortingOrder(engine::GameObject* a_refPicture, int a_iOrder);

private:
    // The lookup rule: below the picture's root, else a node made for the bone of that name.
    engine::Transform* FindNode(const std::string& a_strName, engine::Transform* a_refParent = nullptr) const;
    engine::Transform* FindInPicture(const std::string& a_strName) const;
    // The registered handler of the kind on the node, added (never when switching off) when asked.
    static StoryInteractionHandler* HandlerOf(SceneAction a_eAction, engine::GameObject& a_refNode, bool a_bAdd);
    InteractionHandlerSetup NewSetup(std::shared_ptr<const InteractbleData> a_refRecord, InteractionType a_eKind);
    // Whether the action's objects include this one: every one for an empty name list.
    static bool IsMeant(const ActionData* a_refActionData, const std::string& a_strName);
    // Set-up of one of the four kinds prepared with the scene; each reports its own missing nodes.
    template <class R, class Prepare>
    void PrepareHandlers(SceneAction a_eAction, const std::vector<R>& a_lstRecords, Prepare a_fnPrepare);
    // Switches one of the kinds made at their first switch-on.
    template <class R, class FindNodeFn, class Configure>
    void SwitchLazyHandlers(SceneAction a_eAction, InteractionType a_eKind, bool a_bEnable,
                            const ActionData* a_refActionData, const std::vector<R>& a_lstRecords,
                            FindNodeFn a_fnFind, Configure a_fnConfigure);
    // Switches the handlers of one of the kinds prepared with the scene, found from the root.
    template <class R, class Each>
    void SwitchPreparedHandlers(SceneAction a_eAction, const ActionData* a_refActionData,
                                const std::vector<R>& a_lstRecords, Each a_fnEach);
};

}  // namespace Zentor::Dino
