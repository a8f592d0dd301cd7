/*
 * Keeps the link as given for Opened and writes an escaped copy to the transcript.
 */
#include "engine/device/HeadlessLinks.h"

#include "engine/log/Transcript.h"

namespace engine {

void HeadlessLinks::Open(std::string_view url) {
    m_opened.emplace_back(url);
    Transcript::Write("link " + Transcript::Escape(url));
}

}  // namespace engine
