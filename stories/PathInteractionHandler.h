#pragma once

#include "engine/input/EventInterfaces.h"
#include "stories/StoryInteractionHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class TemplateAsset;
}  // namespace engine

namespace Zentor::Dino {

class PathObjData;

// A path the child draws with the finger from a start place to an end place, a coloured
// trail following; reaching the end while drawing is a success, touching an obstacle ends
// the stroke. Which touch area lies under the finger is all that counts.
class PathInteractionHandler : public StoryInteractionHandler,
                               public engine::IPointerDownHandler,
                               public engine::IDragHandler,
                               public engine::IPointerUpHandler {
public:
    std::string interactableObjectName;
    engine::Vector3 screenPoint;
    std::shared_ptr<engine::TemplateAsset> pathParticle;
    engine::Ref<engine::GameObject> pathBrush;
    std::vector<engine::Ref<engine::PolygonCollider2D>> poly2DInPath;
    engine::Ref<engine::PolygonCollider2D> startPoly2D;
    engine::Ref<engine::PolygonCollider2D> endPoly2D;
    engine::Ref<engine::Transform> pathRoot;

    // One flag for every path: set from a press on a start place until the stroke ends.
    static bool StartDrawing();

    void Start() override;
    void Init(InteractionHandlerSetup a_refSetup) override;
    void SetupPathInteraction();
    engine::PolygonCollider2D* SetPoly2D(const std::string& a_strObjName);
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) override;

    void OnPointerDown(engine::PointerEventData& a_refEventData) override;
    void OnDrag(engine::PointerEventData& a_refEventData) override;
    void OnPointerUp(engine::PointerEventData& a_refEventData) override;
    void OnPathStart(engine::Vector3 a_vPoint);
    void UpdatePathPosition(engine::Vector3 a_vPoint);
    void OnPathEnd();
    void OnPathDone();

private:
    const PathObjData* Data() const;
    // The release steps, also after an obstacle.
    void EndStroke();
};

}  // namespace Zentor::Dino
