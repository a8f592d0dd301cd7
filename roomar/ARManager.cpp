/*
 * Runs the AR scene: it finds the floor, puts one dinosaur on it and opens one tab view at a time.
 * StartAR switches plane detection on; the first plane, or a short tap on a plane while no
 * dinosaur stands, leads to SpawnModel, which builds the holder, its DinoModelView and, if needed,
 * the walk surface. OpenARMode closes the current mode and creates the new view, for height,
 * length and compare only after the dinosaur has turned. Update reads taps or checks the distance,
 * depending on whether a dinosaur is alive. ResetARSession clears dinosaur, view and surfaces, and
 * detection then waits for StartAR again.
 */
#include "roomar/ARManager.h"

#include "core/AudioManager.h"
#include "core/DinoDataHandler.h"
#include "core/LanguageManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Bounds.h"
#include "engine/models/ModelAsset.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/planes/DetectedPlane.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "roomar/ARCompareView.h"
#include "roomar/ARDietView.h"
#include "roomar/ARDinoSelectionSideView.h"
#include "roomar/ARFreeWalkView.h"
#include "roomar/ARHeightView.h"
#include "roomar/ARKitController.h"
#include "roomar/ARLengthView.h"
#include "roomar/ARLogText.h"
#include "roomar/ARUIManager.h"
#include "roomar/DinoModelView.h"

#include <fmt/format.h>

#include <cmath>

namespace ARKitMode {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The surface is a square of side 10 before scaling: 5 across while it is shown at 0.5, and 20
// across once hidden at 2.
constexpr float WALK_SURFACE_SIDE = 10;
constexpr float WALK_SURFACE_SHOWN_SCALE = 0.5f;
constexpr float WALK_SURFACE_HIDDEN_SCALE = 2;
constexpr float WALK_SURFACE_SHOWN_SECONDS = 1;
const engine::Color WALK_SURFACE_COLOR(1, 1, 1, 0.25f);

struct Statics {
    engine::Ref<ARManager> instance;
};

Statics& State() {
    static engine::StaticState<Statics> statics;
    return *statics;
}

// A built-in asset by name; a missing one is reported the way the mode's loaders report it.
template <class T>
std::shared_ptr<T> LoadOrWarn(const std::string& a_strName, const char* a_strWarning) {
    auto asset = engine::Resources::Load<T>(a_strName);
    // fmt::runtime is needed because the text arrives as an argument, which fmt can't check at
    // compile time. A warning passed in may use only the placeholder {0}, since the name is the
    // one value supplied.
    if (asset == nullptr) engine::Debug::LogWarning(fmt::format(fmt::runtime(a_strWarning), a_strName));
    return asset;
}

// No detected plane is ever drawn.
void Hide(engine::DetectedPlane* a_refPlane) { a_refPlane->GetGameObject()->SetActive(false); }

}  // namespace

void ARManager::Describe(engine::TypeBuilder<ARManager>& type) {
    type.Field("xrOrigin", &ARManager::xrOrigin)
        .Field("aRSession", &ARManager::aRSession)
        .Field("gazeRayCaster", &ARManager::gazeRayCaster)
        .Field("planeDotsMat", &ARManager::planeDotsMat)
        .Field("planeLeavesMat", &ARManager::planeLeavesMat);
}

ARManager* ARManager::Instance() { return State().instance.Get(); }

void ARManager::Awake() {
    engine::Debug::Log("Loaded AR");
    // A second manager destroys its own object and returns before it touches the detector, so
    // plane changes are handled once.
    if (State().instance.IsAlive() && State().instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    State().instance = engine::Ref<ARManager>(this);
    if (engine::GameObject* origin = xrOrigin.Get()) {
        arCamera = engine::Ref<engine::Camera>(origin->GetComponentInChildren<engine::Camera>(true));
        planeManager = engine::Ref<engine::PlaneDetector>(origin->GetComponentInChildren<engine::PlaneDetector>(true));
        arRaycastManager = engine::Ref<engine::PlaneRaycaster>(origin->GetComponentInChildren<engine::PlaneRaycaster>(true));
    }
    if (engine::PlaneDetector* detector = planeManager.Get()) {
        // Detection stays off until StartAR, so no plane can place a dinosaur before the mode has
        // begun.
        detector->SetEnabled(false);
        detector->PlanesChanged().Subscribe(this, &ARManager::OnPlaneChanges);
    }
    currARMode = ARMode::None;
    SetupGazeUI(false);
    const auto& registry = Zentor::Dino::DinoDataHandler::DictKeyToDinoDataMap();
    if (registry.Count() > 0) {
        modelsList.clear();
        for (const auto& [key, record] : registry) modelsList.push_back(key);
    }
}

void ARManager::Start() {
    if (Instance() == this) StartCoroutine(HandModelsToPicker());
}

void ARManager::OnDestroy() {
    if (State().instance.Get() == this) State().instance.Reset();
}

engine::Routine ARManager::HandModelsToPicker() {
    // The UI manager may wake after this object, so the list is handed over only once there is
    // one; without the wait the picker could stay empty.
    co_await engine::WaitUntil([] { return ARUIManager::Instance() != nullptr; });
    ARUIManager* ui = ARUIManager::Instance();
    if (ARDinoSelectionSideView* picker = ui != nullptr ? ui->arDinoSelectionSideView.Get() : nullptr) {
        picker->AddModelListButtons(modelsList);
    }
}

void ARManager::OnPlaneChanges(const engine::PlanesChangedArgs& args) {
    const int arPlaneLayer = engine::LayerMask::NameToLayer(AR_PLANE_LAYER);
    if (!args.added.empty()) {
        // currentPlane is empty until the first plane arrives, and again after ResetARSession.
        // Once it is set, later batches don't spawn a dinosaur here, even if the first spawn
        // failed; a tap can still place one.
        if (!currentPlane) {
            engine::DetectedPlane* first = args.added.front();
            currentPlane = first->Id();
            Hide(first);
            first->GetGameObject()->SetLayer(arPlaneLayer);
            if (!spwanedObject.IsAlive()) {
                engine::Debug::LogWarning("First Plane added at pos : " + ARLogText::Of(first->Center()));
                SpawnModel(FirstModelName(), first->Center(), Quaternion::Identity());
            }
        } else {
            for (engine::DetectedPlane* plane : args.added) {
                plane->GetGameObject()->SetLayer(arPlaneLayer);
                Hide(plane);
            }
        }
        for (engine::DetectedPlane* plane : args.added) Hide(plane);
    }
    for (engine::DetectedPlane* plane : args.removed) Hide(plane);
    for (engine::DetectedPlane* plane : args.updated) Hide(plane);
}

void ARManager::Update() {
    if (!spwanedObject.IsAlive()) {
        HandleTapBeforePlacement();
    } else if (arModeStarted) {
        CheckDistanceToDino();
    }
}

void ARManager::HandleTapBeforePlacement() {
    // touchCount counts frames in which the pointer is down, not fingers. A press held for more
    // than TAP_MAX_FRAMES frames is no tap and places nothing on release.
    if (engine::Input::GetMouseButton(0)) ++touchCount;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (touchCount > TAP_MAX_FRAMES) {
        touchCount = 0;
        return;
    }
    if (engine::Input::TouchCount() == 0) return;
    Vector3 position;
    Quaternion rotation;
    if (RaycastPlanes(engine::Input::GetTouch(0).position, position, rotation)) {
        SpawnModel(FirstModelName(), position, rotation);
    }
    touchCount = 0;
}

bool ARManager::RaycastPlanes(engine::Vector2 screenPoint, Vector3& position, Quaternion& rotation) const {
    const engine::PlaneRaycaster* raycaster = arRaycastManager.Get();
    std::vector<engine::PlaneHit> hits;
    // On a miss, position and rotation are left untouched, so callers must check the result first.
    // Reading hits.front() relies on a true result bringing at least one hit.
    if (raycaster == nullptr || !raycaster->Raycast(screenPoint, hits, engine::PlaneHitKind::WithinPolygon)) return false;
    position = hits.front().position;
    rotation = hits.front().rotation;
    return true;
}

void ARManager::CheckDistanceToDino() {
    engine::Camera* camera = arCamera.Get();
    engine::GameObject* holder = spwanedObject.Get();
    if (camera == nullptr || holder == nullptr) return;
    // The distance is squared, and height counts too: a camera 2 above and 1 beside the dinosaur
    // gives 4 + 1 = 5. The threshold and the value handed to SetDinoDistance are in the same
    // squared units.
    const float distance = (camera->GetTransform()->Position() - holder->GetTransform()->Position()).SqrMagnitude();
    ARUIManager* ui = ARUIManager::Instance();
    if (ui != nullptr) ui->SetDinoDistance(distance);
    // Each branch runs only while toCloseToDino disagrees with the distance. The flag is only read
    // here, so the branch repeats each frame until the flag follows.
    if (distance < TOO_CLOSE_SQUARED_DISTANCE && !toCloseToDino) {
        if (engine::PlaneDetector* detector = planeManager.Get()) detector->SetEnabled(false);
        if (ui != nullptr) ui->LoadTooClosePopup();
    }
    if (distance >= TOO_CLOSE_SQUARED_DISTANCE && toCloseToDino) {
        if (engine::PlaneDetector* detector = planeManager.Get()) detector->SetEnabled(true);
        if (ui != nullptr) ui->HideTooClosePopup();
    }
}

float ARManager::CameraHeading() const {
    engine::Camera* camera = arCamera.Get();
    return camera != nullptr ? camera->GetTransform()->EulerAngles().y : 0;
}

bool ARManager::SpawnModel(const std::string& modelName, const Vector3& position, const Quaternion& /*rotation*/) {
    if (modelName.empty()) {
        engine::Debug::LogWarning("[ARManager/SpawnModel] : Empty model name");
        return false;
    }
    // The standing dinosaur goes before the new model is looked up. If that model is missing, none
    // is left and Update goes back to reading taps; an empty name returns earlier and keeps the
    // old one.
    if (engine::GameObject* holder = spwanedObject.Get()) engine::Destroy(holder);
    spwanedObject.Reset();
    if (LoadOrWarn<engine::ModelAsset>(MODELS_FOLDER + modelName, "[LoadObject] : Object not found : {0}") == nullptr) {
        engine::Debug::LogWarning("[ARManager/SpawnModel] : Model not found in resources");
        return false;
    }
    modelKey = modelName;
    // A key without a record must not keep the previous dinosaur's record.
    currDinoData = Zentor::Dino::DinoDataHandler::GetDinoData(modelName);
    engine::Debug::Log("[ARManager/SpawnModel] : Instantiating model at pos = " + ARLogText::Of(position));

    // The camera's forward as it is: a pitched camera places the dinosaur nearer.
    Vector3 cameraPosition;
    Vector3 forward = Vector3::Forward();
    if (engine::Camera* camera = arCamera.Get()) {
        cameraPosition = camera->GetTransform()->Position();
        forward = camera->GetTransform()->Forward();
    }
    // Only the height comes from the position passed in; x and z are measured from the camera.
    // With forward (0, -0.6, 0.8) the dinosaur stands 0.8 of PLACEMENT_DISTANCE ahead, at
    // position.y.
    const Vector3 point(cameraPosition.x + PLACEMENT_DISTANCE * forward.x, position.y,
                        cameraPosition.z + PLACEMENT_DISTANCE * forward.z);
    const Quaternion heading = Quaternion::AngleAxis(CameraHeading() - PLACEMENT_TURN, Vector3::Up());

    engine::GameObject* holder = engine::GameObject::Create(modelName + HOLDER_SUFFIX, GetTransform());
    holder->GetTransform()->SetPosition(point);
    holder->GetTransform()->SetRotation(heading);
    holder->GetTransform()->SetLocalScale(Vector3::One());
    spwanedObject = engine::Ref<engine::GameObject>(holder);

    // The surface is made once and stays when another dinosaur is picked. ResetARSession empties
    // the list, so the next spawn after it makes a new surface at its own spot.
    if (spawnedPlaneObjs.empty()) {
        SpawnWalkSurface(point);
        StartCoroutine(ShowAndHidePlaneUI());
    }

    auto* view = holder->AddComponent<DinoModelView>();
    currDinoModelView = engine::Ref<DinoModelView>(view);
    view->Init(modelName, arCamera.Get());
    if (ARUIManager* ui = ARUIManager::Instance()) ui->ModelLoaded();
    return true;
}

void ARManager::SpawnWalkSurface(const Vector3& point) {
    engine::GameObject* surface = engine::GameObject::Create("WalkSurface", GetTransform());
    // ARFreeWalkView casts its tap rays against this layer, so without it, or without the collider
    // below, taps would not land on this surface.
    surface->SetLayer(engine::LayerMask::NameToLayer(AR_PLANE_LAYER));
    surface->GetTransform()->SetPosition(point);
    surface->GetTransform()->SetLocalScale(Vector3::One() * WALK_SURFACE_SHOWN_SCALE);
    auto* mesh = surface->AddComponent<engine::MeshFilter>();
    mesh->SetMeshName("WalkSurface");
    mesh->SetMeshBounds(engine::Bounds(Vector3::Zero(), Vector3(WALK_SURFACE_SIDE, 0, WALK_SURFACE_SIDE)));
    auto* renderer = surface->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(planeLeavesMat);
    if (engine::Material* material = planeLeavesMat != nullptr ? renderer->Material() : nullptr) {
        material->SetColor("_Color", WALK_SURFACE_COLOR);
    }
    surface->AddComponent<engine::PlaneCollider>()->SetSize(engine::Vector2(WALK_SURFACE_SIDE, WALK_SURFACE_SIDE));
    spawnedPlaneObjs.emplace_back(surface);
}

void ARManager::SetupCurrentPlane(bool doShow) {
    for (const auto& surface : spawnedPlaneObjs) {
        engine::GameObject* object = surface.Get();
        if (object == nullptr) continue;
        // Hiding switches off the renderer, not the object, so the surface can still take taps.
        // Its scale goes from 0.5 to 2 at the same time, which makes the walkable square four
        // times as wide.
        if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(doShow);
        object->GetTransform()->SetLocalScale(Vector3::One() *
                                              (doShow ? WALK_SURFACE_SHOWN_SCALE : WALK_SURFACE_HIDDEN_SCALE));
    }
}

engine::Routine ARManager::ShowAndHidePlaneUI() {
    SetupCurrentPlane(true);
    co_await engine::WaitForSeconds(WALK_SURFACE_SHOWN_SECONDS);
    SetupCurrentPlane(false);
}

void ARManager::OpenARMode(ARMode mode) {
    // Asking for the open mode again is logged but not refused: its view is closed below and built
    // anew.
    if (mode == currARMode) {
        engine::Debug::LogWarning("[ARManager/OpenARMode] : AR Mode Already Opened = " + engine::EnumToString(mode));
    }
    // CloseARMode also clears currARTabView, so the old view has to be closed before SetupTabView
    // puts the new one there.
    if (currARMode != ARMode::None) CloseARMode(currARMode);
    currARMode = mode;
    ARUIManager* ui = ARUIManager::Instance();
    engine::Transform* screenParent = ui != nullptr ? ui->TabViewsParent() : nullptr;
    switch (mode) {
        case ARMode::FreeWalk: SetupTabView<ARFreeWalkView>("ARFreeWalkView", screenParent, true); break;
        case ARMode::Diet: SetupTabView<ARDietView>("ARDietView", screenParent, true); break;
        case ARMode::Height:
        case ARMode::Length:
        case ARMode::Compare: {
            engine::Ref<ARManager> self(this);
            // The turn calls back at the earliest at the end of this frame, after the side is kept.
            m_bTurnIsLeft = RotateDinoToFaceCam(true, [self, mode] {
                // The manager may be gone when the turn ends, so the callback checks its reference
                // first. The holder is looked up now rather than when the turn began, because
                // SpawnModel may have replaced it.
                ARManager* manager = self.Get();
                if (manager == nullptr) return;
                ARUIManager* screen = ARUIManager::Instance();
                engine::GameObject* holder = manager->spwanedObject.Get();
                engine::Transform* holderTransform = holder != nullptr ? holder->GetTransform() : nullptr;
                const bool isLeft = manager->m_bTurnIsLeft;
                if (mode == ARMode::Height) {
                    // The height and length scales hang under the holder, so they move, turn and
                    // scale with the dinosaur; compare sits in the UI, like free walk and diet.
                    manager->SetupTabView<ARHeightView>("ARHeightView", holderTransform, isLeft);
                } else if (mode == ARMode::Length) {
                    manager->SetupTabView<ARLengthView>("ARLengthView", holderTransform, isLeft);
                } else {
                    manager->SetupTabView<ARCompareView>("ARCompareView",
                                                         screen != nullptr ? screen->TabViewsParent() : nullptr, isLeft);
                }
            });
            break;
        }
        default: break;
    }
}

// T must be the component on the named template and derive from ARTabView. If the template or the
// component is missing, a warning is logged and currARTabView stays as it was, which after a close
// is empty.
template <class T>
void ARManager::SetupTabView(const std::string& name, engine::Transform* parent, bool doLeftAlign) {
    auto asset = LoadObject(name);
    if (asset == nullptr) return;
    engine::GameObject* object = engine::Instantiate(asset, parent);
    T* view = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (view == nullptr) {
        engine::Debug::LogWarning(name + " is not found");
        return;
    }
    currARTabView = engine::Ref<ARTabView>(view);
    view->InitView(currDinoData, currDinoModelView.Get(), doLeftAlign);
}

void ARManager::CloseARMode(ARMode mode) {
    StopVOAudio();
    if (ARUIManager* ui = ARUIManager::Instance()) ui->SetTitleText("", true);
    switch (mode) {
        case ARMode::FreeWalk:
            if (ARTabView* view = currARTabView.Get()) view->HideView();
            currARTabView.Reset();
            break;
        case ARMode::Height:
        case ARMode::Length:
        case ARMode::Compare:
            // A turn still running stops, and its view never opens.
            RotateDinoToFaceCam(false, nullptr);
            [[fallthrough]];
        case ARMode::Diet:
            if (ARTabView* view = currARTabView.Get()) view->HideView();
            currARTabView.Reset();
            SetupGazeUI(false);
            break;
        default: break;
    }
}

// Works out the heading the current mode needs from where the camera looks and passes it to the
// model view; with doRotate false the same call ends a turn. The chosen side is returned at once,
// before the turn is over. Without a model view nothing turns and onComplete isn't called.
bool ARManager::RotateDinoToFaceCam(bool doRotate, std::function<void()> onComplete) {
    const float psi = CameraHeading();
    engine::GameObject* holder = spwanedObject.Get();
    const Quaternion current = holder != nullptr ? holder->GetTransform()->Rotation() : Quaternion::Identity();
    auto angleTo = [&](float heading) { return Quaternion::Angle(current, Quaternion::Euler(0, heading, 0)); };

    float target = 0;
    float angle1 = 0;
    float angle2 = 0;
    bool isLeft = true;
    const bool flying = currDinoData != nullptr && currDinoData->Category == Zentor::Dino::DinoCategory::Air;
    if (currARMode == ARMode::Compare) {
        // Compare has one fixed side, so both angles stay 0 and isLeft stays true: at camera
        // heading 30 the target is -60.
        target = psi - 90;
    } else if (flying && currARMode == ARMode::Length) {
        // Both candidates point opposite to the camera's heading and differ by a full turn, so
        // they are the same direction: at heading 30 they are 210 and -150. isLeft stays true.
        angle1 = angleTo(psi + 180);
        angle2 = angleTo(psi - 180);
        target = angle1 > angle2 ? psi - 180 : psi + 180;
    } else {
        angle1 = angleTo(psi + 90);
        angle2 = angleTo(psi - 90);
        // Takes the side that needs the smaller turn. With the camera at 30 and the dinosaur at
        // 100, heading 120 is 20 away and -60 is 160 away, so isLeft is false and the target is
        // 120. Equal angles also give false.
        isLeft = angle1 > angle2;
        target = isLeft ? psi - 90 : psi + 90;
    }
    engine::Debug::LogWarning(fmt::format("Angle 1 : {0}, Angle 2 : {1}, isLeft : {2}", ARLogText::Of(angle1),
                                          ARLogText::Of(angle2), ARLogText::Of(isLeft)));
    if (DinoModelView* view = currDinoModelView.Get()) {
        view->RotateDino(doRotate, Quaternion::Euler(0, target, 0), std::move(onComplete));
    }
    return isLeft;
}

void ARManager::StartAR() {
    arModeStarted = true;
    if (engine::PlaneDetector* detector = planeManager.Get()) detector->SetEnabled(true);
}

void ARManager::ResetARSession() {
    for (const auto& surface : spawnedPlaneObjs) {
        if (engine::GameObject* object = surface.Get()) engine::Destroy(object);
    }
    spawnedPlaneObjs.clear();
    arModeStarted = false;
    if (engine::ArSession* session = aRSession.Get()) session->Reset();
    SetupCurrentPlane(false);
    if (engine::PlaneDetector* detector = planeManager.Get()) detector->SetEnabled(false);
    // Emptied so that the next plane found counts as the first again and can place a dinosaur.
    currentPlane.reset();
    // The mode closes while the holder and model view are still referenced: the free walk view
    // calls off its walk through the model view, and the height and length views are children of
    // the holder.
    CloseARMode(currARMode);
    currARMode = ARMode::None;
    currDinoData = nullptr;
    currDinoModelView.Reset();
    if (engine::GameObject* holder = spwanedObject.Get()) engine::Destroy(holder);
    spwanedObject.Reset();
}

void ARManager::OnTakeScreenshot(bool isTaking) {
    if (ARTabView* view = currARTabView.Get()) view->OnTakeScreenshot(isTaking);
}

void ARManager::ChangeScale(float scaleVal) {
    engine::GameObject* holder = spwanedObject.Get();
    // The scale is set, not multiplied, so 2 followed by 1 gives the original size. SpawnModel
    // starts the next dinosaur at 1 again.
    if (currDinoModelView.IsAlive() && holder != nullptr) holder->GetTransform()->SetLocalScale(Vector3::One() * scaleVal);
}

void ARManager::ExitARMode() {
    if (Zentor::Dino::ARKitController* state = Zentor::Dino::ARKitController::Instance()) {
        state->OnBackClickedInARKitMode();
    }
}

float ARManager::PlayVOAudio(const std::string& fileName) { return PlayClip(fileName, "VO", true); }

float ARManager::PlaySFXAudio(const std::string& fileName) { return PlayClip(fileName, "SFX", false); }

// Returns the clip's length, or 0 when the name is empty or no clip is found. Without an audio
// manager nothing plays, yet the length is still returned. kind only words the warnings; voiceOver
// picks both the lookup and the way the clip is played.
float ARManager::PlayClip(const std::string& fileName, const std::string& kind, bool voiceOver) {
    using Zentor::Dino::LanguageManager;
    if (fileName.empty()) {
        engine::Debug::LogWarning(kind + " audio file name is empty : " + fileName);
        return 0;
    }
    auto clip = voiceOver ? LanguageManager::GetVOAudioClip(fileName, "", true)
                          : LanguageManager::GetResourceAudioClip(fileName, "");
    if (clip == nullptr) {
        engine::Debug::LogWarning(kind + " Audio file not found in resources for filename : " + fileName);
        return 0;
    }
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) {
        if (voiceOver) {
            audio->PlayVoiceOverAudio(clip, 1, true);
        } else {
            audio->PlaySFXAudio(clip, 1, false, false);
        }
    }
    return clip->Length();
}

void ARManager::StopVOAudio() {
    if (Zentor::AudioManager* audio = Zentor::AudioManager::Instance.Get()) audio->StopVoiceOverAudio();
}

std::shared_ptr<engine::TemplateAsset> ARManager::LoadObject(const std::string& name) {
    return LoadOrWarn<engine::TemplateAsset>(name, "[LoadObject] : Object not found : {0}");
}

std::shared_ptr<engine::Sprite> ARManager::LoadSprite(const std::string& name) {
    return LoadOrWarn<engine::Sprite>(name, "[LoadSprite] : Sprite not found : {0}");
}

bool ARManager::SetupLoader(bool reset) {
    EyeRaycaster* gaze = gazeRayCaster.Get();
    if (gaze == nullptr) return false;
    if (reset) {
        gaze->Reset();
        return false;
    }
    return gaze->StartLoading();
}

void ARManager::SetupGazeUI(bool doShow) {
    EyeRaycaster* gaze = gazeRayCaster.Get();
    if (gaze == nullptr) return;
    // Reset runs when showing as well as when hiding, so the gaze loader begins afresh each time
    // it appears.
    gaze->Reset();
    gaze->GetGameObject()->SetActive(doShow);
}

}  // namespace ARKitMode
