#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace Zentor::Dino {

// The close-up's built-in sounds by the names a dinosaur's record gives.
class LoadLockModeData {
public:
    static inline const std::string ROAR_CLIPS_FOLDER = "Roar/";
    static inline const std::string GRUNT_CLIPS_FOLDER = "Grunt/";

    // "Roar/" + the name; null when there is no such clip (a resource of another kind is none).
    static std::shared_ptr<engine::AudioClip> LoadDinoRoaringSFXClip(const std::string& clipName);
    // "Grunt/" + the name; null likewise.
    static std::shared_ptr<engine::AudioClip> LoadDinoGruntingSFXClip(const std::string& clipName);
};

}  // namespace Zentor::Dino
