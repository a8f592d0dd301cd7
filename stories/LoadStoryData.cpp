/*
 * Turns short item names into resource paths and loads them as templates, sprites or audio clips.
 * Templates and sprites go to the resource loader under one joined path, while clips go through
 * the language manager with name and folder passed apart. No result is kept here between calls.
 */
#include "stories/LoadStoryData.h"

#include "core/Helper.h"
#include "core/LanguageManager.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateAsset.h"

namespace Zentor::Dino {

std::shared_ptr<engine::TemplateAsset> LoadStoryData::LoadPictureObject(const std::string& a_strFileName) {
    return engine::Resources::Load<engine::TemplateAsset>(PICTURE_FOLDER + a_strFileName);
}

std::string LoadStoryData::StoryUIElementName(const std::string& a_strResourceName, bool a_bCheckForPhone) {
    // At 1920 by 1080 the ratio is about 1.78, so "hint" becomes "hint-phone"; at 1024 by 768 it
    // is about 1.33 and the name stays as it is.
    if (a_bCheckForPhone && Helper::GetAspectRatio() >= 1.6f) return a_strResourceName + "-phone";
    return a_strResourceName;
}

std::shared_ptr<engine::TemplateAsset> LoadStoryData::LoadStoryUIElement(const std::string& a_strResourceName,
                                                                         bool a_bCheckForPhone) {
    return engine::Resources::Load<engine::TemplateAsset>(UI_ELEMENT_FOLDER +
                                                          StoryUIElementName(a_strResourceName, a_bCheckForPhone));
}

std::shared_ptr<engine::AudioClip> LoadStoryData::LoadStorySFXAudioClip(const std::string& a_strClipName) {
    return LanguageManager::GetResourceAudioClip(a_strClipName, SFX_FOLDER);
}

std::shared_ptr<engine::AudioClip> LoadStoryData::LoadStoryVOAudioClip(const std::string& a_strClipName) {
    return LanguageManager::GetVOAudioClip(a_strClipName, VO_FOLDER, true);
}

std::shared_ptr<engine::AudioClip> LoadStoryData::LoadStoryLoadAudioClip(const std::string& a_strClipName) {
    return LanguageManager::GetVOAudioClip(a_strClipName, LOAD_FOLDER, true);
}

std::shared_ptr<engine::Sprite> LoadStoryData::LoadStoryLoadIconTexture(const std::string& a_strTextureName) {
    // LOAD_FOLDER has no closing slash, because the clip loader takes it bare, so one is added
    // here: "cloud" is loaded from "StoryLoadData/cloud".
    return engine::Resources::Load<engine::Sprite>(LOAD_FOLDER + "/" + a_strTextureName);
}

}  // namespace Zentor::Dino
