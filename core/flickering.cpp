/*
 * Start fetches the light and launches an endless coroutine that draws a new random wait before
 * each switch.
 */
#include "core/flickering.h"

#include "engine/core/Random.h"
#include "engine/scene/FieldCodec.h"

using namespace engine;

void flickering::Describe(engine::TypeBuilder<flickering>& type) {
    type.Field("minWaitTime", &flickering::minWaitTime)
        .Field("maxWaitTime", &flickering::maxWaitTime);
}

void flickering::Start() {
    testLight = Ref<Light>(GetComponent<Light>());
    StartCoroutine(Flicker());
}

Routine flickering::Flicker() {
    while (true) {
        co_await WaitForSeconds(Random::Range(minWaitTime, maxWaitTime));
        // The light is fetched anew after each wait; when it is gone, the loop runs on without
        // switching.
        if (Light* light = testLight.Get()) light->SetEnabled(!light->Enabled());
    }
}
