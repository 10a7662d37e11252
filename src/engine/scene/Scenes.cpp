#include "engine/scene/Scenes.hpp"

#include <deque>

#include <fmt/core.h>

#include "engine/content/ContentError.hpp"
#include "engine/core/LaunchLocal.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/ObjectBuilder.hpp"

namespace brindle {
namespace {

struct SceneRequest {
    std::string name;
    bool isLoad = false;
    Scenes::Arrival arrival = Scenes::Arrival::Beside;
};

struct SceneState {
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::deque<SceneRequest> requests;
    int finishedRequests = 0;
};

LaunchLocal<SceneState> sceneState;

NodePtr FindSceneDocument(std::string_view name) {
    return Library::GetContent().Find(fmt::format("{}{}", Scenes::kFolder, name));
}

SceneOperation Request(SceneRequest request) {
    sceneState->requests.push_back(std::move(request));
    return SceneOperation(sceneState->finishedRequests + static_cast<int>(sceneState->requests.size()));
}

void UnloadNow(Scene& scene) {
    scene.GetContainer().CallServices(&SceneService::Dispose);
    Lifecycle::End(scene.Root());
    std::erase_if(sceneState->loaded, [&](const auto& held) { return held.get() == &scene; });
    if (!sceneState->active && !sceneState->loaded.empty()) Scenes::SetActive(*sceneState->loaded.back());
}

}  // namespace

Scene* SceneReference::LoadedScene() const {
    return Scenes::Find(name);
}

void Read(const Value& value, SceneReference& scene) {
    if (value.Expect(FindSceneDocument(value.Text()) != nullptr, "the name of a scene"))
        scene.name = value.Text();
}

bool SceneOperation::IsOver() {
    return sceneState->finishedRequests >= _number;
}

SceneOperation Scenes::Load(std::string name, Arrival arrival) {
    return Request({std::move(name), true, arrival});
}

SceneOperation Scenes::Unload(std::string name) {
    return Request({std::move(name)});
}

Scene* Scenes::Find(std::string_view name) {
    for (const auto& scene : All()) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<Scene>>& Scenes::All() {
    return sceneState->loaded;
}

Scene& Scenes::Active() {
    return *sceneState->active;
}

void Scenes::SetActive(Scene& scene) {
    sceneState->active = &scene;
}

void Scenes::LoadNow(std::string_view name, Arrival arrival) {
    const NodePtr document = FindSceneDocument(name);
    if (!document) throw ContentError(fmt::format("{}{}.json: expected a scene", kFolder, name));
    ObjectBuilder builder(*document, name);

    auto& loaded = sceneState->loaded;
    const Container* parentContainer = loaded.empty() ? nullptr : &loaded.front()->GetContainer();
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(builder.Release(), parentContainer));
    if (!sceneState->active || arrival == Arrival::Active) SetActive(scene);

    scene.Root().ForEachInChildren<Installer>([&](Installer& installer) {
        Guarded(installer.GetLife(), [&] { installer.InstallBindings(scene.GetContainer()); });
    });
    builder.Inject(scene.GetContainer());
    Lifecycle::Arrive(scene.Root());
    scene.GetContainer().CallServices(&SceneService::Initialize);
}

void Scenes::RunNextOperation() {
    if (sceneState->requests.empty()) return;
    const SceneRequest request = std::move(sceneState->requests.front());
    sceneState->requests.pop_front();
    ++sceneState->finishedRequests;
    if (request.isLoad) {
        LoadNow(request.name, request.arrival);
    } else if (Scene* scene = Find(request.name)) {
        UnloadNow(*scene);
    }
}

void Scenes::TickServices() {
    for (const auto& scene : All()) scene->GetContainer().CallServices(&SceneService::Tick);
}

void Scenes::UnloadAll() {
    while (!All().empty()) UnloadNow(*All().back());
}

}  // namespace brindle
