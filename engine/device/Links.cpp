#include "engine/device/Links.h"

#include "engine/log/Debug.h"
#include "engine/log/Transcript.h"

#include <array>

namespace engine {
namespace {

std::vector<std::string>& OpenedLinks() {
    static std::vector<std::string> opened;
    return opened;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool HasScheme(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (Lower(url[i]) != scheme[i]) return false;
    }
    return true;
}

}  // namespace

bool Links::IsAllowed(std::string_view url) {
    static constexpr std::array<std::string_view, 3> kSchemes = {"mailto:", "tel:", "https:"};
    for (auto scheme : kSchemes) {
        if (HasScheme(url, scheme)) return true;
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
