#include "lockmode/LoadLockModeData.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace Zentor::Dino {

std::shared_ptr<engine::AudioClip> LoadLockModeData::LoadDinoBreathingSFXClip(const std::string& clipName) {
    return engine::Resources::Load<engine::AudioClip>("Breathing/" + clipName);
}

std::shared_ptr<engine::AudioClip> LoadLockModeData::LoadDinoGruntingSFXClip(const std::string& clipName) {
    return engine::Resources::Load<engine::AudioClip>("Grunt/" + clipName);
}

std::shared_ptr<engine::AudioClip> LoadLockModeData::LoadDinoRoaringSFXClip(const std::string& clipName) {
    return engine::Resources::Load<engine::AudioClip>("Roar/" + clipName);
}

std::shared_ptr<engine::AudioClip> LoadLockModeData::LoadDinoWingsSFXClip(const std::string& clipName) {
    return engine::Resources::Load<engine::AudioClip>("Wings/" + clipName);
}

}  // namespace Zentor::Dino
