#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticResets.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/Screen.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <string>

// Pointer and UI tests: fresh input, event system, canvas and camera tables on a 1000 x 500
// screen, and frames stepped the way the frame loop runs its platform step.
class PointerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticResets::ResetAll();
        engine::HeadlessScreen::Device().SetResolution(1000, 500);
    }
    // Frees this test's objects while the engine's tables are still there.
    void TearDown() override { engine::StaticResets::ResetAll(); }

    static void Frame() {
        engine::Input::BeginFrame();
        engine::EventSystem::ProcessFrame();
        engine::Application::StepFrame();
    }

    // A rect object anchored at the parent's lower-left corner, its centre at `at`.
    static engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 at,
                                        engine::Vector2 size) {
        engine::GameObject* o = engine::GameObject::Create(name, parent->GetTransform(), true);
        engine::RectTransform* rect = o->GetRectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        return o;
    }
};
