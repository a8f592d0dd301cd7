/*
 * Adds one dinosaur made up entirely in code to the lock mode fixture, so that tab tests can count
 * on exact words, numbers and lengths. SetUp stores its record in the shared data map and its
 * model and clips among the resource files. A test may alter either before it enters the close-up,
 * where they are read. The helpers then tap through modes and tabs and step enough time for
 * flights and voice-overs to end.
 */
#pragma once

#include "engine/scene/TemplateAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lockmode/LMModeView.h"
#include "lockmode/LMTabView.h"
#include "tests/lockmode/LockModeFixture.h"

#include <string>

// The close-up of "Tabosaurus", a land dinosaur of known shape with every locator the tabs
// use: a 2 x 2 x 4 box on the ground, its fact locators facing away from the default camera
// but the first, and voice-overs of known length for its greeting and its height sentence.
class TabsFixture : public LockModeFixture {
protected:
    static inline const std::string TABS_KEY = "Tabosaurus";

    void SetUp() override {
        // Has to come first, since the resources written to below come from the base fixture.
        LockModeFixture::SetUp();
        record = std::make_shared<Zentor::Dino::DinoData>(TABS_KEY);
        record->UniqueID = 98;
        record->Title = TABS_KEY;
        record->Category = Zentor::Dino::DinoCategory::Land;
        record->Height = 4;
        record->Length = 9;
        record->HeightSentence = "I was as tall as 2 children!";
        record->HeightIconToUse = "kid";
        record->HeightNumberofIcons = 2;
        record->LengthSentence = "I was as long as 3 cars!";
        record->LengthIconToUse = "car";
        record->LengthNumberofIcons = 3;
        record->Weight = 52.9f;
        record->WeightSentence = "I weighed as much as 8 bears!";
        record->WeightIconToUse = "bear";
        // The 8 matches the bears in the sentence above; 2 and 15 do not.
        record->WeightAnswers = Zentor::Dino::DinoLMWeightAnswers("8", {"2", "15"});
        // Four words here and four in the next line. Together with the clip lengths below they set
        // the time each word stays lit, so changing either shifts the times the greeting tests
        // step by.
        record->IntroLine1 = "Hello! I am Tabosaurus.";
        record->IntroLine2 = "I lived long ago.";
        // Four written syllables against three spoken forms, so the last syllable has none to
        // itself.
        record->TitlePronunciation = "Ta-bo-sau-rus";
        record->Pronunciation = "TAB-oh-SORE";
        record->DietQuestion = "Can you guess what I eat? I am a ________";
        record->DietAnswer = "Herbivore";
        record->Fact1 = "I had a tail like a club.";
        record->Fact2 = "I liked the sun.";
        record->Fact3 = "I walked slowly.";
        record->LMWalkSpeed = 2;
        // The map shares this record with the fixture's member, so a change made through record
        // after SetUp still reaches the views.
        Zentor::Dino::DinoDataHandler::DictKeyToDinoDataMap().Set(TABS_KEY, record);
        // The box is centred at height 1 and 2 high, so it spans 0 to 2, and its front lies at z =
        // -2, ten units from the default camera at z = -12. The weight and diet locators repeat
        // the default place, so going there from it is no distance, while height and length look
        // in from the side.
        resources->files["Models/" + TABS_KEY + ".model.json"] = R"({
          "root": { "name": "Tabosaurus",
                    "colliders": [ { "type": "box", "center": [0, 1, 0], "size": [2, 2, 4] } ],
                    "children": [
                      { "name": "default-camera-locator", "position": [0, 1.5, -12] },
                      { "name": "height-locator", "position": [10, 2, 0], "rotation": [0, 270, 0] },
                      { "name": "length-locator", "position": [12, 2, 0], "rotation": [0, 270, 0] },
                      { "name": "weight-locator", "position": [0, 1.5, -12] },
                      { "name": "diet-locator", "position": [0, 1.5, -12] },
                      { "name": "food_loc", "position": [0, 1.5, -1.5] },
                      { "name": "head-locator", "position": [0, 1.6, -1.8] },
                      { "name": "tail-locator", "position": [0, 1, 2] },
                      { "name": "fact-locator-01", "position": [0, 1.5, -1], "rotation": [0, 180, 0] },
                      { "name": "fact-locator-02", "position": [1, 1.5, 0], "rotation": [0, 0, 0] },
                      { "name": "fact-locator-03", "position": [-1, 1.5, 0], "rotation": [0, 0, 0] } ] },
          "clips": [ { "name": "idle", "length": 2, "wrapMode": "loop" },
                     { "name": "walk", "length": 1, "wrapMode": "loop" },
                     { "name": "eating", "length": 1.5 },
                     { "name": "roar", "length": 2.5 },
                     { "name": "action idle", "length": 0.5 } ],
          "defaultClip": "idle" })";
        Clip(TABS_KEY + "_intro1", 3);
        Clip(TABS_KEY + "_intro2", 2);
        Clip(TABS_KEY + "_height_sen", 2);
    }

    // The name serves as both file name and clip name. An entry of the same name is replaced, so a
    // test can change a length.
    void Clip(const std::string& a_strName, float a_fLength) {
        resources->files[a_strName + ".clip.json"] =
            R"({"name": ")" + a_strName + R"(", "length": )" + std::to_string(a_fLength) + "}";
    }

    static Zentor::Dino::LMModeView* View() { return UI()->currentOpenModeView.Get(); }
    // Null when no mode is open, so callers can test the tab alone.
    static Zentor::Dino::LMTabView* Tab() { return View() != nullptr ? View()->currentOpenTabView.Get() : nullptr; }
    template <class T>
    static T* TabAs() { return dynamic_cast<T*>(Tab()); }
    // A tab button of the open mode, tapped; its tab starts once the camera has flown to it.
    void OpenTab(int a_iIndex) {
        engine::GameObject* button = View()->buttonsPanel.Get()->GetChild(static_cast<size_t>(a_iIndex))->GetGameObject();
        TapAt(button->GetRectTransform()->ScreenRect().Center());
        // Covers the camera's flight of about a second.
        StepSeconds(1.1);
    }
    // The next mode, once it has played its helper voice-over.
    void NextMode() {
        TapButton("NextButton");
        // Counted from the tap. The previous and next buttons can wait for the voice-over, so a
        // shorter step could leave a following tap without its button.
        StepSeconds(6);
    }
    static std::string TextOf(const engine::Ref<engine::Text>& a_refText) {
        // A marker distinct from an empty string, so a missing text component is not mistaken for
        // a blank one.
        return a_refText.Get() != nullptr ? a_refText.Get()->GetText() : std::string("<none>");
    }
    // Matches the whole transcript line, so a clip played looped or at another volume does not
    // count. Clear what was captured first to detect a second playing.
    bool Played(const std::string& a_strClip) const { return CountTranscript("audio play " + a_strClip + " volume 1 loop 0") > 0; }

    std::shared_ptr<Zentor::Dino::DinoData> record;
};
