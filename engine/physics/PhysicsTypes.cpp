#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FieldSetter.h"

namespace engine {

bool ReadLayerMask(const Json& value, int& out, LoadContext& context) {
    if (value.is_array()) {
        int mask = 0;
        for (const Json& name : value) {
            const int layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                context.Error("unknown layer " + name.dump());
                return false;
            }
            mask |= LayerMask::ToMask(layer);
        }
        out = mask;
        return true;
    }
    return FieldCodec<int>::Read(value, out, context);
}

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<Collider>("Collider").Field("isTrigger", Setter(&Collider::SetIsTrigger));
    registry.Add<BoxCollider, Collider>("BoxCollider")
        .Field("center", Setter(&BoxCollider::SetCenter))
        .Field("size", Setter(&BoxCollider::SetSize));
    registry.Add<SphereCollider, Collider>("SphereCollider")
        .Field("center", Setter(&SphereCollider::SetCenter))
        .Field("radius", Setter(&SphereCollider::SetRadius));
    registry.Add<PlaneCollider, Collider>("PlaneCollider")
        .Field("center", Setter(&PlaneCollider::SetCenter))
        .Field("size", Setter(&PlaneCollider::SetSize));

    registry.Add<Collider2D>("Collider2D")
        .Field("isTrigger", Setter(&Collider2D::SetIsTrigger))
        .Field("offset", Setter(&Collider2D::SetOffset));
    registry.Add<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", Setter(&BoxCollider2D::SetSize));
    registry.Add<CircleCollider2D, Collider2D>("CircleCollider2D")
        .Field("radius", Setter(&CircleCollider2D::SetRadius));
    registry.Add<PolygonCollider2D, Collider2D>("PolygonCollider2D")
        .Field("points", Setter(&PolygonCollider2D::SetPoints))
        .Field("paths", [](PolygonCollider2D& collider, const Json& value, LoadContext& context) {
            std::vector<std::vector<Vector2>> paths;
            if (!FieldCodec<std::vector<std::vector<Vector2>>>::Read(value, paths, context)) return false;
            collider.SetPathCount(static_cast<int>(paths.size()));
            for (size_t i = 0; i < paths.size(); ++i) collider.SetPath(static_cast<int>(i), std::move(paths[i]));
            return true;
        });

    registry.Add<PhysicsRaycaster>("PhysicsRaycaster").Field("eventMask", Setter(&PhysicsRaycaster::SetEventMask, ReadLayerMask));
    registry.Add<Physics2DRaycaster>("Physics2DRaycaster")
        .Field("eventMask", Setter(&Physics2DRaycaster::SetEventMask, ReadLayerMask));
}

}  // namespace engine
