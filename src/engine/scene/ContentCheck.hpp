#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/content/ContentNode.hpp"

namespace brindle {

class Component;
class Container;
class Object;
class ObjectBuilder;
class Template;
class Value;

/// Loads every asset and scene, and every template that they name, without running any of it, and gathers
/// all faults. It needs an application in which nothing has been loaded yet.
class ContentCheck {
public:
    /// Sees each scene that loaded, with its fields read; it reports a broken rule by adding to the faults.
    using SceneRule = std::function<void(Object& scene, std::vector<std::string>& faults)>;

    /// Given the scene that a launch opens first, it also checks that every component of every scene is given
    /// what it receives: by the scene's installers, or by those of the first scene.
    static std::vector<std::string> Run(const SceneRule& rule = {}, std::string_view firstScene = {});

    /// Builds a template that a field names. Outside a check this does nothing: it is built when first used.
    static void Inspect(const Value& field, const Template& named, bool (*required)(const Component&),
                        const std::type_info& type);

private:
    void Attempt(const std::function<void()>& load);
    void CheckDocument(const std::string& path, const SceneRule& rule);
    void CheckBindings(const ObjectBuilder& builder, std::unique_ptr<Object> scene, bool isFirst);

    static inline ContentCheck* _running = nullptr;
    std::string _firstScene;
    bool _checksBindings = false;
    std::unique_ptr<Object> _firstObjects;
    std::unique_ptr<Container> _firstBindings;
    std::vector<std::string> _faults;
    std::set<std::string, std::less<>> _reported;
    std::set<const ContentNode*> _beingBuilt;
};

}  // namespace brindle
