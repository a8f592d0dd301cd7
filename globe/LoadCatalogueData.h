#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Sprite;
class TemplateAsset;
}  // namespace engine

namespace Zentor::Dino {

// The catalogue's built-in resources by name; each gives none when the resource is missing.
class LoadCatalogueData {
public:
    static inline const std::string CATALOGUE_UI_ELEMENTS_FOLDER = "CatalogueUIElements/";
    static inline const std::string CATALOGUE_AUDIO_CLIPS_FOLDER = "CatalogueAudioClips/";

    // The picture at exactly that path.
    static std::shared_ptr<engine::Sprite> LoadDinoSprite(const std::string& resourceName);
    static std::shared_ptr<engine::TemplateAsset> LoadCatalogueUIElement(const std::string& resourceName);
    static std::shared_ptr<engine::AudioClip> LoadCatalogueAudioClip(const std::string& clipName);
};

}  // namespace Zentor::Dino
