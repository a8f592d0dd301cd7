#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

// A particle effect. Headless nothing is simulated but the play state, the time since it
// started and the number of live particles; starts, stops and emits are counted so code and
// tests can see what was asked for. Play, Stop and Clear reach the systems below by default.
class ParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(const Color& color) { m_startColor = color; }
    // Colour over lifetime, one colour for the whole life.
    bool ColorOverLifetimeEnabled() const { return m_colorOverLifetimeEnabled; }
    void SetColorOverLifetimeEnabled(bool enabled) { m_colorOverLifetimeEnabled = enabled; }
    Color ColorOverLifetime() const { return m_colorOverLifetime; }
    void SetColorOverLifetime(const Color& color) { m_colorOverLifetime = color; }
    float SimulationSpeed() const { return m_simulationSpeed; }
    void SetSimulationSpeed(float speed) { m_simulationSpeed = speed; }

    // From stopped: starts at time 0; from paused: goes on where it paused.
    void Play(bool withChildren = true);
    // Stops; the live particles stay unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    bool IsStopped() const { return m_state == State::Stopped; }
    // Seconds into the current cycle.
    float Time() const { return m_time; }
    int ParticleCount() const { return m_particles; }

    int PlayCount() const { return m_playCount; }
    int StopCount() const { return m_stopCount; }
    int64_t EmittedCount() const { return m_emitted; }

    void OnEnable() override;
    void OnDisable() override;

    // Frame step 6: advances playing systems by the scaled frame time. A system that does
    // not loop stops at the end of its duration.
    static void AdvanceAll(float deltaTime);

private:
    enum class State { Stopped, Playing, Paused };

    void PlaySelf();

    float m_duration = 5;
    bool m_loop = true;
    bool m_playOnAwake = true;
    Color m_startColor = Color::White();
    bool m_colorOverLifetimeEnabled = false;
    Color m_colorOverLifetime = Color::White();
    float m_simulationSpeed = 1;

    State m_state = State::Stopped;
    float m_time = 0;
    int m_particles = 0;
    int m_playCount = 0;
    int m_stopCount = 0;
    int64_t m_emitted = 0;
};

}  // namespace engine
