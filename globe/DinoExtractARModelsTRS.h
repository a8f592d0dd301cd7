#pragma once

#include "engine/core/Component.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeRegistry.h"
#include "globe/ARDataToExtract.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Zentor::Dino {

// Authoring tool: reads the models placed by hand under the markers of an authoring scene and
// writes their per-marker transforms, one line per model key, for the dinosaur table.
class DinoExtractARModelsTRS : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoExtractARModelsTRS>& type);

    static inline const std::string OUTPUT_FILE = "Assets/ExtractedFiles/DinoModelARTRS.txt";

    std::vector<std::string> MarkerNames = {
        "dinonorth_1", "dinonorth_2", "dinonorth_3", "dinonorth_4",  "dinonorth_5", "dinonorth_6",
        "dinonorth_7", "dinonorth_8", "dinonorth_9", "dinonorth_10", "dinonorth_11", "dinowater_1",
        "dinosouth_1", "dinosouth_2", "dinosouth_3", "dinosouth_4",  "dinosouth_5", "dinowater_2"};
    std::vector<ARDataToExtract> dataToExtract;
    std::string TRSValues;
    // Models read, over every run of the tool.
    static inline engine::StaticState<int> counter{0};

    void Start() override;

    // Under the authoring root.
    static std::filesystem::path OutputPath();

private:
    void ReadModel(const std::string& a_strMarkerName, engine::GameObject* a_refModel);
    void WriteFile();
};

}  // namespace Zentor::Dino
