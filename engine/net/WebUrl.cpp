/*
 * Takes URLs apart by hand and refuses what does not fit a narrow form. Parse works from left to
 * right through scheme, host and port; the port is checked but not stored, and query and fragment
 * are cut off the path. PathOf and Join work on raw text without those checks, so they also give a
 * result for URLs that Parse refuses. IsLoopback judges the stored host text alone, without a name
 * lookup.
 */
#include "engine/net/WebUrl.h"

#include "engine/text/AsciiText.h"

#include <charconv>

namespace engine {
namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strict dotted quad: exactly four decimal parts, no leading zeros (which some resolvers
// read as octal), each at most 255.
bool ParseDottedQuad(std::string_view host, int& firstOctet) {
    int parts = 0;
    size_t pos = 0;
    while (true) {
        size_t end = host.find('.', pos);
        std::string_view part = host.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // At most three digits, so the conversion below cannot overflow.
        if (part.empty() || part.size() > 3) return false;
        for (char c : part) {
            if (!IsDigit(c)) return false;
        }
        if (part.size() > 1 && part[0] == '0') return false;
        int value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value);
        if (value > 255) return false;
        // Written before the later parts are checked, so the caller may use it only when the
        // result is true.
        if (parts == 0) firstOctet = value;
        ++parts;
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    // Short forms such as "127.1" and quads with a fifth part end here as false.
    return parts == 4;
}

}  // namespace

std::optional<WebUrl> WebUrl::Parse(std::string_view url) {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Refuses spaces, control characters and backslashes anywhere in the URL. Some URL readers
        // take a backslash for a slash and would see a different host. The unsigned cast keeps
        // bytes above 0x7f from looking negative and being refused here.
        if (u <= 0x20 || u == 0x7f || c == '\\') return std::nullopt;
    }
    size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0 || !IsAlpha(url[0])) return std::nullopt;
    WebUrl result;
    for (char c : url.substr(0, schemeEnd)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        result.m_scheme += AsciiLower(c);
    }

    size_t authorityStart = schemeEnd + 3;
    size_t authorityEnd = url.find_first_of("/?#", authorityStart);
    if (authorityEnd == std::string_view::npos) authorityEnd = url.size();
    std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    // Text before an "@" is user information, so "localhost@other" would really go to "other";
    // such URLs are refused outright.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host;
    std::string_view rest;
    if (authority[0] == '[') {
        size_t close = authority.find(']');
        // A closing bracket at index 1 means empty brackets.
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        for (char c : authority.substr(1, close - 1)) {
            bool hex = IsDigit(c) || (AsciiLower(c) >= 'a' && AsciiLower(c) <= 'f');
            if (!hex && c != ':' && c != '.') return std::nullopt;
        }
        // The brackets stay part of the host, as IsLoopback expects.
        host = authority.substr(0, close + 1);
        rest = authority.substr(close + 1);
    } else {
        size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        // The colon stays in the rest, so "host:" with no digits reaches the port check and is
        // refused.
        rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
        if (host.empty()) return std::nullopt;
        for (char c : host) {
            if (!IsAlpha(c) && !IsDigit(c) && c != '.' && c != '-') return std::nullopt;
        }
    }
    if (!rest.empty()) {
        std::string_view port = rest.substr(1);
        // After a bracketed host the rest may start with something else, as in "[::1]x", which is
        // refused here.
        if (rest[0] != ':' || port.empty() || port.size() > 5) return std::nullopt;
        for (char c : port) {
            if (!IsDigit(c)) return std::nullopt;
        }
        int value = 0;
        std::from_chars(port.data(), port.data() + port.size(), value);
        // Five digits give at most 99999, which fits an int, so the range can be tested after the
        // conversion.
        if (value == 0 || value > 65535) return std::nullopt;
    }
    for (char c : host) result.m_host += AsciiLower(c);
    result.m_path = PathOf(url);
    return result;
}

std::string WebUrl::PathOf(std::string_view url) {
    size_t start = 0;
    size_t schemeEnd = url.find("://");
    if (schemeEnd != std::string_view::npos) {
        start = url.find_first_of("/?#", schemeEnd + 3);
        if (start == std::string_view::npos) return "/";
    }
    size_t end = url.find_first_of("?#", start);
    std::string path(url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // A URL with a query right after the host has an empty path and gives "/". Text without "://"
    // is read as a path from its start: "a/b?c" gives "/a/b".
    if (path.empty() || path[0] != '/') path.insert(path.begin(), '/');
    return path;
}

std::string WebUrl::Join(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // Exactly one slash joins the parts: "x//" and "/a" give "x/a". An empty path leaves the slash
    // at the end.
    std::string joined(base);
    joined += '/';
    joined += path;
    return joined;
}

bool WebUrl::IsLoopback() const {
    // Compared as text, so a longer spelling of the same IPv6 address does not count as loopback.
    if (m_host == "localhost" || m_host == "[::1]") return true;
    int first = -1;
    // The whole quad must be valid, so a host name that merely starts with "127." does not pass.
    return ParseDottedQuad(m_host, first) && first == 127;
}

}  // namespace engine
