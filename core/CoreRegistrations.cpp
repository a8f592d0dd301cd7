/*
 * Registers general-purpose components under string names, most with the fields that can be set by
 * name and a few with callable methods. It only fills the registry passed in, and each chain
 * stands for one type.
 */
#include "core/CoreRegistrations.h"

#include "core/AnalyticsIdBinder.h"
#include "core/AnimatorUtility.h"
#include "core/AudioManager.h"
#include "core/DinoAppBrain.h"
#include "core/LookAtCamera.h"
#include "core/LookToTarget.h"
#include "core/RotateObject.h"
#include "core/ScaleObject.h"
#include "core/ShieldShaderGlow.h"
#include "core/TerrainRand.h"
#include "core/TestCompression.h"
#include "core/flickering.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldCodec.h"

using namespace engine;

void RegisterCoreBehaviourTypes(TypeRegistry& registry) {
    // No members are listed here because AudioManager names its own in its Describe function; a
    // new field or method belongs there.
    registry.Register<Zentor::AudioManager>("AudioManager");

    // A name is enough: the component has no settings and starts its work in Awake.
    registry.Add<Mintaloom::AnalyticsIdBinder>("AnalyticsIdBinder");

    using Zentor::Dino::DinoAppBrain;
    // Offers two requests that can be called by name, and no fields.
    registry.Add<DinoAppBrain>("DinoAppBrain")
        .Method("RequestSendAppLaunchData", &DinoAppBrain::RequestSendAppLaunchData)
        .Method("RequestUnloadUnsedAssets", &DinoAppBrain::RequestUnloadUnsedAssets);

    registry.Add<RotateObject>("RotateObject")
        .Field("rotInput", &RotateObject::rotInput)
        .Field("rotFactor", &RotateObject::rotFactor);

    registry.Add<ScaleObject>("ScaleObject")
        .Field("scaleInput", &ScaleObject::scaleInput)
        .Field("scaleFactor", &ScaleObject::scaleFactor);

    // The class name is lower case, and the registered string matches it exactly.
    registry.Add<flickering>("flickering")
        .Field("minWaitTime", &flickering::minWaitTime)
        .Field("maxWaitTime", &flickering::maxWaitTime);

    registry.Add<LookToTarget>("LookToTarget")
        .Field("target", &LookToTarget::target)
        .Field("upVector", &LookToTarget::upVector);

    using Mintaloom::LookAtCamera;
    // A single reference is the whole configuration exposed here.
    registry.Add<LookAtCamera>("LookAtCamera").Field("m_refCameraToLookAt", &LookAtCamera::m_refCameraToLookAt);

    registry.Add<ShieldShaderGlow>("ShieldShaderGlow")
        .Field("MinGlowVal", &ShieldShaderGlow::MinGlowVal)
        .Field("MaxGlowVal", &ShieldShaderGlow::MaxGlowVal)
        .Field("Speed", &ShieldShaderGlow::Speed);

    // AnimatorUtility::Describe holds the same three entries, so both lists have to change
    // together.
    registry.Add<AnimatorUtility>("AnimatorUtility")
        .Field("m_animator", &AnimatorUtility::m_animator)
        .Field("m_parameterName", &AnimatorUtility::m_parameterName)
        .Method("SetFloat", &AnimatorUtility::SetFloat);

    // Registered by name alone, with nothing to set or call.
    registry.Add<TestCompression>("TestCompression");

    // The template object, the count and one rotation setting for each axis are separate fields,
    // so each can be set on its own.
    registry.Add<TerrainRand>("TerrainRand")
        .Field("objectTemplate", &TerrainRand::objectTemplate)
        .Field("count", &TerrainRand::count)
        .Field("randomRotationX", &TerrainRand::randomRotationX)
        .Field("randomRotationY", &TerrainRand::randomRotationY)
        .Field("randomRotationZ", &TerrainRand::randomRotationZ);
}
