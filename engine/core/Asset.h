#pragma once

#include <string>

namespace engine {

// Base of everything Resources loads by path: clips, sprites, text, templates, fonts,
// models, skeletons, controllers, materials. An asset type T provides
//   static std::vector<std::string> ResourceExtensions();   // e.g. {".clip.json"}
//   static std::shared_ptr<T> FromResource(const std::string& path, const std::string& bytes,
//                                          std::string& error);
// and is shared (std::shared_ptr); the same path gives the same object.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The resource path it was loaded from ("Audio/Dino Click"), empty when made in code.
    const std::string& Path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }

private:
    std::string m_name;
    std::string m_path;
};

}  // namespace engine
