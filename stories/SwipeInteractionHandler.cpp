/*
 * Runs a rubbing interaction from setup to success. Init keeps the brush and dust template and
 * gives each child a SwipeHandler; EnableInteraction then opens or closes the area and its pieces
 * together. A press starts the brush and dust and turns the area's own collider off, so the pieces
 * receive the pointer and report back through OnSwipeDone. Release ends the stroke but keeps the
 * count, while reaching the needed count ends the stroke, closes the area and reports success.
 */
#include "stories/SwipeInteractionHandler.h"

#include "engine/animation/skeletal/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/TemplateAsset.h"
#include "stories/DustParticle.h"
#include "stories/LoadStoryData.h"
#include "stories/SwipeHandler.h"
#include "stories/SwipeObjData.h"

namespace Zentor::Dino {
namespace {

struct Cleaning {
    bool startCleaning = false;
};

// A single instance behind both static accessors, which is how the pieces can ask about a rub
// without going through their area.
Cleaning& State() {
    static engine::StaticState<Cleaning> state;
    return *state;
}

}  // namespace

bool SwipeInteractionHandler::StartCleaning() { return State().startCleaning; }

void SwipeInteractionHandler::SetStartCleaning(bool a_bCleaning) { State().startCleaning = a_bCleaning; }

// Null when the record is absent or of another kind; callers that need it then return early.
const SwipeObjData* SwipeInteractionHandler::Data() const { return dynamic_cast<const SwipeObjData*>(Record()); }

void SwipeInteractionHandler::Init(InteractionHandlerSetup a_refSetup) {
    // Copied before the setup is moved into the base class, after which `a_refSetup` must not be
    // read.
    engine::Ref<engine::Transform> brush = a_refSetup.brushNode;
    StoryInteractionHandler::Init(std::move(a_refSetup));
    const SwipeObjData* data = Data();
    if (data == nullptr) return;
    interactableObjectName = data->InteractableObjName;
    swipeBrush = brush;
    if (engine::Transform* node = brush.Get()) {
        // Saved before the brush may be scaled to zero below; taken later, it would bring the
        // brush back at zero size.
        brushInitScale = node->LocalScale();
        FollowBone(node, false);
        if (data->HideBrushWhenNotInUse) node->SetLocalScale(engine::Vector3::Zero());
    }
    polyCollider2d = engine::Ref<engine::PolygonCollider2D>(OwnOrBoundingBoxCollider(GetTransform(), interactableObjectName));
    dustParticle = LoadStoryData::LoadStoryUIElement(data->ParticleEffectName, false);
    SetupSwipeHandlers();
}

void SwipeInteractionHandler::SetupSwipeHandlers() {
    swipeHandlers.clear();
    const auto& children = GetTransform()->Children();
    totalSwipeObjects = static_cast<int>(children.size());
    // Walks a copy of the child list, so the loop stays valid even if setting up a piece changes
    // the children.
    for (engine::Transform* child : std::vector<engine::Transform*>(children.begin(), children.end())) {
        auto* piece = child->GetGameObject()->AddComponent<SwipeHandler>();
        // The child's name serves as the bounding box name if no collider is found at or below the
        // child.
        piece->Init(this, child->GetGameObject()->Name(), InteractionType::CLEAR, Setup().skeleton.Get(),
                    child->GetGameObject()->GetComponentInChildren<engine::PolygonCollider2D>());
        swipeHandlers.emplace_back(piece);
    }
}

void SwipeInteractionHandler::EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) {
    const SwipeObjData* data = Data();
    // When the record does not allow interaction the whole call is dropped, and the area stays as
    // it was set up.
    if (data == nullptr || !data->AllowInteraction) return;
    if (engine::PolygonCollider2D* collider = polyCollider2d.Get()) collider->SetEnabled(a_bEnable);
    // Starts from zero on every switch, on or off, so pieces wiped earlier do not count towards
    // the next round.
    currSwipedCount = 0;
    StoryInteractionHandler::EnableInteraction(a_bEnable, a_bShowHighlight, a_refSceneActionView);
    // A brush that hides when unused stays hidden even on enabling; OnBrushStart brings it out at
    // the press.
    ShowAt(swipeBrush.Get(), a_bEnable && !data->HideBrushWhenNotInUse, brushInitScale);
    for (const auto& piece : swipeHandlers) {
        if (SwipeHandler* handler = piece.Get()) handler->EnableInteraction(a_bEnable);
    }
}

void SwipeInteractionHandler::OnPointerDown(engine::PointerEventData& a_refEventData) {
    engine::PolygonCollider2D* collider = polyCollider2d.Get();
    if (IsStoryPaused() || !IsInteractable() || collider == nullptr) return;
    // The depth taken at the press is reused by each drag, so the pointer is converted at one
    // constant depth for the whole stroke.
    screenPoint = ScreenPointOf(GetTransform());
    OnBrushStart(PointerToWorld(a_refEventData.position, screenPoint.z, false));
    // The pieces beneath take the pointer from here on.
    collider->SetEnabled(false);
}

void SwipeInteractionHandler::OnDrag(engine::PointerEventData& a_refEventData) {
    if (IsStoryPaused() || !IsInteractable()) return;
    UpdateBrushPosition(PointerToWorld(a_refEventData.position, screenPoint.z, false));
}

void SwipeInteractionHandler::OnPointerUp(engine::PointerEventData& /*a_refEventData*/) {
    engine::PolygonCollider2D* collider = polyCollider2d.Get();
    if (IsStoryPaused() || !IsInteractable() || collider == nullptr) return;
    // Takes the pointer back from the pieces, so the next press lands on the area and starts a new
    // stroke.
    collider->SetEnabled(true);
    OnBrushEnd();
}

void SwipeInteractionHandler::OnBrushStart(engine::Vector3 a_vPoint) {
    // One dust copy at a time: while one exists, another call only places the brush.
    if (dustBrush.Get() == nullptr && dustParticle != nullptr) {
        engine::GameObject* dust = engine::Instantiate(dustParticle, GetTransform());
        if (dust != nullptr) {
            dust->GetTransform()->SetPosition({a_vPoint.x, a_vPoint.y, 0});
            dustBrush = engine::Ref<engine::GameObject>(dust);
            SetStartCleaning(true);
        }
    }
    if (engine::Transform* brush = swipeBrush.Get()) {
        brush->SetLocalScale(brushInitScale);
        // The brush sits BRUSH_HEIGHT above the touched point and the dust right on it: a touch at
        // y 1 puts the brush at 3.5.
        brush->SetPosition({a_vPoint.x, a_vPoint.y + BRUSH_HEIGHT, 0});
    }
}

void SwipeInteractionHandler::UpdateBrushPosition(engine::Vector3 a_vPoint) {
    if (engine::GameObject* dust = dustBrush.Get()) dust->GetTransform()->SetPosition({a_vPoint.x, a_vPoint.y, 0});
    // The brush stays at the depth of the press: further back the story camera would lose it
    // behind the picture's sky.
    if (engine::Transform* brush = swipeBrush.Get()) brush->SetPosition({a_vPoint.x, a_vPoint.y + BRUSH_HEIGHT, 0});
}

void SwipeInteractionHandler::OnBrushEnd() {
    if (engine::GameObject* dust = dustBrush.Get()) engine::Destroy(dust);
    // Clearing the reference lets the next press make a new dust copy, and a repeated call finds
    // nothing to destroy.
    dustBrush = {};
    const SwipeObjData* data = Data();
    if (data != nullptr && data->HideBrushWhenNotInUse) ShowAt(swipeBrush.Get(), false, brushInitScale);
    SetStartCleaning(false);
}

void SwipeInteractionHandler::OnSwipeDone() {
    const SwipeObjData* data = Data();
    if (data == nullptr) return;
    ++currSwipedCount;
    // Success comes with the first count that reaches CorrectWeightage: at 3 the first two pieces
    // return here and the third goes on; 2.5 also needs three.
    if (data->CorrectWeightage > static_cast<float>(currSwipedCount)) return;
    PlayStorySFX("SwipeInteractionHandler/StartPlayingSFX", data->SFXOnEnd);
    OnBrushEnd();
    // Closes the pieces and resets the count before success is reported, so another piece entered
    // afterwards can't report it again.
    EnableInteraction(false, false, nullptr);
    ReportSuccess();
}

void SwipeInteractionHandler::InitDust(engine::Transform* a_refParent, engine::Vector3 a_vPosition) {
    if (dustParticle == nullptr) return;
    // Not kept in `dustBrush`, so the end of a stroke leaves this copy to its DustParticle.
    engine::GameObject* dust = engine::Instantiate(dustParticle, a_refParent);
    if (dust == nullptr) return;
    dust->GetTransform()->SetPosition(a_vPosition);
    dust->AddComponent<DustParticle>();
}

}  // namespace Zentor::Dino
