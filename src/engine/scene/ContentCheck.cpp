#include "engine/scene/ContentCheck.hpp"

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/ObjectBuilder.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Template.hpp"

namespace brindle {

std::vector<std::string> ContentCheck::Run(const SceneRule& rule) {
    ContentCheck check;
    _running = &check;
    Content& content = Library::GetContent();
    for (const std::string& file : content.ListFiles()) {
        std::vector<std::string> documents;
        check.Attempt([&] { documents = content.List(file); });
        for (const std::string& path : documents) check.Attempt([&] { check.CheckDocument(path, rule); });
    }
    _running = nullptr;
    return check._faults;
}

void ContentCheck::Inspect(const Value& field, const Template& named, bool (*required)(const Component&),
                           const std::type_info& type) {
    // A template may name itself.
    if (!_running || !_running->_beingBuilt.insert(named.Node().get()).second) return;
    _running->Attempt([&] {
        const std::unique_ptr<Object> object = ObjectBuilder(*named.Node(), named.Name()).Release();
        const auto& components = object->Components();
        const auto isRequired = [&](const auto& component) { return required(*component); };
        field.Expect(!required || std::any_of(components.begin(), components.end(), isRequired),
                     fmt::format("a template with {}", TypeName(type)));
    });
    _running->_beingBuilt.erase(named.Node().get());
}

void ContentCheck::Attempt(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::exception& error) {
        // A fault in a template comes up once for everything that uses it.
        if (_reported.insert(error.what()).second) _faults.emplace_back(error.what());
    }
}

void ContentCheck::CheckDocument(const std::string& path, const SceneRule& rule) {
    if (Library::Load(path) || !path.starts_with(Scenes::kFolder)) return;
    const std::unique_ptr<Object> scene =
        ObjectBuilder(*Library::GetContent().Find(path), LeafName(path)).Release();
    if (rule) rule(*scene, _faults);
}

}  // namespace brindle
