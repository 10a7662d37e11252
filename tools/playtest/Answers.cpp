/*
 * Turns the state of a playtest into JSON text. Looking reads what Sight finds, the statistics
 * count objects and draw a frame, and the pace comes from numbers gathered earlier. Keys keep the
 * order in which they are added.
 */
#include "tools/playtest/Answers.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/Scenes.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "tools/playtest/Autoplay.hpp"
#include "tools/playtest/Sight.hpp"

namespace brindle {
namespace {

using Json = nlohmann::ordered_json;

Json RectJson(const Box2& rect) {
    // Position and size are rounded apart: a rect that starts at 10.4 and is 20.4 wide gives 10
    // and 20, though it ends at 30.8.
    const glm::ivec4 numbers = glm::round(Vec4(rect.min, rect.Size()));
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

// Leaves out the object itself: a root with two children, one of which has a child, gives 3.
int CountBelow(const Object& object) {
    int count = 0;
    for (const Object* child : object.Children()) count += 1 + CountBelow(*child);
    return count;
}

}  // namespace

std::string LookAnswer(const HeadlessHost& device) {
    // Time keeps three decimals, so 12.3456 becomes 12.346. Both lists start as arrays, so an
    // empty screen gives [] and not null.
    Json answer{{"time", std::round(device.Elapsed() * 1000) / 1000},
                {"scene", Scenes::Active().Name()},
                {"texts", Json::array()},
                {"targets", Json::array()}};
    for (const SeenText& seen : Sight::Texts()) {
        answer["texts"].push_back({{"path", seen.path}, {"text", seen.text}, {"rect", RectJson(seen.rect)}});
    }
    for (const Target& target : Sight::Targets()) {
        answer["targets"].push_back({{"path", target.object->Path()}, {"rect", RectJson(target.rect)}});
    }
    return answer.dump();
}

int ObjectCount() {
    int objects = 0;
    for (const auto& scene : Scenes::All()) objects += CountBelow(scene->Root());
    return objects;
}

std::string StatsAnswer(HeadlessHost& device) {
    const int objects = ObjectCount();
    const auto drawn = device.DrawFrame();
    return Json{{"objects", objects}, {"drawCalls", drawn.drawCalls}, {"triangles", drawn.triangles}}.dump();
}

std::string PaceAnswer(const TownPace& pace) {
    const auto rounded = [](double seconds) { return std::round(seconds * 10) / 10; };
    Json answer{
        {"town", pace.town}, {"seconds", rounded(pace.seconds)}, {"longestWait", rounded(pace.longestWait)}};
    // Each currency is a key beside the town's own, so a second flow of the same currency would
    // replace the first.
    for (const Ledger::Flow& flow : pace.flows)
        answer[flow.currency] = {{"earned", std::round(flow.earned)}, {"spent", std::round(flow.spent)}};
    return answer.dump();
}

}  // namespace brindle
