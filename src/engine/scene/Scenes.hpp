#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/scene/Container.hpp"

namespace brindle {

class Value;

/// A loaded scene: it owns its objects, all below one root that bears its name, and its container.
class Scene final : public Owner {
public:
    Scene(std::unique_ptr<Object> root, const Container* parentContainer)
        : _container(parentContainer), _root(std::move(root)) {}

    const std::string& Name() const { return _root->Name(); }
    Object& Root() const { return *_root; }
    Container& GetContainer() { return _container; }

private:
    Container _container;
    std::unique_ptr<Object> _root;
};

/// A designer's choice of scene, written as its name.
struct SceneReference {
    std::string name;

    /// Null while it is not loaded.
    Scene* LoadedScene() const;
};

void Read(const Value& value, SceneReference& scene);

/// A load or unload that was asked for; a routine can await it.
class SceneOperation final : public Wait {
public:
    explicit SceneOperation(int number) : _number(number) {}
    bool IsOver() override;

private:
    int _number;
};

/// The loaded scenes. All are additive. Loads and unloads finish on later frames, one a frame, in the order
/// asked; so a scene's starts have run before the next scene is injected.
class Scenes {
public:
    static constexpr std::string_view kFolder = "scenes/";

    /// Whether a scene becomes the active one as it arrives, before its components are created.
    enum class Arrival { Beside, Active };

    static SceneOperation Load(std::string name, Arrival arrival = Arrival::Beside);
    /// Unloads the oldest scene of that name, if there is one by then.
    static SceneOperation Unload(std::string name);

    static Scene* Find(std::string_view name);
    static const std::vector<std::unique_ptr<Scene>>& All();

    /// Where objects without a parent go. When it unloads, the most recently loaded of the others follows.
    static Scene& Active();
    static void SetActive(Scene& scene);

    /// The first component of a type in any loaded scene. Slow: keep what it finds.
    template <class T>
    static T* FindFirst() {
        for (const auto& scene : All()) {
            if (T* found = scene->Root().FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    // For the application. Loading throws `ContentError`.
    static void LoadNow(std::string_view name, Arrival arrival = Arrival::Beside);
    static void RunNextOperation();
    static void TickServices();
    static void UnloadAll();
};

}  // namespace brindle
