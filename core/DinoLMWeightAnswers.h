#pragma once

#include "core/RecordFields.h"

#include <string>
#include <tuple>
#include <vector>

namespace Zentor::Dino {

// The weight quiz of a dinosaur: texts holding whole numbers. Empty texts mean no answer.
class DinoLMWeightAnswers {
public:
    DinoLMWeightAnswers() = default;
    DinoLMWeightAnswers(std::string a_strCorrectAnswer, std::vector<std::string> a_lstWrongAnswers);

    // A whole number as the quiz writes it: optional blanks around, an optional sign.
    static bool ParseWholeNumber(const std::string& a_strText, int& a_iOut);

    std::string CorrectAnswer;
    std::vector<std::string> WrongAnswers;

    static constexpr auto Fields() {
        return std::tuple{Field("CorrectAnswer", &DinoLMWeightAnswers::CorrectAnswer),
                          Field("WrongAnswers", &DinoLMWeightAnswers::WrongAnswers)};
    }
};

}  // namespace Zentor::Dino
