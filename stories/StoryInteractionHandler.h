#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "stories/InteractionHandlerSetup.h"

#include <string>

namespace engine {
class Camera;
}  // namespace engine

namespace Zentor::Dino {

class SceneActionView;

// The contract every interaction handler of a story picture keeps with the scene view: it is
// set up with its record, kind and inputs (Init), switched on and off by the view (and by
// itself after a success, with no view), ignores the pointer while off, and reports each end
// of its object's interaction once through the two callbacks. The kinds (drag, click, ...)
// derive from it and are registered with the scene view (SceneActionView::RegisterHandlerKind).
class StoryInteractionHandler : public engine::Component {
public:
    // Keeps what it is given; a handler already set up takes the new record.
    virtual void Init(InteractionHandlerSetup a_refSetup);
    // The view's switch (with the view), or the handler's own after a success (null). The
    // highlight flag matters to the drag kinds only.
    virtual void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView);

    // What the view asks of the drag kinds; the others keep these defaults.
    // Onto its start node: always, or when its record asks for it after a success.
    virtual void ResetToStart(bool a_bAlways);
    // Onto its target (with the target's rotation when the record asks for it).
    virtual void SetToEndPosition();
    // Its hint display back to how a fresh switch-on shows it.
    virtual void ResetInteractionUI();
    // Shown only while switched on.
    virtual void ShowHighlight(bool a_bShow);
    // Multi-target drag: every target reached, and the reaction of the one reached last.
    virtual bool AllEndPositionReached() const;
    virtual int ReachedNextActionId() const;

    const InteractbleData* Record() const { return m_setup.record.get(); }
    InteractionType Kind() const { return m_setup.kind; }
    // Switched on: it answers the pointer.
    bool IsInteractable() const { return m_bIsInteractable; }
    // The view that last switched it on.
    SceneActionView* GetSceneActionView() const;

    // The two reports. A drag, click or multi-target drag object, and a cut tap (no pieces),
    // whose record's NextActionId is -1 reports no success.
    void ReportSuccess();
    void ReportFailure();

    // Shared by the kinds.
    static bool IsStoryPaused();
    static engine::Camera* MainCamera();
    // The pointer held inside the screen by the margins, when asked, turned into the world at
    // that depth (a camera's screen depth).
    static engine::Vector3 PointerToWorld(engine::Vector2 a_vPointer, float a_fDepth, bool a_bClamp, float a_fMarginX = 50,
                                          float a_fMarginY = 50);
    static engine::Vector3 ScreenPointOf(const engine::Transform* a_refNode);
    // A story effect, once; a missing clip logs "[TAG] : No SFX file found for fileName = NAME".
    static void PlayStorySFX(const std::string& a_strTag, const std::string& a_strName);
    // The node's bone link to follow (true) or override mode; nothing without one.
    static void FollowBone(engine::Transform* a_refNode, bool a_bFollow);
    // Scale zero, or back to a recorded scale; nothing without a node.
    static void ShowAt(engine::Transform* a_refNode, bool a_bShow, const engine::Vector3& a_vScale);
    // Below the parent by name, else a node made for the skeleton's bone of that name below it.
    engine::Transform* FindBelow(engine::Transform* a_refParent, const std::string& a_strName) const;
    // The node's own polygon collider, else one made from the skeleton's bounding box of that
    // slot, which starts switched off.
    engine::PolygonCollider2D* OwnOrBoundingBoxCollider(engine::Transform* a_refNode, const std::string& a_strSlot) const;
    // The story picture template played once at a place, removed when its first animation ends.
    engine::Routine LoadObject(std::string a_strObjectToLoad, engine::Vector3 a_vAt);

protected:
    void SetInteractable(bool a_bInteractable) { m_bIsInteractable = a_bInteractable; }
    const InteractionHandlerSetup& Setup() const { return m_setup; }
    engine::Transform* SkeletonNode() const;

private:
    InteractionHandlerSetup m_setup;
    bool m_bIsInteractable = false;
    engine::Ref<SceneActionView> m_refSceneActionView;
};

}  // namespace Zentor::Dino
