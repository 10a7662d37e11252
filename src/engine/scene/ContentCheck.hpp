#pragma once

#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/ContentNode.hpp"

namespace brindle {

class Component;
class Object;
class Template;
class Value;

/// Loads every asset and scene, and every template that they name, without running any of it, and gathers
/// all faults. It needs an application in which nothing has been loaded yet.
class ContentCheck {
public:
    /// Sees each scene that loaded, with its fields read; it reports a broken rule by adding to the faults.
    using SceneRule = std::function<void(Object& scene, std::vector<std::string>& faults)>;

    static std::vector<std::string> Run(const SceneRule& rule = {});

    /// Builds a template that a field names. Outside a check this does nothing: it is built when first used.
    static void Inspect(const Value& field, const Template& named, bool (*required)(const Component&),
                        const std::type_info& type);

private:
    void Attempt(const std::function<void()>& load);
    void CheckDocument(const std::string& path, const SceneRule& rule);

    static inline ContentCheck* _running = nullptr;
    std::vector<std::string> _faults;
    std::set<std::string, std::less<>> _reported;
    std::set<const ContentNode*> _beingBuilt;
};

}  // namespace brindle
