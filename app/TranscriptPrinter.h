#pragma once

#include <ostream>

// Prints every platform event and log line of the run as one transcript line.
class TranscriptPrinter {
public:
    TranscriptPrinter(std::ostream& out, bool engineLog, bool times);
    ~TranscriptPrinter();
    TranscriptPrinter(const TranscriptPrinter&) = delete;
    TranscriptPrinter& operator=(const TranscriptPrinter&) = delete;

private:
    void Print(const std::string& line);

    std::ostream& m_out;
    bool m_times;
    int m_logSink = 0;
    int m_transcriptSink = 0;
};
