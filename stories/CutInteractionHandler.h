#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/input/EventInterfaces.h"
#include "stories/StoryInteractionHandler.h"

#include <string>
#include <vector>

namespace engine {
class Slider;
}  // namespace engine

namespace Zentor::Dino {

class CutItemHandler;
class CutObjData;

// A tool the child drags across the picture: every piece it comes close to is cut off and
// flies away; enough pieces before the time runs out is a success, the time running out a
// failure. Without pieces a single tap on the tool completes it.
class CutInteractionHandler : public StoryInteractionHandler,
                              public engine::IPointerDownHandler,
                              public engine::IDragHandler,
                              public engine::IPointerUpHandler {
public:
    static void Describe(engine::TypeBuilder<CutInteractionHandler>& type);

    static constexpr float CUT_FLIGHT_DURATION = 2.0f;

    float ScreenOffsetX = 50;
    float ScreenOffsetY = 50;
    std::string interactableObjectName;
    engine::Ref<engine::PolygonCollider2D> polyCollider2d;
    engine::Ref<engine::Slider> dinoMeterSlider;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    std::vector<engine::Ref<CutItemHandler>> cutItemHandlers;
    engine::Ref<engine::Transform> highlightNode;
    engine::Vector3 highlightNodeInitScale = engine::Vector3::One();
    engine::Vector3 startInteractionPos;
    // Where a piece flies, from where it stood at set-up.
    engine::Vector3 displacementOffset{0, 30, 0};
    engine::RoutineHandle timerRoutine;
    // Kept from one switch-on to the next.
    float cuttingTime = 0;

    void Init(InteractionHandlerSetup a_refSetup) override;
    void EnableInteraction(bool a_bEnable, bool a_bShowHighlight, SceneActionView* a_refSceneActionView) override;
    void SetInteractable(bool a_bInteractable);
    void ShowHighlight(bool a_bShow) override;
    void OnDragging(bool a_bIsDragging);
    int NoOfItemsCut() const;

    void OnPointerDown(engine::PointerEventData& a_refEventData) override;
    void OnDrag(engine::PointerEventData& a_refEventData) override;
    void OnPointerUp(engine::PointerEventData& a_refEventData) override;

    void OnTap();
    void CloseToEndPos(CutItemHandler& a_refItem);
    void OnCut();
    engine::Routine StartTimer();
    void InteractionTimeOver();
    void SetDinoMeterValue(float a_fValue);

private:
    const CutObjData* Data() const;
    void ShowMeter(bool a_bShow);
};

}  // namespace Zentor::Dino
