/*
 * Lets a URL through to the current link service only when its scheme is on a short list, and logs
 * a refusal otherwise.
 */
#include "engine/device/Links.h"

#include "engine/device/HeadlessLinks.h"
#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"
#include "engine/text/AsciiText.h"

#include <array>

namespace engine {

bool Links::IsAllowed(std::string_view url) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"mailto:", "tel:", "https:"};
    for (auto scheme : kSchemes) {
        if (AsciiStartsWithIgnoreCase(url, scheme)) return true;
    }
    return false;
}

bool Links::OpenURL(std::string_view url) {
    if (!IsAllowed(url)) {
        Debug::EngineLog("Links: refused to open \"" + Transcript::Escape(url) + "\"");
        return false;
    }
    HeadlessLinks::Current().Open(url);
    return true;
}

}  // namespace engine
