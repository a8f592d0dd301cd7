#pragma once

#include "core/DinoData.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/planes/ArSession.h"
#include "engine/planes/PlaneDetector.h"
#include "engine/planes/PlaneRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/TemplateAsset.h"
#include "roomar/ARMode.h"
#include "roomar/EyeRaycaster.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ARKitMode {

class ARTabView;
class DinoModelView;

// The room AR's session and placement manager in "ARKitMain": switches plane detection,
// hides every detected plane, places the chosen dinosaur in a holder ahead of the camera,
// lays the invisible walk surface, watches the camera's distance to the dinosaur, opens and
// closes the tab modes, resets the session, and serves sound, resources and the gaze timer
// to the rest of the mode.
class ARManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ARManager>& type);

    static inline const std::string MODELS_FOLDER = "Models/";
    static inline const std::string HOLDER_SUFFIX = "_holder";
    static inline const std::string AR_PLANE_LAYER = "ARPlane";
    // How far ahead of the camera a dinosaur is placed, and how it is turned from the camera.
    static constexpr float PLACEMENT_DISTANCE = 2.236068f;
    static constexpr float PLACEMENT_TURN = 110;
    // On the squared camera distance: nearer is too close.
    static constexpr float TOO_CLOSE_SQUARED_DISTANCE = 1.0f;
    // A press held this many frames or more is no tap.
    static constexpr int TAP_MAX_FRAMES = 9;

    // The first manager; a later one removes itself.
    static ARManager* Instance();
    // Set in the scene.
    engine::Ref<engine::GameObject> xrOrigin;
    engine::Ref<engine::ArSession> aRSession;
    engine::Ref<EyeRaycaster> gazeRayCaster;
    std::shared_ptr<engine::Material> planeDotsMat;
    std::shared_ptr<engine::Material> planeLeavesMat;

    // Taken from the AR origin when the manager wakes.
    engine::Ref<engine::PlaneRaycaster> arRaycastManager;
    engine::Ref<engine::PlaneDetector> planeManager;
    engine::Ref<engine::Camera> arCamera;

    engine::Ref<engine::GameObject> spwanedObject;
    // The last dinosaur placed; kept after a reset.
    std::string modelKey;
    engine::Ref<ARTabView> currARTabView;
    ARMode currARMode = ARMode::None;
    std::shared_ptr<Zentor::Dino::DinoData> currDinoData;
    engine::Ref<DinoModelView> currDinoModelView;
    // Written by the screen manager while the too-close popup is up.
    bool toCloseToDino = false;
    int touchCount = 0;
    // The id of the session's first plane; kept when that plane is removed, until a reset.
    std::optional<int> currentPlane;
    bool arModeStarted = false;
    // The walk surface (at most one).
    std::vector<engine::Ref<engine::GameObject>> spawnedPlaneObjs;
    std::vector<std::string> modelsList = {"Abelisaurus",  "Pteranodon",      "Albertosaurus", "Utahraptor",
                                           "Brachiosaurus", "Australovenator", "Carnotaurus",   "Deinonychus",
                                           "Edmontosaurus", "Gallimimus",      "Kileskus",      "Oviraptor",
                                           "Triceratops",  "Velociraptor"};

    const std::string& FirstModelName() const { return modelsList.front(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Only the position's height is used; false for an empty key or a missing model.
    bool SpawnModel(const std::string& modelName, const engine::Vector3& position, const engine::Quaternion& rotation);
    void OpenARMode(ARMode mode);
    void CloseARMode(ARMode mode);
    void ResetCurrMode() { currARMode = ARMode::None; }
    // Turns the dinosaur side-on to the camera (doRotate false stops a turn and its callback);
    // true when the turn goes to the camera's left.
    bool RotateDinoToFaceCam(bool doRotate, std::function<void()> onComplete);
    void StartAR();
    void ResetARSession();
    void SetupCurrentPlane(bool doShow);
    void OnTakeScreenshot(bool isTaking);
    void ChangeScale(float scaleVal);
    void ExitARMode();

    // The clip's length in seconds; 0 (with a warning) for an empty or missing name.
    float PlayVOAudio(const std::string& fileName);
    float PlaySFXAudio(const std::string& fileName);
    void StopVOAudio();
    std::shared_ptr<engine::TemplateAsset> LoadObject(const std::string& name);
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& name);

    // One frame of the gaze dwell (reset false; true once it is complete), or a reset.
    bool SetupLoader(bool reset);
    void SetupGazeUI(bool doShow);

    // A ray from the camera through a screen point against the detected planes, hits inside a
    // plane's polygon only: the first hit's pose.
    bool RaycastPlanes(engine::Vector2 screenPoint, engine::Vector3& position, engine::Quaternion& rotation) const;

private:
    void OnPlaneChanges(const engine::PlanesChangedArgs& args);
    void HandleTapBeforePlacement();
    void CheckDistanceToDino();
    void SpawnWalkSurface(const engine::Vector3& point);
    // The camera's heading: its Euler angle about the vertical axis, in [0, 360).
    float CameraHeading() const;
    // Loads the tab template under the parent and opens its view of type T.
    template <class T>
    void SetupTabView(const std::string& name, engine::Transform* parent, bool doLeftAlign);
    float PlayClip(const std::string& fileName, const std::string& kind, bool voiceOver);
    engine::Routine ShowAndHidePlaneUI();
    engine::Routine HandModelsToPicker();

    // The side of the turn in progress, kept with its callback.
    bool m_bTurnIsLeft = false;
};

}  // namespace ARKitMode
