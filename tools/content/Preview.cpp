/*
 * Draws models and templates into one PNG sheet of square cells. The options give paths, each path
 * gives documents, and each document gives one or more cells. Every cell is then arranged in the
 * same small studio scene, captured and pasted into the sheet. The cells share one host, camera
 * and floor, so each stand is switched off after its capture to keep it out of the next picture.
 */
#include "tools/content/Preview.hpp"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/Screen.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/scene/Library.hpp"
#include "engine/scene/ObjectBuilder.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/visual/Bounds.hpp"
#include "engine/visual/Camera.hpp"
#include "engine/visual/Mesh.hpp"
#include "engine/visual/ModelRenderer.hpp"
#include "game/app/Game.hpp"
#include "host/headless/HeadlessHost.hpp"
#include "host/native/GameFiles.hpp"

namespace brindle {
namespace {

constexpr std::string_view kStudioScene = R"({
  "/Camera": { "Camera": { "farPlane": 1000 } },
  "/Floor": { "ModelRenderer": { "model": { "parts": ["plane 900 dirt at 0 -.02 0"] } } }
})";
constexpr float kPreviewMargin = 1.2F;
// A posed figure reaches further than one at rest.
constexpr float kStripMargin = 1.55F;
// Also the upper limit of a cell, so that at least one column fits.
constexpr int kWidestSheetPixels = 1920;

struct PreviewOptions {
    std::string file;
    std::vector<float> yaws{0};
    float pitch = 50;
    int cellPixels = 320;
    /// Of each state of an animator; 0 shows the rest pose.
    int frames = 0;
    std::vector<std::string> paths;
};

/// One model of a subject, at its place in it.
struct Exhibit {
    ModelLook look;
    Pose pose;
    Color tint;
    AnimatorController* controller = nullptr;
};

/// One picture of the sheet.
struct PreviewCell {
    /// Empty for a further picture of the same thing.
    std::string title;
    std::vector<Exhibit> exhibits;
    float yaw = 0;
    /// Empty for the rest pose.
    std::string state;
    float moment = 0;
};

PreviewOptions ReadPreviewOptions(std::span<char*> arguments) {
    PreviewOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        std::string word = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (word == "--yaw" && hasValue) {
            // Drops the default angle, so "0,90" gives exactly two views.
            options.yaws.clear();
            std::istringstream list(arguments[++index]);
            while (std::getline(list, word, ',')) options.yaws.push_back(std::stof(word));
        } else if (word == "--pitch" && hasValue) {
            options.pitch = std::stof(arguments[++index]);
        } else if (word == "--cell" && hasValue) {
            // Keeps the divisor of the column count above zero: 10 becomes 32, and 5000 becomes
            // 1920.
            options.cellPixels = std::clamp(std::stoi(arguments[++index]), 32, kWidestSheetPixels);
        } else if (word == "--frames" && hasValue) {
            options.frames = std::stoi(arguments[++index]);
        } else if (options.file.empty()) {
            options.file = word;
        } else {
            // Turns a file path into a content path: "content/a/b.json" becomes "a/b", and "a/"
            // becomes "a".
            if (word.starts_with("content/")) word.erase(0, word.find('/') + 1);
            if (word.ends_with(".json")) word.erase(word.rfind('.'));
            if (word.ends_with('/')) word.pop_back();
            options.paths.push_back(word);
        }
    }
    // An empty list of angles is refused too, since it would give no cells.
    if (!options.file.ends_with(".png") || options.paths.empty() || options.yaws.empty())
        throw std::runtime_error("expected a PNG file to write, then the paths of what to draw");
    return options;
}

// A disabled renderer hides only its own model, while an inactive child takes everything below it
// along. The controller is kept only when the animator sits on the same object as the renderer.
void CollectExhibits(const Object& object, std::vector<Exhibit>& exhibits) {
    const auto* renderer = object.Find<ModelRenderer>();
    const auto* animator = object.Find<Animator>();
    if (renderer && renderer->IsEnabled())
        exhibits.push_back({renderer->Look(), object.WorldPose(), renderer->Tint(),
                            animator ? animator->Controller() : nullptr});
    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) CollectExhibits(*child, exhibits);
    }
}

/// A template is built but never run, so it needs none of the game around it.
std::vector<Exhibit> ExhibitsOf(const std::string& path) {
    std::vector<Exhibit> exhibits;
    if (Asset* asset = Library::Load(path)) {
        // An asset of another kind gives an empty list and later no cell, so a folder may mix
        // models with other assets. Only a path that leads to nothing throws.
        if (auto* model = dynamic_cast<Model*>(asset)) exhibits.push_back({{model, {}, {}}, {}, {}});
    } else if (const NodePtr document = Library::GetContent().Find(path)) {
        CollectExhibits(*ObjectBuilder(*document, LeafName(path)).Release(), exhibits);
    } else {
        throw std::runtime_error(fmt::format("{}: expected a model, a template or a folder of them", path));
    }
    return exhibits;
}

void AddCells(const std::string& path, const PreviewOptions& options, std::vector<PreviewCell>& cells) {
    const std::vector<Exhibit> exhibits = ExhibitsOf(path);
    // `exchange` hands the title to the first cell and leaves it empty for the rest: two angles
    // and three frames make six cells with one title. The moments are fractions below 1, so four
    // frames show 0, 0.25, 0.5 and 0.75.
    const auto add = [&](std::string title, const std::string& state, int frames) {
        for (const float yaw : options.yaws) {
            for (int frame = 0; frame < frames; ++frame)
                cells.push_back(
                    {std::exchange(title, {}), exhibits, yaw, state, static_cast<float>(frame) / frames});
        }
    };
    // The first controller found names the states for the whole subject.
    const auto animated =
        std::find_if(exhibits.begin(), exhibits.end(), [](const Exhibit& each) { return each.controller; });
    if (options.frames > 0 && animated != exhibits.end()) {
        for (const auto& state : animated->controller->States())
            add(path + " " + state.name, state.name, options.frames);
    } else if (!exhibits.empty()) {
        add(path, {}, 1);
    }
}

void HoldFrame(Object& object, AnimatorController& controller, const PreviewCell& cell) {
    // An exhibit whose controller lacks this state stays at rest beside the others.
    if (controller.FindState(cell.state) == AnimatorController::kNone) return;
    // An animator needs its controller before it is enabled.
    object.SetActive(false);
    auto& animator = object.Add<Animator>();
    animator.SetController(&controller);
    object.SetActive(true);
    // Comes last, since the animator has to be enabled with its controller before it can play.
    animator.Play(cell.state, cell.moment);
}

/// Sets the exhibits up under `stand` and aims the camera at them. Returns their size and triangles in words.
std::string Arrange(const PreviewCell& cell, Object& stand, float pitch) {
    const Quat eye = FromEuler({pitch, 0, 0});
    const Quat turn = FromEuler({0, cell.yaw, 0});
    // `own` measures the subject in its own axes, for the printed size; `seen` measures it in the
    // camera's axes, for the framing.
    Bounds own;
    Bounds seen;
    std::size_t vertices = 0;
    std::size_t shadowVertices = 0;
    for (const Exhibit& exhibit : cell.exhibits) {
        Object& object = Object::Create("Exhibit", &stand);
        object.SetLocalPose(exhibit.pose);
        auto& renderer = object.Add<ModelRenderer>();
        renderer.SetLook(exhibit.look);
        renderer.SetTint(exhibit.tint);
        if (exhibit.controller) HoldFrame(object, *exhibit.controller, cell);
        const Mesh mesh = Mesh::Of(exhibit.look);
        shadowVertices += mesh.shadow.size();
        mesh.ForEachSeen([&](const MeshVertex& vertex) {
            own.Include(exhibit.pose.Apply(vertex.position));
            // The conjugate of a unit quaternion is its inverse, so this takes the turned vertex
            // into the camera's axes.
            seen.Include(glm::conjugate(eye) * (turn * exhibit.pose.Apply(vertex.position)));
            ++vertices;
        });
    }
    // Raises a subject that reaches below the floor: a lowest point of -0.5 gives a lift of 0.5.
    // One that stands higher is left where it is. The turn is about the vertical axis, so it does
    // not change the lowest point.
    const Vec3 lift = kUp * std::max(0.0F, -own.min.y);
    stand.SetLocalPose({lift, turn});
    Camera& camera = *Camera::Main();
    // Half of the larger extent, with a margin: 2 by 1 units at rest give 2 / 2 * 1.2 = 1.2. The
    // minimum of 0.1 keeps the size above zero.
    camera.SetSize(std::max({seen.Size().x, seen.Size().y, 0.1F}) / 2 *
                   (cell.state.empty() ? kPreviewMargin : kStripMargin));
    // Backs away from the centre along the view, 16 units for a radius of 3, then turns the offset
    // into world axes. The camera gets the same lift as the stand, so the framing holds.
    camera.Self().SetLocalPose({lift + eye * (seen.Center() - kForward * (2 * seen.Radius() + 10)), eye});
    const Vec3 size = own.Size();
    // Three vertices make a triangle.
    return fmt::format("{:.2f} x {:.2f} x {:.2f}, {} triangles + {} in shadow", size.x, size.y, size.z,
                       vertices / 3, shadowVertices / 3);
}

void Paste(Bitmap& sheet, const Bitmap& cell, glm::ivec2 corner) {
    // The last row and column are left out, as a line between the cells.
    for (int y = 0; y + 1 < cell.size.y; ++y) {
        // Pixels are stored row by row. Of a 320 pixel cell, 319 are copied each way, and the
        // sheet's black shows through as the line.
        std::copy_n(&cell.pixels[y * cell.size.x], cell.size.x - 1,
                    &sheet.pixels[(corner.y + y) * sheet.size.x + corner.x]);
    }
}

}  // namespace

int PreviewContent(std::span<char*> arguments) {
    const PreviewOptions options = ReadPreviewOptions(arguments);
    ContentFiles files = ReadGameFiles();
    files["scenes/Studio.json"] = kStudioScene;
    Content content(std::move(files));
    HeadlessHost host(content, GameTypes());
    // The screen is one square cell, so a capture fits its place in the sheet.
    Screen::SetPixels(glm::ivec2(options.cellPixels));
    host.Launch("Studio");

    std::vector<PreviewCell> cells;
    for (const std::string& path : options.paths) {
        const std::vector<std::string> documents = content.List(path);
        // A path that lists no documents is taken as a document itself.
        for (const std::string& document : documents.empty() ? std::vector{path} : documents)
            AddCells(document, options, cells);
    }
    if (cells.empty()) throw std::runtime_error("none of that shows a model");

    const int count = static_cast<int>(cells.size());
    const int columns = std::min(count, kWidestSheetPixels / options.cellPixels);
    // Rows are rounded up: eight cells of 320 pixels give six columns and (8 + 5) / 6 = 2 rows, a
    // sheet of 1920 by 640.
    Bitmap sheet{glm::ivec2(columns, (count + columns - 1) / columns) * options.cellPixels, {}};
    sheet.pixels.assign(sheet.size.x * sheet.size.y, {0, 0, 0, UINT8_MAX});
    for (int index = 0; index < count; ++index) {
        const PreviewCell& cell = cells[index];
        const glm::ivec2 place(index % columns, index / columns);
        Object& stand = Object::Create("Stand");
        // Has to come before the capture, as it places both the models and the camera.
        const std::string facts = Arrange(cell, stand, options.pitch);
        if (!cell.title.empty())
            fmt::print("row {}, column {}: {}: {}\n", place.y + 1, place.x + 1, cell.title, facts);
        Paste(sheet, host.Capture(), place * options.cellPixels);
        stand.SetActive(false);
    }
    SavePng(sheet, options.file);
    return 0;
}

}  // namespace brindle
