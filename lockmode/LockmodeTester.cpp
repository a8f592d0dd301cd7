/*
 * Drives a test screen that lists the known dinosaurs, puts the picked one on a stage and lets the
 * tester try its hero, walk and sounds modes. Start waits for the records and ShowUI makes one
 * button per record; a press goes to LoadModel, which clears the old model away and enters hero
 * mode. ChangeState is the way from one mode to another: it removes the tap listeners of the old
 * mode before setting up the new one. Coroutines do the timed work, and the idle cycle has to be
 * stopped before a tap plays a clip and started again afterwards.
 */
#include "lockmode/LockmodeTester.h"

#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/DinoData.h"
#include "core/DinoDataHandler.h"
#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/text/AsciiText.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "globe/DinoTextToHash.h"
#include "lockmode/DinoLockModeCameraController.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Zentor::Dino {
namespace {

using engine::Vector3;

// Green marks the button of the current mode and white the others.
const engine::Color kGreen(0, 1, 0, 1);
const engine::Color kWhite(1, 1, 1, 1);

// Works on its own copy, so the caller's text keeps its case. Just the ASCII letters change.
std::string Lower(std::string a_strText) {
    std::transform(a_strText.begin(), a_strText.end(), a_strText.begin(), engine::AsciiLower);
    return a_strText;
}

// Does nothing when the button is not set or its object carries no image, so the callers need no
// checks.
void Tint(const engine::Ref<engine::Button>& a_refButton, const engine::Color& a_refColor) {
    engine::Button* button = a_refButton.Get();
    auto* picture = button != nullptr ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    if (picture != nullptr) picture->SetColor(a_refColor);
}

// A walk speed as typed: a finite number, or nothing.
bool ParseSpeed(const std::string& a_strText, float& a_fOut) {
    // The whole text has to be the number. "2.5" passes, but "2.5m" stops before the end and "
    // 2.5" fails, since from_chars skips no leading space. It does read "inf" and "nan", which is
    // why the result is tested for being finite.
    const char* end = a_strText.data() + a_strText.size();
    const auto [last, error] = std::from_chars(a_strText.data(), end, a_fOut);
    return !a_strText.empty() && error == std::errc() && last == end && std::isfinite(a_fOut);
}

// Removes the entries but leaves the component in place, and never adds one. A null object is
// accepted, so this can be called before a locator has been found.
void ClearTrigger(engine::GameObject* a_refObject) {
    auto* trigger = a_refObject != nullptr ? a_refObject->GetComponent<engine::EventTrigger>() : nullptr;
    if (trigger != nullptr) trigger->ClearEntries();
}

// Unlike ClearTrigger this needs a real object and adds the component when it is absent. Emptying
// it first keeps a second entry into a mode from stacking a second set of listeners, which would
// handle one tap twice.
engine::EventTrigger* EmptyTrigger(engine::GameObject* a_refObject) {
    auto* trigger = a_refObject->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = a_refObject->AddComponent<engine::EventTrigger>();
    trigger->ClearEntries();
    return trigger;
}

}  // namespace

// The strings are the names by which these fields and handlers are known outside the class, so a
// renamed member should keep its string or the data that uses it must follow. State that the code
// sets for itself while running, such as the current model and the routine handles, is not listed.
void LockmodeTester::Describe(engine::TypeBuilder<LockmodeTester>& type) {
    type.Field("m_refModelUIItemTemplate", &LockmodeTester::m_refModelUIItemTemplate)
        .Field("m_refUIParent", &LockmodeTester::m_refUIParent)
        .Field("m_refCamera", &LockmodeTester::m_refCamera)
        .Field("m_refDefaultCameraHolder", &LockmodeTester::m_refDefaultCameraHolder)
        .Field("m_refEnvironment", &LockmodeTester::m_refEnvironment)
        .Field("m_refModelHolder", &LockmodeTester::m_refModelHolder)
        .Field("m_refCameraControllerToggle", &LockmodeTester::m_refCameraControllerToggle)
        .Field("m_fLockModeScaleFactor", &LockmodeTester::m_fLockModeScaleFactor)
        .Field("m_refHeroModeBtn", &LockmodeTester::m_refHeroModeBtn)
        .Field("m_refWalkModeBtn", &LockmodeTester::m_refWalkModeBtn)
        .Field("m_refSoundsModeBtn", &LockmodeTester::m_refSoundsModeBtn)
        .Field("m_refWalkSpeedDataHolder", &LockmodeTester::m_refWalkSpeedDataHolder)
        .Field("m_refWalkSpeedInputField", &LockmodeTester::m_refWalkSpeedInputField)
        .Field("m_refDinoNameTF", &LockmodeTester::m_refDinoNameTF)
        .Method("OnBackClicked", &LockmodeTester::OnBackClicked)
        .Method("OnHeroModeClicked", &LockmodeTester::OnHeroModeClicked)
        .Method("OnWalkModeClicked", &LockmodeTester::OnWalkModeClicked)
        .Method("OnSoundsModeClicked", &LockmodeTester::OnSoundsModeClicked)
        .Method("OnCameraControllerToggleToggled", &LockmodeTester::OnCameraControllerToggleToggled)
        .Method("OnSaveWalkSpeedClicked", &LockmodeTester::OnSaveWalkSpeedClicked);
}

std::filesystem::path LockmodeTester::OutputPath() { return engine::Paths::AuthoringRoot() / OUTPUT_FILE; }

void LockmodeTester::Start() {
    if (DinoTextToHash* loader = DinoTextToHash::Instance.Get()) {
        // Subscribing comes before the request, so the list is still built if the loader finishes
        // within the call.
        loader->OnDinoDataExtractionFinished.Subscribe(this, &LockmodeTester::OnDinoDataExtractionFinished);
        loader->RequestToConvertDinoDataFromFile();
    } else {
        // Opened without the app's loader: the records already held serve.
        engine::Debug::LogWarning("WWWWWWWWWW :: [LockmodeTester/Start] : No dinosaur table loader, listing the records held");
        ShowUI();
    }
    if (engine::GameObject* panel = m_refWalkSpeedDataHolder.Get()) panel->SetActive(false);
    if (engine::Text* name = m_refDinoNameTF.Get()) name->SetText("");
    // The stage's resting place is kept once, here. LoadModel measures from it each time, so
    // raising the stage for one flier does not add to the raise for the next.
    m_vec3SetupOriginalPos = m_refModelHolder.Get() != nullptr ? m_refModelHolder.Get()->Position() : Vector3();
}

// Unsubscribes before building the list. A later extraction by the same loader would otherwise add
// a second button for each record.
void LockmodeTester::OnDinoDataExtractionFinished() {
    if (DinoTextToHash* loader = DinoTextToHash::Instance.Get()) {
        loader->OnDinoDataExtractionFinished.Unsubscribe(this, &LockmodeTester::OnDinoDataExtractionFinished);
    }
    ShowUI();
}

// Adds entries without removing earlier ones, so it is meant to run once per opening of the
// screen. With no template or no parent the list stays empty.
void LockmodeTester::ShowUI() {
    auto entryTemplate = engine::Resources::Load<engine::TemplateAsset>(m_refModelUIItemTemplate);
    engine::Transform* parent = m_refUIParent.Get();
    if (entryTemplate == nullptr || parent == nullptr) return;
    for (const auto& [key, record] : DinoDataHandler::DictKeyToDinoDataMap()) {
        engine::GameObject* entry = engine::Instantiate(entryTemplate, parent);
        if (entry == nullptr) continue;
        entry->SetActive(true);
        if (auto* label = entry->GetComponentInChildren<engine::Text>(true)) label->SetText(record->ModelKey);
        if (auto* button = entry->GetComponent<engine::Button>()) {
            // The key is copied into the listener because the press comes long after this loop and
            // its references have ended.
            const std::string modelKey = record->ModelKey;
            button->OnClick().AddListener(this, [this, modelKey] { OnUIItemClicked(modelKey); });
        }
    }
}

// The key is stored before the load because walk mode, the saved line, the tap sounds and the
// warnings read it from the member.
void LockmodeTester::OnUIItemClicked(const std::string& a_strModelKey) {
    m_strCurrentModelKey = a_strModelKey;
    if (engine::Text* name = m_refDinoNameTF.Get()) name->SetText(a_strModelKey);
    LoadModel(a_strModelKey);
}

// Replaces the model on the stage. The old one is taken down first, so when the new key has no
// model asset the stage is left empty and a warning is logged. The toggle is read at the end, so a
// model picked while it is on gets the orbit controller without another press.
void LockmodeTester::LoadModel(const std::string& a_strModelKey) {
    if (m_refDinoModel.Get() != nullptr) {
        // The mode goes back to None while the old model still exists, because ChangeState ignores
        // calls without a model. If HeroMode were left as the current mode, the request for
        // HeroMode below would count as no change and the camera would not be placed at the new
        // model.
        ChangeState(LockModeTesterMode::None);
        RemoveModel();
    }
    engine::Transform* stage = m_refModelHolder.Get();
    if (stage == nullptr) return;
    std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(a_strModelKey);
    // A key without a record is treated as a ground dinosaur and gets no raise.
    const bool flying = record != nullptr && record->Category == DinoCategory::Air;
    stage->SetPosition(m_vec3SetupOriginalPos + Vector3(0, flying ? AIR_RAISE : 0, 0));
    auto asset = engine::Resources::Load<engine::ModelAsset>("Models/" + a_strModelKey);
    engine::GameObject* model = asset != nullptr ? asset->Instantiate(stage) : nullptr;
    if (model == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [LockmodeTester/LoadModel] : No model for : " + a_strModelKey);
        return;
    }
    m_refDinoModel = engine::Ref<engine::GameObject>(model);
    model->GetTransform()->SetLocalScale(Vector3::One() * m_fLockModeScaleFactor);
    m_refAnimation = engine::Ref<engine::Animation>(model->GetComponentInChildren<engine::Animation>(true));
    RestartIdleCycle();
    ChangeState(LockModeTesterMode::HeroMode);
    engine::Toggle* orbit = m_refCameraControllerToggle.Get();
    if (orbit != nullptr && orbit->IsOn()) StartCoroutine(AddLockModeCameraController());
}

// Takes the camera, the idle cycle and the orbit controller away from the model along with the
// model itself. The references are reset at once, so the checks elsewhere see no model from here
// on.
void LockmodeTester::RemoveModel() {
    engine::Camera* camera = m_refCamera.Get();
    if (camera != nullptr && m_refDefaultCameraHolder.Get() != nullptr) {
        engine::Transform* own = camera->GetTransform();
        // Hero mode hangs the camera below the model, so it has to move to the default holder
        // before the model is destroyed or it would go too. The local numbers are carried over,
        // not the place in the world: a camera at local zero on the locator ends exactly on the
        // holder.
        const Vector3 position = own->LocalPosition();
        const engine::Quaternion rotation = own->LocalRotation();
        own->SetParent(m_refDefaultCameraHolder.Get(), false);
        own->SetLocalPosition(position);
        own->SetLocalRotation(rotation);
    }
    if (engine::GameObject* model = m_refDinoModel.Get()) engine::Destroy(model);
    m_refDinoModel.Reset();
    StopIdleCycle();
    if (DinoLockModeCameraController* orbit = m_refDinoLockModeCameraController.Get()) engine::Destroy(orbit);
    m_refDinoLockModeCameraController.Reset();
    // Comes last, after the model has been given up for destruction and the references to it
    // reset.
    if (DinoAppBrain* brain = DinoAppBrain::Instance.Get()) brain->RequestUnloadUnsedAssets();
}

void LockmodeTester::TintModeButtons() {
    for (const auto* button : {&m_refHeroModeBtn, &m_refWalkModeBtn, &m_refSoundsModeBtn}) Tint(*button, kWhite);
}

// Leaves the old mode and enters the new one. Asking for the current mode does nothing, so a
// second press does not restart the camera move or the voice-over. The clearing runs for all modes
// and before the switch, since the switch may add fresh listeners. None has just the clearing to
// do.
void LockmodeTester::ChangeState(LockModeTesterMode a_eModeToGoTo) {
    engine::GameObject* model = m_refDinoModel.Get();
    if (model == nullptr || a_eModeToGoTo == m_eCurrentMode) return;
    TintModeButtons();
    if (engine::GameObject* panel = m_refWalkSpeedDataHolder.Get()) panel->SetActive(false);
    m_eCurrentMode = a_eModeToGoTo;
    RemoveTriggerOnEnvironmentForWalking();
    RemoveTriggersOnDinoHeadAndTail();
    switch (a_eModeToGoTo) {
    case LockModeTesterMode::HeroMode: {
        Tint(m_refHeroModeBtn, kGreen);
        // The camera becomes a child of the model's locator with a zero local pose, so it takes
        // the locator's view exactly and moves along with the model. A model without the locator
        // leaves the camera where it was.
        engine::GameObject* locator = Helper::GetChildObjectFromName(model, "default-camera-locator", false);
        engine::Camera* camera = m_refCamera.Get();
        if (locator != nullptr && camera != nullptr) {
            engine::Transform* own = camera->GetTransform();
            own->SetParent(locator->GetTransform(), false);
            own->SetLocalPosition(Vector3::Zero());
            own->SetLocalRotation(engine::Quaternion::Identity());
            own->SetLocalScale(Vector3::One());
            camera->SetFieldOfView(HERO_FIELD_OF_VIEW);
        }
        break;
    }
    case LockModeTesterMode::WalkMode: {
        Tint(m_refWalkModeBtn, kGreen);
        StartCoroutine(MoveCameraToFreeLookCameraLocator());
        if (engine::GameObject* panel = m_refWalkSpeedDataHolder.Get()) panel->SetActive(true);
        // Each entry into walk mode puts the record's speed back into the field. MoveTowards reads
        // the field and not the record, so a typed speed is a trial that lasts until the mode is
        // entered again.
        std::shared_ptr<DinoData> record = DinoDataHandler::GetDinoData(m_strCurrentModelKey);
        if (engine::InputField* field = m_refWalkSpeedInputField.Get(); field != nullptr && record != nullptr) {
            field->SetText(fmt::format("{}", record->LMWalkSpeed));
        }
        break;
    }
    case LockModeTesterMode::SoundsMode:
        Tint(m_refSoundsModeBtn, kGreen);
        AddTriggerOnDinoForSouds();
        break;
    case LockModeTesterMode::None: break;
    }
}

void LockmodeTester::OnBackClicked() { engine::SceneManager::LoadScene("DinoHomescreen"); }
void LockmodeTester::OnHeroModeClicked() { ChangeState(LockModeTesterMode::HeroMode); }
void LockmodeTester::OnWalkModeClicked() { ChangeState(LockModeTesterMode::WalkMode); }
void LockmodeTester::OnSoundsModeClicked() { ChangeState(LockModeTesterMode::SoundsMode); }

// Without a model nothing happens now; LoadModel looks at the toggle when one arrives. Switching
// off removes the controller and leaves the camera's pose and parent alone.
void LockmodeTester::OnCameraControllerToggleToggled(bool a_bValue) {
    if (m_refDinoModel.Get() == nullptr) return;
    DinoLockModeCameraController* orbit = m_refDinoLockModeCameraController.Get();
    if (a_bValue && orbit == nullptr) StartCoroutine(AddLockModeCameraController());
    if (!a_bValue && orbit != nullptr) {
        engine::Destroy(orbit);
        m_refDinoLockModeCameraController.Reset();
    }
}

// Appends one line for each press and keeps the earlier ones, for example "TRex::WalkSpeed::2.5".
// The text is written as typed, without the number check that walking applies, and the record in
// memory is unchanged. The folder has to exist before the append, so a failure of either step
// gives the same warning.
void LockmodeTester::OnSaveWalkSpeedClicked() {
    engine::InputField* field = m_refWalkSpeedInputField.Get();
    const std::string text = field != nullptr ? field->GetText() : std::string();
    const std::filesystem::path path = OutputPath();
    if (!engine::AtomicFile::CreateFolders(path.parent_path()) ||
        !engine::AtomicFile::Append(path, m_strCurrentModelKey + "::WalkSpeed::" + text + "\n")) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [LockmodeTester/OnSaveWalkSpeedClicked] : Cannot write : " + path.string());
    }
}

// Stops a running cycle before starting another, so two cycles never fade the same animation
// against each other.
void LockmodeTester::RestartIdleCycle() {
    StopIdleCycle();
    m_refIdleRoutine = StartCoroutine(RandomizeAnimations());
}

// Can be called with no cycle running. Emptying the handle keeps a later call from stopping the
// same routine twice.
void LockmodeTester::StopIdleCycle() {
    if (m_refIdleRoutine) StopCoroutine(m_refIdleRoutine);
    m_refIdleRoutine = {};
}

// Loops without end through idle, one drawn clip and idle again. The model may be destroyed during
// a wait, so the animation is fetched again after the first two waits and at the top of the loop,
// and the routine ends when it is gone.
engine::Routine LockmodeTester::RandomizeAnimations() {
    static const char* const kDrawn[] = {"idle", "action idle", "roar", "walk"};
    while (true) {
        engine::Animation* animation = m_refAnimation.Get();
        if (animation == nullptr) co_return;
        const float idleLength = animation->DefaultClip() != nullptr ? animation->DefaultClip()->Length() : 0;
        animation->CrossFade("idle");
        // The wait ends 0.2 seconds early so the next fade begins before the idle clip runs out: a
        // 2 second clip waits 1.8. A clip shorter than 0.2, or none, waits 0 and not a negative
        // time.
        co_await engine::WaitForSeconds(std::max(idleLength - 0.2f, 0.0f));
        if ((animation = m_refAnimation.Get()) == nullptr) co_return;
        std::string drawn = kDrawn[engine::Random::Range(0, 4)];
        // Not all models have all four clips. A missing one falls back to idle, which makes idle
        // more likely for such a model.
        if (animation->GetClip(drawn) == nullptr) drawn = "idle";
        animation->CrossFade(drawn, 0.1f);
        const auto clip = animation->GetClip(drawn);
        co_await engine::WaitForSeconds(clip != nullptr ? clip->Length() : 0);
        if ((animation = m_refAnimation.Get()) == nullptr) co_return;
        animation->CrossFade("idle");
        co_await engine::WaitForSeconds(idleLength);
    }
}

// Gives the camera an orbit controller centred on the model. The checks come after the wait
// because the model may have gone by then, or an earlier start may already have added a
// controller.
engine::Routine LockmodeTester::AddLockModeCameraController() {
    co_await engine::EndOfFrame();
    engine::GameObject* model = m_refDinoModel.Get();
    engine::Camera* camera = m_refCamera.Get();
    if (model == nullptr || camera == nullptr || m_refDinoLockModeCameraController.Get() != nullptr) co_return;
    auto* body = model->GetComponent<engine::BoxCollider>();
    const Vector3 size = body != nullptr ? body->Size() : Vector3::One();
    // A model may carry its own centre object. Otherwise one is made below it, placed where the
    // camera's line of sight meets the model, or at the middle of its box when the ray hits
    // something else or nothing. Being a child, it moves with the model and is destroyed with it,
    // and a second start finds the hit on the model from wherever the camera then stands.
    engine::GameObject* centre = Helper::GetChildObjectFromName(model, "dino-center", true);
    if (centre == nullptr) {
        centre = engine::GameObject::Create("dino-center(added-from-dinolockmodeenvironmenthandler)", model->GetTransform());
        Vector3 forward = camera->GetTransform()->Forward();
        // A near-zero vector is replaced by zero, since dividing by its length would give
        // meaningless numbers.
        forward = forward.Magnitude() > 1e-5f ? forward.Normalized() : Vector3::Zero();
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(engine::Ray(camera->GetTransform()->Position(), forward), hit, 1000) &&
            hit.GetGameObject() == model) {
            centre->GetTransform()->SetPosition(hit.point);
        } else {
            centre->GetTransform()->SetLocalPosition(body != nullptr ? body->Center() : Vector3::Zero());
        }
    }
    auto* orbit = camera->GetGameObject()->AddComponent<DinoLockModeCameraController>();
    m_refDinoLockModeCameraController = engine::Ref<DinoLockModeCameraController>(orbit);
    // The first argument grows with the larger of the box's width and height; the depth is left
    // out. With a scale factor of 0.5 and a box of 3 by 2 by 8 it is 2 * 0.5 * 3 = 3. Init comes
    // before the other two calls, as it hands over the centre and the camera.
    orbit->Init(2 * m_fLockModeScaleFactor * std::max(size.x, size.y), centre, camera);
    orbit->AddLookAt();
    orbit->StartOrbit();
}

// Glides the camera from its present pose to the free-look locator in about one second, then
// fastens it there. It ends early, without adding the walk listeners, when the locator, model or
// camera is missing at the start.
engine::Routine LockmodeTester::MoveCameraToFreeLookCameraLocator() {
    engine::GameObject* environment = m_refEnvironment.Get();
    engine::GameObject* model = m_refDinoModel.Get();
    engine::Camera* camera = m_refCamera.Get();
    engine::GameObject* locator =
        environment != nullptr ? Helper::GetChildObjectFromName(environment, "camera-locator-free-look", false) : nullptr;
    if (locator == nullptr || model == nullptr || camera == nullptr) co_return;
    m_refFreeLookCameraLocator = engine::Ref<engine::GameObject>(locator);
    engine::Transform* goal = locator->GetTransform();
    engine::Transform* own = camera->GetTransform();
    auto* body = model->GetComponent<engine::BoxCollider>();
    // The lift and the side step follow the model's height. A box 2 high under a scale of 0.5
    // gives h = 1, so the locator goes 4.5 up and 4 along the world's right from where the camera
    // stands now. Without a box the height counts as 1.
    const float h = (body != nullptr ? body->Size().y : 1) * GetTransform()->LocalScale().x;
    goal->SetPosition(own->Position() + Vector3::Up() * (4.5f * h) + Vector3::Right() * (4 * h));
    // References are held through the loop in place of the bare pointers, because either object
    // can be destroyed during a wait.
    const engine::Ref<engine::Transform> cameraRef(own);
    const engine::Ref<engine::Transform> goalRef(goal);
    const Vector3 startPosition = own->Position();
    const engine::Quaternion startRotation = own->Rotation();
    float progress = 0;
    while (progress <= 1) {
        if (cameraRef.Get() == nullptr || goalRef.Get() == nullptr) co_return;
        cameraRef.Get()->SetPosition(Vector3::Lerp(startPosition, goalRef.Get()->Position(), progress));
        cameraRef.Get()->SetRotation(engine::Quaternion::Lerp(startRotation, goalRef.Get()->Rotation(), progress));
        co_await engine::EndOfFrame();
        progress += engine::Time::DeltaTime();
    }
    if (cameraRef.Get() == nullptr || goalRef.Get() == nullptr) co_return;
    // The loop's last step falls a little short of the goal, at 0.98 for example, so the exact
    // pose is set here. The new parent belongs to the environment, and the camera stays behind
    // when the model walks off.
    cameraRef.Get()->SetPosition(goalRef.Get()->Position());
    cameraRef.Get()->SetRotation(goalRef.Get()->Rotation());
    cameraRef.Get()->SetParent(goalRef.Get(), true);
    co_await engine::EndOfFrame();
    if (DinoLockModeCameraController* orbit = m_refDinoLockModeCameraController.Get()) orbit->CameraPositionUpdatedForFreeWalk();
    // Taps are accepted after the glide, so a walk cannot be started from a view that is still
    // moving.
    AddTriggerOnEnvironmentForWalking();
}

// The three listeners work together to tell a tap from a drag: down sets the count to zero, each
// drag event adds one, and up passes the count to MouseUpwa.
void LockmodeTester::AddTriggerOnEnvironmentForWalking() {
    engine::GameObject* environment = m_refEnvironment.Get();
    if (environment == nullptr) return;
    engine::EventTrigger* trigger = EmptyTrigger(environment);
    trigger->AddListener(engine::EventTriggerType::PointerDown, this,
                         [this](engine::BaseEventData& data) { OnPointerDownOnEnvironment(data); });
    trigger->AddListener(engine::EventTriggerType::Drag, this,
                         [this](engine::BaseEventData& data) { OnPointerDragOnEnvironment(data); });
    trigger->AddListener(engine::EventTriggerType::PointerUp, this,
                         [this](engine::BaseEventData& data) { OnPointerUpOnEnvironment(data); });
}

void LockmodeTester::RemoveTriggerOnEnvironmentForWalking() { ClearTrigger(m_refEnvironment.Get()); }

void LockmodeTester::OnPointerDownOnEnvironment(engine::BaseEventData& /*data*/) { mouseDrag = 0; }
void LockmodeTester::OnPointerDragOnEnvironment(engine::BaseEventData& /*data*/) { ++mouseDrag; }
void LockmodeTester::OnPointerUpOnEnvironment(engine::BaseEventData& /*data*/) { MouseUpwa(); }

// Turns a tap into a walk target. More drag events than MAX_TAP_DRAGS mean the pointer was being
// dragged, and the model stays put.
void LockmodeTester::MouseUpwa() {
    if (mouseDrag > MAX_TAP_DRAGS) return;
    engine::Camera* camera = m_refCamera.Get();
    engine::GameObject* model = m_refDinoModel.Get();
    if (camera == nullptr || model == nullptr) return;
    const engine::Vector2 pointer = engine::Input::MousePosition();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(Vector3(pointer.x, pointer.y, 0)), hit, TAP_RAY_LENGTH)) return;
    // The height comes from the model and not from the point hit, so it walks level and does not
    // sink or climb toward the ground it was sent to.
    const Vector3 target(hit.point.x, model->GetTransform()->Position().y, hit.point.z);
    // A new tap replaces the walk under way, so two routines never pull the model to different
    // points. The stopped one has no chance to restart the idle cycle; the new one does so when it
    // finishes.
    if (m_refWalkRoutine) StopCoroutine(m_refWalkRoutine);
    m_refWalkRoutine = StartCoroutine(MoveTowards(target));
}

// The idle cycle is stopped first, even if there is no walk clip, since it would soon fade to
// another clip during the walk. Looping lets a short clip cover a walk of any length.
void LockmodeTester::StartWalkAnimation() {
    StopIdleCycle();
    engine::Animation* animation = m_refAnimation.Get();
    if (animation == nullptr || animation->GetClip("walk") == nullptr) {
        engine::GameObject* model = m_refDinoModel.Get();
        engine::Debug::LogWarning("WWWWWWWWWW Walk animation not found for : " + (model != nullptr ? model->Name() : ""));
        return;
    }
    animation->CrossFade("walk");
    if (engine::AnimationState* walk = animation->GetState("walk")) walk->SetWrapMode(engine::WrapMode::Loop);
}

// Turns the model toward the target, then moves it there. It keeps its own reference to the model,
// so if another is picked meanwhile this walk ends and does not move the newcomer.
engine::Routine LockmodeTester::MoveTowards(Vector3 newPos) {
    const engine::Ref<engine::GameObject> modelRef = m_refDinoModel;
    engine::GameObject* model = modelRef.Get();
    if (model == nullptr) co_return;
    engine::Transform* own = model->GetTransform();
    const engine::Quaternion start = own->Rotation();
    // The turn from the present forward to the target direction is in world space, so it is
    // multiplied on the left of the starting rotation.
    const engine::Quaternion goal = engine::Quaternion::FromToRotation(own->Forward(), newPos - own->Position()) * start;
    StartWalkAnimation();
    float progress = 0;
    while (progress <= 1) {
        if (modelRef.Get() == nullptr) co_return;
        modelRef.Get()->GetTransform()->SetRotation(engine::Quaternion::Lerp(start, goal, progress));
        co_await engine::EndOfFrame();
        // At 1.5 per second the turn takes about two thirds of a second.
        progress += engine::Time::DeltaTime() * 1.5f;
    }
    float speed = 0;
    engine::InputField* field = m_refWalkSpeedInputField.Get();
    // The field is read once, after the turn. Typing during the turn still counts, while typing
    // during the walk waits for the next tap. Text that is no number leaves the model turned but
    // unmoved, and the idle cycle resumes.
    if (field == nullptr || !ParseSpeed(field->GetText(), speed)) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [LockmodeTester/MoveTowards] : Walk speed is not a number : " +
                                  (field != nullptr ? field->GetText() : std::string()));
        RestartIdleCycle();
        co_return;
    }
    StartWalkAnimation();
    while (modelRef.Get() != nullptr) {
        engine::Transform* walker = modelRef.Get()->GetTransform();
        // Scaling by the frame time makes the speed units per second whatever the frame rate, and
        // MoveTowards does not step past the target.
        walker->SetPosition(Vector3::MoveTowards(walker->Position(), newPos, speed * engine::Time::DeltaTime()));
        co_await engine::EndOfFrame();
        if (modelRef.Get() == nullptr) co_return;
        // The squared distance is compared, which saves a square root; below 1 means less than one
        // unit away.
        if ((modelRef.Get()->GetTransform()->Position() - newPos).SqrMagnitude() < 1) break;
    }
    RestartIdleCycle();
}

// Readies the head and tail for taps. The locators are looked up again on each entry because they
// belong to the current model, and one that the model lacks is simply skipped by AddTapTrigger.
void LockmodeTester::AddTriggerOnDinoForSouds() {
    engine::GameObject* model = m_refDinoModel.Get();
    if (model == nullptr) return;
    m_refHeadLocator = engine::Ref<engine::GameObject>(Helper::GetChildObjectFromName(model, "head-locator", false));
    m_refTailLocator = engine::Ref<engine::GameObject>(Helper::GetChildObjectFromName(model, "tail-locator", false));
    if (auto* body = model->GetComponent<engine::BoxCollider>()) {
        const Vector3 size = body->GetBounds().Size();
        // The shortest side of the body's bounds becomes the edge of the tap cubes: bounds of 4 by
        // 3 by 9 give 3. The body's own box is then switched off so that it does not take the taps
        // meant for the smaller ones inside it.
        m_fMinSizeOfCollider = std::min({size.x, size.y, size.z});
        body->SetEnabled(false);
    }
    if (auto clip = LanguageManager::GetVOAudioClip("aud_lockmode_roar_grunt", "", true)) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayVoiceOverAudio(clip, 1, true);
    }
    AddColliderAndTriggerForHeadTaps();
    AddColliderAndTriggerForTailTaps();
}

// Shared by head and tail, which differ in the handler passed as a member pointer. A box already
// on the locator is kept at its size, so entering the mode again adds no second one.
void LockmodeTester::AddTapTrigger(engine::GameObject* a_refLocator, void (LockmodeTester::*a_fnTap)(engine::BaseEventData&)) {
    if (a_refLocator == nullptr) return;
    if (a_refLocator->GetComponent<engine::BoxCollider>() == nullptr) {
        a_refLocator->AddComponent<engine::BoxCollider>()->SetSize(Vector3::One() * m_fMinSizeOfCollider);
    }
    EmptyTrigger(a_refLocator)->AddListener(engine::EventTriggerType::PointerClick, this,
                                            [this, a_fnTap](engine::BaseEventData& data) { (this->*a_fnTap)(data); });
}

void LockmodeTester::AddColliderAndTriggerForHeadTaps() {
    AddTapTrigger(m_refHeadLocator.Get(), &LockmodeTester::OnPointerDownOnDinosaurHead);
}

void LockmodeTester::AddColliderAndTriggerForTailTaps() {
    AddTapTrigger(m_refTailLocator.Get(), &LockmodeTester::OnPointerDownOnDinosaurTail);
}

void LockmodeTester::RemoveTriggersOnDinoHeadAndTail() {
    ClearTrigger(m_refHeadLocator.Get());
    ClearTrigger(m_refTailLocator.Get());
}

// Stops the earlier tap's routine, whose late restart of the idle cycle would otherwise cut into
// the new roar. The tail handler does the same through the same handle, so a tap on either end
// replaces the other.
void LockmodeTester::OnPointerDownOnDinosaurHead(engine::BaseEventData& /*data*/) {
    engine::Debug::Log("Tapped on head");
    if (m_refSoundRoutine) StopCoroutine(m_refSoundRoutine);
    m_refSoundRoutine = StartCoroutine(PlayTapSound("_roar", true));
}

void LockmodeTester::OnPointerDownOnDinosaurTail(engine::BaseEventData& /*data*/) {
    engine::Debug::Log("Tapped on tail");
    if (m_refSoundRoutine) StopCoroutine(m_refSoundRoutine);
    m_refSoundRoutine = StartCoroutine(PlayTapSound("_idle", false));
}

// Starts a looping clip and returns its length in seconds, or 0 with a warning when the model
// lacks it. The idle cycle is stopped in both cases, so the caller has to restart it.
float LockmodeTester::StartClip(const std::string& a_strClip, bool a_bCrossFade, const std::string& a_strMissingWarning) {
    StopIdleCycle();
    engine::Animation* animation = m_refAnimation.Get();
    auto clip = animation != nullptr ? animation->GetClip(a_strClip) : nullptr;
    if (clip == nullptr) {
        engine::Debug::LogWarning(a_strMissingWarning + m_strCurrentModelKey);
        return 0;
    }
    if (a_bCrossFade) {
        animation->CrossFade(a_strClip);
    } else {
        animation->Play(a_strClip);
    }
    if (engine::AnimationState* state = animation->GetState(a_strClip)) state->SetWrapMode(engine::WrapMode::Loop);
    return clip->Length();
}

float LockmodeTester::StartRoarAnimation(bool a_bCrossFade) {
    return StartClip("roar", a_bCrossFade, "WWWWWWWWWW Roar animation not found for : ");
}

float LockmodeTester::StartGruntAnimation(bool a_bCrossFade) {
    return StartClip("action idle", a_bCrossFade, "WWWWWWWWWW Grunt animation not found for : ");
}

// The suffix is taken by value because the routine lives on after the caller's temporary string is
// gone.
engine::Routine LockmodeTester::PlayTapSound(std::string a_strSoundSuffix, bool a_bRoar) {
    // The key is lowered for the sound name: "TRex" with "_roar" loads "dino-sounds/trex_roar".
    // LoadModel uses the key with its case unchanged.
    auto sound = engine::Resources::Load<engine::AudioClip>("dino-sounds/" + Lower(m_strCurrentModelKey) + a_strSoundSuffix);
    const float animationLength = a_bRoar ? StartRoarAnimation(true) : StartGruntAnimation(true);
    float soundLength = 0;
    if (sound != nullptr) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySFXAudio(sound, 1, false, true);
        soundLength = sound->Length();
    }
    // Waits for the longer of the two. A 2.5 second clip with a 4 second sound waits 4, and the
    // looping clip fills the rest. A missing clip or sound counts as 0, so with neither the idle
    // cycle resumes without a noticeable pause.
    co_await engine::WaitForSeconds(std::max(animationLength, soundLength));
    RestartIdleCycle();
    // Emptied on finishing, so the next tap does not try to stop a routine that has already ended.
    m_refSoundRoutine = {};
}

}  // namespace Zentor::Dino
