/*
 * Holds the quiz answers as texts and reads a whole number out of such a text strictly: the entire
 * trimmed text must be the number.
 */
#include "core/DinoLMWeightAnswers.h"

#include <charconv>
#include <utility>

namespace Zentor::Dino {

DinoLMWeightAnswers::DinoLMWeightAnswers(std::string a_strCorrectAnswer, std::vector<std::string> a_lstWrongAnswers)
    : CorrectAnswer(std::move(a_strCorrectAnswer)), WrongAnswers(std::move(a_lstWrongAnswers)) {}

bool DinoLMWeightAnswers::ParseWholeNumber(const std::string& a_strText, int& a_iOut) {
    size_t first = a_strText.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    size_t last = a_strText.find_last_not_of(" \t\r\n");
    const char* begin = a_strText.data() + first;
    const char* end = a_strText.data() + last + 1;
    // std::from_chars takes a minus sign but no plus, so the plus is skipped by hand; the digit
    // test then refuses "+" and "+-5".
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin < '0' || *begin > '9') return false;
    }
    int value = 0;
    auto [ptr, error] = std::from_chars(begin, end, value);
    // Refuses trailing text such as "12 kg" and numbers too large for int. a_iOut is written only
    // on success, so a caller's earlier value survives a failure.
    if (error != std::errc() || ptr != end) return false;
    a_iOut = value;
    return true;
}

}  // namespace Zentor::Dino
