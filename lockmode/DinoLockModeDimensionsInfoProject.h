#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <string>

namespace Zentor::Dino {

class DinoLockModeModelManager;

// The dinosaur's height and length drawn in the scene: a row of dots ending in an arrow
// beside the model and one along it (across the wings for a flyer), with two labels in metres
// or feet that face the camera, then the length-and-height voice-over.
class DinoLockModeDimensionsInfoProject : public engine::Component {
public:
    static inline const std::string INFO_TEMPLATE_NAME = "Dino_HW_Info";
    static inline const std::string DOT_TEMPLATE_NAME = "HW_Dots";
    static inline const std::string TEXT_TEMPLATE_NAME = "DinoVTextPrefab_2";
    static inline const std::string ARROW_TEMPLATE_NAME = "HW_Arrow";

    engine::Ref<engine::GameObject> m_HWInfoObject;
    engine::Ref<engine::GameObject> m_DotTemplate;
    engine::Ref<engine::GameObject> dinoVTextTemplate;
    engine::Ref<engine::GameObject> m_ArrowTemplate;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<DinoLockModeModelManager> m_refManager;
    engine::Ref<engine::Camera> m_refCameraToLookAt;

    // Markers per unit of size: 10 for a size of 1, down to 2 from a size of 20.
    static float MarkerDensity(float a_fHeight, float a_fLength);
    // A measure as its label shows it: metres, or whole feet.
    static std::string MeasureText(float a_fMetres, bool a_bMetric);

    void Init(DinoLockModeModelManager* dinoLockModeModelManager, engine::Camera* a_refCameraToLookAt,
              engine::BoxCollider* a_refDinoCollider);
    void AddDots(const std::string& dinoKey);
    void Add_H_W_Text(const std::string& dinoKey, const engine::Vector3& lengthTextPos,
                      const engine::Vector3& heightTextPos, float scalMod);
    void Remove();

private:
    engine::Routine OnComplete(float timeToWait);
    // One row: copies of the dot template, the last one an arrow, stepping from the dot
    // template's place along `direction`.
    void AddRow(int a_iCount, float a_fDensity, const engine::Vector3& a_vDirection, const engine::Vector3& a_vDotTurn,
                const engine::Vector3& a_vArrowTurn);
    engine::GameObject* AddLabel(const engine::Vector3& a_vPosition, float a_fScale, const std::string& a_strText);
    // Places a new object under the info object at a world position, scale and rotation.
    void PlaceUnderInfo(engine::GameObject* a_refObject, const engine::Vector3& a_vPosition, float a_fWorldScale);
};

}  // namespace Zentor::Dino
