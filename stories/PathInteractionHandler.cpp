/*
 * Lets the child draw from a start area to an end area without touching obstacles. A press on the
 * start begins a stroke, each drag moves the trail and asks physics what lies under the finger,
 * and the collider's object name decides whether the stroke goes on, succeeds or is broken off. A
 * broken stroke reports nothing and can be begun again. Whether a stroke is under way is held in
 * one flag shared by all handlers of this class.
 */
#include "stories/PathInteractionHandler.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateAsset.h"
#include "stories/DinoStoryController.h"
#include "stories/LoadStoryData.h"
#include "stories/PathObjData.h"

#include <algorithm>

namespace Zentor::Dino {
namespace {

struct Drawing {
    bool startDrawing = false;
};

Drawing& State() {
    // A function-local static, so there is one drawing flag for the class and not one for each
    // handler.
    static engine::StaticState<Drawing> state;
    return *state;
}

}  // namespace

bool PathInteractionHandler::StartDrawing() { return State().startDrawing; }

const PathObjData* PathInteractionHandler::Data() const { return dynamic_cast<const PathObjData*>(Record()); }

void PathInteractionHandler::Init(InteractionHandlerSetup a_refSetup) {
    // Read before the set-up is moved into the base class; SetPoly2D searches below this node.
    pathRoot = a_refSetup.pathRoot;
    StoryInteractionHandler::Init(std::move(a_refSetup));
    StoryInteractionHandler::SetInteractable(true);
    if (const PathObjData* data = Data()) interactableObjectName = data->InteractableObjName;
    SetupPathInteraction();
}

void PathInteractionHandler::Start() {
    SetupPathInteraction();
    EnableInteraction(true, false, nullptr);
}

void PathInteractionHandler::SetupPathInteraction() {
    const PathObjData* data = Data();
    if (data == nullptr) return;
    // Both Init and Start run the set-up, so the list is emptied first or each obstacle would be
    // entered twice.
    poly2DInPath.clear();
    pathParticle = LoadStoryData::LoadStoryUIElement(data->ParticleEffectName, false);
    startPoly2D = engine::Ref<engine::PolygonCollider2D>(SetPoly2D(data->PathStartLocName));
    endPoly2D = engine::Ref<engine::PolygonCollider2D>(SetPoly2D(data->PathEndLocName));
    for (const std::string& name : data->ObstacleNames) poly2DInPath.emplace_back(SetPoly2D(name));
}

// Looks for a collider on the node, then makes a bounding box follower, then falls back to copying
// one from a descendant. A second set-up finds the earlier copy as the node's own.
engine::PolygonCollider2D* PathInteractionHandler::SetPoly2D(const std::string& a_strObjName) {
    engine::Transform* node = FindBelow(pathRoot.Get(), a_strObjName);
    if (node == nullptr) return nullptr;
    if (auto* own = node->GetGameObject()->GetComponent<engine::PolygonCollider2D>()) return own;
    if (auto* made = DinoStoryController::SetBoundingBoxFollower(Setup().skeleton.Get(), node, a_strObjName,
                                                                 DinoStoryController::BOUNDING_BOX_PREFIX)) {
        return made;
    }
    auto* below = node->GetGameObject()->GetComponentInChildren<engine::PolygonCollider2D>();
    if (below == nullptr) return nullptr;
    // The copy puts the shape on the named node itself, because UpdatePathPosition compares the
    // name of the object that was hit. Only path 0 is taken, and the descendant's collider is
    // switched off so that it does not answer instead.
    auto* copy = node->GetGameObject()->AddComponent<engine::PolygonCollider2D>();
    copy->SetIsTrigger(true);
    copy->SetPath(0, below->GetPath(0));
    copy->SetEnabled(false);
    below->SetEnabled(false);
    return copy;
}

void PathInteractionHandler::EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) {
    const PathObjData* data = Data();
    if (data == nullptr || !data->AllowInteraction) return;
    if (engine::PolygonCollider2D* start = startPoly2D.Get()) start->SetEnabled(a_bEnable);
    if (engine::PolygonCollider2D* end = endPoly2D.Get()) end->SetEnabled(a_bEnable);
    for (const auto& obstacle : poly2DInPath) {
        // A name that was not found leaves an empty entry in the list, hence the test.
        if (engine::PolygonCollider2D* collider = obstacle.Get()) collider->SetEnabled(a_bEnable);
    }
    StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refSceneActionView);
}

void PathInteractionHandler::OnPointerDown(engine::PointerEventData& a_refEventData) {
    engine::PolygonCollider2D* start = startPoly2D.Get();
    if (IsStoryPaused() || !IsInteractable() || start == nullptr) return;
    screenPoint = ScreenPointOf(GetTransform());
    OnPathStart(PointerToWorld(a_refEventData.position, screenPoint.z, false));
    // Off during the stroke, so the point query does not return the start area; EndStroke switches
    // it on again.
    start->SetEnabled(false);
}

void PathInteractionHandler::OnDrag(engine::PointerEventData& a_refEventData) {
    // After an obstacle breaks the stroke the finger may still be down; the flag makes those drags
    // count for nothing until a new press.
    if (IsStoryPaused() || !IsInteractable() || !StartDrawing()) return;
    UpdatePathPosition(PointerToWorld(a_refEventData.position, screenPoint.z, false));
}

void PathInteractionHandler::OnPointerUp(engine::PointerEventData& /*a_refEventData*/) { EndStroke(); }

// Shared by lifting the finger and hitting an obstacle: the start area opens again and the trail
// goes.
void PathInteractionHandler::EndStroke() {
    engine::PolygonCollider2D* start = startPoly2D.Get();
    if (IsStoryPaused() || !IsInteractable() || start == nullptr) return;
    start->SetEnabled(true);
    OnPathEnd();
}

void PathInteractionHandler::OnPathStart(engine::Vector3 a_vPoint) {
    const PathObjData* data = Data();
    if (data != nullptr && pathBrush.Get() == nullptr && data->ShowDrawPath && pathParticle != nullptr) {
        if (engine::GameObject* trail = engine::Instantiate(pathParticle, GetTransform())) {
            trail->GetTransform()->SetPosition({a_vPoint.x, a_vPoint.y, 0});
            for (auto* particles : trail->GetComponentsInChildren<engine::ParticleSystem>(true)) {
                particles->SetStartColor(data->PathColor);
                particles->SetColorOverLifetime(data->PathColor);
            }
            pathBrush = engine::Ref<engine::GameObject>(trail);
        }
    }
    // Set even when the record shows no trail, so an invisible path can be drawn too.
    State().startDrawing = true;
}

void PathInteractionHandler::UpdatePathPosition(engine::Vector3 a_vPoint) {
    const PathObjData* data = Data();
    if (data == nullptr) return;
    if (engine::GameObject* trail = pathBrush.Get()) trail->GetTransform()->SetPosition({a_vPoint.x, a_vPoint.y, 0});
    // The query gives a single collider. The end name is tested first, so a name that is also
    // listed as an obstacle counts as the end.
    engine::Collider2D* under = engine::Physics2D::OverlapPoint({a_vPoint.x, a_vPoint.y});
    if (under == nullptr) return;
    const std::string& name = under->GetGameObject()->Name();
    if (name == data->PathEndLocName) {
        OnPathDone();
    } else if (std::find(data->ObstacleNames.begin(), data->ObstacleNames.end(), name) != data->ObstacleNames.end()) {
        EndStroke();
    }
}

void PathInteractionHandler::OnPathEnd() {
    if (engine::GameObject* trail = pathBrush.Get()) engine::Destroy(trail);
    pathBrush = {};
    State().startDrawing = false;
}

void PathInteractionHandler::OnPathDone() {
    const PathObjData* data = Data();
    if (data == nullptr) return;
    PlayStorySFX("PathInteractionHandler/StartPlayingSFX", data->SFXOnEnd);
    // The stroke is closed before the report, so further drags of the same press cannot report a
    // second success.
    OnPathEnd();
    ReportSuccess();
}

}  // namespace Zentor::Dino
