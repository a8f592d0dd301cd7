#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A request URL taken apart by one strict parser, so the host we check is the host we
// connect to. Anything unusual (userinfo, whitespace, backslashes, odd host characters)
// is refused rather than guessed at.
class WebUrl {
public:
    static std::optional<WebUrl> Parse(std::string_view url);

    // The path part without host, query or fragment ("/" when empty). Works on any text,
    // so refused URLs can still be named in the transcript.
    static std::string PathOf(std::string_view url);

    // A base URL and a path joined by exactly one slash, whatever either brings
    // ("https://h/" + "/stage/x" is "https://h/stage/x").
    static std::string Join(std::string_view base, std::string_view path);

    const std::string& Scheme() const { return m_scheme; }  // lower case
    const std::string& Host() const { return m_host; }      // lower case; IPv6 in brackets
    const std::string& Path() const { return m_path; }

    // 127.0.0.0/8 as a plain dotted quad, "localhost" or "[::1]".
    bool IsLoopback() const;

private:
    std::string m_scheme;
    std::string m_host;
    std::string m_path;
};

}  // namespace engine
