/*
 * Sums finished spans in m_accumulated and adds the open span since m_startedAt on each read.
 */
#include "engine/core/Stopwatch.h"

#include "engine/core/Time.h"

namespace engine {

void Stopwatch::Start() {
    // A repeated Start must not move m_startedAt, or the time already running would be lost.
    if (m_running) return;
    m_running = true;
    m_startedAt = Time::RealtimeSinceStartup();
}

void Stopwatch::Stop() {
    if (!m_running) return;
    m_accumulated += Time::RealtimeSinceStartup() - m_startedAt;
    m_running = false;
}

void Stopwatch::Reset() {
    m_running = false;
    m_accumulated = 0;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return m_accumulated + (m_running ? Time::RealtimeSinceStartup() - m_startedAt : 0);
}

}  // namespace engine
