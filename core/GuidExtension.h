#pragma once

#include <string>
#include <string_view>

// Identifier text helpers.
class GuidExtension {
public:
    // The identifier's standard text form with every "-" removed.
    static std::string Undash(std::string_view guid);
};
