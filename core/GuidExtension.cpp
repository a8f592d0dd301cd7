/*
 * Drops dashes from identifier text, so "ab-12-c" becomes "ab12c".
 */
#include "core/GuidExtension.h"

std::string GuidExtension::Undash(std::string_view guid) {
    std::string text;
    text.reserve(guid.size());
    for (char c : guid) {
        if (c != '-') text.push_back(c);
    }
    return text;
}
