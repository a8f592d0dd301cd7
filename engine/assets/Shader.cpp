/*
 * Keeps a table of shaders by name, seeded with built-in names and extended by code or by
 * resources loaded on demand. Find and Register both seed the table before using it. A shader here
 * is a named record with a supported flag and a grey amount property name. FromResource only
 * builds the object; Find puts it in the table.
 */
#include "engine/assets/Shader.h"

#include "engine/core/StaticState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"

#include <map>

namespace engine {
namespace {

constexpr const char* kBuiltIn[] = {
    "Standard",        "Unlit/Color", "Unlit/Texture",       "Unlit/Transparent",   "Sprites/Default",
    "UI/Default",      "Skybox/6 Sided", "Skybox/Procedural", "Particles/Standard Unlit",
};

std::map<std::string, std::shared_ptr<Shader>>& Known() {
    static StaticState<std::map<std::string, std::shared_ptr<Shader>>> known;
    return *known;
}

std::shared_ptr<Shader> Make(const std::string& name, bool supported) {
    auto shader = std::make_shared<Shader>();
    shader->SetName(name);
    shader->SetSupported(supported);
    return shader;
}

void EnsureBuiltIns() {
    auto& known = Known();
    // An empty table is the sign that seeding is due. Register must therefore seed before
    // inserting, or its own entry would keep the built-ins out.
    if (!known.empty()) return;
    for (const char* name : kBuiltIn) known[name] = Make(name, true);
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    EnsureBuiltIns();
    auto& known = Known();
    // Known entries win, so a resource is not consulted for a built-in or registered name.
    if (auto it = known.find(name); it != known.end()) return it->second;
    if (name.empty()) return nullptr;
    auto loaded = Resources::Load<Shader>("Shaders/" + name);
    // The name declared in the file must match the one asked for: a file found for "UI/Glow" that
    // calls itself "Glow" gives null. Failures are not remembered, so the next call tries again.
    if (loaded == nullptr || loaded->Name() != name) return nullptr;
    known[name] = loaded;
    return loaded;
}

std::shared_ptr<Shader> Shader::Register(const std::string& name, bool supported) {
    EnsureBuiltIns();
    auto shader = Make(name, supported);
    // Replaces an entry of the same name, built-ins included; holders of the earlier pointer keep
    // the old shader.
    Known()[name] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::FromResource(const std::string& path, const std::string& bytes, std::string& error) {
    const Json json = Json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    std::string name;
    bool supported = true;
    std::string greyAmount;
    for (const auto& [key, value] : json.items()) {
        if (key == "name" && value.is_string()) {
            name = value.get<std::string>();
        } else if (key == "supported" && value.is_boolean()) {
            supported = value.get<bool>();
        } else if (key == "greyAmount" && value.is_string()) {
            greyAmount = value.get<std::string>();
        } else {
            // Also reached when a known member has the wrong type, such as "supported": 1.
            error = "unexpected member '" + key + "'";
            return nullptr;
        }
    }
    if (name.empty()) {
        error = "missing 'name'";
        return nullptr;
    }
    auto shader = Make(name, supported);
    shader->SetGreyAmountProperty(std::move(greyAmount));
    shader->SetPath(path);
    return shader;
}

}  // namespace engine
