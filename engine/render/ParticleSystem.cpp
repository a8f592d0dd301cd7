/*
 * Tracks the play state, time and particle counts of particle systems. Enabled systems sit in a
 * shared registry, which AdvanceAll walks to move the playing ones forward. Play, Stop, Pause and
 * Clear go through ForEach to act on one system or on those GetComponentsInChildren finds.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/EnabledList.h"
#include "engine/core/StaticState.h"
#include "engine/scene/FieldSetter.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

EnabledList<ParticleSystem>& Registry() {
    static StaticState<EnabledList<ParticleSystem>> list;
    return *list;
}

template <class F>
void ForEach(ParticleSystem& root, bool withChildren, F f) {
    if (!withChildren) {
        f(root);
        return;
    }
    for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", Setter(&ParticleSystem::SetDuration))
        .Field("loop", Setter(&ParticleSystem::SetLoop))
        .Field("playOnAwake", Setter(&ParticleSystem::SetPlayOnAwake))
        .Field("startColor", Setter(&ParticleSystem::SetStartColor))
        .Field("colorOverLifetime",
               [](ParticleSystem& particles, const Json& value, LoadContext& context) {
                   // Giving the colour also switches the feature on. A value that cannot be read
                   // returns false before either setting is touched.
                   Color color;
                   if (!FieldCodec<Color>::Read(value, color, context)) return false;
                   particles.SetColorOverLifetime(color);
                   particles.SetColorOverLifetimeEnabled(true);
                   return true;
               })
        .Field("simulationSpeed", Setter(&ParticleSystem::SetSimulationSpeed));
}

void ParticleSystem::PlaySelf() {
    // Playing again while playing neither restarts the time nor raises the count. After a pause
    // the time is kept, but the start is counted.
    if (m_state == State::Playing) return;
    if (m_state == State::Stopped) m_time = 0;
    m_state = State::Playing;
    ++m_playCount;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(*this, withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(*this, withChildren, [clear](ParticleSystem& p) {
        // Counts only a real change of state, while the time is reset in any case: a system that
        // ended by itself at 5 seconds goes back to 0 uncounted.
        if (p.m_state != State::Stopped) ++p.m_stopCount;
        p.m_state = State::Stopped;
        p.m_time = 0;
        if (clear) p.m_particles = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(*this, withChildren, [](ParticleSystem& p) {
        if (p.m_state == State::Playing) p.m_state = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(*this, withChildren, [](ParticleSystem& p) { p.m_particles = 0; });
}

// Works in any play state. The live count can be cleared later; the emitted total only grows.
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    m_particles += count;
    m_emitted += count;
}

void ParticleSystem::OnEnable() {
    Registry().Add(this);
    // Runs at each enable, not just the first, and starts this system alone.
    if (m_playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    Registry().Remove(this);
    // An effect switched off vanishes; switching it on again starts it afresh.
    m_state = State::Stopped;
    // The play, stop and emit counts survive, and switching off is not counted as a stop.
    m_time = 0;
    m_particles = 0;
}

void ParticleSystem::AdvanceAll(float deltaTime) {
    for (const Ref<ParticleSystem>& r : Registry().Handles()) {
        ParticleSystem* p = r.Get();
        if (p == nullptr || !p->IsActiveAndEnabled() || p->m_state != State::Playing) continue;
        p->m_time += deltaTime * p->m_simulationSpeed;
        // Handled apart because fmod by zero gives no usable time. A looping system stays playing
        // at time 0.
        if (p->m_duration <= 0) {
            p->m_time = 0;
            if (!p->m_loop) p->m_state = State::Stopped;
        } else if (p->m_time >= p->m_duration) {
            if (p->m_loop) {
                // Keeps the overshoot: with a duration of 5, a time of 5.25 becomes 0.25.
                p->m_time = std::fmod(p->m_time, p->m_duration);
            } else {
                // The time rests at the full duration, and StopCount is left alone.
                p->m_time = p->m_duration;
                p->m_state = State::Stopped;
            }
        }
    }
}

}  // namespace engine
