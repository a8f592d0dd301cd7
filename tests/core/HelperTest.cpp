/*
 * Checks the Helper functions, GuidExtension and the names and ratios in DinoMiscConstants against
 * simulated hardware. Tests set the headless screen, packages, device info and network state
 * first, then call the function, which reads that state at the moment of the call. Several
 * template names depend on it twice over: the screen ratio picks the phone or tablet form, and
 * plane AR support adds a suffix to the home screen's name. The remaining tests build small object
 * trees or pass plain values and compare exact results.
 */
#include "tests/core/CoreBehaviourFixture.h"

#include "core/ARSessionCheckAvailability.h"
#include "core/DinoMiscConstants.h"
#include "core/GuidExtension.h"
#include "core/Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/HeadlessDeviceInfo.h"
#include "engine/device/HeadlessPackages.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Screen.h"
#include "engine/net/Reachability.h"
#include "engine/physics/BoxCollider.h"

#include <functional>

using namespace engine;
using Zentor::Dino::DinoMiscConstants;

namespace {

class HelperTest : public CoreBehaviourFixture {
protected:
    // Parents the new object at creation. Siblings stand in the order of these calls, which the
    // search tests rely on when two objects share a name.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent->GetTransform());
    }
};

TEST_F(HelperTest, ScreenDependentTemplatesPickPhoneFromRatioSixteenTenth) {
    struct Case {
        const char* what;
        std::function<std::string()> name;
        std::string phone;
        std::string tablet;
    };
    // Each name is kept as a callable and not as a string, because it has to be worked out again
    // after every resolution change. A string taken here would freeze the form that fitted the
    // screen at this point.
    const std::vector<Case> cases = {
        {"parental", DinoMiscConstants::DINO_PARENTAL_UI_TEMPLATE_NAME, "dino-parental-phone", "dino-parental-ipad"},
        {"star", DinoMiscConstants::DINO_AR_STAR_TEMPLATE_NAME, "dino-ar-star-phone", "dino-ar-star-ipad"},
        {"top", DinoMiscConstants::DINO_AR_TOP_UI_TEMPLATE_NAME, "dino-ar-top-ui-phone", "dino-ar-top-ui-ipad"},
        {"login", DinoMiscConstants::DINO_LOGIN_TEMPLATE_NAME, "dino-login-ui-phone", "dino-login-ui-ipad"},
        {"login required", DinoMiscConstants::LOGIN_REQUIRED_TEMPLATE_NAME, "login-required-popup-phone",
         "login-required-popup-ipad"},
        {"holidays", DinoMiscConstants::HOMESCREEN_HOLIDAYS_THEME_UI, "dino-homescreen-holidays-theme-phone",
         "dino-homescreen-holidays-theme-ipad"},
        {"home", DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME, "dino-homescreen-ui-phone", "dino-homescreen-ui-ipad"},
    };
    for (const Case& c : cases) {
        HeadlessScreen::Device().SetResolution(1920, 1200);  // exactly 1.6
        EXPECT_EQ(c.name(), c.phone) << c.what;
        // 2048 / 1536 is about 1.33, well under the limit of 1.6.
        HeadlessScreen::Device().SetResolution(2048, 1536);
        EXPECT_EQ(c.name(), c.tablet) << c.what;
        // 1919 / 1200 is about 1.599, one pixel short of the limit, so the tablet form is due.
        // Together with 1920 this pins the comparison as "at least 1.6" and rules out rounding.
        HeadlessScreen::Device().SetResolution(1919, 1200);
        EXPECT_EQ(c.name(), c.tablet) << c.what;
    }
}

TEST_F(HelperTest, HomeScreenTakesItsPlaneArFormWhenSupported) {
    // Being in the editor is enough for plane AR support, so no package or session has to be
    // prepared. Without it the same screens give the plain names, as the table in the previous
    // test expects.
    HeadlessDeviceInfo::Device().SetIsEditor(true);
    HeadlessScreen::Device().SetResolution(2400, 1080);
    EXPECT_EQ(DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME(), "dino-homescreen-ui-phone-arkit");
    HeadlessScreen::Device().SetResolution(2048, 1536);
    EXPECT_EQ(DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME(), "dino-homescreen-ui-ipad-arkit");
}

TEST_F(HelperTest, PlaneArNeedsTheArServicePackageAndAReadySession) {
    // The session is marked ready first, so the two refusals that follow can only come from the
    // package side.
    ARSessionCheckAvailability::IsARSessionReady = true;
    HeadlessPackages::Device().Uninstall("com.google.ar.core");
    EXPECT_FALSE(Helper::IsSupportedArKitOrArCore());  // no AR service on the device
    // A query that fails counts as "not supported", the same answer as for a package that is
    // absent, and no error reaches the caller.
    HeadlessPackages::Device().FailQueries("com.google.ar.core", "package manager unavailable");
    EXPECT_FALSE(Helper::IsSupportedArKitOrArCore());

    // Installing the package also ends the failing queries set up above, so both conditions now
    // hold.
    HeadlessPackages::Device().Install("com.google.ar.core");
    EXPECT_TRUE(Helper::IsSupportedArKitOrArCore());
    HeadlessScreen::Device().SetResolution(2400, 1080);
    EXPECT_EQ(DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME(), "dino-homescreen-ui-phone-arkit");
    // The package stays installed here, which shows that the session flag alone can withdraw
    // support. The template name follows at once because nothing is cached between calls.
    ARSessionCheckAvailability::IsARSessionReady = false;
    EXPECT_FALSE(Helper::IsSupportedArKitOrArCore());
    EXPECT_EQ(DinoMiscConstants::HOMESCREEN_UI_TEMPLATE_NAME(), "dino-homescreen-ui-phone");

    // The editor counts as supported whatever the device says.
    HeadlessDeviceInfo::Device().SetIsEditor(true);
    HeadlessPackages::Device().Uninstall("com.google.ar.core");
    EXPECT_TRUE(Helper::IsSupportedArKitOrArCore());
}

// The values are compared with literals, so changing a constant means changing it here too. The
// two ratios at the end are compared as exact floats, without a tolerance.
TEST_F(HelperTest, OtherConstantsKeepTheirValues) {
    EXPECT_EQ(DinoMiscConstants::DINO_GRADE_SELECTION_TEMPLATE_NAME, "dino-grade-selection-ui");
    EXPECT_EQ(DinoMiscConstants::DINO_LANGUAGE_SELECTION_TEMPLATE_NAME, "dino-language-selection-ui");
    EXPECT_EQ(DinoMiscConstants::DINO_SYNC_TEMPLATE_NAME, "dino-sync-ui");
    EXPECT_EQ(DinoMiscConstants::DINO_FEEDBACK_TEMPLATE_NAME, "dino-feedback-popup-ui");
    EXPECT_EQ(DinoMiscConstants::DINO_RATING_TEMPLATE_NAME, "dino-rating-popup-ui");
    EXPECT_EQ(DinoMiscConstants::DINO_JUNGLE_OVERLAY_TEMPLATE_NAME, "dino-jungle-ar-overlay");
    EXPECT_EQ(DinoMiscConstants::DINO_CLOCK_OVERLAY_TEMPLATE_NAME, "dino-clock-ar-overlay");
    EXPECT_EQ(DinoMiscConstants::DINO_CLOUD_OVERLAY_TEMPLATE_NAME, "dino-cloud-ar-overlay");
    EXPECT_EQ(DinoMiscConstants::DINO_AR_DINO_TO_FIND_TEMPLATE_NAME, "dino-ar-dino-to-find-ui");
    EXPECT_EQ(DinoMiscConstants::DINO_GLOBE_CHECK_TEMPLATE_NAME, "dino-globe-check");
    EXPECT_EQ(DinoMiscConstants::ScreenshotPreviewTemplateName, "ScreenshotPreview");
    EXPECT_EQ(DinoMiscConstants::DINO_CAMERA_PERMISSION_DENIED_TEMPLATE_NAME, "dino-camera-permission-denied-ui");
    EXPECT_EQ(DinoMiscConstants::INTERNET_NEEDED_TO_PLAY_POPUP_TEMPLATE_NAME, "internet-needed-popup");
    EXPECT_EQ(DinoMiscConstants::WhichMarkerToUsePrefKey, "DinoOldOrNewGlobe");
    EXPECT_EQ(DinoMiscConstants::DINO_HOMESCREEN_SCENE_NAME, "DinoHomescreen");
    EXPECT_EQ(DinoMiscConstants::DINO_CAMERA_PERMISSION_SCENE_NAME, "DinoCameraPermission");
    EXPECT_EQ(DinoMiscConstants::MeterToFeetRatio, 3.2808f);
    EXPECT_EQ(DinoMiscConstants::LBStoKGsRatio, 0.45359236f);
}

// Two searches share one name. Called with two arguments, the function looks at direct children
// only; passing the flag, true or false, makes it search the whole subtree depth first. Both
// ignore case, and neither returns the starting object itself.
TEST_F(HelperTest, ChildByNameDirectOrDepthFirstIgnoringCase) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = Child(root, "First");
    GameObject* grandchild = Child(first, "wanted");
    // Same name as the grandchild apart from case, but created after First. The direct search has
    // to skip the deeper one, while the depth-first search enters First and meets the grandchild
    // first.
    GameObject* direct = Child(root, "WANTED");
    Child(first, "only-deep");

    EXPECT_EQ(Helper::GetChildObjectFromName(root, "Wanted"), direct);
    EXPECT_EQ(Helper::GetChildObjectFromName(root, "only-deep"), nullptr);
    EXPECT_EQ(Helper::GetChildObjectFromName(root, "Root"), nullptr);
    // An earlier child's subtree wins over a later direct child, whatever the flag says.
    EXPECT_EQ(Helper::GetChildObjectFromName(root, "Wanted", false), grandchild);
    EXPECT_EQ(Helper::GetChildObjectFromName(root, "ONLY-DEEP", true)->Name(), "only-deep");
    EXPECT_EQ(Helper::GetChildObjectFromName(root, "Root", true), nullptr);
    // A null start gives null back, so callers may pass the result of a failed lookup.
    EXPECT_EQ(Helper::GetChildObjectFromName(nullptr, "x"), nullptr);
}

TEST_F(HelperTest, FindDeepChildIsBreadthFirstExactAndIncludesTheStart) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A");
    // This X lies three levels below Root and its namesake only one. Breadth-first order visits
    // the nearer one first, even though the branch through A was created earlier. Starting from A,
    // only the deeper one is in reach.
    GameObject* deep = Child(Child(a, "A1"), "X");
    GameObject* shallow = Child(root, "X");

    EXPECT_EQ(Helper::FindDeepChild(root->GetTransform(), "Root"), root->GetTransform());
    EXPECT_EQ(Helper::FindDeepChild(root->GetTransform(), "X"), shallow->GetTransform());
    EXPECT_EQ(Helper::FindDeepChild(a->GetTransform(), "X"), deep->GetTransform());
    // Case matters in this search, unlike in GetChildObjectFromName.
    EXPECT_EQ(Helper::FindDeepChild(root->GetTransform(), "x"), nullptr);
}

TEST_F(HelperTest, HexColoursWithOrWithoutHash) {
    EXPECT_EQ(Helper::GetColorFromHex("F4A800"), Helper::GetColorFromHex("#F4A800"));
    // Each pair of digits is one channel divided by 255: F4 is 244, giving about 0.957, and A8 is
    // 168, giving about 0.659. With six digits alpha is 1.
    EXPECT_EQ(Helper::GetColorFromHex("F4A800"), Color(0xF4 / 255.0f, 0xA8 / 255.0f, 0, 1));
    // In the short forms each digit is doubled, so f00 reads as FF0000, and in #0F08 the last
    // digit 8 becomes 88, an alpha of 136 / 255. Alpha comes last in both the four and the eight
    // digit form.
    EXPECT_EQ(Helper::GetColorFromHex("f00"), Color(1, 0, 0, 1));
    EXPECT_EQ(Helper::GetColorFromHex("#0F08"), Color(0, 1, 0, 0x88 / 255.0f));
    EXPECT_EQ(Helper::GetColorFromHex("0000FF80"), Color(0, 0, 1, 0x80 / 255.0f));
}

TEST_F(HelperTest, EmailCheck) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"kid@example.com", true},
        {"a.b@mail.example.org", true},
        {"a@b.c", true},
        {"a@b..c", true},
        {"kid@example", false},     // no dot after the at sign
        {"kid@example.", false},    // ends in a dot
        {"kid @example.com", false},
        {"kid@ex@ample.com", false},
        {"kidexample.com", false},
        {"@example.com", false},    // nobody before the at sign
        {"kid@.com", false},        // no name between the at sign and the dot
        {"", false},
    };
    for (const auto& [address, valid] : cases) EXPECT_EQ(Helper::VerifyEmailAddress(address), valid) << address;
}

TEST_F(HelperTest, ColliderCornersComeBottomRingThenTopRingInWorldSpace) {
    GameObject* box = GameObject::Create("Box");
    box->GetTransform()->SetPosition({10, 0, 0});
    box->GetTransform()->SetLocalScale({2, 2, 2});
    // Without a BoxCollider the result is eight zero vectors, not an error, so a caller can't tell
    // it from a real result by its size.
    EXPECT_EQ(Helper::GetColliderVertexPositions(box), (std::array<Vector3, 8>{}));

    BoxCollider* collider = box->AddComponent<BoxCollider>();
    collider->SetCenter({0, 0.5f, 0});
    collider->SetSize({1, 2, 3});
    // Each corner is position + scale * (centre ± size / 2). In x that is 10 ± 2 * 0.5, so 9 and
    // 11; in y 2 * (0.5 ± 1), so -1 and 3; in z 2 * ±1.5, so -3 and 3. Each ring starts at low x
    // and low z, then goes to high x, high z and back to low x.
    const std::array<Vector3, 8> expected = {{{9, -1, -3},
                                              {11, -1, -3},
                                              {11, -1, 3},
                                              {9, -1, 3},
                                              {9, 3, -3},
                                              {11, 3, -3},
                                              {11, 3, 3},
                                              {9, 3, 3}}};
    const std::array<Vector3, 8> corners = Helper::GetColliderVertexPositions(box);
    for (size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(corners[i], expected[i]) << i;
}

TEST_F(HelperTest, SmallUtilities) {
    HeadlessScreen::Device().SetResolution(2400, 1080);
    // The ratio is width over height, about 2.22 here. Asking for either portrait orientation
    // swaps the sides and gives 0.45, although the screen itself has not turned.
    EXPECT_FLOAT_EQ(Helper::GetAspectRatio(), 2400.0f / 1080.0f);
    EXPECT_FLOAT_EQ(Helper::GetAspectRatio(ScreenOrientation::Portrait), 1080.0f / 2400.0f);
    EXPECT_FLOAT_EQ(Helper::GetAspectRatio(ScreenOrientation::PortraitUpsideDown), 1080.0f / 2400.0f);
    EXPECT_FLOAT_EQ(Helper::GetAspectRatio(ScreenOrientation::LandscapeRight), 2400.0f / 1080.0f);

    EXPECT_EQ(GuidExtension::Undash("3f2504e0-4f89-11d3-9a0c-0305e82c3301"), "3f2504e04f8911d39a0c0305e82c3301");
    EXPECT_EQ(Helper::GetSerializedString({3, -1, 42}), "3|-1|42");
    // The bar stands only between numbers, so an empty list gives an empty string with no
    // separator.
    EXPECT_EQ(Helper::GetSerializedString({}), "");

    for (auto [reach, connected] : {std::pair{NetworkReachability::NotReachable, false},
                                    std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                    std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        // Mobile data counts as connected just like a local network; only NotReachable means
        // offline.
        Reachability::Set(reach);
        EXPECT_EQ(Helper::IsInternetConnected(), connected);
    }

    const DateTime midnight = Helper::GetDateTimeForMidnightForCurrentDay();
    // The expected day is fixed, so this holds only while the clock the fixture provides stands on
    // that day.
    EXPECT_EQ(midnight.ToIsoString(), "2026-03-14 00:00:00");

    const Color random = Helper::GetRandomColor();
    // The colour differs from call to call, so only the range of its channels is checked. Alpha is
    // not random and must be exactly 1.
    for (float channel : {random.r, random.g, random.b}) {
        EXPECT_GE(channel, 0.0f);
        EXPECT_LE(channel, 1.0f);
    }
    EXPECT_EQ(random.a, 1.0f);
}

}  // namespace
