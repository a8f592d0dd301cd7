#pragma once

#include <ostream>
#include <string>

// Prints every platform event and log line of the run as one transcript line, and the
// driver's own lines (show, pref, help, echoed commands) among them.
class TranscriptPrinter {
public:
    TranscriptPrinter(std::ostream& out, bool engineLog, bool times);
    ~TranscriptPrinter();
    TranscriptPrinter(const TranscriptPrinter&) = delete;
    TranscriptPrinter& operator=(const TranscriptPrinter&) = delete;

    // With --times, prefixed "[frame N t=S.SSS] " like every other line.
    void Print(const std::string& line);
    // Errors the app logged so far (for --strict).
    int ErrorCount() const { return m_errors; }

private:
    std::ostream& m_out;
    bool m_times;
    int m_errors = 0;
    int m_logSink = 0;
    int m_transcriptSink = 0;
};
