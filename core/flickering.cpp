#include "core/flickering.h"

#include "engine/core/Random.h"

using namespace engine;

void flickering::Start() {
    testLight = Ref<Light>(GetComponent<Light>());
    StartCoroutine(Flicker());
}

Routine flickering::Flicker() {
    while (true) {
        co_await WaitForSeconds(Random::Range(minWaitTime, maxWaitTime));
        if (Light* light = testLight.Get()) light->SetEnabled(!light->Enabled());
    }
}
