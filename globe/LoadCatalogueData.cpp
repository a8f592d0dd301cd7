/*
 * Loads catalogue sprites, interface templates and audio clips through engine::Resources, putting
 * a fixed folder before the template and clip names.
 */
#include "globe/LoadCatalogueData.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"

namespace Zentor::Dino {

std::shared_ptr<engine::Sprite> LoadCatalogueData::LoadDinoSprite(const std::string& resourceName) {
    return engine::Resources::Load<engine::Sprite>(resourceName);
}

std::shared_ptr<engine::TemplateAsset> LoadCatalogueData::LoadCatalogueUIElement(const std::string& resourceName) {
    // Callers pass the name without its folder: "Row" is looked up as "CatalogueUIElements/Row".
    return engine::Resources::Load<engine::TemplateAsset>(CATALOGUE_UI_ELEMENTS_FOLDER + resourceName);
}

std::shared_ptr<engine::AudioClip> LoadCatalogueData::LoadCatalogueAudioClip(const std::string& clipName) {
    return engine::Resources::Load<engine::AudioClip>(CATALOGUE_AUDIO_CLIPS_FOLDER + clipName);
}

}  // namespace Zentor::Dino
