/*
 * Joins a fixed folder prefix to a clip name and loads the result as an audio clip, so callers
 * pass the bare name without its folder.
 */
#include "lockmode/LoadLockModeData.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace Zentor::Dino {

std::shared_ptr<engine::AudioClip> LoadLockModeData::LoadDinoRoaringSFXClip(const std::string& clipName) {
    return engine::Resources::Load<engine::AudioClip>(ROAR_CLIPS_FOLDER + clipName);
}

std::shared_ptr<engine::AudioClip> LoadLockModeData::LoadDinoGruntingSFXClip(const std::string& clipName) {
    return engine::Resources::Load<engine::AudioClip>(GRUNT_CLIPS_FOLDER + clipName);
}

}  // namespace Zentor::Dino
