#pragma once

namespace engine {

// Measures monotonic real time: it ignores the time scale and counts time in the background.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return m_running; }
    double ElapsedSeconds() const;
    double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000.0; }
    double TotalMinutes() const { return ElapsedSeconds() / 60.0; }

private:
    bool m_running = false;
    double m_startedAt = 0;
    double m_accumulated = 0;
};

}  // namespace engine
