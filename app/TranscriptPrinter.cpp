/*
 * Turns log messages and transcript events into lines on one stream by registering two sinks for
 * as long as the object lives. Both sinks end in Print, which adds the optional time prefix.
 */
#include "app/TranscriptPrinter.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"

#include <fmt/format.h>

// Both sinks capture this, so the object must stay where it is until the destructor has removed
// them.
TranscriptPrinter::TranscriptPrinter(std::ostream& out, bool engineLog, bool times) : m_out(out), m_times(times) {
    m_logSink = engine::Debug::AddSink([this, engineLog](engine::LogLevel level, const std::string& text) {
        std::string escaped = engine::Transcript::Escape(text);
        switch (level) {
            case engine::LogLevel::Info:
                Print("log " + escaped);
                break;
            case engine::LogLevel::Warning:
                Print("warn " + escaped);
                break;
            case engine::LogLevel::Error:
                // Counted here whatever the flags are, so ErrorCount does not depend on engineLog.
                ++m_errors;
                Print("error " + escaped);
                break;
            case engine::LogLevel::Engine:
                if (engineLog) Print("engine " + escaped);
                break;
        }
    });
    m_transcriptSink = engine::Transcript::AddSink([this](const std::string& line) { Print(line); });
}

TranscriptPrinter::~TranscriptPrinter() {
    // Unregistered before the flush, so no later message reaches a dead object.
    engine::Debug::RemoveSink(m_logSink);
    engine::Transcript::RemoveSink(m_transcriptSink);
    m_out.flush();
}

void TranscriptPrinter::Print(const std::string& line) {
    if (m_times) {
        m_out << fmt::format("[frame {} t={:.3f}] ", engine::Time::FrameCount(), engine::Time::UnscaledTime());
    }
    m_out << line << '\n';
}
