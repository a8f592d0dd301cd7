/*
 * Turns template text into TemplateAsset objects and instantiates them by asset or by resource
 * path. FromText and FromResource share Parse, which checks only that the text is a single JSON
 * object; keys, types and values are judged later, when TemplateBuilder builds the tree. The path
 * form of Instantiate loads the asset and passes it to the asset form.
 */
#include "engine/scene/TemplateAsset.h"

#include "engine/core/JsonSyntax.h"
#include "engine/log/Debug.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateBuilder.h"

namespace engine {
namespace {

std::shared_ptr<TemplateAsset> Parse(const std::string& text, const std::string& file, const std::string& name,
                                     std::string& error) {
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = JsonSyntax::Error(text);
        return nullptr;
    }
    if (!root.is_object()) {
        error = "a template is one node object";
        return nullptr;
    }
    auto asset = std::make_shared<TemplateAsset>(std::move(root), file);
    asset->SetName(name);
    return asset;
}

std::string LastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<TemplateAsset> TemplateAsset::FromText(const std::string& text, const std::string& file,
                                                       const std::string& name) {
    std::string error;
    auto asset = Parse(text, file, name, error);
    if (asset == nullptr) Debug::LogError(file + ": " + error);
    return asset;
}

std::shared_ptr<TemplateAsset> TemplateAsset::FromResource(const std::string& path, const std::string& bytes,
                                                           std::string& error) {
    // The error goes back to the caller and is not logged here. The asset is named by the last
    // path segment, so "Enemies/Boss" gives "Boss".
    return Parse(bytes, Resources::DescribeFile(path + ".template.json"), LastSegment(path), error);
}

GameObject* Instantiate(const std::shared_ptr<TemplateAsset>& asset, Transform* parent) {
    if (asset == nullptr) {
        Debug::LogError("Instantiate: no template given");
        return nullptr;
    }
    // Falls back from path to name to a fixed label, because the builder writes no transcript line
    // for an empty name.
    const std::string& name = asset->Path().empty() ? asset->Name() : asset->Path();
    return TemplateBuilder::Instantiate(*asset, parent, name.empty() ? std::string("(unnamed)") : name);
}

GameObject* Instantiate(const std::string& resourcePath, Transform* parent) {
    auto asset = Resources::Load<TemplateAsset>(resourcePath);
    if (asset == nullptr) {
        Debug::LogError("Instantiate: no template '" + resourcePath + "'");
        return nullptr;
    }
    return Instantiate(asset, parent);
}

}  // namespace engine
