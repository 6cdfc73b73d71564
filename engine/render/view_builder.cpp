/*
 * Gathers what one camera sees into a View that is reused from call to call. Build resets it,
 * finds and sorts the renderers, has them draw into the scene or mask list, then adds ambient
 * light, lamps with their shadows, and post effects. The later steps rely on the bounds that Build
 * sets first. ReadAheadAround also uses the bounds and time of the last Build, but draws into a
 * list of its own.
 */
#include "engine/render/view_builder.h"

#include <tuple>

#include "engine/assets/image_page.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/light.h"
#include "engine/render/region.h"
#include "engine/render/shadow_caster.h"
#include "engine/render/volume.h"

namespace {

const RenderPass* PassOf(const Renderer& renderer, std::span<const RenderPass* const> passes) {
    for (const RenderPass* pass : passes) {
        // Without the test for an empty tag, an untagged pass would claim materials that name no
        // pass. The first pass that matches wins.
        const bool tagged = !pass->tag.empty() && pass->tag == renderer.SharedMaterial().pass;
        if (tagged || pass->layers.Has(renderer.Object().Layer())) return pass;
    }
    return nullptr;
}

}  // namespace

const View& ViewBuilder::Build(const Camera* camera, Vec2 pixelSize, std::span<const RenderPass* const> passes) {
    const Affine clipToWorld = camera ? camera->ClipToWorld(pixelSize) : Affine{};
    _view.worldToClip = clipToWorld.Inverse();
    _view.bounds = clipToWorld.Bounds({Vec2(-1.0f), Vec2(1.0f)});
    _view.background = camera ? camera->backgroundColor : kBlack;
    _view.time = Time::Now();
    _view.frame = Time::Frame();
    _view.post = {};
    _view.masks.Clear();
    _view.scene.Clear();
    _view.copies.clear();
    _view.lighting.lights.clear();
    _view.lighting.shadows.Clear();
    // With no camera the view is black and empty, since everything has been cleared by now.
    if (!camera) return _view;

    CollectItems(*camera, passes);
    DrawItems();
    FindAmbientLight();
    CollectLights();
    if (!camera->targetTexture) BlendVolumes();
    return _view;
}

void ViewBuilder::CollectItems(const Camera& camera, std::span<const RenderPass* const> passes) {
    LayerMask layers = camera.cullingMask;
    // A pass brings its layers in even where the camera's mask leaves them out.
    for (const RenderPass* pass : passes) layers = layers | pass->layers;
    _found.clear();
    _renderers.Find(_view.bounds, layers, _found);

    _items.clear();
    for (Renderer* renderer : _found) {
        if (renderer->color.a <= 0.0f) continue;
        const RenderPass* pass = PassOf(*renderer, passes);
        const bool heldBack = pass && pass->event == RenderPassEvent::AfterTransparents;
        _items.push_back({renderer, pass, heldBack, renderer->Object().Position3().z});
    }

    const auto order = [](const Item& item) {
        const Renderer& renderer = *item.renderer;
        // Negating z puts the farther first: 5 and 2 sort as -5 and -2. The scene order differs
        // for each renderer, so ties are settled the same way in every frame although std::sort is
        // not stable.
        return std::tuple(item.heldBack, renderer.sortingLayer, renderer.sortingOrder, -item.z, renderer._sceneOrder);
    };
    std::sort(_items.begin(), _items.end(), [&](const Item& a, const Item& b) { return order(a) < order(b); });
}

void ViewBuilder::DrawItems() {
    // Those held back come last, after the copies that they see.
    const auto copied = std::ranges::find_if(_items, [](const Item& item) { return item.pass && !item.heldBack; });
    if (copied != _items.end()) {
        _view.scene.firstCopy = {copied->renderer->sortingLayer, copied->renderer->sortingOrder};
    }
    const RenderPass* copiedFor = nullptr;
    for (const Item& item : _items) {
        // Renderers without a pass do not reset `copiedFor`: passes A, none, A need one copy, but
        // A, B, A need three.
        if (item.pass && item.pass != copiedFor) {
            copiedFor = item.pass;
            // Closing the batch makes the count the index of the next one: after three batches,
            // the copy comes before batch 3.
            _view.scene.EndBatch();
            _view.copies.push_back({_view.scene.Batches().size(), item.pass->textureName});
        }

        Renderer& renderer = *item.renderer;
        DrawList& list = renderer.IsMask() ? _view.masks : _view.scene;
        // The style points into the renderer and its material, so both must outlive the use of
        // this view.
        list.style = {.material = &renderer.SharedMaterial(),
                      .values = renderer.values.IsEmpty() ? nullptr : &renderer.values,
                      .maskInteraction = renderer.maskInteraction,
                      .maskGroup = renderer.maskGroup};
        list.transform = renderer.DrawTransform();
        renderer.Guarded([&] { renderer.Draw(list); });
    }
}

void ViewBuilder::ReadAheadAround(LayerMask layers, size_t share, size_t shares) {
    _around.clear();
    _renderers.Find(_view.bounds.Grown(Length(_view.bounds.Extents())), layers, _around);
    _aroundList.Clear();
    // Spreads the work over several calls: share 1 of 3 takes renderers 1, 4, 7 and so on.
    // `shares` must be above 0, or the loop would not advance.
    for (size_t i = share; i < _around.size(); i += shares) {
        Renderer* renderer = _around[i];
        _aroundList.style = {.material = &renderer->SharedMaterial()};
        _aroundList.transform = renderer->DrawTransform();
        renderer->Guarded([&] { renderer->Draw(_aroundList); });
    }
    // The list is drawn just to learn which pages and materials its batches need.
    for (const DrawList::Batch& batch : _aroundList.Batches()) {
        if (batch.texture.page) batch.texture.page->ReadAhead();
        if (batch.style.material) gl::Device::Get().Expect(*batch.style.material, _view.time);
    }
}

void ViewBuilder::FindAmbientLight() {
    // The haze rides along as a fourth channel.
    std::optional<Vec4> everywhere;
    Vec4 regional(0.0f);
    float regionalWeight = 0.0f;
    for (const Light* light : Light::All()) {
        if (light->type != LightType::Global) continue;
        const Vec4 ambient(light->Brightness(), light->haze);
        if (light->regionSize == Vec2(0.0f)) {
            // Global lights without a region add up. Those with one are averaged by their weight
            // at the view's centre.
            everywhere = everywhere.value_or(Vec4(0.0f)) + ambient;
            continue;
        }
        const Rect region = Rect::Around(light->Position(), light->regionSize);
        const float weight = RegionWeight(region, light->falloff, _view.bounds.Center());
        regional += ambient * weight;
        regionalWeight += weight;
    }

    Vec4 ambient = everywhere.value_or(Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // A single region of weight 0.25 moves the ambient a quarter of the way to its own light. With
    // no light everywhere, the regional mean replaces the white default entirely. The test also
    // keeps the division from being by zero.
    if (regionalWeight > 0.0f) ambient = Lerp(ambient, regional / regionalWeight, everywhere ? regionalWeight : 1.0f);
    _view.lighting.ambient = ambient;
    _view.lighting.haze = ambient.a;
}

void ViewBuilder::CollectLights() {
    // The light map reaches a little beyond the view: by much, in proportion, if the picture is tiny.
    const Rect lit = _view.bounds.Grown(Length(_view.bounds.Extents()) * 0.5f);
    _casters.clear();
    for (const Light* light : Light::All()) {
        if (light->type == LightType::Global || light->intensity <= 0.0f) continue;
        // In a LightShape a radius of 0 means endless reach, so such a point light must not get
        // that far.
        if (light->type == LightType::Point && light->outerRadius <= 0.0f) continue;
        if (!light->Bounds().Overlaps(_view.bounds)) continue;

        LightShape& shape = _view.lighting.lights.emplace_back(light->Shape());
        // Must precede CastShadows, which picks casters by this area and cuts the shadows to it.
        shape.area = shape.area.Intersection(lit);
        if (shape.shadowStrength > 0.0f) CastShadows();
    }
}

void ViewBuilder::CastShadows() {
    // Filled by the first light that casts shadows and shared by the later ones, so a view without
    // such lights never computes these bounds.
    if (_casters.empty()) {
        for (const ShadowCaster* caster : ShadowCaster::All()) {
            if (caster->castsShadows) _casters.emplace_back(caster, caster->Bounds());
        }
    }

    LightShape& light = _view.lighting.lights.back();
    // Must be set before any caster adds to the list, as AddShadow derives the light's index count
    // from it.
    light.firstShadowIndex = static_cast<uint32_t>(_view.lighting.shadows.Indices().size());
    // A caster outside the lit area can still throw a shadow into it. With the light at x = -10
    // and an area from 0 to 5, one at -4 counts.
    const Rect between = light.area.Including(light.position);
    for (const auto& [caster, bounds] : _casters) {
        if (bounds.Overlaps(between)) caster->CastInto(_view.lighting);
    }
}

void ViewBuilder::BlendVolumes() {
    const auto isBelow = [](const Volume* a, const Volume* b) { return a->priority < b->priority; };
    _volumes.clear();
    for (const Volume* volume : Volume::All()) {
        // Inserting after equals keeps volumes of the same priority in their listed order; the
        // highest priority is applied last, on top of the rest.
        _volumes.insert(std::upper_bound(_volumes.begin(), _volumes.end(), volume, isBelow), volume);
    }
    for (const Volume* volume : _volumes) volume->ApplyTo(_view.post, _view.bounds.Center());
}
