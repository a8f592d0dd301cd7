/*
 * Checks that the dinosaur records and the stored catalogue stay in step. The tests build a record
 * table in memory, pass it to PopulateDinosFromJSON and then look at the entries the handler gives
 * out and the JSON text it leaves in Prefs. A catalogue that is to be read back must be put in
 * Prefs before that call. Stored texts are compared whole, so the order of entries and members
 * counts as much as their values.
 */
#include "tests/core/CoreContentFixture.h"

#include "core/DinoDataHandler.h"
#include "engine/storage/Prefs.h"

#include <memory>

using namespace Zentor::Dino;
using engine::LogLevel;
using engine::Prefs;

namespace {

class DinoDataHandlerTest : public CoreContentFixture {
protected:
    void SetUp() override {
        CoreContentFixture::SetUp();
        Boot();
    }

    // Records go in as listed, and the tests depend on that order: it decides the key order of the
    // loaded table and where new entries land in the stored text. Fields other than key and
    // markers keep their constructor values.
    static DinoDataMap Table(const std::vector<std::pair<std::string, std::vector<std::string>>>& a_lstRecords) {
        DinoDataMap table;
        for (const auto& [key, markers] : a_lstRecords) {
            auto record = std::make_shared<DinoData>(key);
            record->Markers = markers;
            table.Set(key, record);
        }
        return table;
    }

    static std::string Stored() { return Prefs::GetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY); }
};

TEST_F(DinoDataHandlerTest, TableLoadAddsALockedEntryPerNewDinosaurOnly) {
    DinoDataHandler::PopulateDinosFromJSON(Table({{"Rex", {"dinonorth_1"}}, {"Tops", {"dinonorth_2"}}}));
    EXPECT_EQ(Stored(), R"({"dinosData":{"Rex":{"IsLocked":true,"IsRevealed":false,"IsReady":false},)"
                        R"("Tops":{"IsLocked":true,"IsRevealed":false,"IsReady":false}}})");
    auto rex = DinoDataHandler::GetDinoCatalogueData("Rex");
    // Gives the second load something to lose: if it rebuilt the entries, Rex would come back
    // locked.
    rex->IsLocked = false;
    DinoDataHandler::UpdateDinoCatalogueData("Rex", rex);
    std::shared_ptr<DinoData> heldRecord = DinoDataHandler::GetDinoData("Tops");

    // Another language's table: a new dinosaur, the others kept as they were.
    DinoDataHandler::PopulateDinosFromJSON(Table({{"Tops", {}}, {"Rex", {}}, {"Stego", {}}}));
    // The catalogue keeps its own order and appends Stego, while the record table checked next
    // takes the order of the new table: Tops, Rex, Stego.
    EXPECT_EQ(Stored(), R"({"dinosData":{"Rex":{"IsLocked":false,"IsRevealed":false,"IsReady":false},)"
                        R"("Tops":{"IsLocked":true,"IsRevealed":false,"IsReady":false},)"
                        R"("Stego":{"IsLocked":true,"IsRevealed":false,"IsReady":false}}})");
    EXPECT_EQ(DinoDataHandler::DictKeyToDinoDataMap().Keys(), (std::vector<std::string>{"Tops", "Rex", "Stego"}));
    // A record held from the old table stays usable.
    EXPECT_EQ(heldRecord->Markers, std::vector<std::string>{"dinonorth_2"});
}

TEST_F(DinoDataHandlerTest, StoredCatalogueWithMissingAndUnknownMembers) {
    // Both entries lack some flags, and version and Shiny are unknown members. Bad and Null are
    // not objects, so they are skipped without a warning and the count further down is 2.
    Prefs::SetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY,
                     R"({"version":2,"dinosData":{"Rex":{"IsRevealed":true,"Shiny":true},)"
                     R"("Tops":{"IsLocked":false,"IsReady":true},"Bad":7,"Null":null}})");
    DinoDataHandler::PopulateDinosFromJSON(Table({{"Rex", {}}, {"Tops", {}}}));

    auto rex = DinoDataHandler::GetDinoCatalogueData("Rex");
    // A missing IsLocked reads as true, so an incomplete entry stays locked. The other two flags
    // fall back to false.
    EXPECT_TRUE(rex->IsLocked);
    EXPECT_TRUE(rex->IsRevealed);
    EXPECT_FALSE(rex->IsReady);
    auto tops = DinoDataHandler::GetDinoCatalogueData("Tops");
    EXPECT_FALSE(tops->IsLocked);
    EXPECT_TRUE(tops->IsReady);
    EXPECT_EQ(DinoDataHandler::dinosCatalogueData()->dinosData.Count(), 2u);
    EXPECT_TRUE(Lines(LogLevel::Warning).empty());

    DinoDataHandler::UpdateDinoCatalogueData("Tops", tops);
    EXPECT_EQ(Stored(), R"({"dinosData":{"Rex":{"IsLocked":true,"IsRevealed":true,"IsReady":false},)"
                        R"("Tops":{"IsLocked":false,"IsRevealed":false,"IsReady":true}}})");
}

TEST_F(DinoDataHandlerTest, UnreadableCatalogueWarnsAndStartsEmpty) {
    // The first text breaks off and does not parse; the other two are valid JSON but not objects.
    // All three must end in the same single warning and a catalogue rebuilt from the table.
    for (const std::string& text : {std::string("{\"dinosData\":{\"Rex\":"), std::string("[1,2]"), std::string("true")}) {
        BootRun();
        Prefs::SetString(DinoDataHandler::CATALOGUE_DATA_PREF_KEY, text);
        DinoDataHandler::PopulateDinosFromJSON(Table({{"Rex", {}}}));
        EXPECT_EQ(Lines(LogLevel::Warning),
                  std::vector<std::string>{"[DinoDataHandler/SetDinosCatalogueData] : Stored catalogue data is not "
                                           "readable, starting with an empty catalogue"})
            << text;
        EXPECT_EQ(Stored(), R"({"dinosData":{"Rex":{"IsLocked":true,"IsRevealed":false,"IsReady":false}}})") << text;
    }
}

TEST_F(DinoDataHandlerTest, LookupOfAnAbsentEntryChangesNothing) {
    DinoDataHandler::PopulateDinosFromJSON(Table({{"Rex", {}}}));
    std::string before = Stored();
    // An unknown key yields an entry with default flags instead of null, but that entry does not
    // join the catalogue.
    auto entry = DinoDataHandler::GetDinoCatalogueData("Nobody");
    EXPECT_TRUE(entry->IsLocked);
    EXPECT_FALSE(entry->IsRevealed);
    EXPECT_FALSE(entry->IsReady);
    EXPECT_FALSE(DinoDataHandler::dinosCatalogueData()->dinosData.ContainsKey("Nobody"));
    EXPECT_EQ(Stored(), before);
    // The stored entry is handed out itself, so every holder sees one state.
    EXPECT_EQ(DinoDataHandler::GetDinoCatalogueData("Rex"), DinoDataHandler::GetDinoCatalogueData("Rex"));
    // Records behave differently from catalogue entries: an unknown key gives null here, so a
    // caller has to check.
    EXPECT_EQ(DinoDataHandler::GetDinoData("Nobody"), nullptr);
}

TEST_F(DinoDataHandlerTest, ResetLocksEveryDinosaurAgain) {
    DinoDataHandler::PopulateDinosFromJSON(Table({{"Rex", {}}, {"Tops", {}}}));
    auto rex = DinoDataHandler::GetDinoCatalogueData("Rex");
    rex->IsLocked = false;
    rex->IsRevealed = true;
    DinoDataHandler::UpdateDinoCatalogueData("Rex", rex);
    // Gone has no record in the table, so its entry must not survive the reset, which leaves the
    // table's two keys.
    DinoDataHandler::UpdateDinoCatalogueData("Gone", std::make_shared<DinoCatalogueData>(false, true));

    DinoDataHandler::ResetAllCatalogueData();
    EXPECT_EQ(Stored(), R"({"dinosData":{"Rex":{"IsLocked":true,"IsRevealed":false,"IsReady":false},)"
                        R"("Tops":{"IsLocked":true,"IsRevealed":false,"IsReady":false}}})");
    // The reset makes new entries, so a pointer taken before it no longer shows the catalogue's
    // state.
    EXPECT_NE(DinoDataHandler::GetDinoCatalogueData("Rex"), rex);

    DinoDataHandler::PopulateDinosFromJSON(DinoDataMap());
    DinoDataHandler::ResetAllCatalogueData();
    // With no records left, the reset removes the key instead of storing an empty catalogue.
    EXPECT_FALSE(Prefs::HasKey(DinoDataHandler::CATALOGUE_DATA_PREF_KEY));
    EXPECT_EQ(DinoDataHandler::dinosCatalogueData()->dinosData.Count(), 0u);
}

TEST_F(DinoDataHandlerTest, ModelsByMarkerAndNewModels) {
    DinoDataHandler::PopulateDinosFromJSON(
        Table({{"Rex", {"dinonorth_1"}}, {"Tops", {"dinonorth_2", "dinonorth_1"}}, {"Stego", {"dinonorth_10"}}}));
    std::vector<std::string> keys;
    for (const auto& record : DinoDataHandler::GetModelsForMarker("dinonorth_1")) keys.push_back(record->ModelKey);
    // Markers match whole: Stego's dinonorth_10 begins with dinonorth_1 but does not count, while
    // Tops is found through its second marker.
    EXPECT_EQ(keys, (std::vector<std::string>{"Rex", "Tops"}));
    EXPECT_TRUE(DinoDataHandler::GetModelsForMarker("dinonorth").empty());

    // Ptero is in no table, so this one call has to create both a default record and a catalogue
    // entry.
    DinoDataHandler::CheckAndAddNewModel("Ptero");
    ASSERT_NE(DinoDataHandler::GetDinoData("Ptero"), nullptr);
    EXPECT_FLOAT_EQ(DinoDataHandler::GetDinoData("Ptero")->Length, 10);
    EXPECT_TRUE(DinoDataHandler::dinosCatalogueData()->dinosData.ContainsKey("Ptero"));
    DinoDataHandler::DebugShowModelData();
    EXPECT_EQ(Lines(LogLevel::Info).back(), "[Ptero, UniqueID : 1 :: ModelKey : Ptero]");
}

}  // namespace
