#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>

namespace engine {
class PolygonCollider2D;
class Transform;
namespace skeletal {
class BoneNodeSpawner;
class SkeletonAnimation;
}  // namespace skeletal
}  // namespace engine

namespace Zentor::Dino {

class DinoStoryView;
class SceneActionData;

// The story scene's entry point: starts the view, starts a story at its first scene, chains
// the scenes, relays the find step's results; and the node look-ups of the scene pictures.
class DinoStoryController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoStoryController>& type);

    static inline const std::string BOUNDING_BOX_PREFIX = "[BoundingBox] ";

    // Set when its object wakes, cleared when destroyed.
    static inline engine::Ref<DinoStoryController> Instance;

    // Set in the scene.
    engine::Ref<DinoStoryView> dinoStoryView;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadStoryData(const std::shared_ptr<SceneActionData>& a_refSceneActionData);
    // The next scene, or the end of the story (completed) when there is none.
    void OnSceneFinished(const std::shared_ptr<SceneActionData>& a_refNextSceneActionData);
    void OnARSuccess(int a_iActionIDToPlayAfterAR);
    void OnQuitClickedInARScene();

    // Breadth first from aParent itself, exact names; null for an empty name or no parent.
    static engine::Transform* FindDeepChild(engine::Transform* aParent, const std::string& aName);
    // Makes a follow-mode node for the skeleton's bone of that name below `parent` (null:
    // the skeleton's node) and finds it by name from there; null without such a bone.
    static engine::Transform* FindDeepChildWithBoneNodes(engine::skeletal::SkeletonAnimation* skeletonAnimation,
                                                         engine::skeletal::BoneNodeSpawner* boneNodeSpawner,
                                                         const std::string& aName, engine::Transform* parent);
    // `parent`'s touch area from the skeleton's bounding-box attachment of the slot of that
    // name: `parent`'s own polygon collider, made from the outline when it has none. Null
    // (with the error logged) without such a slot or outline.
    static engine::PolygonCollider2D* SetBoundingBoxFollower(engine::skeletal::SkeletonAnimation* skeletonAnimation,
                                                             engine::Transform* parent,
                                                             const std::string& BoundingBoxName,
                                                             const std::string& Prefix);
};

}  // namespace Zentor::Dino
