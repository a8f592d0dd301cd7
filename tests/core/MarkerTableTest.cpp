/*
 * Feeds marker tables written as text to a DinoTextToHash component and checks what then stands in
 * the map of DinoMarkerHandler. A test hands a table to Read, which wraps it in a text asset, asks
 * the loader to convert it and returns the handler's map for inspection. The map is reached
 * through a static call, not through the loader, so a new reading has to push out what an earlier
 * one left there.
 */
#include "tests/core/CoreFlowFixture.h"

#include "globe/DinoMarkerHandler.h"
#include "globe/DinoTextToHash.h"
#include "tests/support/ListenerOwner.h"

#include <memory>

using namespace engine;
using namespace Zentor::Dino;

namespace {

class MarkerTableTest : public CoreFlowFixture {
protected:
    void SetUp() override {
        CoreFlowFixture::SetUp();
        Boot();
        World::BeginBuild();
        loader = GameObject::Create("DinoTextToHash")->AddComponent<DinoTextToHash>();
        World::EndBuild();
    }

    const std::map<std::string, DinoMarkerData>& Read(const std::string& a_strTable) {
        loader->m_txtMarkerDataTextFile = std::make_shared<TextAsset>(a_strTable);
        loader->RequestToConvertMarkerDataFromFile();
        return DinoMarkerHandler::DictKeyToMarkerDataMap();
    }

    DinoTextToHash* loader = nullptr;
};

struct LineCase {
    std::string table;
    bool read;     // marker "a" is in the map
    int expected;  // with this id
};

class MarkerTableLineTest : public MarkerTableTest, public ::testing::WithParamInterface<LineCase> {};

// A row with read false demands that the key is missing altogether; an entry with id 0 would fail,
// and the expected number of such a row is not looked at.
TEST_P(MarkerTableLineTest, EachLineIsReadOrIgnoredAsAWhole) {
    const auto& markers = Read(GetParam().table);
    auto it = markers.find("a");
    if (!GetParam().read) {
        EXPECT_EQ(it, markers.end());
    } else {
        ASSERT_NE(it, markers.end());
        EXPECT_EQ(it->second.UniqueID, GetParam().expected);
        EXPECT_EQ(it->second.MarkerKey, "a");
    }
}

// Fields are divided by "::", and a fourth one is ignored. Spaces and line ends around a whole
// line do not matter, nor do spaces around the number (" -3 " gives -3), but spaces around the
// inner separators make the line unreadable. When a key comes twice the later line wins, so the
// table with 7 and then 9 gives 9.
INSTANTIATE_TEST_SUITE_P(Lines, MarkerTableLineTest,
                         ::testing::Values(LineCase{"a::MarkerID::7", true, 7}, LineCase{"a::MarkerID::7::x", true, 7},
                                           LineCase{"a::MarkerID", false, 0}, LineCase{"a::Marker::7", false, 0},
                                           LineCase{"   a::MarkerID::7\r\n", true, 7},
                                           LineCase{"a :: MarkerID :: 7", false, 0},
                                           LineCase{"a::MarkerID:: -3 ", true, -3},
                                           LineCase{"a::MarkerID::7\n\nb::MarkerID::8\na::MarkerID::9", true, 9},
                                           LineCase{"a::MarkerID::seven", false, 0}, LineCase{"", false, 0}));

TEST_F(MarkerTableTest, ASecondReadingReplacesTheFirstAndAlwaysReportsTheEnd) {
    int finished = 0;
    loader->OnMarkerDataExtractionFinished.Subscribe(testing_support::NewListenerOwner(), [&] { ++finished; });
    Read("a::MarkerID::1\nb::MarkerID::2");
    const auto& markers = Read("c::MarkerID::3");
    // A size of 1 proves that "a" and "b" from the first table are gone and were not merged with
    // "c".
    EXPECT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers.count("c"), 1u);
    EXPECT_EQ(finished, 2);
}

TEST_F(MarkerTableTest, TheBuiltInTableIsLoadedOnTheFirstRequestAndHoldsEveryStrippedExploreMarker) {
    int dinoDataFinished = 0;
    loader->OnDinoDataExtractionFinished.Subscribe(testing_support::NewListenerOwner(), [&] { ++dinoDataFinished; });
    loader->RequestToConvertDinoDataFromFile();
    EXPECT_EQ(dinoDataFinished, 1);
    // The test assigns no text asset itself, so the table must have been put in place by the time
    // the dino request returns.
    ASSERT_NE(loader->m_txtMarkerDataTextFile, nullptr);
    loader->RequestToConvertMarkerDataFromFile();
    const auto& markers = DinoMarkerHandler::DictKeyToMarkerDataMap();
    for (const char* name : {"dinonorth_1", "dinonorth_11", "dinowater_1", "dinowater_2", "dinosouth_5"}) {
        ASSERT_EQ(markers.count(name), 1u) << name;
        EXPECT_GT(markers.at(name).UniqueID, 0) << name;
    }
    EXPECT_EQ(markers.count("dinowater_2_New"), 0u);
}

}  // namespace
