#pragma once

#include "engine/scene/Resources.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Resource files held in memory, as a bundle would give them; messages name them
// "<source>: <file>".
class MemoryFiles : public engine::ResourceProvider {
public:
    explicit MemoryFiles(std::string source = "test files") : m_source(std::move(source)) {}

    std::map<std::string, std::string> files;

    bool Read(const std::string& file, std::string& bytes) override {
        auto it = files.find(file);
        if (it == files.end()) return false;
        bytes = it->second;
        return true;
    }
    std::vector<std::string> Files() override {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) names.push_back(name);
        return names;
    }
    std::string Describe(const std::string& file) override { return m_source + ": " + file; }

private:
    std::string m_source;
};

}  // namespace testing_support
