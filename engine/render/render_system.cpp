#include "engine/render/render_system.h"

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/gl/device.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/scene/world.h"

REGISTER_SYSTEM(RenderSystem, SystemOrder::Render);

namespace {

/// Pictures over which a look around the view is shared.
constexpr size_t kPicturesPerLookAround = 8;

bool Holds(const ShaderValues& values, const Texture& texture) {
    const std::span<const ShaderValues::Entry> entries = values.Entries();
    return std::any_of(entries.begin(), entries.end(), [&](auto& entry) { return entry.texture.texture == &texture; });
}

bool Shows(const DrawList& list, const Texture& texture) {
    return std::any_of(list.Batches().begin(), list.Batches().end(), [&](const DrawList::Batch& batch) {
        const DrawList::Style& style = batch.style;
        return batch.texture.texture == &texture || (style.values && Holds(*style.values, texture)) ||
               (style.material && Holds(style.material->values, texture));
    });
}

}  // namespace

RenderSystem::RenderSystem() : _seed(static_cast<uint32_t>(World::Get().Options().seed)) {}

void RenderSystem::AddPass(Component& owner, RenderPass pass) {
    std::erase_if(_passes, [](const OwnedPass& owned) { return !owned.ownerEnabled.Find(); });
    _passes.push_back({owner.EnabledSpan(), std::move(pass)});
}

void RenderSystem::KeepReady(DrawList art, Asset<Material> material) {
    _keptReady.push_back({std::move(art), std::move(material)});
}

std::span<const RenderPass* const> RenderSystem::PassesOf(const Camera* camera) {
    _cameraPasses.clear();
    for (const auto& [ownerEnabled, pass] : _passes) {
        const bool forEveryCamera = pass.camera.Id() == EntityId{};
        if (ownerEnabled.Find() && (forEveryCamera || pass.camera == camera)) _cameraPasses.push_back(&pass);
    }
    return _cameraPasses;
}

void RenderSystem::BeginFrame() { _now += Time::Delta(); }

void RenderSystem::Settle() {
    for (CameraBrain* brain : CameraBrain::All()) brain->Steer();

    _seen.clear();
    for (const Camera* camera : Camera::All()) {
        LayerMask layers = camera->cullingMask;
        for (const RenderPass* pass : PassesOf(camera)) layers = layers | pass->layers;
        _renderers.Find(camera->Bounds(), layers, _seen);
    }
    _renderers.SetSeen(_seen);
}

void RenderSystem::Draw() {
    const WorldOptions& options = World::Get().Options();
    if (options.windowed || options.readsAhead) MakeShaders();
    if (!options.windowed || !Window::IsOpen()) return;
    const View& view = PrepareScreen(glm::max(Window::PictureArea().size, 1));
    gl::TextureCache::waitsForPages = true;
    gl::Device::Get().DrawToWindow(view, _overlay);
    gl::TextureCache::waitsForPages = false;
    Window::Present();
}

// While a scene is on its way in, what runs is a screen that covers the change, or a scene that leads into it: a frame
// can take a little longer unnoticed. The first time, every material is expected, even those that no room shows, such
// as the screens'. Of what a software rasteriser compiles for a program's first picture, some is kept for all
// programs that read the same inputs, and some on disk: so even a program that is let go, and comes back, costs less.
// Art kept ready comes first, from launch on, a piece a frame, so that it is ready before it is first shown.
void RenderSystem::MakeShaders() {
    if (_keptReady.empty() && !World::Get().IsLoadingScene()) return;
    gl::Device& device = gl::Device::Get();
    const float now = Time::Now();
    if (!_keptReady.empty()) {
        device.KeepReady(_keptReady.back().art, now);
        _keptReady.pop_back();
        return;
    }
    if (std::exchange(_expectsAllMaterials, false)) {
        for (const Asset<Material>& material : Material::LoadAll()) device.Expect(*material, now);
    }
    device.MakeExpected(now);
}

const Picture& RenderSystem::Capture(glm::ivec2 size) {
    size = glm::max(size, 1);
    const View& view = PrepareScreen(size);
    const WorldOptions& options = World::Get().Options();
    gl::TextureCache::waitsForPages = options.windowed || options.readsAhead;
    const Picture& picture = gl::Device::Get().DrawToPicture(view, _overlay, size);
    gl::TextureCache::waitsForPages = false;
    return picture;
}

const View& RenderSystem::BuildMainView(glm::ivec2 size) {
    const Camera* camera = Camera::Main();
    return _screenView.Build(camera, size, PassesOf(camera));
}

const View& RenderSystem::PrepareScreen(glm::ivec2 size) {
    const View& view = BuildMainView(size);
    const WorldOptions& options = World::Get().Options();
    const Camera* camera = Camera::Main();
    if ((options.windowed || options.readsAhead) && camera) {
        _screenView.ReadAheadAround(camera->cullingMask, _picturesReadingAhead++ % kPicturesPerLookAround,
                                    kPicturesPerLookAround);
    }
    _overlay.Clear();
    for (Overlay* overlay : Overlay::All()) {
        _overlay.style = {};
        _overlay.transform = {};
        overlay->DrawOverlay(_overlay, size);
    }

    for (const Camera* camera : Camera::All()) {
        const Texture* target = camera->targetTexture.get();
        if (!target) continue;
        if (Shows(view.scene, *target) || Shows(_overlay, *target) || Holds(_globalValues, *target)) {
            DrawToTexture(*camera);
        }
    }
    return view;
}

void RenderSystem::DrawToTexture(const Camera& camera) {
    const View& view = _textureView.Build(&camera, camera.PixelSize(), PassesOf(&camera));
    gl::Device::Get().DrawToTexture(view, *camera.targetTexture);
}
