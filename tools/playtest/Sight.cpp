#include "tools/playtest/Sight.hpp"

#include <limits>

#include "engine/physics/Physics.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Interface.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/visual/Camera.hpp"
#include "game/foundation/camera/ISelectable.hpp"

namespace brindle {
namespace {

template <class Visit>
void ForEachActive(Object& object, const Visit& visit) {
    if (!object.IsActive() || object.IsDestroyed()) return;
    visit(object);
    for (Object* child : object.Children()) ForEachActive(*child, visit);
}

template <class Visit>
void ForEachActive(const Visit& visit) {
    for (const auto& scene : Scenes::All()) ForEachActive(scene->Root(), visit);
}

bool PathEndsIn(const Object& object, std::string_view name) {
    if (!name.ends_with(object.Name())) return false;
    name.remove_suffix(object.Name().size());
    if (name.empty() || name == "/") return true;
    return name.ends_with('/') && object.Parent() &&
           PathEndsIn(*object.Parent(), name.substr(0, name.size() - 1));
}

bool IsControl(const Object& object) {
    return object.Find<Rect>() && (object.Find<IPointerClickHandler>() || object.Find<IPointerDownHandler>());
}

Box2 OnScreen(const Collider& collider, const Camera& camera) {
    constexpr float kFar = std::numeric_limits<float>::max();
    const Shape shape = collider.WorldShape();
    Box2 box{Vec2(kFar), Vec2(-kFar)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec2 point(
            camera.WorldToScreen(shape.center + shape.rotation * (side * (shape.halfSize + shape.radius))));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

/// The target that the object is a part of or else, if it is none's, those that it holds.
void AddRelatedTargets(Object& object, std::vector<Target>& targets) {
    const std::size_t before = targets.size();
    ForEachActive(object, [&](Object& part) {
        if (const std::optional<Target> target = Sight::AsTarget(part)) targets.push_back(*target);
    });
    for (Object* whole = object.Parent(); whole && targets.size() == before; whole = whole->Parent()) {
        if (const std::optional<Target> target = Sight::AsTarget(*whole)) targets.push_back(*target);
    }
}

}  // namespace

std::vector<SeenText> Sight::Texts() {
    std::vector<SeenText> texts;
    for (Interface::VisibleText& seen : Interface::VisibleTexts()) {
        texts.push_back({seen.object->Path(), std::move(seen.text), seen.box});
    }
    return texts;
}

bool Sight::Shows(std::string_view text) {
    const std::vector<Interface::VisibleText> texts = Interface::VisibleTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const Interface::VisibleText& seen) {
        return seen.text.find(text) != std::string::npos;
    });
}

std::vector<Target> Sight::Targets() {
    std::vector<Target> targets;
    for (const Interface::Target& control : Interface::Targets())
        targets.push_back({control.object, control.box});
    std::vector<Target> world;
    ForEachActive([&](Object& object) {
        std::optional<Target> target = object.Find<Collider>() ? AsTarget(object) : std::nullopt;
        if (target) world.push_back(*target);
    });
    const std::vector<bool> reached = AreReached(world);
    for (std::size_t index = 0; index < world.size(); ++index) {
        if (!reached[index]) continue;
        world[index].rect = Overlap(world[index].rect, {Vec2(0), Screen::Size()});
        targets.push_back(world[index]);
    }
    return targets;
}

std::vector<Target> Sight::WorldTargets() {
    std::vector<Target> targets;
    ForEachActive([&](Object& object) {
        std::optional<Target> target = object.Find<Collider>() ? AsTarget(object) : std::nullopt;
        if (target && target->isInWorld) targets.push_back(*target);
    });
    return targets;
}

std::vector<Target> Sight::TargetsNamed(std::string_view name) {
    std::vector<Object*> named;
    ForEachActive([&](Object& object) {
        if (PathEndsIn(object, name)) named.push_back(&object);
    });
    std::vector<Target> targets;
    for (Object* object : named) {
        if (const std::optional<Target> target = AsTarget(*object)) targets.push_back(*target);
    }
    if (!targets.empty()) return targets;
    for (Object* object : named) {
        if (!object->Find<Rect>() || Interface::IsShown(*object)) AddRelatedTargets(*object, targets);
    }
    return targets;
}

std::optional<Target> Sight::AsTarget(Object& object) {
    if (IsControl(object) && Interface::IsShown(object))
        return Target{&object, object.Get<Rect>().ScreenBox()};
    const Collider* collider = object.Find<Collider>();
    const Camera* camera = Camera::Main();
    if (!collider || !collider->IsLive() || !object.Find<ISelectable>() || !camera) return std::nullopt;
    return Target{&object, OnScreen(*collider, *camera), true};
}

std::optional<Vec2> Sight::TouchPoint(const Target& target) {
    const Box2 shown = Overlap(target.rect, {Vec2(0), Screen::Size()});
    if (IsEmpty(shown)) return std::nullopt;
    for (const Vec2 point : PointsIn(shown)) {
        if (IsReachedAt(target, point, Interface::Raycast(point))) return point;
    }
    return std::nullopt;
}

std::vector<bool> Sight::AreReached(const std::vector<Target>& targets) {
    // As `TouchPoint` for each, but a round of points at a time, so that the interface is looked through once
    // a round rather than once a point: most targets are reached at their first point.
    std::vector<bool> reached(targets.size());
    std::vector<std::vector<Vec2>> points(targets.size());
    std::vector<std::size_t> open;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        const Box2 shown = Overlap(targets[index].rect, {Vec2(0), Screen::Size()});
        if (IsEmpty(shown)) continue;
        points[index] = PointsIn(shown);
        open.push_back(index);
    }
    for (std::size_t round = 0; !open.empty(); ++round) {
        std::vector<Vec2> tried;
        tried.reserve(open.size());
        for (const std::size_t index : open) tried.push_back(points[index][round]);
        const std::vector<Interface::Hit> hits = Interface::Raycast(tried);
        std::vector<std::size_t> still;
        for (std::size_t k = 0; k < open.size(); ++k) {
            const std::size_t index = open[k];
            if (IsReachedAt(targets[index], tried[k], hits[k])) {
                reached[index] = true;
            } else if (round + 1 < points[index].size()) {
                still.push_back(index);
            }
        }
        open = std::move(still);
    }
    return reached;
}

bool Sight::IsReachedAt(const Target& target, Vec2 point, const Interface::Hit& element) {
    return target.object == ReceiverOf(point, element) && (target.isInWorld || element.isInteractable);
}

Object* Sight::Receiver(Vec2 point) {
    return ReceiverOf(point, Interface::Raycast(point));
}

Object* Sight::ReceiverOf(Vec2 point, const Interface::Hit& element) {
    if (element.object) return element.receiver ? element.receiver : element.object;
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenToRay(point);
    const std::optional<RayHit> hit =
        Physics::Raycast(ray.origin, ray.direction, Physics::kUnlimited, camera->Layers());
    return hit ? &hit->collider->Self() : nullptr;
}

std::vector<Vec2> Sight::PointsIn(const Box2& box) {
    constexpr float kShares[] = {0.5F, 0.3F, 0.7F, 0.1F, 0.9F, 0.02F};
    std::vector<Vec2> points;
    for (const float y : kShares) {
        for (const float x : kShares) points.push_back(box.min + box.Size() * Vec2(x, y));
    }
    return points;
}

}  // namespace brindle
