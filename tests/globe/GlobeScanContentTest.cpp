/*
 * Checks the shipped content rather than behaviour. After a boot, the listed templates and the
 * globe check scene go through TemplateBuilder's checks, then the marker pictures are looked up on
 * disk. A final look at the captured log makes sure that nothing was logged along the way.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/TemplateBuilder.h"
#include "globe/MarkerManagement.h"
#include "tests/globe/GlobeScanFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class GlobeScanContentTest : public GlobeScanFixture {};

// The scan scenes' templates and the globe check's scene build with the types registered for
// them, and every marker picture the creator asks for exists.
TEST_F(GlobeScanContentTest, TemplatesSceneAndMarkerPicturesArePresent) {
    BootApp();
    for (const char* name : {"dino-image-target-prefab", "dino-cloud-ar-overlay", "dino-jungle-ar-overlay",
                             "dino-ar-star-phone", "dino-ar-star-ipad", "dino-ar-top-ui-phone", "dino-ar-top-ui-ipad",
                             "dino-ar-dino-to-find-ui", "dino-globe-check"}) {
        SCOPED_TRACE(name);
        auto asset = engine::Resources::Load<engine::TemplateAsset>(name);
        ASSERT_NE(asset, nullptr);
        // Each error is a failure of its own that does not stop the test, so one run reports them
        // together.
        for (const std::string& error : engine::TemplateBuilder::CheckTemplate(*asset)) ADD_FAILURE() << error;
    }

    std::ifstream in(std::filesystem::path(DINOGLOBE_CONTENT_DIR) / "scenes" / "GlobeCheck.scene.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Parsing without exceptions turns a missing or empty file into a discarded value, which the
    // next assert catches.
    engine::Json document = engine::Json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(document.is_discarded());
    for (const std::string& error : engine::TemplateBuilder::CheckScene(document, "GlobeCheck")) ADD_FAILURE() << error;

    const auto streaming = std::filesystem::path(DINOGLOBE_CONTENT_DIR) / "streaming";
    for (const char* folder : {"dino", "dino_korrel"}) {
        // Both folders are checked against the old list: 2 folders times 19 names is 38 pictures.
        for (const std::string& marker : Zentor::Dino::MarkerManagement::OldMarkerNames) {
            EXPECT_TRUE(std::filesystem::is_regular_file(streaming / folder / (marker + ".jpg"))) << folder << "/" << marker;
        }
    }
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
