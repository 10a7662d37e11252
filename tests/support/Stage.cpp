#include "tests/support/Stage.hpp"

#include <stdexcept>

#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

Object* FindByPathEnd(Object& object, std::string_view end) {
    if (end.ends_with(object.Name()) && ("/" + object.Path()).ends_with(end)) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindByPathEnd(*child, end)) return found;
    }
    return nullptr;
}

}  // namespace

Stage::Stage()
    : _capture([this](LogLevel level, std::string_view line) {
          _lines.emplace_back(line);
          if (level == LogLevel::Error) _errors.emplace_back(line);
      }) {}

Stage::~Stage() {
    _device.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void Stage::Play(std::string scene) {
    files["scenes/Test.json"] = std::move(scene);
    Device().Launch("Test");
    RunFrames();
}

void Stage::PlayGame() {
    Device().Launch(kFirstScene);
}

HeadlessHost& Stage::Device() {
    if (!_device) {
        ContentFiles all = files;
        all.merge(ReadGameFiles());
        _device.emplace(_content.emplace(std::move(all)), types);
    }
    return *_device;
}

bool Stage::RunUntil(double seconds, const std::function<bool()>& condition) {
    for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += Device().FrameSeconds())
        RunFrames();
    return condition();
}

Object& Stage::At(std::string_view path) {
    for (const auto& scene : Scenes::All()) {
        if (Object* found = FindByPathEnd(scene->Root(), fmt::format("/{}", path))) return *found;
    }
    throw std::logic_error(fmt::format("no object's path ends in {}", path));
}

int Stage::Logged(std::string_view text) const {
    const auto contains = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), contains));
}

}  // namespace brindle
