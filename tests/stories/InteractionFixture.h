#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateAsset.h"
#include "stories/DinoStorySelectionUIView.h"
#include "stories/LoadStoryData.h"
#include "tests/stories/StoryFixture.h"

#include <string>
#include <vector>

// The story scene entered, with objects of a picture built in code, handlers set up on them
// as the scene view does, and the child's finger driven through the event system.
class InteractionFixture : public StoryFixture {
protected:
    struct Report {
        std::string object;
        bool success;
    };

    void SetUp() override {
        StoryFixture::SetUp();
        StartApp();
        resources->Clip("StorySFXClips/done_sfx", 1);
        // The selection screen would take every touch.
        View()->storySelectionUIView.Get()->GetGameObject()->SetActive(false);
    }

    // A node at a world point; with a size, a square touch area of that side, switched off.
    engine::GameObject* Node(const std::string& a_strName, float a_fX, float a_fY, float a_fSide = 0,
                             engine::GameObject* a_refParent = nullptr) {
        engine::GameObject* node =
            engine::GameObject::Create(a_strName, a_refParent != nullptr ? a_refParent->GetTransform() : nullptr);
        node->GetTransform()->SetPosition({a_fX, a_fY, 0});
        if (a_fSide > 0) {
            auto* area = node->AddComponent<engine::PolygonCollider2D>();
            const float h = a_fSide / 2;
            area->SetPoints({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
            area->SetEnabled(false);
        }
        return node;
    }

    // The set-up the scene view gives, reporting into `reports`.
    Zentor::Dino::InteractionHandlerSetup Setup(std::shared_ptr<const Zentor::Dino::InteractbleData> a_refRecord,
                                                Zentor::Dino::InteractionType a_eKind) {
        Zentor::Dino::InteractionHandlerSetup setup;
        setup.record = std::move(a_refRecord);
        setup.kind = a_eKind;
        setup.stopOnSuccess = true;
        setup.skeleton = engine::Ref<engine::skeletal::SkeletonAnimation>(skeleton);
        setup.onSuccess = [this](const Zentor::Dino::InteractbleData& a_refRecord, Zentor::Dino::InteractionType) {
            reports.push_back({a_refRecord.InteractableObjName, true});
        };
        setup.onFailure = [this](const Zentor::Dino::InteractbleData& a_refRecord, Zentor::Dino::InteractionType) {
            reports.push_back({a_refRecord.InteractableObjName, false});
        };
        return setup;
    }

    // The test picture placed in the world, for the kinds that play its animations.
    void PlacePicture() {
        engine::GameObject* picture = engine::Instantiate(Zentor::Dino::LoadStoryData::LoadPictureObject(TEST_PICTURE));
        skeleton = picture->GetComponent<engine::skeletal::SkeletonAnimation>();
    }

    static engine::Vector2 ScreenAt(float a_fX, float a_fY) {
        engine::Camera* camera = Zentor::Dino::DinoStoryManager::Instance.Get()->mainCamera.Get();
        const engine::Vector3 screen = camera->WorldToScreenPoint({a_fX, a_fY, 0});
        return {screen.x, screen.y};
    }

    // Presses at the first point, moves through the others (a few frames a stretch), releases.
    void Finger(const std::vector<engine::Vector2>& a_lstWorld, bool a_bRelease = true, int a_iStepsPerStretch = 6) {
        engine::Input::Press(0, ScreenAt(a_lstWorld[0].x, a_lstWorld[0].y));
        StepFrames(1);
        for (size_t i = 1; i < a_lstWorld.size(); ++i) {
            for (int s = 1; s <= a_iStepsPerStretch; ++s) {
                const float t = static_cast<float>(s) / static_cast<float>(a_iStepsPerStretch);
                const engine::Vector2 p = a_lstWorld[i - 1] + (a_lstWorld[i] - a_lstWorld[i - 1]) * t;
                engine::Input::Move(0, ScreenAt(p.x, p.y));
                StepFrames(1);
            }
        }
        if (!a_bRelease) return;
        engine::Input::Release(0);
        StepFrames(1);
    }

    void Tap(float a_fX, float a_fY) { Finger({{a_fX, a_fY}}); }

    static void Pause(bool a_bPaused) { Zentor::Dino::DinoStoryManager::Instance.Get()->isStoryPaused = a_bPaused; }

    static engine::Vector3 At(engine::GameObject* a_refNode) { return a_refNode->GetTransform()->Position(); }

    std::vector<Report> reports;
    engine::skeletal::SkeletonAnimation* skeleton = nullptr;
};
