/*
 * Registers the physics components with the type registry under their string names. Each concrete
 * collider names Collider or Collider2D as its base, and that base is registered ahead of it.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Register<Collider>("Collider");
    registry.Register<BoxCollider, Collider>("BoxCollider");
    registry.Register<SphereCollider, Collider>("SphereCollider");
    registry.Register<PlaneCollider, Collider>("PlaneCollider");

    // The 2D family has its own root, so a 2D collider is not registered as a kind of Collider.
    registry.Register<Collider2D>("Collider2D");
    registry.Register<BoxCollider2D, Collider2D>("BoxCollider2D");
    registry.Register<CircleCollider2D, Collider2D>("CircleCollider2D");
    registry.Register<PolygonCollider2D, Collider2D>("PolygonCollider2D");

    // The casters are registered without a base type; their shared CameraRaycaster class is not
    // named here.
    registry.Register<PhysicsRaycaster>("PhysicsRaycaster");
    registry.Register<Physics2DRaycaster>("Physics2DRaycaster");
}

}  // namespace engine
