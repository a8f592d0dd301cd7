#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"

#include <functional>
#include <memory>
#include <string>

namespace ARKitMode {

// The popup after a screenshot was saved: a flash with the shutter sound, the picture, the
// success sound, then it shrinks away and removes itself.
class ScreenshotPreviewHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScreenshotPreviewHandler>& type);

    static constexpr float SHOWN_SECONDS = 2;

    engine::Ref<engine::RawImage> screenshotPreviewImg;
    engine::Ref<engine::Animator> m_refAnimator;
    std::function<void()> okAction;

    void SetPreviewTexture(std::shared_ptr<engine::Texture2D> picture);
    void ShowUI(std::function<void()> onOk);
    void HideUI();
    static void PlaySFX(const std::string& clipName);

private:
    engine::Routine PlaySequence();
    // The animator's trigger, then the length of the state it leads to.
    engine::Routine Animate(std::string trigger);
};

}  // namespace ARKitMode
