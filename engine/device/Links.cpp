#include "engine/device/Links.h"

#include "engine/text/AsciiText.h"

#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"

#include <array>

namespace engine {
namespace {

std::vector<std::string>& OpenedLinks() {
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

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
    OpenedLinks().emplace_back(url);
    Transcript::Write("link " + Transcript::Escape(url));
    return true;
}

const std::vector<std::string>& Links::Opened() { return OpenedLinks(); }

void Links::Reset() { OpenedLinks().clear(); }

}  // namespace engine
