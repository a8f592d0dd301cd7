#pragma once

#include "core/CoreJson.h"

#include <string>
#include <vector>

namespace Zentor::Dino {

// The weight quiz of a dinosaur: texts holding whole numbers. Empty texts mean no answer.
class DinoLMWeightAnswers {
public:
    DinoLMWeightAnswers() = default;
    DinoLMWeightAnswers(std::string a_strCorrectAnswer, std::vector<std::string> a_lstWrongAnswers);

    std::string CorrectAnswer;
    std::vector<std::string> WrongAnswers;

    Json ToJson() const;
    static DinoLMWeightAnswers FromJson(const UnorderedJson& a_jObject);
};

}  // namespace Zentor::Dino
