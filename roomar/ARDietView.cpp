/*
 * Runs a feeding game: foods fall in front of the dinosaur, a gaze held on one picks it, and the
 * dinosaur walks there and eats or refuses it. Start launches LoadData, which spawns the foods and
 * plays two voice-overs, while Update polls the gaze and the taps. A full gaze starts MoveToFood,
 * which leaves the walking to MoveTowardsNew and finishes in EndFeeding; movingToFood shuts out
 * gaze and taps for that whole time. Objects can vanish while a routine waits, so the food, the
 * mouth and the mover are looked up again afterwards.
 */
#include "roomar/ARDietView.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "engine/core/StaticState.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TemplateAsset.h"
#include "roomar/ARLogText.h"
#include "roomar/ARManager.h"
#include "roomar/ARUIManager.h"
#include "roomar/ARWalk.h"
#include "roomar/DinoARKitModeConstants.h"
#include "roomar/DinoModelView.h"
#include "roomar/HelperVoiceOver.h"

#include <algorithm>
#include <cmath>

namespace ARKitMode {
namespace {

using engine::Vector3;
using Zentor::Dino::DinoCategory;

struct Statics {
    bool playedHelperAudio1 = false;
    bool playedHelperAudio2 = false;
};

Statics& State() {
    static engine::StaticState<Statics> statics;
    return *statics;
}

// Progress per second, not distance: t gains 2 a second, so a glide from 0 to 1 takes about half a
// second however far it goes.
constexpr float GLIDE_SPEED = 2;

}  // namespace

bool& ARDietView::PlayedHelperAudio1() { return State().playedHelperAudio1; }
bool& ARDietView::PlayedHelperAudio2() { return State().playedHelperAudio2; }
// The answer is matched letter for letter, so "herbivore" finds nothing and gives two empty names,
// on which LoadFoodItems spawns no food. For an omnivore the mixed dish is right and a single food
// is wrong: on land, meat with plant against meat alone.
ARDietView::Foods ARDietView::FoodsFor(DinoCategory category, const std::string& dietAnswer) {
    if (category == DinoCategory::Water) {
        if (dietAnswer == "Herbivore") return {SeaweedResourceName, FishResourceName};
        if (dietAnswer == "Carnivore") return {FishResourceName, SeaweedResourceName};
        if (dietAnswer == "Omnivore") return {FishSeaweedResourceName, FishResourceName};
        if (dietAnswer == "Piscivore") return {FishResourceName, SeaweedResourceName};
        return {};
    }
    if (dietAnswer == "Herbivore") return {PlantResourceName, MeatResourceName};
    if (dietAnswer == "Carnivore") return {MeatResourceName, PlantResourceName};
    if (dietAnswer == "Omnivore") return {MeatPlantResourceName, MeatResourceName};
    if (dietAnswer == "Piscivore") return {FishResourceName, PlantResourceName};
    return {};
}

// Water is tested first, so a water dinosaur gets its sound whatever the diet answer says.
std::string ARDietView::EatingSoundFor(DinoCategory category, const std::string& dietAnswer) {
    if (category == DinoCategory::Water) return WaterDinoEatingSFX;
    if (dietAnswer == "Herbivore") return PlantEatingSFX;
    if (dietAnswer == "Carnivore" || dietAnswer == "Piscivore") return MeatEatingSFX;
    if (dietAnswer == "Omnivore") return PlantMeatEatingSFX;
    return "";
}

void ARDietView::InitView(std::shared_ptr<Zentor::Dino::DinoData> a_dinoData, DinoModelView* a_dinoModelView,
                          bool /*doLeftAlign*/) {
    dinoData = std::move(a_dinoData);
    dinoModelView = engine::Ref<DinoModelView>(a_dinoModelView);
    if (isInit) Start();
}

// m_iFoodsSpawned is not reset here, so a second load carries on with the next resting place.
// After three foods that is 3 % 3 = 0, the middle again.
void ARDietView::Start() {
    isInit = true;
    objectsSpawned.clear();
    movingToFood = false;
    loadDataRoutine.Start(*this, LoadData());
}

engine::Routine ARDietView::LoadData() {
    co_await engine::NextFrame();
    if (dinoData == nullptr) {
        engine::Debug::LogWarning("Dinod data is null");
        co_return;
    }
    LoadFoodItems();
    if (ARManager* manager = ARManager::Instance()) manager->SetupGazeUI(true);
    // The gaze already works while the first voice-over plays.
    co_await engine::WaitForSeconds(PlayHelperAuido1());
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText(DinoARKitModeConstants::ARFood02(), true);
    PlayHelperAuido2();
    engine::Debug::LogWarning("ARDietView load init done");
}

// The order of the calls decides the places: with the counter at 0, the right foods rest in the
// middle and on the left, the wrong one on the right. correctAnswer is set before the early
// return, so an unknown diet leaves it empty.
void ARDietView::LoadFoodItems() {
    const Foods foods = FoodsFor(dinoData->Category, dinoData->DietAnswer);
    correctAnswer = foods.right;
    if (foods.right.empty()) return;
    LoadFoodItem(foods.right, Vector3::One(), false);
    LoadFoodItem(foods.right, Vector3::One(), false);
    LoadFoodItem(foods.wrong, Vector3::One(), false);
}

// Builds one food, inactive, at DROP_HEIGHT above its resting place and starts its fall. The early
// returns come before the counter moves, so a food that fails to load does not use up a place.
void ARDietView::LoadFoodItem(const std::string& foodItemName, const Vector3& toBeScale, bool takeScale) {
    ARManager* manager = ARManager::Instance();
    if (manager == nullptr) return;
    DinoModelView* view = dinoModelView.Get();
    engine::GameObject* mouth = view != nullptr ? view->foodLocatorDef.Get() : nullptr;
    if (mouth == nullptr) {
        engine::Debug::LogWarning("Food locator not found for : " + manager->modelKey);
        return;
    }
    // LoadFoodItems passes takeScale as false, so the food takes the mouth point's world scale and
    // matches the dinosaur's size at that moment.
    const Vector3 scale = takeScale ? toBeScale : mouth->GetTransform()->LossyScale();
    engine::GameObject* holder = manager->spwanedObject.Get();
    engine::BoxCollider* body = view->GetDinoCollider();
    auto asset = manager->LoadObject(foodItemName);
    engine::GameObject* food = asset != nullptr && holder != nullptr && body != nullptr ? engine::Instantiate(asset) : nullptr;
    if (food == nullptr) return;
    food->SetName(foodItemName);
    food->GetTransform()->SetLocalScale(scale);
    food->SetActive(false);

    // The places scale with the dinosaur's box. If corners 1 and 2 are 3 apart and corners 0 and 1
    // are 1 apart, the middle food rests 3 / 1.5 = 2 ahead of the holder, and the side foods 1.5
    // ahead and 1.4 to the side.
    const auto corners = Helper::GetColliderVertexPositions(body->GetGameObject());
    const float length = Vector3::Distance(corners[1], corners[2]);
    const float width = 1.4f * Vector3::Distance(corners[0], corners[1]);
    engine::Transform* holderTransform = holder->GetTransform();
    const Vector3 h = holderTransform->Position();
    const Vector3 forward = holderTransform->Forward();
    const Vector3 right = holderTransform->Right();
    Vector3 rest;
    switch (m_iFoodsSpawned % 3) {
        case 0: rest = h + forward * (length / 1.5f); break;
        case 1: rest = h + forward * (length / 2) - right * width; break;
        default: rest = h + forward * (length / 2) + right * width; break;
    }
    ++m_iFoodsSpawned;
    const Vector3 start = rest + Vector3::Up() * DROP_HEIGHT;
    food->GetTransform()->SetPosition(start);
    objectsSpawned.emplace_back(food);
    StartCoroutine(FallFromAbove(engine::Ref<engine::GameObject>(food), start, rest));
}

// A random wait of up to a second keeps the foods from landing together; the fall itself then
// takes about one second. The food is looked up again after the waits, and if it is gone the
// routine simply ends.
engine::Routine ARDietView::FallFromAbove(engine::Ref<engine::GameObject> obj, Vector3 startPos, Vector3 endPos) {
    co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 1.0f));
    engine::GameObject* food = obj.Get();
    if (food == nullptr) co_return;
    food->SetActive(true);
    if (ARManager* manager = ARManager::Instance()) manager->PlaySFXAudio("food_dropping_sfx");
    float t = 0;
    while (t < 1) {
        t += engine::Time::DeltaTime();
        food = obj.Get();
        if (food == nullptr) co_return;
        food->GetTransform()->SetPosition(Vector3::Lerp(startPos, endPos, t));
        co_await engine::EndOfFrame();
    }
}

void ARDietView::Update() {
    ARManager* manager = ARManager::Instance();
    if (manager == nullptr || manager->toCloseToDino || movingToFood) return;
    UpdateGaze();
    UpdateTaps();
}

// Casts a ray from the middle of the screen against the food layer only. Hits call
// SetupLoader(false) until it reports full, and a miss calls SetupLoader(true). isMatching
// remembers the last hit, so the leaving sound plays once and not on every frame without food.
void ARDietView::UpdateGaze() {
    ARManager* manager = ARManager::Instance();
    engine::Camera* camera = manager->arCamera.Get();
    if (camera == nullptr) return;
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ViewportPointToRay(Vector3(0.5f, 0.5f, 0));
    if (engine::Physics::Raycast(ray, hit, GAZE_RAY_LENGTH, engine::LayerMask::GetMask({FOOD_LAYER}))) {
        const bool full = manager->SetupLoader(false);
        isMatching = true;
        if (!full) return;
        manager->PlaySFXAudio("complete_glaze_sfx");
        // This and the gaze display are switched before the routine starts, because MoveToFood can
        // end early through EndFeeding, which switches both back. Setting them afterwards could
        // leave the view locked.
        movingToFood = true;
        manager->SetupGazeUI(false);
        moveTowardsFood.Start(*this, MoveToFood(engine::Ref<engine::GameObject>(hit.GetGameObject())));
        return;
    }
    manager->SetupLoader(true);
    if (isMatching) {
        manager->PlaySFXAudio("move_out_of_line_sfx");
        isMatching = false;
    }
}

void ARDietView::UpdateTaps() {
    // UpdateGaze may have picked a food in this same frame, after Update made its own test.
    if (movingToFood) return;
    ARManager* manager = ARManager::Instance();
    // Counts the frames a press lasts. A release after more than TAP_MAX_FRAMES is a hold and is
    // dropped; exactly that many is still a tap.
    if (engine::Input::GetMouseButton(0)) ++touchCount;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (touchCount > ARManager::TAP_MAX_FRAMES) {
        touchCount = 0;
        return;
    }
    engine::Vector2 point;
    if (!TryGetTouchPosition(point)) return;
    Vector3 position;
    engine::Quaternion rotation;
    if (manager->RaycastPlanes(point, position, rotation)) {
        if (!manager->spwanedObject.IsAlive()) {
            manager->SpawnModel(manager->FirstModelName(), position, rotation);
        } else {
            engine::Debug::Log("Updating model = " + ARLogText::Of(position) + " " + ARLogText::Of(rotation));
        }
    }
    touchCount = 0;
}

bool ARDietView::TryGetTouchPosition(engine::Vector2& touchPosition) {
    if (engine::Input::TouchCount() > 0) {
        touchPosition = engine::Input::GetTouch(0).position;
        return true;
    }
    touchPosition = engine::Vector2();
    return false;
}

// Walks the dinosaur to the food, then has it eat or refuse. The food's name is compared with
// correctAnswer, which works because LoadFoodItem names the object after its resource. The early
// exits also go through EndFeeding, since movingToFood would otherwise stay true and Update would
// do nothing more.
engine::Routine ARDietView::MoveToFood(engine::Ref<engine::GameObject> food) {
    ARManager* manager = ARManager::Instance();
    engine::GameObject* holder = manager != nullptr ? manager->spwanedObject.Get() : nullptr;
    DinoModelView* view = manager != nullptr ? manager->currDinoModelView.Get() : nullptr;
    engine::GameObject* mouth = view != nullptr ? view->foodLocatorDef.Get() : nullptr;
    if (holder == nullptr || mouth == nullptr || !food.IsAlive()) {
        EndFeeding();
        co_return;
    }
    // Moving the mover carries the dinosaur with its mouth point leading.
    engine::GameObject* mover = engine::GameObject::Create(MOVER_NAME, manager->GetTransform());
    // The mover stands at the mouth's x and z but at the holder's height. It is placed and turned
    // before the holder is hung under it, so that this does not shift the dinosaur. When the mover
    // reaches the food, the mouth arrives there and not the middle of the body.
    Vector3 moverPosition = mouth->GetTransform()->Position();
    moverPosition.y = holder->GetTransform()->Position().y;
    mover->GetTransform()->SetPosition(moverPosition);
    mover->GetTransform()->SetRotation(holder->GetTransform()->Rotation());
    holder->GetTransform()->SetParent(mover->GetTransform(), true);
    toMoveObject = engine::Ref<engine::GameObject>(mover);
    co_await MoveTowardsNew(toMoveObject, food.Get()->GetTransform()->Position());
    ReleaseMover();

    engine::GameObject* chosen = food.Get();
    view = manager->currDinoModelView.Get();
    mouth = view != nullptr ? view->foodLocatorDef.Get() : nullptr;
    if (chosen == nullptr || mouth == nullptr) {
        EndFeeding();
        co_return;
    }
    const std::string key = manager->modelKey;
    if (chosen->Name() == correctAnswer) {
        chosen->GetTransform()->SetParent(mouth->GetTransform(), true);
        if (engine::Transform* shadow = Helper::FindDeepChild(chosen->GetTransform(), "ar-kit-food-shadow-plane")) {
            engine::Destroy(shadow->GetGameObject());
        }
        // Under the mouth, the food's local position is its offset from the mouth, and this
        // shrinks to zero: from an offset of 2, t = 0.25 leaves 1.5. The clamp keeps a long last
        // frame from pushing the food past the mouth.
        const Vector3 from = chosen->GetTransform()->LocalPosition();
        float t = 0;
        while (t < 1) {
            t += GLIDE_SPEED * engine::Time::DeltaTime();
            engine::GameObject* gliding = food.Get();
            if (gliding == nullptr) break;
            gliding->GetTransform()->SetLocalPosition(from * (1 - engine::Mathf::Clamp01(t)));
            co_await engine::EndOfFrame();
        }
        view = manager->currDinoModelView.Get();
        const float eating = view != nullptr ? view->StartEatingAnimation(true) : 0;
        co_await engine::WaitForSeconds(EATING_SOUND_DELAY);
        manager->PlaySFXAudio(EatingSoundFor(dinoData->Category, dinoData->DietAnswer));
        // Waits out the rest of the animation: of 4 s, 1.5 have passed and 2.5 remain. An
        // animation shorter than the delay would give a negative time, hence the floor of 0.
        co_await engine::WaitForSeconds(std::max(0.0f, eating - EATING_SOUND_DELAY));
        manager->PlayVOAudio(key + "_foodright");
        if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText("", true);
        if (engine::GameObject* eaten = food.Get()) engine::Destroy(eaten);
    } else {
        // A wrong food is neither moved nor destroyed here, so it can be picked again.
        if (view != nullptr) co_await view->PlayGruntSound();
        manager->PlayVOAudio(key + "_foodwrong");
    }
    EndFeeding();
}

void ARDietView::EndFeeding() {
    ARManager* manager = ARManager::Instance();
    if (DinoModelView* view = manager != nullptr ? manager->currDinoModelView.Get() : nullptr) view->StartIdle(true);
    if (manager != nullptr) manager->SetupGazeUI(true);
    movingToFood = false;
}

// Moves in two stages: ARWalk::Approach does the turn and the walk, then a short glide covers what
// is left to the exact target. The target takes only x and z from the food, so the mover keeps its
// height.
engine::Routine ARDietView::MoveTowardsNew(engine::Ref<engine::GameObject> objectToMove, Vector3 newPos) {
    engine::GameObject* mover = objectToMove.Get();
    ARManager* manager = ARManager::Instance();
    if (mover == nullptr || manager == nullptr) co_return;
    engine::Transform* transform = mover->GetTransform();
    const Vector3 startPos = transform->Position();
    float speed = ARWalk::DEFAULT_SPEED;
    if (auto record = Zentor::Dino::DinoDataHandler::GetDinoData(manager->modelKey)) speed = record->LMWalkSpeed;
    if (ARUIManager* ui = ARUIManager::Instance()) speed *= ui->ModelScaleFactor;
    // The speed is a divisor below, so it passes through Usable after the last factor has been
    // applied.
    speed = ARWalk::Usable(speed);
    const Vector3 target(newPos.x, transform->Position().y, newPos.z);
    DinoModelView* view = manager->currDinoModelView.Get();
    if (view != nullptr) view->StartWalkAnimation(true);

    const float angle = ARWalk::TurnAngle(*transform, target);
    const float dist = Vector3::Distance(target, transform->Position());
    const float duration = angle / 180 + dist / speed;
    engine::BoxCollider* body = view != nullptr ? view->GetDinoCollider() : nullptr;
    const float bodyLength = body != nullptr ? 2 * body->GetBounds().extents.z * transform->LocalScale().z : 0;
    // Grows with the turn and with the body's length relative to the way to go: an angle of 90, a
    // length of 2 and a distance of 4 give 0.5 * 0.5 = 0.25. A distance of 0 gives 0 instead of a
    // division by zero.
    const float turnFactor = dist > 0 ? (angle / 180) * (bodyLength / dist) : 0;
    co_await ARWalk::Approach(engine::Ref<engine::Transform>(transform), target, speed, std::sqrt(bodyLength / 14),
                              turnFactor, duration);

    mover = objectToMove.Get();
    if (mover == nullptr) co_return;
    const Vector3 from = mover->GetTransform()->Position();
    float t = 0;
    while (t < 1) {
        t += GLIDE_SPEED * engine::Time::DeltaTime();
        mover = objectToMove.Get();
        if (mover == nullptr) co_return;
        mover->GetTransform()->SetPosition(Vector3::Lerp(from, target, t));
        co_await engine::EndOfFrame();
    }
    if (DinoModelView* walker = manager->currDinoModelView.Get()) walker->StartIdle(true);
    engine::Debug::Log("[MoveTowards]: moved : currPos : " + ARLogText::Of(startPos) + ", endPos : " +
                       ARLogText::Of(mover->GetTransform()->Position()) + ", newPos : " + ARLogText::Of(target));
}

// The holder goes back to the manager before the mover is destroyed, so the dinosaur is no longer
// under it by then. Without a mover this does nothing, so HideView can call it whether or not a
// walk is under way.
void ARDietView::ReleaseMover() {
    engine::GameObject* mover = toMoveObject.Get();
    if (mover == nullptr) return;
    ARManager* manager = ARManager::Instance();
    if (engine::GameObject* holder = manager != nullptr ? manager->spwanedObject.Get() : nullptr) {
        holder->GetTransform()->SetParent(manager->GetTransform(), true);
    }
    engine::Destroy(mover);
    toMoveObject.Reset();
}

float ARDietView::PlayHelperAuido1() {
    return HelperVoiceOver::Play(DinoARKitModeConstants::ARFood01VO(), HELPER_1_PREF_KEY, HELPER_AUDIO_MAX_COUNT,
                                 PlayedHelperAudio1());
}

float ARDietView::PlayHelperAuido2() {
    return HelperVoiceOver::Play(DinoARKitModeConstants::ARFood02VO(), HELPER_2_PREF_KEY, HELPER_AUDIO_MAX_COUNT,
                                 PlayedHelperAudio2());
}

// The routines stop first, so that MoveToFood cannot go on with objects taken away below. A
// stopped MoveToFood never reaches its own ReleaseMover, hence the call here: the mover hangs
// under the manager, not under this view, and would stay behind with the dinosaur attached.
void ARDietView::HideView() {
    loadDataRoutine.Stop();
    moveTowardsFood.Stop();
    ARManager* manager = ARManager::Instance();
    if (manager != nullptr) manager->StopVOAudio();
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->StopSFXAudio(true, "");
    ReleaseMover();
    DinoModelView* view = manager != nullptr ? manager->currDinoModelView.Get() : nullptr;
    if (view != nullptr && manager->spwanedObject.IsAlive()) view->StartIdle(true);
    DestroySpawned();
    engine::Destroy(GetGameObject());
}

}  // namespace ARKitMode
