#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Sprite;
class TemplateAsset;
}  // namespace engine

namespace Zentor::Dino {

// Finds the stories' built-in resources by folder and name; each gives null when the item is
// absent or of another kind, and the callers log their own warnings.
class LoadStoryData {
public:
    static inline const std::string PICTURE_FOLDER = "StorySceneData/";
    static inline const std::string UI_ELEMENT_FOLDER = "StoryUIElements/";
    static inline const std::string SFX_FOLDER = "StorySFXClips";
    static inline const std::string VO_FOLDER = "StoryAudioClips";
    static inline const std::string LOAD_FOLDER = "StoryLoadData";

    // A scene picture, or an object played where an interaction object hides.
    static std::shared_ptr<engine::TemplateAsset> LoadPictureObject(const std::string& a_strFileName);
    // With `a_bCheckForPhone`, the "-phone" form on a screen 1.6 or more times as wide as high.
    static std::shared_ptr<engine::TemplateAsset> LoadStoryUIElement(const std::string& a_strResourceName,
                                                                     bool a_bCheckForPhone);
    static std::string StoryUIElementName(const std::string& a_strResourceName, bool a_bCheckForPhone);
    static std::shared_ptr<engine::AudioClip> LoadStorySFXAudioClip(const std::string& a_strClipName);
    // The current language's recording, else the built-in one.
    static std::shared_ptr<engine::AudioClip> LoadStoryVOAudioClip(const std::string& a_strClipName);
    static std::shared_ptr<engine::AudioClip> LoadStoryLoadAudioClip(const std::string& a_strClipName);
    static std::shared_ptr<engine::Sprite> LoadStoryLoadIconTexture(const std::string& a_strTextureName);
};

}  // namespace Zentor::Dino
