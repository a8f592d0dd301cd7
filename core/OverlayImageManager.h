#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace Zentor {

// Kept across scene loads: a full-screen canvas holding at most one overlay made from a
// screen template (the splash picture while the set-up and the base scene load).
class OverlayImageManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OverlayImageManager>& type);

    static inline engine::Ref<OverlayImageManager> Instance;

    // Set in the scene.
    engine::Ref<engine::Canvas> m_refCanvas;
    engine::Ref<engine::GameObject> m_refCustomOverlayObject;

    void Awake() override;

    // Nothing while an overlay is shown: the first one stays.
    void ShowCustomOverlayScreenObjectInCanvas(const std::string& a_strTemplateName);
    void RemoveCustomOverlayScreenObject();
    void RemoveOverlayImage();
    void MoveOverlayImageToLastChildIndex();
};

}  // namespace Zentor
