#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}  // namespace engine

namespace Zentor::Dino {

// The dinosaur sound clips kept in built-in folders by kind; none when the clip is missing.
class LoadLockModeData {
public:
    static std::shared_ptr<engine::AudioClip> LoadDinoBreathingSFXClip(const std::string& clipName);
    static std::shared_ptr<engine::AudioClip> LoadDinoGruntingSFXClip(const std::string& clipName);
    static std::shared_ptr<engine::AudioClip> LoadDinoRoaringSFXClip(const std::string& clipName);
    static std::shared_ptr<engine::AudioClip> LoadDinoWingsSFXClip(const std::string& clipName);
};

}  // namespace Zentor::Dino
