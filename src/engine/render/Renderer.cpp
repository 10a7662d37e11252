/*
 * Runs a frame through the passes in a fixed order: the interface is collected, its pictures are
 * painted off the screen, then the main camera's view is drawn and the interface laid over it.
 * Painting a picture uses the same world pass and the same view code as the screen, so the passes
 * share their lists and buffers, and one view has to be finished before the next begins.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/LaunchLocal.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/render/PictureAtlas.hpp"
#include "engine/render/PortraitPainter.hpp"
#include "engine/render/QuadPass.hpp"
#include "engine/ui/Interface.hpp"

namespace brindle {
namespace {

LaunchLocal<Owner> runningLaunch;

void ClearTarget(const DrawTarget& target) {
    target.Bind();
    glClearColor(0, 0, 0, 0);
    // A clear leaves depth alone while the mask is off, as WorldPass::Submit leaves it.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

/// The order in which a frame is drawn.
class Renderer::Passes {
public:
    Passes(DrawStats& stats, const PictureDecoder& decoder)
        : _world(stats),
          _pictures([this](const Picture& picture, const DrawTarget& target) { Paint(picture, target); }),
          _quads(_pictures, stats, decoder) {}

    void Draw(const DrawTarget& screen) {
        _world.StartFrame();
        _interface.Clear();
        Interface::Paint(_interface);
        _pictures.Prepare(_interface);
        DrawView(Camera::Main(), screen);
        _quads.DrawOnScreen(_interface);
    }

private:
    void Paint(const Picture& picture, const DrawTarget& target) {
        if (const auto* portrait = dynamic_cast<const Portrait*>(&picture)) {
            PaintPortrait(*portrait, _world, target);
        } else {
            // The cast of a reference throws for a picture that is neither a portrait nor a render
            // texture.
            DrawView(Camera::Drawing(&dynamic_cast<const RenderTexture&>(picture)), target);
        }
    }

    void DrawView(const Camera* camera, const DrawTarget& target) {
        if (!camera) return ClearTarget(target);
        _world.Draw(*camera, target);
        _particles.Clear();
        ParticleSystem::PaintWorld(*camera, _particles);
        // Comes after the models, whose depth hides the quads behind them.
        _quads.DrawInWorld(_particles, camera->ViewProjection());
        _world.DrawVignette(*camera);
    }

    // Order matters: the quad pass takes a reference to the pictures, and the pictures' painter
    // draws with the world pass.
    WorldPass _world;
    PictureAtlas _pictures;
    QuadPass _quads;
    QuadList _interface;
    QuadList _particles;
};

Renderer::Renderer(PictureDecoder decoder) : _decoder(std::move(decoder)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(GLuint framebuffer, glm::ivec2 origin) {
    if (!_launch) {
        _passes.reset();
        _passes = std::make_unique<Passes>(_stats, _decoder);
        // Set only once the passes are built, so that after a throw the next call tries again.
        _launch = &*runningLaunch;
    }
    _stats = {};
    _passes->Draw({Screen::Pixels(), framebuffer, origin});
}

}  // namespace brindle
