/*
 * Adds up gaze time frame by frame and reports progress to its listeners until a reset takes it
 * back to 0.
 */
#include "roomar/EyeRaycaster.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/GraphicRaycaster.h"

void EyeRaycaster::Describe(engine::TypeBuilder<EyeRaycaster>& type) {
    type.Field("m_loadingTime", &EyeRaycaster::m_loadingTime).Field("m_onLoad", &EyeRaycaster::m_onLoad);
}

bool EyeRaycaster::StartLoading() {
    m_elapsedTime += engine::Time::DeltaTime();
    // Also keeps the division below from dividing by zero.
    if (m_loadingTime <= 0) {
        m_onLoad.Invoke(1);
        return true;
    }
    m_onLoad.Invoke(m_elapsedTime / m_loadingTime);
    // Stays true on later calls until Reset; progress can pass 1.
    return m_elapsedTime > m_loadingTime;
}

void EyeRaycaster::Reset() {
    canPlayAudio = true;
    m_elapsedTime = 0;
    m_onLoad.Invoke(0);
}

void EyeRaycaster::SetGrahpicRaycaster(engine::GraphicRaycaster* a_refGraphicRaycaster) {
    graphicRaycaster = engine::Ref<engine::GraphicRaycaster>(a_refGraphicRaycaster);
}
