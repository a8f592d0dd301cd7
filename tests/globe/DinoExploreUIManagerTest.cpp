/*
 * Checks how the Explore UI manager lays out the home button and creates its pieces, on a small
 * canvas built in code and without entering the Explore scene. The screen resolution has to be set
 * before Build, since the layout is read straight after it with no frame stepped. What gets
 * created is judged by the template names in the transcript.
 */
#include "tests/globe/ExploreFixture.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "globe/ARStarHandler.h"
#include "globe/ARTopUIHandler.h"
#include "globe/DinoAROverlayHandler.h"
#include "globe/DinoExploreUIManager.h"

using namespace engine;
using namespace Zentor::Dino;

namespace {

class DinoExploreUIManagerTest : public ExploreFixture {
protected:
    void SetUp() override {
        ExploreFixture::SetUp();
        BootApp();
    }

    // A canvas with a home button and one other child, and the manager made after them.
    DinoExploreUIManager* Build() {
        World::BeginBuild();
        GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
        auto* canvas = canvasObject->AddComponent<Canvas>();
        home = GameObject::Create("HomeButton", canvasObject->GetTransform(), true);
        // Created after the home button so that the button does not start out last; HomeIsLast can
        // then only hold if the manager has moved it.
        GameObject::Create("Background", canvasObject->GetTransform(), true);
        auto* ui = canvasObject->AddComponent<DinoExploreUIManager>();
        // Both references are filled in before EndBuild, because the home button's layout is
        // already expected when Build returns.
        ui->m_refCanvas = Ref<Canvas>(canvas);
        ui->m_refHomeButton = Ref<GameObject>(home);
        World::EndBuild();
        return ui;
    }

    std::vector<std::string> Templates() const {
        std::vector<std::string> names;
        for (const std::string& line : transcript) {
            // "template " is nine characters long, so "template dino-ar-star-ipad" becomes
            // "dino-ar-star-ipad".
            if (line.rfind("template ", 0) == 0) names.push_back(line.substr(9));
        }
        return names;
    }

    bool HomeIsLast() const {
        Transform* t = home->GetTransform();
        return t->GetSiblingIndex() == static_cast<int>(t->Parent()->ChildCount()) - 1;
    }

    // Points at the button of the latest Build; an earlier canvas is no longer reachable through
    // it.
    GameObject* home = nullptr;
};

TEST_F(DinoExploreUIManagerTest, TheHomeButtonIsLaidOutByTheScreenShape) {
    struct Case {
        int width, height;
        Vector2 position, size;
    };
    // The cases close in on a width to height ratio of 1.6. 1600 by 1000 is exactly 1.6 and still
    // gets the large button, while 1599 by 1000 is 1.599 and gets the small one.
    const Case cases[] = {{2400, 1080, {60, -60}, {260, 260}},
                          {1600, 1000, {60, -60}, {260, 260}},
                          {1599, 1000, {40, -40}, {160, 160}},
                          {2048, 1536, {40, -40}, {160, 160}}};
    for (const Case& c : cases) {
        HeadlessScreen::Device().SetResolution(c.width, c.height);
        Build();
        RectTransform* rect = home->GetRectTransform();
        EXPECT_EQ(rect->AnchoredPosition(), c.position) << c.width << "x" << c.height;
        EXPECT_EQ(rect->SizeDelta(), c.size) << c.width << "x" << c.height;
    }
}

TEST_F(DinoExploreUIManagerTest, TabletScreensGetTheTabletFormsAndEachPieceIsMadeOnce) {
    HeadlessScreen::Device().SetResolution(2048, 1536);
    DinoExploreUIManager* ui = Build();
    ui->SetupUI();
    EXPECT_EQ(Templates(), (std::vector<std::string>{"dino-cloud-ar-overlay", "dino-ar-star-ipad", "dino-ar-top-ui-ipad"}));
    EXPECT_TRUE(HomeIsLast());

    // Asked again: nothing new, and the home button is still brought to the top.
    home->GetTransform()->SetAsFirstSibling();
    ui->SetupUI();
    EXPECT_EQ(Templates().size(), 3u);
    EXPECT_TRUE(HomeIsLast());

    // Takes away the overlay and the star but leaves the top bar alive, so the pieces do not all
    // share one lifetime.
    ui->RemoveAllUI();
    EXPECT_FALSE(ui->m_refAROverlayHandler.IsAlive());
    EXPECT_FALSE(ui->m_refARStarHandler.IsAlive());
    EXPECT_TRUE(ui->m_refARTopUI.IsAlive());
    ui->ShowARStar();
    // Before this call the last template was the top bar's, so finding the star at the end proves
    // that a new one was made and the removed one was not reused.
    EXPECT_EQ(Templates().back(), "dino-ar-star-ipad");
}

}  // namespace
