/*
 * StartAnim plays the splash sound, then hooks the logo's animation state so that its completion
 * is passed on as OnAnimationComplete. It starts no animation itself.
 */
#include "core/MintaloomSplashHandler.h"

#include "core/AudioManager.h"
#include "engine/scene/FieldCodec.h"

namespace Zentor::Dino {

void MintaloomSplashHandler::Describe(engine::TypeBuilder<MintaloomSplashHandler>& type) {
    type.Field("m_refLogoSkeleton", &MintaloomSplashHandler::m_refLogoSkeleton)
        .Field("m_splashSFX", &MintaloomSplashHandler::m_splashSFX)
        .Method("StartAnim", &MintaloomSplashHandler::StartAnim);
}

void MintaloomSplashHandler::StartAnim() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlaySFXAudio(m_splashSFX, 1, false, false);

    engine::skeletal::SkeletonGraphic* logo = m_refLogoSkeleton.Get();
    engine::skeletal::AnimationState* state = logo != nullptr ? logo->AnimationState() : nullptr;
    // Without an animation state no callback is set, so this call does not lead to
    // OnAnimationComplete.
    if (state == nullptr) return;
    // The callback runs later, when either object may be gone, so it holds Refs and checks them on
    // use.
    engine::Ref<MintaloomSplashHandler> self(this);
    engine::Ref<engine::skeletal::SkeletonGraphic> skeleton(logo);
    state->Callbacks().complete = [self, skeleton](engine::skeletal::TrackEntry&) {
        // The logo may outlive this handler: then nobody is listening any more.
        engine::skeletal::SkeletonGraphic* graphic = skeleton.Get();
        if (graphic != nullptr && graphic->AnimationState() != nullptr) graphic->AnimationState()->Callbacks().complete = nullptr;
        if (MintaloomSplashHandler* handler = self.Get()) handler->OnAnimationComplete.Invoke();
    };
}

}  // namespace Zentor::Dino
