#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace engine {
class AudioSource;
}

namespace Zentor::Dino {

// Plays a voice-over each time its popup is shown, at most `maxTimes` times over the app's
// life (0: no limit), counted in the preference "ui_elements_vo_<file name>".
class PopupVOData : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PopupVOData>& type);

    std::string voFilename;
    int maxTimesPerSession = 0;
    int maxTimes = 0;
    engine::Ref<engine::AudioSource> audioSource;

    void InitVO();
    bool CheckIfCanPlayAudio() const;
    void PlayAudio();
    int GetNoOfTimesPlayedAudio() const;
    void IncrementNoOfTimesPlayedAudio();
    std::string PrefsPrefix() const;

    void OnEnable() override;
};

}  // namespace Zentor::Dino
