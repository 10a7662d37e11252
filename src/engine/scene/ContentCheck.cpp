/*
 * Loads every document that the content lists and collects what goes wrong as lines of text
 * instead of stopping at the first fault. `Run` leaves itself in a static pointer, by which
 * `Inspect`, called while a field is read, finds the check to report to. The first scene is
 * checked before the rest, because its container is the one that the later scenes fall back on.
 * Faults that were thrown, and missing bindings, are listed once for each text.
 */
#include "engine/scene/ContentCheck.hpp"

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/scene/Container.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/NameList.hpp"
#include "engine/scene/ObjectBuilder.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Template.hpp"

namespace brindle {

std::vector<std::string> ContentCheck::Run(const SceneRule& rule, std::string_view firstScene) {
    ContentCheck check;
    _running = &check;
    Content& content = Library::GetContent();
    if (!firstScene.empty()) {
        check._firstScene = fmt::format("{}{}", Scenes::kFolder, firstScene);
        check._checksBindings = true;
        check.Attempt([&] { check.CheckDocument(check._firstScene, rule); });
        // Without the first scene's bindings every other scene would fail for want of them.
        check._checksBindings = check._firstBindings != nullptr;
    }
    for (const std::string& file : content.ListFiles()) {
        std::vector<std::string> documents;
        check.Attempt([&] { documents = content.List(file); });
        for (const std::string& path : documents) {
            if (path != check._firstScene) check.Attempt([&] { check.CheckDocument(path, rule); });
        }
    }
    _running = nullptr;
    for (std::string& fault : MissingNeededNames()) check._faults.push_back(std::move(fault));
    return check._faults;
}

// The set holds the templates under construction: if A names B and B names A, the inner insert of
// A fails and the recursion ends.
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
    // `Attempt` swallows the exception, so this line is reached after a fault too, and another
    // field can have the template built again for its own requirement.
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
    // An asset is finished once it is loaded. A null means that the document is no asset, and of
    // those only the ones in the scene folder are built.
    if (Library::Load(path) || !path.starts_with(Scenes::kFolder)) return;
    ObjectBuilder builder(*Library::GetContent().Find(path), LeafName(path));
    std::unique_ptr<Object> scene = builder.Release();
    if (rule) rule(*scene, _faults);
    if (_checksBindings) CheckBindings(builder, std::move(scene), path == _firstScene);
}

void ContentCheck::CheckBindings(const ObjectBuilder& builder, std::unique_ptr<Object> scene, bool isFirst) {
    // Null is passed while the first scene itself is checked, since its container is not kept
    // until the end of this method.
    auto bindings = std::make_unique<Container>(_firstBindings.get());
    scene->ForEachInChildren<Installer>(
        [&](Installer& installer) { Attempt([&] { installer.InstallBindings(*bindings); }); });
    for (std::string& line : builder.Unbound(*bindings)) {
        if (_reported.insert(line).second) _faults.push_back(std::move(line));
    }
    if (!isFirst) return;
    // Its objects and bindings stay for the scenes that follow, as in play.
    _firstObjects = std::move(scene);
    _firstBindings = std::move(bindings);
}

}  // namespace brindle
