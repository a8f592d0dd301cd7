/*
 * Binds the data keys of a light to its setters, so loaded values take the same path as calls from
 * code.
 */
#include "engine/render/Light.h"

#include "engine/scene/FieldSetter.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("type", Setter(&Light::SetType))
        .Field("color", Setter(&Light::SetColor))
        .Field("intensity", Setter(&Light::SetIntensity))
        .Field("range", Setter(&Light::SetRange))
        .Field("spotAngle", Setter(&Light::SetSpotAngle));
}

}  // namespace engine
