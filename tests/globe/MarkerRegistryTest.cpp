/*
 * Follows explore markers from name to model. The first tests cover suffix stripping, the marker
 * id table and the choice of folder by stored globe. The next ones have the creator build targets
 * and check their paths, groups and parents. The rest inject finds and watch the registry's two
 * lists: TrackedElements takes what is found, MarkersInsideCircle what has also come near the
 * screen centre, and models spawn from the second list. Settings are written before BootApp and
 * the stored globe before targets are requested, since each is read at that later step.
 */
#include "core/DinoDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Paths.h"
#include "engine/tracking/HeadlessTracking.h"
#include "globe/DinoARModelHandler.h"
#include "globe/DinoMarkerHandler.h"
#include "globe/DinoTextToHash.h"
#include "globe/MarkerManagement.h"
#include "tests/globe/GlobeScanFixture.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

namespace {

using namespace Zentor::Dino;
using Zentor::ARManager;

// Keeps the order of the targets, so a comparison with a name list checks creation order too.
std::vector<std::string> Names(const std::vector<DinoImageTargetController*>& a_lstTargets) {
    std::vector<std::string> names;
    for (auto* t : a_lstTargets) names.push_back(t->TargetName());
    return names;
}

TEST(MarkerSuffixTest, StripsTheGlobeVariantSuffixesInOrder) {
    struct Case {
        const char* raw;
        const char* stripped;
    };
    const Case cases[] = {
        {"dinonorth_11", "dinonorth_11"},
        {"dinowater_2_New", "dinowater_2"},
        {"dinonorth_4_New3", "dinonorth_4"},
        {"dinosouth_1_New7", "dinosouth_1"},
        // Every occurrence, the numbered ones before the bare one.
        {"dino_New2north_New_New5", "dinonorth"},
        {"dino_New_New2", "dino"},
        // "_New8" is not a variant: only its "_New" goes.
        {"dinonorth_1_New8", "dinonorth_18"},
        // Case-sensitive.
        {"dinowater_2_new", "dinowater_2_new"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The order matters for "dino_New2north_New_New5": taking out "_New2" and "_New5" leaves
        // "dinonorth_New", and then the bare "_New" goes. With the bare one first, the digits
        // would stay behind and give "dino2north5".
        EXPECT_EQ(DinoImageTargetController::StripMarkerSuffixes(c.raw), c.stripped) << c.raw;
    }
}

class MarkerRegistryTest : public GlobeScanFixture {};

TEST_F(MarkerRegistryTest, MarkerIdsTakeOneOrdinaryIntegerAndKeepTheLastGoodOne) {
    BootApp();
    auto* loader = engine::GameObject::Create("DinoTextToHash")->AddComponent<DinoTextToHash>();
    struct Case {
        const char* table;
        // Empty means that the line must leave no entry for the key, not an entry with id 0.
        std::optional<int> id;
    };
    // One sign is allowed and nothing may follow the digits. The range is that of a 32-bit int:
    // 2147483648 is one above the largest value and is refused, while -2147483648 is the smallest
    // and is taken.
    const Case cases[] = {
        {"a::MarkerID::+5", 5},
        {"a::MarkerID::+-5", std::nullopt},
        {"a::MarkerID::--5", std::nullopt},
        {"a::MarkerID::5x", std::nullopt},
        {"a::MarkerID::2147483648", std::nullopt},
        {"a::MarkerID::-2147483648", -2147483648},
        // A bad later line leaves the earlier id.
        {"a::MarkerID::4\na::MarkerID::99999999999", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        loader->m_txtMarkerDataTextFile = std::make_shared<engine::TextAsset>(c.table);
        // Each conversion starts from an empty map. Otherwise the 5 from the first case would
        // still be there when the second expects no entry.
        loader->RequestToConvertMarkerDataFromFile();
        const auto& markers = DinoMarkerHandler::DictKeyToMarkerDataMap();
        auto it = markers.find("a");
        if (!c.id) {
            EXPECT_EQ(it, markers.end());
        } else {
            ASSERT_NE(it, markers.end());
            EXPECT_EQ(it->second.UniqueID, *c.id);
        }
    }

    // The shipped table: one distinct id for every stripped explore marker name.
    loader->m_txtMarkerDataTextFile.reset();
    loader->RequestToConvertDinoDataFromFile();
    loader->RequestToConvertMarkerDataFromFile();
    std::set<std::string> stripped;
    for (const std::string& name : MarkerManagement::OldMarkerNames) {
        // A set, because two pictures can stand for one marker once their suffixes are gone.
        stripped.insert(DinoImageTargetController::StripMarkerSuffixes(name));
    }
    std::set<int> ids;
    for (const std::string& name : stripped) {
        auto it = DinoMarkerHandler::DictKeyToMarkerDataMap().find(name);
        ASSERT_NE(it, DinoMarkerHandler::DictKeyToMarkerDataMap().end()) << name;
        ids.insert(it->second.UniqueID);
    }
    // The 19 names give 18 markers, as "dinowater_2" and "dinowater_2_New" fall together.
    EXPECT_EQ(stripped.size(), 18u);
    // Equal sizes mean that no two markers share an id. The next line adds that the table holds no
    // entries beyond these markers.
    EXPECT_EQ(ids.size(), stripped.size());
    EXPECT_EQ(DinoMarkerHandler::DictKeyToMarkerDataMap().size(), stripped.size());
}

TEST_F(MarkerRegistryTest, StoredGlobePicksFolderNamesAndType) {
    BootApp();
    struct Case {
        std::optional<int> stored;
        const char* folder;
        const std::vector<std::string>* names;
        int type;
    };
    // Only a stored 2 selects the second folder. Other values fall back to the first, yet the type
    // keeps the stored number as it is: 7 gives folder "dino" and type 7. Code that switches on
    // the type therefore has to cope with values outside its named ones.
    const Case cases[] = {
        {std::nullopt, "dino", &MarkerManagement::OldMarkerNames, 0},
        {1, "dino", &MarkerManagement::OldMarkerNames, 1},
        {2, "dino_korrel", &MarkerManagement::NewMarkerNames, 2},
        {7, "dino", &MarkerManagement::OldMarkerNames, 7},
    };
    for (const Case& c : cases) {
        // Clears what the case before stored, so that the case without a value really runs without
        // one.
        engine::Prefs::DeleteKey(DinoMiscConstants::WhichMarkerToUsePrefKey);
        if (c.stored) SetStoredGlobe(*c.stored);
        SCOPED_TRACE(c.stored ? *c.stored : -1);
        EXPECT_EQ(MarkerManagement::GetMarkerFolderNameToLoad(), c.folder);
        // Compares addresses, since both lists hold the same names and comparing their contents
        // could not tell which one was picked.
        EXPECT_EQ(&MarkerManagement::GetMarkerNamesToLoad(), c.names);
        EXPECT_EQ(static_cast<int>(MarkerManagement::GetMarkerType()), c.type);
    }
    const std::vector<std::string> expected = {
        "dinonorth_1", "dinonorth_2", "dinonorth_3", "dinonorth_4", "dinonorth_5", "dinonorth_6", "dinonorth_7",
        "dinonorth_8", "dinonorth_9", "dinonorth_10", "dinonorth_11", "dinowater_1", "dinowater_2",
        "dinowater_2_New", "dinosouth_1", "dinosouth_2", "dinosouth_3", "dinosouth_4", "dinosouth_5"};
    EXPECT_EQ(MarkerManagement::OldMarkerNames, expected);
    EXPECT_EQ(MarkerManagement::NewMarkerNames, expected);
    EXPECT_EQ(MarkerManagement::GetConfirmationMarkers(), std::vector<std::string>{"dinonorth_11"});
}

TEST_F(MarkerRegistryTest, ExploreTargetsComeFromTheStoredGlobesFolder) {
    struct Case {
        std::optional<int> stored;
        const char* folder;
        const char* group;
        int type;
    };
    const Case cases[] = {
        {std::nullopt, "dino", "old", 0},
        {1, "dino", "old", 1},
        {2, "dino_korrel", "new", 2},
        {5, "dino", "old", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + std::string(" ") + std::to_string(c.type));
        // Every case gets its own boot and scene, so targets made for one globe do not count
        // towards the next.
        BootApp();
        engine::Prefs::DeleteKey(DinoMiscConstants::WhichMarkerToUsePrefKey);
        if (c.stored) SetStoredGlobe(*c.stored);
        BuildScanScene();

        registry->RequestCreateExploreMarkers();
        // Nothing before the end of the frame it was asked in.
        EXPECT_TRUE(creator->m_lstExploreMarkers.empty());
        StepFrames(1);
        auto targets = Live(creator->m_lstExploreMarkers);
        ASSERT_EQ(targets.size(), 19u);
        EXPECT_TRUE(creator->m_bMarkersCreated);
        // The old list serves for the second globe as well, because the two lists are equal.
        EXPECT_EQ(Names(targets), MarkerManagement::OldMarkerNames);
        engine::GameObject* parent = creator->m_refExploreMarkersParent.Get();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->Name(), "explore-marker-parent");
        // The parent sits at the top of the scene, not under the creator's object.
        EXPECT_EQ(parent->GetTransform()->Parent(), nullptr);
        for (auto* target : targets) {
            EXPECT_EQ(target->GetGameObject()->Name(), target->TargetName());
            EXPECT_EQ(target->GetTransform()->Parent(), parent->GetTransform());
            EXPECT_EQ(target->ImagePath(), std::string(c.folder) + "/" + target->TargetName() + ".jpg");
            EXPECT_TRUE(target->HasImage()) << target->ImagePath();
            EXPECT_EQ(target->Group(), c.group);
            EXPECT_EQ(static_cast<int>(target->eMarkerType), c.type);
            EXPECT_EQ(target->Tracker(), tracker);
            EXPECT_TRUE(target->IsReportable());
        }

        // Asked again (once it is done): nothing new.
        registry->RequestCreateExploreMarkers();
        StepFrames(2);
        EXPECT_EQ(creator->m_lstExploreMarkers.size(), 19u);
        // Counts at the tracking kit as well, which would reveal a second set of targets even if
        // the creator's list did not hold them.
        EXPECT_EQ(engine::TrackingKit::Targets().size(), 19u);
    }
}

TEST_F(MarkerRegistryTest, GlobeCheckMakesOneNameFromBothGlobes) {
    BootApp();
    // The second globe is stored on purpose: the check still makes a target for each globe, so the
    // stored choice has no say here.
    SetStoredGlobe(2);
    BuildScanScene();
    registry->RequestCreateGlobeCheckMarkers();
    StepFrames(1);

    auto targets = Live(creator->m_lstGlobeCheckMarkers);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_TRUE(creator->m_bGlobeCheckMarkersCreated);
    EXPECT_EQ(creator->m_refGlobeCheckMarkersParent.Get()->Name(), "globe-check-marker-parent");
    EXPECT_EQ(targets[0]->TargetName(), "dinonorth_11");
    EXPECT_EQ(targets[1]->TargetName(), "dinonorth_11");
    EXPECT_EQ(targets[0]->ImagePath(), "dino/dinonorth_11.jpg");
    EXPECT_EQ(targets[1]->ImagePath(), "dino_korrel/dinonorth_11.jpg");
    EXPECT_EQ(targets[0]->eMarkerType, MarkerType::Old);
    EXPECT_EQ(targets[1]->eMarkerType, MarkerType::New);
    // The driver reaches each globe's target by name and group.
    EXPECT_EQ(engine::TrackingKit::Find("dinonorth_11", "old"), targets[0]);
    EXPECT_EQ(engine::TrackingKit::Find("dinonorth_11", "new"), targets[1]);
    // The two kinds of markers have separate lists, parents and created flags, so making one kind
    // leaves the other alone.
    EXPECT_TRUE(creator->m_lstExploreMarkers.empty());

    registry->RequestCreateGlobeCheckMarkers();
    StepFrames(2);
    EXPECT_EQ(engine::TrackingKit::Targets().size(), 2u);
}

TEST_F(MarkerRegistryTest, MissingMarkerPictureIsNeverReported) {
    namespace fs = std::filesystem;
    // A private content root, so that a picture can be missing without touching the shipped
    // content. Resources are just linked, but the pictures are really copied: removing one through
    // a link would delete the shipped file.
    const fs::path content = dataDir / "content";
    fs::create_directories(content / "streaming");
    fs::create_directory_symlink(fs::path(DINOGLOBE_CONTENT_DIR) / "resources", content / "resources");
    fs::copy(fs::path(DINOGLOBE_CONTENT_DIR) / "streaming" / "dino", content / "streaming" / "dino");
    fs::remove(content / "streaming" / "dino" / "dinonorth_5.jpg");
    // Has to come before BootApp for the app to start on this root.
    settings.contentRoot = content;
    BootApp();
    BuildScanScene();
    BuildController({DinoGameStates::Homescreen});
    auto targets = CreateExploreTargets();
    // A missing picture does not shorten the list. The target is made like the others and merely
    // cannot be found.
    ASSERT_EQ(targets.size(), 19u);

    DinoImageTargetController* missing = Target("dinonorth_5");
    EXPECT_FALSE(missing->HasImage());
    // Injected directly, as the Found helper expects success. The refusal comes back as false, and
    // the frames stepped below show that nothing arrives late either.
    EXPECT_FALSE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Found, missing));
    EXPECT_EQ(engine::TrackingKit::Find("dinonorth_5"), nullptr);
    ClearCaptured();
    StepFrames(2);
    EXPECT_TRUE(registry->TrackedElements.empty());
    EXPECT_TRUE(logLines.empty());

    // The others are unaffected.
    Found(Target("dinonorth_6"));
    EXPECT_EQ(registry->TrackedElements.size(), 1u);
}

// An orthographic camera of 1 pixel per unit on a 2048 x 1024 screen: a target at x units
// right of the view axis projects exactly x pixels from the centre.
class InsideCircleTest : public GlobeScanFixture {
protected:
    void SetUp() override {
        GlobeScanFixture::SetUp();
        // The screen size is set before booting, and the camera is changed once the scene has made
        // it. Each test then starts with the 19 targets in place and none of them found.
        settings.screenWidth = 2048;
        settings.screenHeight = 1024;
        BootApp();
        BuildScanScene();
        camera->SetOrthographic(true);
        // The size is half the visible height, so 1024 pixels show 2 times 512 units, which is 1
        // pixel per unit.
        camera->SetOrthographicSize(512);
        CreateExploreTargets();
    }
};

TEST_F(InsideCircleTest, EntersStrictlyWithin500PixelsAndStaysUntilLost) {
    DinoImageTargetController* edge = Target("dinonorth_1");
    DinoImageTargetController* near = Target("dinonorth_2");
    // Exactly 500 is still outside, 499.9 is inside. One target is moved along x and the other
    // along y, so both axes count towards the distance.
    FoundAt(edge, {500, 0, 5});
    FoundAt(near, {0, -499.9f, 5});
    EXPECT_FLOAT_EQ(registry->DistanceFromCenter(edge), 500);
    EXPECT_TRUE(Holds(registry->TrackedElements, edge));
    EXPECT_FALSE(Holds(registry->MarkersInsideCircle, edge));
    ASSERT_EQ(registry->MarkersInsideCircle.size(), 1u);
    EXPECT_EQ(registry->MarkersInsideCircle[0].Get(), near);

    // Drifting back to the screen's edge leaves it inside.
    FoundAt(near, {1000, 500, 5});
    StepFrames(2);
    EXPECT_TRUE(Holds(registry->MarkersInsideCircle, near));

    // Found again without being lost: still once, in order of finding.
    FoundAt(edge, {600, 0, 5});
    // The edge target was found first and keeps its place at the front. A repeated find neither
    // adds a second entry nor moves the old one to the end.
    ASSERT_EQ(registry->TrackedElements.size(), 2u);
    EXPECT_EQ(registry->TrackedElements[0].Get(), edge);
    EXPECT_EQ(registry->TrackedElements[1].Get(), near);
    EXPECT_TRUE(registry->IsTracked());

    // Losing a target is what takes it out of both lists, whatever its last position was.
    Lost(near);
    EXPECT_FALSE(Holds(registry->TrackedElements, near));
    EXPECT_FALSE(Holds(registry->MarkersInsideCircle, near));
    Lost(edge);
    EXPECT_FALSE(registry->IsTracked());
}

TEST_F(InsideCircleTest, StopTrackingEmptiesBothListsOnlyWhileOn) {
    DinoImageTargetController* target = Target("dinonorth_3");
    FoundAt(target, {0, 0, 5});
    ASSERT_TRUE(Holds(registry->MarkersInsideCircle, target));

    // Tracking was never started: nothing happens.
    registry->StopTracking();
    EXPECT_TRUE(Holds(registry->MarkersInsideCircle, target));

    registry->RequestStartTracking();
    EXPECT_TRUE(registry->IsTrackingOn());
    registry->StopTracking();
    EXPECT_FALSE(registry->IsTrackingOn());
    EXPECT_TRUE(registry->TrackedElements.empty());
    EXPECT_TRUE(registry->MarkersInsideCircle.empty());
    // The target itself is still found; tracking just forgot it.
    EXPECT_TRUE(target->IsFound());
}

TEST_F(MarkerRegistryTest, CentreUsesIntegerHalfOfTheScreen) {
    // An odd width is needed to see the rounding: 1081 / 2 is 540 as an integer, while the
    // camera's true centre lies at 540.5. The size of 540 again gives 1 pixel per unit, so the
    // distance comes out as 0.5.
    settings.screenWidth = 1081;
    settings.screenHeight = 1080;
    BootApp();
    BuildScanScene();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(540);
    auto targets = CreateExploreTargets();
    // On the view axis the target projects to x = 540.5; the centre is x = 540.
    FoundAt(targets[0], {0, 0, 5});
    EXPECT_NEAR(registry->DistanceFromCenter(targets[0]), 0.5f, 1e-3f);
}

TEST_F(MarkerRegistryTest, WithoutMainCameraNothingComesInside) {
    BootApp();
    BuildScanScene();
    auto targets = CreateExploreTargets();
    // The camera goes before the target is found, so no distance could be measured earlier. The
    // infinite distance is never below the limit, which keeps the target tracked but outside.
    engine::Destroy(camera->GetGameObject());
    StepFrames(1);
    Found(targets[0]);
    StepFrames(1);
    EXPECT_EQ(registry->DistanceFromCenter(targets[0]), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Holds(registry->TrackedElements, targets[0]));
    EXPECT_TRUE(registry->MarkersInsideCircle.empty());
}

// Explore models spawned on targets that have come inside.
class MarkerModelsTest : public GlobeScanFixture {
protected:
    void BootWithRecords() {
        BootApp();
        DinoDataMap records;
        auto add = [&](const std::string& key, std::vector<std::string> markers) {
            auto record = std::make_shared<DinoData>(key);
            record->Title = key;
            record->Markers = std::move(markers);
            records.Set(key, record);
        };
        // Covers both directions: one marker shared by two dinosaurs, and one dinosaur with two
        // markers. dinonorth_6 has no record.
        add("Velociraptor", {"dinonorth_4"});
        add("Gallimimus", {"dinonorth_4"});
        add("Stegosaurus", {"dinonorth_3", "dinonorth_5"});
        // Replaces the need for shipped records, so the tests know exactly which models to expect.
        // It runs after the boot and before the scene is built.
        DinoDataHandler::PopulateDinosFromJSON(std::move(records));
    }

    static std::vector<std::string> HandlerKeys(DinoImageTargetController* a_refTarget) {
        std::vector<std::string> keys;
        for (auto* handler : a_refTarget->GetComponentsInChildren<DinoARModelHandler>(true)) {
            // Handlers without data are left out, so this can return fewer keys than there are
            // handlers.
            if (handler->m_refDinoData != nullptr) keys.push_back(handler->m_refDinoData->ModelKey);
        }
        // Sorted so that the comparison does not depend on the order in which the models were
        // spawned.
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

TEST_F(MarkerModelsTest, InsideTargetsSpawnOneModelPerDinosaurUntilLost) {
    BootWithRecords();
    BuildScanScene(true);
    CreateExploreTargets();
    DinoImageTargetController* shared = Target("dinonorth_4");
    DinoImageTargetController* first = Target("dinonorth_3");
    DinoImageTargetController* second = Target("dinonorth_5");
    DinoImageTargetController* far = Target("dinonorth_6");

    // Found without a position puts a target at the centre, so these three come inside, unlike the
    // next one with its offset.
    Found(shared);
    Found(first);
    Found(second);
    // Off the centre: tracked, never inside, no models.
    EXPECT_TRUE(engine::HeadlessTracking::Device().Inject(engine::TrackingEvent::Found, far, engine::Vector2(5, 5)));
    StepFrames(3);

    EXPECT_EQ(HandlerKeys(shared), (std::vector<std::string>{"Gallimimus", "Velociraptor"}));
    EXPECT_EQ(HandlerKeys(first), std::vector<std::string>{"Stegosaurus"});
    EXPECT_EQ(HandlerKeys(second), std::vector<std::string>{"Stegosaurus"});
    EXPECT_TRUE(HandlerKeys(far).empty());
    EXPECT_EQ(shared->m_lstDinoModelHandlers.size(), 2u);
    // Kept every frame while inside, never doubled.
    StepFrames(5);
    // Counts the components under the target and not just the map. The map holds one entry per
    // key, so it could not show a second model for the same dinosaur.
    EXPECT_EQ(shared->GetComponentsInChildren<DinoARModelHandler>(true).size(), 2u);
    EXPECT_EQ(shared->m_lstDinoModelHandlers.at("Velociraptor").Get()->m_strMakerName, "dinonorth_4");

    Lost(shared);
    // Both the map and the child objects have to be empty, or the next find would meet leftovers
    // of the first.
    EXPECT_TRUE(shared->m_lstDinoModelHandlers.empty());
    EXPECT_TRUE(shared->GetComponentsInChildren<DinoARModelHandler>(true).empty());
    // Found again: spawned again.
    Found(shared);
    StepFrames(1);
    EXPECT_EQ(HandlerKeys(shared).size(), 2u);

    // The home path: tracking stops, then the explore models go; the targets stay found.
    registry->RequestStartTracking();
    // Stopping first empties the inside list. Were the targets still inside when their models are
    // deleted, they would qualify for spawning again while they stay found.
    registry->StopTracking();
    registry->RequestDeleteExploreMarkers();
    StepFrames(2);
    for (auto* target : {shared, first, second}) {
        EXPECT_TRUE(target->GetComponentsInChildren<DinoARModelHandler>(true).empty());
        EXPECT_TRUE(target->IsFound());
    }
}

TEST_F(MarkerModelsTest, LoadModelsOffSpawnsNothing) {
    BootWithRecords();
    BuildScanScene(false);
    CreateExploreTargets();
    // This marker has two dinosaurs in the records and does come inside, so the switched-off flag
    // is what keeps the models away.
    DinoImageTargetController* target = Target("dinonorth_4");
    Found(target);
    StepFrames(3);
    EXPECT_TRUE(Holds(registry->MarkersInsideCircle, target));
    EXPECT_TRUE(target->m_lstDinoModelHandlers.empty());
    EXPECT_TRUE(target->GetComponentsInChildren<DinoARModelHandler>(true).empty());
}

}  // namespace
