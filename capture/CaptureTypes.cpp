/*
 * Registers the components of the photo capture with the engine's type registry, each under a
 * string equal to its class name.
 */
#include "capture/CaptureTypes.h"

#include "capture/CameraCapture.h"
#include "capture/CaptureMemoriesAnalyticsHandler.h"
#include "capture/CaptureMemoriesController.h"
#include "capture/MainManager.h"
#include "capture/UIManager.h"
#include "core/DinoState.h"
#include "engine/core/TypeRegistry.h"

void RegisterCaptureTypes(engine::TypeRegistry& a_refRegistry) {
    using namespace Mintaloom::CaptureMemories;
    // The only one here registered with a base type, DinoState; the others derive directly from
    // engine::Component.
    a_refRegistry.Register<Zentor::Dino::CaptureMemoriesController, Zentor::Dino::DinoState>("CaptureMemoriesController");
    a_refRegistry.Register<MainManager>("MainManager");
    a_refRegistry.Register<UIManager>("UIManager");
    a_refRegistry.Register<CameraCapture>("CameraCapture");
    a_refRegistry.Register<CaptureMemoriesAnalyticsHandler>("CaptureMemoriesAnalyticsHandler");
}
