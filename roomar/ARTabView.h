#pragma once

#include "core/DinoData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "roomar/RoutineSlot.h"

#include <memory>
#include <vector>

namespace ARKitMode {

class DinoModelView;

// What every room-AR tab view is. The manager creates the view from its template, calls
// InitView at once (before the view's start step), and closes it with HideView; the view's
// routines stop with its object.
class ARTabView : public engine::Component {
public:
    RoutineSlot loadDataRoutine;
    std::shared_ptr<Zentor::Dino::DinoData> dinoData;
    engine::Ref<DinoModelView> dinoModelView;
    // What the view made; HideView destroys them.
    std::vector<engine::Ref<engine::GameObject>> objectsSpawned;
    bool isInit = false;

    virtual void InitView(std::shared_ptr<Zentor::Dino::DinoData> dinoData, DinoModelView* dinoModelView,
                          bool doLeftAlign) = 0;
    virtual void HideView() = 0;
    // True just before a screenshot, false just after.
    virtual void OnTakeScreenshot(bool /*isTaking*/) {}

protected:
    // Destroys what the view made.
    void DestroySpawned();
};

}  // namespace ARKitMode
