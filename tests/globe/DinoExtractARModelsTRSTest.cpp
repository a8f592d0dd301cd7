/*
 * Runs the extractor over models placed by hand and checks the text file it writes, along with its
 * log. SetUp leaves the world build open so that the test can hang markers and models under the
 * tool; the test must call EndBuild and step a frame before there is output to read. Place builds
 * the input and ReadOutput splits the file back into keys and JSON.
 */
#include "tests/globe/ExploreFixture.h"

#include "core/CoreJson.h"
#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "globe/DinoExtractARModelsTRS.h"

#include <sstream>

using namespace engine;
using namespace Zentor::Dino;

namespace {

class DinoExtractARModelsTRSTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        BootApp();
        World::BeginBuild();
        // The build begun above is not ended here. Place adds children to this object, and they
        // have to exist before the tool runs.
        tool = GameObject::Create("Extractor")->AddComponent<DinoExtractARModelsTRS>();
    }

    // A hand-placed model under the marker's "modifier" child, with the clips given.
    GameObject* Place(const std::string& a_strMarker, const std::string& a_strModel, Vector3 a_vPosition,
                      Vector3 a_vEuler, float a_fScale, const std::vector<std::string>& a_lstClips) {
        // An existing marker is reused, so several models can stand on one marker. A path such as
        // "south/DINOSOUTH_1" works for lookup only: a marker that is missing gets the whole
        // string as its name.
        Transform* marker = tool->GetTransform()->Find(a_strMarker);
        if (marker == nullptr) {
            marker = GameObject::Create(a_strMarker, tool->GetTransform())->GetTransform();
            GameObject::Create("modifier", marker);
        }
        GameObject* model = GameObject::Create(a_strModel, marker->Find("modifier"));
        model->GetTransform()->SetLocalPosition(a_vPosition);
        model->GetTransform()->SetLocalEulerAngles(a_vEuler);
        model->GetTransform()->SetLocalScale({a_fScale, a_fScale, a_fScale});
        // Without clips there is no rig and no Animation at all, which is a different input from
        // an Animation lacking some clips.
        if (!a_lstClips.empty()) {
            auto* animation = GameObject::Create("rig", model->GetTransform())->AddComponent<Animation>();
            for (const std::string& clip : a_lstClips) animation->AddClip(clip, 1);
        }
        return model;
    }

    // key -> its placements, in file order.
    static std::vector<std::pair<std::string, Json>> ReadOutput() {
        std::vector<std::pair<std::string, Json>> lines;
        auto text = AtomicFile::Read(Paths::AuthoringRoot() / "Assets/ExtractedFiles/DinoModelARTRS.txt");
        EXPECT_TRUE(text.has_value());
        if (!text) return lines;
        // The last record must end in a newline too, which getline would not show, as it returns a
        // final line with or without one.
        EXPECT_TRUE(!text->empty() && text->back() == '\n');
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            size_t at = line.find("@@");
            EXPECT_NE(at, std::string::npos) << line;
            // Each line is a key, "@@" and a JSON array, so the JSON begins two characters after
            // the match. Exceptions are turned off for the parse: bad JSON gives a discarded
            // value, which the checks in the test then reject.
            lines.emplace_back(line.substr(0, at), Json::parse(line.substr(at + 2), nullptr, false));
        }
        return lines;
    }

    DinoExtractARModelsTRS* tool = nullptr;
};

TEST_F(DinoExtractARModelsTRSTest, HandPlacedModelsBecomeOneLinePerKeyWithTheirPlacementsPerMarker) {
    const std::vector<std::string> allClips = {"idle", "action idle", "walk", "roar", "eating"};
    Place("dinonorth_2", "Triceratops_Lowpoly", {0.1f, 0, -0.2f}, {0, 180, 0}, 0.05f, allClips);
    // Marker names are found in any letter case and at any depth.
    GameObject* group = GameObject::Create("south", tool->GetTransform());
    // Built by hand with its "modifier" child, because Place could not create a nested marker from
    // a path.
    GameObject* south = GameObject::Create("DINOSOUTH_1", group->GetTransform());
    GameObject::Create("modifier", south->GetTransform());
    // The suffix differs in case from the first Triceratops, yet both must end up under one key.
    // Three of the five clips are missing, which accounts for three of the warnings below.
    Place("south/DINOSOUTH_1", "Triceratops_lowpoly", {0, 0, 0}, {0, 90, 0}, 0.04f, {"idle", "walk"});
    Place("dinonorth_2", "Stegosaurus_Lowpoly", {-0.175f, 0, 0}, {0, 0, 0}, 0.05f, {});
    // Everything is in place now. The old file is written after this call and must be gone one
    // frame later, so the extraction itself happens in that frame.
    World::EndBuild();
    // An earlier run's file is replaced.
    ASSERT_TRUE(AtomicFile::Write(DinoExtractARModelsTRS::OutputPath(), "old content\n"));
    StepFrames(1);

    auto lines = ReadOutput();
    // Three placements but two lines, because the two Triceratops share a key. Keys stand in the
    // order they were first met.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, "Triceratops");
    EXPECT_EQ(lines[1].first, "Stegosaurus");
    const Json& triceratops = lines[0].second;
    ASSERT_TRUE(triceratops.is_array());
    ASSERT_EQ(triceratops.size(), 2u);
    EXPECT_EQ(triceratops[0]["MarkerName"], "dinonorth_2");
    // The name comes out in lower case although the object is called "DINOSOUTH_1".
    EXPECT_EQ(triceratops[1]["MarkerName"], "dinosouth_1");
    EXPECT_NEAR(triceratops[0]["TRSData"]["LocalPos"]["z"].get<float>(), -0.2f, 1e-6f);
    EXPECT_NEAR(triceratops[0]["TRSData"]["LocalRot"]["y"].get<float>(), 180, 1e-3f);
    EXPECT_NEAR(triceratops[1]["TRSData"]["LocalRot"]["y"].get<float>(), 90, 1e-3f);
    EXPECT_NEAR(triceratops[1]["TRSData"]["LocalScaleFactor"].get<float>(), 0.04f, 1e-6f);
    // The record's own reader takes the line back.
    DinoModelARTRSData read;
    RecordFields::Read(lines[1].second[0], read);
    EXPECT_EQ(read.MarkerName, "dinonorth_2");
    EXPECT_NEAR(read.TRSData.LocalPos.x, -0.175f, 1e-6f);

    // Counts placements, not keys: two Triceratops and one Stegosaurus.
    EXPECT_EQ(DinoExtractARModelsTRS::counter, 3);
    EXPECT_TRUE(HasLog(LogLevel::Info, "Key exists : Triceratops"));
    // Both models on dinonorth_2 are handled before the one on dinosouth_1, so the Stegosaurus
    // warnings come first although it was placed last. It has no clips and gives five, the second
    // Triceratops gives three, and the first one, with all its clips, gives none.
    const std::vector<std::string> expectedWarnings = {
        "Stegosaurus_Lowpoly :: idle is wrong",        "Stegosaurus_Lowpoly :: action idle is wrong",
        "Stegosaurus_Lowpoly :: walk is wrong",        "Stegosaurus_Lowpoly :: roar is wrong",
        "Stegosaurus_Lowpoly :: eating is wrong",      "Triceratops_lowpoly :: action idle is wrong",
        "Triceratops_lowpoly :: roar is wrong",        "Triceratops_lowpoly :: eating is wrong"};
    std::vector<std::string> clipWarnings;
    size_t missingMarkers = 0;
    // Warnings about absent markers are only counted, while clip warnings keep their order and are
    // compared in full.
    for (const std::string& warning : Warnings()) {
        if (warning.rfind("Cannot find marker : ", 0) == 0) {
            ++missingMarkers;
        } else {
            clipWarnings.push_back(warning);
        }
    }
    EXPECT_EQ(clipWarnings, expectedWarnings);
    // The test creates just two of the markers the tool looks for, and the other sixteen are each
    // reported.
    EXPECT_EQ(missingMarkers, 16u);
    EXPECT_TRUE(HasLog(LogLevel::Warning, "Cannot find marker : dinowater_2"));
}

}  // namespace
