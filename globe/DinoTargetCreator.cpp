/*
 * Builds the tracker's image targets in two sets, one for exploring and one for the globe check. A
 * create request starts a coroutine that waits for the end of the frame, makes a parent object,
 * then gives every marker name a node, configures it and records it in that set's list. Each set
 * has its own flag, raised when its coroutine finishes; a raised flag turns later create requests
 * into no-ops. Delete requests work from the lists, so they reach just the targets recorded there.
 */
#include "globe/DinoTargetCreator.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateAsset.h"
#include "globe/DinoImageTargetController.h"
#include "globe/MarkerManagement.h"

namespace Zentor::Dino {

void DinoTargetCreator::Describe(engine::TypeBuilder<DinoTargetCreator>& type) {
    type.Field("m_refImageTracker", &DinoTargetCreator::m_refImageTracker);
}

// Returns before the new targets exist: the coroutine makes them after the end of the frame, so a
// caller cannot read m_lstExploreMarkers straight away.
void DinoTargetCreator::RequestCreateExploreMarkers() {
    if (m_bMarkersCreated) return;
    StartCoroutine(CreateExploreMarkers());
}

// Calls RemoveModels on the recorded targets and leaves the list and the flag alone, so once the
// flag is up a create request after this builds no second set.
void DinoTargetCreator::RequestDeleteExploreMarkers() {
    for (const auto& ref : m_lstExploreMarkers) {
        if (DinoImageTargetController* target = ref.Get()) target->RemoveModels();
    }
}

void DinoTargetCreator::RequestCreateGlobeCheckMarkers() {
    if (m_bGlobeCheckMarkersCreated) return;
    StartCoroutine(CreateGlobeCheckMarkers());
}

void DinoTargetCreator::RequestDeleteGlobeCheckMarkers() {
    for (const auto& ref : m_lstGlobeCheckMarkers) {
        if (DinoImageTargetController* target = ref.Get()) target->RemoveModels();
    }
}

engine::Routine DinoTargetCreator::CreateExploreMarkers() {
    m_lstExploreMarkers.clear();
    co_await engine::EndOfFrame();
    // Explore targets belong to one globe, so folder and type are read once and shared by the
    // whole set.
    const std::string folder = MarkerManagement::GetMarkerFolderNameToLoad();
    const std::vector<std::string> names = MarkerManagement::GetMarkerNamesToLoad();
    engine::GameObject* parent = engine::GameObject::Create(EXPLORE_MARKERS_PARENT_NAME);
    m_refExploreMarkersParent = engine::Ref<engine::GameObject>(parent);
    const MarkerType type = MarkerManagement::GetMarkerType();
    for (const std::string& name : names) {
        DinoImageTargetController* target = CreateTargetNode(name, parent->GetTransform());
        // A name that gets no node is skipped, so the list can be shorter than the list of names
        // and its indexes need not match.
        if (target == nullptr) continue;
        ConfigureTarget(*target, folder, name, type);
        m_lstExploreMarkers.emplace_back(target);
    }
    m_bMarkersCreated = true;
}

engine::Routine DinoTargetCreator::CreateGlobeCheckMarkers() {
    m_lstGlobeCheckMarkers.clear();
    co_await engine::EndOfFrame();
    engine::GameObject* parent = engine::GameObject::Create(GLOBE_CHECK_MARKERS_PARENT_NAME);
    m_refGlobeCheckMarkersParent = engine::Ref<engine::GameObject>(parent);
    // Both calls use the same names, so a single name "a" yields two targets called "a", told
    // apart by folder, group and type. The old globe goes first to keep the order promised for
    // m_lstGlobeCheckMarkers.
    LoadConfirmationMarker(MarkerManagement::GetOldFolderName(), MarkerManagement::GetConfirmationMarkers(), nullptr,
                           MarkerType::Old);
    LoadConfirmationMarker(MarkerManagement::GetNewFolderName(), MarkerManagement::GetConfirmationMarkers(), nullptr,
                           MarkerType::New);
    m_bGlobeCheckMarkersCreated = true;
}

void DinoTargetCreator::LoadConfirmationMarker(const std::string& a_strFolderName,
                                               const std::vector<std::string>& a_strMarkerList,
                                               DinoImageTargetController* /*targetBehaviour*/, MarkerType a_eType) {
    // Relies on CreateGlobeCheckMarkers having stored the parent; without one the targets are
    // still made, with a null parent.
    engine::GameObject* parentObject = m_refGlobeCheckMarkersParent.Get();
    engine::Transform* parent = parentObject != nullptr ? parentObject->GetTransform() : nullptr;
    for (const std::string& name : a_strMarkerList) {
        DinoImageTargetController* target = CreateTargetNode(name, parent);
        if (target == nullptr) continue;
        ConfigureTarget(*target, a_strFolderName, name, a_eType);
        m_lstGlobeCheckMarkers.emplace_back(target);
    }
}

DinoImageTargetController* DinoTargetCreator::CreateTargetNode(const std::string& targetName,
                                                               engine::Transform* a_refParent) {
    engine::GameObject* node = engine::Instantiate(IMAGE_TARGET_TEMPLATE_NAME);
    if (node == nullptr) {
        engine::Debug::LogWarning("WWWWWWWWWW :: [DinoTargetCreator/CreateTargetNode] : No image target template : " +
                                  IMAGE_TARGET_TEMPLATE_NAME + " for marker : " + targetName);
        return nullptr;
    }
    node->SetName(targetName);
    engine::Transform* transform = node->GetTransform();
    transform->SetParent(a_refParent);
    // Set after SetParent, so the node ends at its parent's origin, unrotated and unscaled,
    // whatever placement the template brought along.
    transform->SetLocalPosition(engine::Vector3::Zero());
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(engine::Vector3::One());
    DinoImageTargetController* controller = node->GetComponent<DinoImageTargetController>();
    if (controller == nullptr) controller = node->AddComponent<DinoImageTargetController>();
    return controller;
}

// The group follows from the folder name, not from a_eType, and every folder other than the new
// globe's counts as old. Callers must therefore pass a folder and a type that agree.
void DinoTargetCreator::ConfigureTarget(DinoImageTargetController& a_refTarget, const std::string& a_strFolderName,
                                        const std::string& a_strName, MarkerType a_eType) {
    a_refTarget.SetTracker(m_refImageTracker.Get());
    // Folder "f" and name "a" give the picture path "f/a.jpg" and the target name "a".
    a_refTarget.SetImageSource(a_strFolderName + "/" + a_strName + ".jpg", a_strName, 1);
    // The driver tells the two globes' targets of one name apart by this group.
    a_refTarget.SetGroup(a_strFolderName == MarkerManagement::GetNewFolderName() ? NEW_GLOBE_TARGET_GROUP
                                                                                 : OLD_GLOBE_TARGET_GROUP);
    a_refTarget.eMarkerType = a_eType;
}

}  // namespace Zentor::Dino
