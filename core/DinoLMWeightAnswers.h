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

    std::string CorrectAnswer;
    std::vector<std::string> WrongAnswers;

    static constexpr auto Fields() {
        return std::tuple{Field("CorrectAnswer", &DinoLMWeightAnswers::CorrectAnswer),
                          Field("WrongAnswers", &DinoLMWeightAnswers::WrongAnswers)};
    }
};

}  // namespace Zentor::Dino
