#include "engine/render/gl/device.h"

#include <malloc.h>

#include <numbers>

#include "engine/assets/image_page.h"
#include "engine/platform/window.h"
#include "engine/render/gl/shader_sources.h"

namespace gl {
namespace {

/// Without a graphics processor a frame costs what it has pixels, so a larger window gets a stretched scene.
constexpr int kMaxSoftwareRows = 720;
/// By area. Up to here plain filtering misses hardly a texel, and so does not shimmer.
constexpr float kMaxTexelsPerPixel = 5.0f;
/// How many times over, on average, a batch's triangles must cover the box round them before the batch is drawn
/// unlit and then lit once: lighting reads the light map in each pixel of each triangle.
constexpr float kLeastOverlapToLightOnce = 3.0f;
/// Testing the depth of a pixel costs about a quarter of shading a plain one, and drawing in order instead lets the
/// software rasteriser drop whole tiles that a cover fills later: so drawing what covers first pays only where it hides
/// more than this share of what it is drawn in front of.
constexpr float kLeastHiddenShare = 0.5f;
/// Of the game's time. A software rasteriser keeps much memory for each compiled program.
constexpr float kMaxProgramIdleSeconds = 30.0f;
/// Of a still view's backdrop drawn apart in one frame: a multiple of the software rasteriser's tiles.
constexpr int kStillBandRows = 64;
/// Of a heap of lit sprites drawn unlit, round the picture, in pixels: how far the view may move before it is drawn
/// again. A multiple of the software rasteriser's tiles.
constexpr int kHeapMargin = 64;

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

/// For the texture bound. A picture read pixel for pixel at their centres is read the same either way, and the
/// software rasteriser reads the nearest texel for less.
void SetFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

const Material& MaterialOf(const DrawList::Batch& batch) {
    return batch.style.material ? *batch.style.material : Material::Unlit();
}

/// Nothing shows through it. Only the plain shader is known to leave solid pixels solid.
bool Covers(const DrawList::Batch& batch) {
    return batch.opaque && MaterialOf(batch).blend == BlendMode::Alpha && MaterialOf(batch).shaderSource.empty();
}

/// The last of the batches from `first` on that covers, or `first`.
size_t FrontmostCover(std::span<const DrawList::Batch> batches, size_t first) {
    size_t frontmost = first;
    for (size_t index = first; index < batches.size(); ++index) {
        if (Covers(batches[index])) frontmost = index;
    }
    return frontmost;
}

/// Where what covers goes first, each batch keeps its place in the order in the depth buffer; only one with something
/// covering in front of it, or something behind it to hide, tests the depth.
void PlaceInDepth(std::span<const DrawList::Batch> batches, size_t index, size_t first, size_t frontmostCover) {
    const float depth = 1.0f - static_cast<float>(index + 1) / static_cast<float>(batches.size() + 1);
    glDepthRangef(depth, depth);
    SetEnabled(GL_DEPTH_TEST, index < frontmostCover || (Covers(batches[index]) && index > first));
}

/// Whether the convex polygon holds the whole picture, which runs from -1 to 1 in clip space.
bool HoldsPicture(std::span<const Vec2> polygon) {
    float turn = 0.0f;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - from;
        for (const Vec2 corner : {Vec2(-1.0f), Vec2(1.0f, -1.0f), Vec2(1.0f), Vec2(-1.0f, 1.0f)}) {
            const float side = Cross(edge, corner - from);
            if (side == 0.0f || (turn != 0.0f && (side > 0.0f) != (turn > 0.0f))) return false;
            turn = side;
        }
    }
    return true;
}

/// The solid quads along the axes that are weighed together for whether they hide all behind them: enough for the few
/// walls and ground that meet in a view, and few enough that weighing them costs next to nothing.
constexpr size_t kMostPiecesOfPicture = 16;
/// Of a pixel. A pixel counts as covered by a quad only where its centre lies this far within the quad's edges, so that
/// neither rounding nor where the rasteriser snaps an edge can leave a pixel open that was counted on.
constexpr float kCoveredMargin = 1.0f / 64.0f;

/// The solid quads of the covers weighed so far, as the pixels whose centres each holds. The largest are kept.
struct PiecesOfPicture {
    std::array<Rect, kMostPiecesOfPicture> pieces;
    size_t count = 0;

    /// Whether it was kept.
    bool Add(const Rect& piece) {
        if (count < pieces.size()) {
            pieces[count++] = piece;
            return true;
        }
        Rect* smallest = std::min_element(pieces.begin(), pieces.end(),
                                          [](const Rect& a, const Rect& b) { return a.Area() < b.Area(); });
        if (smallest->Area() >= piece.Area()) return false;
        *smallest = piece;
        return true;
    }
};

/// The pixels whose centres the quad holds, if it lies along the axes.
std::optional<Rect> PixelsHeld(std::span<const Vec2, 4> quad, glm::ivec2 size) {
    const bool along =
        (quad[0].x == quad[1].x && quad[1].y == quad[2].y && quad[2].x == quad[3].x && quad[3].y == quad[0].y) ||
        (quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y && quad[3].x == quad[0].x);
    if (!along) return std::nullopt;
    const Rect clip = Rect::Holding(quad);
    const Vec2 half = Vec2(size) * 0.5f;
    const Vec2 low = glm::ceil((clip.min + 1.0f) * half + kCoveredMargin - 0.5f);
    const Vec2 high = glm::floor((clip.max + 1.0f) * half - kCoveredMargin - 0.5f) + 1.0f;
    const Rect held = Rect{low, high}.Intersection({Vec2(0.0f), Vec2(size)});
    if (held.Area() <= 0.0f) return std::nullopt;
    return held;
}

/// Whether one of its triangles, or one of its quads, covers the whole picture. Its quads along the axes are added to
/// the pieces, and it tells whether any was kept.
bool FillsPicture(const DrawList::Batch& batch, const DrawList& list, const Affine& worldToClip, glm::ivec2 size,
                  PiecesOfPicture& pieces, bool& added) {
    if (batch.style.clip || batch.style.maskInteraction != MaskInteraction::None) return false;
    const std::span<const Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
    const auto at = [&](size_t i) { return worldToClip.Point(vertices[indices[i]].position); };
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const std::array triangle{at(i), at(i + 1), at(i + 2)};
        if (HoldsPicture(triangle)) return true;
        // A quad is drawn as the triangles a b c and a c d.
        const bool quad = i + 6 <= indices.size() && indices[i + 3] == indices[i] && indices[i + 4] == indices[i + 2];
        if (!quad) continue;
        const std::array corners{triangle[0], triangle[1], triangle[2], at(i + 5)};
        if (HoldsPicture(corners)) return true;
        if (const std::optional<Rect> held = PixelsHeld(corners, size)) added = pieces.Add(*held) || added;
        i += 3;
    }
    return false;
}

/// The rest of the picture: below the box, above it, and to its left and right.
std::array<Pixels, 4> Around(const Pixels& box, glm::ivec2 size) {
    return {{{{0, 0}, {size.x, box.low.y}},
             {{0, box.high.y}, size},
             {{0, box.low.y}, {box.low.x, box.high.y}},
             {{box.high.x, box.low.y}, {size.x, box.high.y}}}};
}

/// Those that hold some of the box in clip space, or lie within `margin` of it, and a pixel more all round.
Pixels PixelsOf(const Rect& clip, glm::ivec2 size, Vec2 margin = Vec2(0.0f)) {
    const Vec2 half = Vec2(size) * 0.5f;
    return {glm::clamp(glm::ivec2(glm::floor((clip.min + 1.0f) * half - margin)) - 1, glm::ivec2(0), size),
            glm::clamp(glm::ivec2(glm::ceil((clip.max + 1.0f) * half + margin)) + 1, glm::ivec2(0), size)};
}

/// The pixel of the picture that the world's origin falls on.
Vec2 PixelOfOrigin(const Affine& worldToClip, glm::ivec2 size) {
    return (worldToClip.origin + 1.0f) * Vec2(size) * 0.5f;
}

/// For a surface larger than the picture by the margin all round, where the world's origin falls on that pixel of the
/// picture.
Affine Enlarged(const Affine& worldToClip, glm::ivec2 size, Vec2 origin) {
    const Vec2 larger(size + 2 * kHeapMargin);
    const Vec2 scale = Vec2(size) / larger;
    return {worldToClip.x * scale, worldToClip.y * scale,
            (origin + static_cast<float>(kHeapMargin)) * 2.0f / larger - 1.0f};
}

void SetBlend(const DrawList::Batch& batch) {
    SetEnabled(GL_BLEND, !Covers(batch));
    switch (MaterialOf(batch).blend) {
        case BlendMode::Alpha: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case BlendMode::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

/// Each mask group has one bit of the stencil buffer.
void SetStencil(const DrawList::Style& style, bool writesMasks) {
    const GLuint bit = 1u << (style.maskGroup & 7);
    SetEnabled(GL_STENCIL_TEST, writesMasks || style.maskInteraction != MaskInteraction::None);
    glStencilOp(GL_KEEP, GL_KEEP, writesMasks ? GL_REPLACE : GL_KEEP);
    glStencilMask(writesMasks ? bit : 0);
    const GLenum test = style.maskInteraction == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL;
    glStencilFunc(writesMasks ? GL_ALWAYS : test, bit, bit);
}

void SetClip(const std::optional<Rect>& clip, glm::ivec2 origin) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 corner(glm::round(clip->min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
    glScissor(origin.x + corner.x, origin.y + corner.y, size.x, size.y);
}

void SetArray(const Program::Uniform& uniform, std::span<const Vec4> values) {
    // The whole array is written, or its tail would keep what an earlier, longer one left there.
    std::array<Vec4, 256> padded{};
    const size_t count = std::min<size_t>(uniform.count, padded.size());
    std::copy_n(values.begin(), std::min(values.size(), count), padded.begin());
    glUniform4fv(uniform.location, static_cast<GLsizei>(count), &padded[0].x);
}

/// Intensity, and the squared distances from the centre between which it comes in.
Vec4 VignetteOf(const PostEffects& post) {
    const float end = Lerp(1.25f, 0.6f, post.vignette);
    const float start = end * (1.0f - Clamp(post.vignetteSmoothness, 0.01f, 1.0f));
    return {Clamp01(post.vignette * 1.5f), start, end, 0.0f};
}

/// A vignette alone, or nothing, leaves the middle of an opaque picture as it was, and is blended over its edges.
bool ShadesAlone(const View& view) {
    return view.post.exposure == 0.0f && !view.post.Distorts() && view.background.a >= 1.0f;
}

void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Keys are compared byte for byte, so what is added must have no padding: a zero of either sign at worst costs a
/// picture drawn afresh.
template <class T>
void AddToKey(std::vector<std::byte>& key, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    key.insert(key.end(), bytes, bytes + sizeof(value));
}

/// What the pixels of a batch drawn by the plain shader depend on, besides the view and its material: its art and the
/// corners of its triangles.
void AddToKey(std::vector<std::byte>& key, const DrawList::Batch& batch, const DrawList& list) {
    static_assert(sizeof(Vertex) == 10 * sizeof(float) && sizeof(Affine) == 6 * sizeof(float));
    AddToKey(key, batch.texture.page);
    AddToKey(key, batch.indexCount);
    AddToKey(key, static_cast<uint32_t>(batch.opaque) | static_cast<uint32_t>(batch.tinted) << 1);
    AddToKey(key, batch.uvPerArea);
    const std::span<const Vertex> vertices = list.Vertices();
    for (const uint32_t vertex : list.Indices().subspan(batch.firstIndex, batch.indexCount)) {
        AddToKey(key, vertices[vertex]);
    }
}

}  // namespace

Device& Device::Get() {
    Window::RequireGraphics();
    // Never destroyed: at exit the context may be gone first, and takes everything with it.
    static Device* const device = new Device;
    return *device;
}

Device::Device() : _isSoftware(IsSoftwareRasteriser()) {
    glDisable(GL_DITHER);
    // Pages of art, in memory and on the device, are large blocks that come and go, some on worker threads. Left to
    // itself the allocator keeps what they freed, in an arena for each thread, and the game's memory only grows: so
    // large blocks go back to the system as they are freed, and so does the free top of a heap past 128 KiB: large
    // blocks freed before now may have raised that mark to twice their size.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
}

void Device::DrawToTexture(const View& view, const Texture& target) {
    DrawFinished(view, _textures.SurfaceOf(target), _textureScene);
}

void Device::DrawToWindow(const View& view, const DrawList& overlay) {
    const Window::Area area = Window::PictureArea();
    if (area.size.x <= 0 || area.size.y <= 0) return;
    NoteWhereShown(view);
    const int rows = _isSoftware ? std::min(area.size.y, kMaxSoftwareRows) : area.size.y;
    _screenScene.Allocate({std::max(area.size.x * rows / area.size.y, 1), rows});
    DrawScene(view, _screenScene);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (area.size != Window::Size()) Clear(kBlack);
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    // Copied, the picture costs next to nothing, against a whole pass of the post-processing shader.
    if (ShadesAlone(view)) {
        _screenScene.CopyTo(area.origin, area.size);
        DrawVignette(view.post);
    } else {
        DrawPost(view.post, _screenScene, area.origin == glm::ivec2(0) && area.size == _screenScene.Size());
    }
    DrawOverlay(view, overlay, area.origin, area.size);
    MakeExpectedOnceSettled(view.time);
}

const Picture& Device::DrawToPicture(const View& view, const DrawList& overlay, glm::ivec2 size) {
    NoteWhereShown(view);
    _picture.Allocate(size);
    DrawFinished(view, _picture, _screenScene);
    DrawOverlay(view, overlay, {0, 0}, size);
    _picture.ReadInto(_read);
    MakeExpectedOnceSettled(view.time);
    return _read;
}

Picture Device::Read(const Texture& texture) { return _textures.SurfaceOf(texture).Read(); }

void Device::NoteWhereShown(const View& view) {
    const Rect clip{Vec2(-1.0f), Vec2(1.0f)};
    if (_clipToWorldShown && !(view.worldToClip * *_clipToWorldShown).Bounds(clip).Overlaps(clip)) {
        _textures.Cut(view.time);
    }
    _clipToWorldShown = view.worldToClip.Inverse();
}

void Device::DrawFinished(const View& view, Surface& target, Surface& scratch) {
    if (view.post.ChangesNothing()) return DrawScene(view, target);
    if (ShadesAlone(view)) {
        DrawScene(view, target);
        return DrawVignette(view.post);
    }
    scratch.Allocate(target.Size());
    DrawScene(view, scratch);
    target.DrawInto();
    DrawPost(view.post, scratch, true);
}

void Device::DrawScene(const View& view, Surface& target) {
    _textures.Age(view.time);
    for (auto* programs : {&_litPrograms, &_unlitPrograms}) {
        std::erase_if(*programs, [&](auto& entry) {
            // One that failed stays, so that its error is logged once.
            const Program& program = entry.second;
            return program.IsValid() && !program.kept &&
                   std::abs(view.time - program.lastUsed) > kMaxProgramIdleSeconds;
        });
    }
    _lightMap.Draw(view, target.Size());
    const Pass pass{.view = view,
                    .list = &view.scene,
                    .worldToClip = view.worldToClip,
                    .size = target.Size(),
                    .target = target.Name(),
                    .surface = &target,
                    .geometry = &_geometry};
    _geometry.Upload(view.scene);
    DrawApart(pass);

    const std::span<const DrawList::Batch> batches = view.scene.Batches();
    const bool masked = std::any_of(batches.begin(), batches.end(),
                                    [](auto& batch) { return batch.style.maskInteraction != MaskInteraction::None; });
    FindStretches(pass);
    const bool coversFirst = CoversHideEnough(pass);
    const size_t firstDrawn = DrawStill(pass, masked || coversFirst, coversFirst);
    const bool still = firstDrawn > _stretches.front().first;
    _stretches.front().first = firstDrawn;
    // A software rasteriser finishes what is queued before a draw may read a texture that was drawn into. Left to
    // itself it does so at the scene's first batch, which reads the light map, once the scene's clears are queued
    // behind the rest: its pictures then cost more in all than when it waits here, for the light map and the layers
    // drawn apart, before the scene begins.
    if (_isSoftware) glFinish();
    target.DrawInto(masked || coversFirst);
    if (still) {
        _still.surfaces[_still.kept].CopyTo(glm::ivec2(0), target.Size());
    } else {
        Clear(view.background);
    }
    if (masked) DrawMasks(pass);
    DrawInOrder(pass, coversFirst);
    _copyName = {};
}

void Device::FindStretches(const Pass& pass) {
    _stretches.clear();
    size_t begin = 0;
    std::string_view copyName;
    Pixels shielded;
    const auto add = [&](size_t end) {
        Stretch& stretch = _stretches.emplace_back(Stretch{FirstShown(begin, end, pass), end, copyName});
        if (!copyName.empty()) {
            for (size_t index = stretch.first; index < end; ++index) {
                stretch.read = stretch.read.Including(ReadOfCopy(pass.list->Batches()[index], copyName, pass));
            }
        }
        stretch.shielded = stretch.read.Including(shielded);
    };
    for (const View::Copy& copy : pass.view.copies) {
        add(copy.batch);
        shielded = _stretches.back().shielded;
        begin = copy.batch;
        copyName = copy.textureName;
    }
    add(pass.list->Batches().size());
}

// Only a shader that names the copy reads it, and only as far from its own pixels as its material lets it reach.
Pixels Device::ReadOfCopy(const DrawList::Batch& batch, std::string_view name, const Pass& pass) {
    const Material& material = MaterialOf(batch);
    if (batch.indexCount == 0 || material.shaderSource.empty()) return {};
    const std::span<const Program::Uniform> uniforms = ProgramFor(material).Uniforms();
    const bool reads = std::any_of(uniforms.begin(), uniforms.end(), [&](const Program::Uniform& uniform) {
        return uniform.type == GL_SAMPLER_2D && uniform.name == name;
    });
    if (!reads) return {};
    if (!material.reach) return {glm::ivec2(0), pass.size};
    return PixelsOf(pass.worldToClip.Bounds(batch.bounds), pass.size, *material.reach * Vec2(pass.size));
}

void Device::TakeCopy(const Stretch& stretch, const Pass& pass) {
    _copyName = stretch.copyName;
    if (stretch.read.IsEmpty()) return;
    _copy.Allocate(pass.size);
    _copy.DrawInto();
    pass.surface->CopyPart(stretch.read.low, stretch.read.high);
    pass.surface->DrawInto();
}

void Device::DrawMasks(Pass pass) {
    pass.list = &pass.view.masks;
    pass.surface = nullptr;
    pass.geometry = &_maskGeometry;
    pass.writesMasks = true;
    _maskGeometry.Upload(pass.view.masks);
    glColorMask(false, false, false, false);
    DrawBatches(pass.view.masks.Batches(), pass);
    glColorMask(true, true, true, true);
}

void Device::DrawPost(const PostEffects& post, Surface& source, bool samePixels) {
    samePixels = samePixels && !post.Distorts();
    std::optional<Program>& program = samePixels ? _postInPlace : _postResampled;
    if (!program) {
        program.emplace("the post-processing shader", sources::kAreaVertex,
                        fmt::format("{}{}", samePixels ? "#define SAME_PIXELS" : "", sources::kPost));
    }

    constexpr float kGamma = 2.2f;
    program->Use();
    program->Set("uWorldToClip", Affine{});
    program->Set("uArea", Vec4(-1.0f, -1.0f, 1.0f, 1.0f));
    program->Set("uVignette", VignetteOf(post));
    program->Set("uVignetteColor", post.vignetteColor);
    program->Set("uDistortion", Vec4(post.distortion, 1.0f / std::max(post.distortionScale, 0.01f), 0.0f, 0.0f));
    program->Set("uGain", std::exp2(post.exposure / kGamma));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.Name());
    SetFilter(samePixels ? GL_NEAREST : GL_LINEAR);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void Device::DrawVignette(const PostEffects& post) {
    if (!_vignette) _vignette.emplace("the vignette shader", sources::kVignetteVertex, sources::kVignette);
    const Vec4 vignette = VignetteOf(post);
    // Until the shade reaches half a level of a colour's eight bits, blending it leaves the picture as it was: the
    // bands begin there, where smoothstep first rises that far.
    constexpr float kHalfLevel = 0.5f / 255.0f;
    if (vignette.x <= kHalfLevel) return;
    const float rise = 0.5f - std::sin(std::asin(1.0f - 2.0f * kHalfLevel / vignette.x) / 3.0f);
    const float first = Lerp(vignette.y, vignette.z, rise);
    // The outer polygon holds the picture's corners; past the end of the vignette one band of full shade reaches it.
    constexpr float kBands = 8.0f;
    const float outer = std::sqrt(2.0f) / std::cos(std::numbers::pi_v<float> / sources::kVignetteSides);
    const float outerSquared = outer * outer * 0.5f;
    if (first >= outerSquared) return;
    const float last = std::min(vignette.z, outerSquared);
    const int bands = static_cast<int>(kBands) + (last < outerSquared ? 1 : 0);
    _vignette->Use();
    _vignette->Set("uRings", Vec4(first, last, outer, kBands));
    _vignette->Set("uVignette", vignette);
    _vignette->Set("uVignetteColor", post.vignetteColor);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, bands * sources::kVignetteVertices);
}

void Device::DrawOverlay(const View& view, const DrawList& overlay, glm::ivec2 origin, glm::ivec2 size) {
    _geometry.Upload(overlay);
    const Affine pixelsToClip = Affine::From(Vec2(-1.0f), 0.0f, 2.0f / Vec2(size));
    DrawBatches(overlay.Batches(), {.view = view,
                                    .list = &overlay,
                                    .worldToClip = pixelsToClip,
                                    .size = size,
                                    .origin = origin,
                                    .geometry = &_geometry,
                                    .isOverlay = true});
}

void Device::DrawBatches(std::span<const DrawList::Batch> batches, const Pass& pass) {
    for (const DrawList::Batch& batch : batches) DrawBatch(batch, pass);
}

// The picture is that of drawing in order. Behind covers that together fill the picture nothing is drawn at all.
// Then either what covers goes first, from the front, and leaves its place in the order in the depth buffer, so that no
// pixel behind it is ever shaded: only a batch with something covering in front of it, or something behind it to hide,
// tests the depth, since the test has its cost in every pixel. Or, where covers hide little, all is drawn in order with
// no depth buffer, and the software rasteriser drops what was drawn on a tile before a solid triangle covers the whole
// of it. A copy of the picture must hold what was drawn before it where it is read, and only there: a cover that comes
// after it goes first around that part of the picture, and within it waits for the copy, and then goes first among
// the batches after it.
void Device::DrawInOrder(const Pass& pass, bool coversFirst) {
    const std::span<const DrawList::Batch> batches = pass.list->Batches();
    if (!coversFirst) {
        for (const Stretch& stretch : _stretches) {
            TakeCopy(stretch, pass);
            for (size_t index = stretch.first; index < stretch.end; ++index) DrawBatch(batches[index], pass);
        }
        return;
    }
    const size_t first = _stretches.front().first;
    const size_t frontmostCover = FrontmostCover(batches, first);
    const auto draw = [&](size_t index, const Pass& part) {
        PlaceInDepth(batches, index, first, frontmostCover);
        DrawBatch(batches[index], part);
    };
    const auto within = [&](const Pixels& pixels) {
        Pass part = pass;
        part.clip = Rect{Vec2(pixels.low), Vec2(pixels.high)};
        return part;
    };
    const auto pixelsOf = [&](size_t index) {
        return PixelsOf(pass.worldToClip.Bounds(batches[index].bounds), pass.size);
    };
    const auto waits = [&](size_t index, const Stretch& stretch) {
        return Covers(batches[index]) && pixelsOf(index).Overlaps(stretch.shielded);
    };

    glDepthFunc(GL_LEQUAL);
    glDepthMask(true);
    for (size_t stretch = _stretches.size(); stretch-- > 0;) {
        const Stretch& after = _stretches[stretch];
        for (size_t index = after.end; index-- > after.first;) {
            if (!Covers(batches[index])) continue;
            if (!waits(index, after)) {
                draw(index, pass);
            } else if (!batches[index].style.clip) {
                const Pixels pixels = pixelsOf(index);
                for (const Pixels& around : Around(after.shielded, pass.size)) {
                    if (around.Overlaps(pixels)) draw(index, within(around.Within(pixels)));
                }
            }
        }
    }
    for (const Stretch& stretch : _stretches) {
        TakeCopy(stretch, pass);
        glDepthMask(true);
        for (size_t index = stretch.end; index-- > stretch.first;) {
            if (waits(index, stretch)) draw(index, batches[index].style.clip ? pass : within(stretch.shielded));
        }
        glDepthMask(false);
        for (size_t index = stretch.first; index < stretch.end; ++index) {
            if (!Covers(batches[index])) draw(index, pass);
        }
    }
    glDisable(GL_DEPTH_TEST);
}

bool Device::KeepAsDrawn(const Program& program, const DrawList::Batch& batch, const Pass& pass) {
    program.lastUsed = pass.view.time;
    return _textures.Prepare(batch.texture, IsShrunk(batch, pass)) != 0;
}

bool Device::CanBeStill(const DrawList::Batch& batch) {
    const Material& material = MaterialOf(batch);
    return !material.lit && material.shaderSource.empty() && !batch.texture.texture &&
           batch.style.maskInteraction == MaskInteraction::None && !batch.style.clip;
}

size_t Device::DrawStill(const Pass& pass, bool withDepthAndStencil, bool coversFirst) {
    const std::span<const DrawList::Batch> batches = pass.list->Batches();
    const size_t first = _stretches.front().first;
    size_t end = first;
    while (end < _stretches.front().end && CanBeStill(batches[end])) ++end;

    std::vector<std::byte>& key = _still.key;
    key.clear();
    _still.ends.clear();
    AddToKey(key, pass.target);
    AddToKey(key, pass.size);
    AddToKey(key, pass.worldToClip.x);
    AddToKey(key, pass.worldToClip.y);
    AddToKey(key, pass.view.background);
    _still.ends.push_back(key.size());
    for (size_t index = first; index < end; ++index) {
        AddToKey(key, MaterialOf(batches[index]).blend);
        AddToKey(key, batches[index], *pass.list);
        _still.ends.push_back(key.size());
    }

    // Those of the batches that are as they were in the last picture, from the back.
    size_t alike = 0;
    const auto partsAlike = [&](size_t part) {
        const std::vector<size_t>& ends = _still.ends;
        const std::vector<size_t>& lastEnds = _still.lastEnds;
        if (part >= ends.size() || part >= lastEnds.size() || ends[part] != lastEnds[part]) return false;
        const size_t from = part == 0 ? 0 : ends[part - 1];
        return std::equal(key.begin() + from, key.begin() + ends[part], _still.lastKey.begin() + from);
    };
    if (partsAlike(0)) {
        while (partsAlike(alike + 1)) ++alike;
    }
    key.swap(_still.lastKey);
    _still.ends.swap(_still.lastEnds);
    // Only those alike in the last three pictures are kept: a picture drawn twice over, as for a screenshot, stays put
    // and would otherwise pay for drawing them apart.
    const size_t steady = std::min(alike, std::exchange(_still.lastAlike, alike));
    const auto forget = [&] {
        _still.count = _still.drawing = 0;
        return first;
    };
    if (steady == 0) return forget();
    // In the frame of a band, the scene draws them all, in every picture of it alike.
    if (pass.view.frame == _still.bandFrame) return first;
    if (_still.count == steady) {
        for (size_t index = first; index < first + steady; ++index) {
            if (!KeepAsDrawn(ProgramFor(MaterialOf(batches[index]), batches[index]), batches[index], pass)) {
                return forget();
            }
        }
        // It lies at most half a pixel from where the view would draw it now, and follows the view a whole pixel at a
        // time.
        const glm::ivec2 moved(glm::round((pass.worldToClip.origin - _still.origin) * Vec2(pass.size) * 0.5f));
        if (moved != glm::ivec2(0) && !MoveStill(pass, moved, first, steady, withDepthAndStencil, coversFirst)) {
            return forget();
        }
        return first + steady;
    }
    // Drawing them apart costs more than drawing them in the scene, where what covers hides much of them: one band a
    // frame spreads it. A change of how many it holds starts it again.
    if (_still.drawing != steady) {
        _still.count = 0;
        _still.drawing = steady;
        _still.rowsDrawn = 0;
    }
    _still.bandFrame = pass.view.frame;
    // The view may go on moving while the bands are drawn: they are drawn where it lay at the first.
    if (_still.rowsDrawn == 0) _still.origin = pass.worldToClip.origin;
    Surface& surface = _still.surfaces[_still.kept];
    surface.Allocate(pass.size);
    surface.DrawInto(withDepthAndStencil, /*cleared=*/false);
    if (_still.rowsDrawn == 0) Clear(pass.view.background);
    const int low = _still.rowsDrawn;
    const int high = std::min(low + kStillBandRows, pass.size.y);
    if (!DrawStillPart(pass, surface, {{0, low}, {pass.size.x, high}}, first, steady, coversFirst)) return forget();
    _still.rowsDrawn = high;
    if (high == pass.size.y) _still.count = steady;
    return first;
}

bool Device::DrawStillPart(const Pass& pass, Surface& surface, const Pixels& part, size_t first, size_t count,
                           bool coversFirst) {
    const std::span<const DrawList::Batch> batches = pass.list->Batches();
    Pass into = pass;
    into.worldToClip.origin = _still.origin;
    into.target = surface.Name();
    into.surface = &surface;
    into.clip = Rect{Vec2(part.low), Vec2(part.high)};
    // As the scene would draw them, in order: in the same state, the software rasteriser needs no new code for them.
    // All of them lie in front of whatever the depth buffer holds.
    const size_t frontmostCover = FrontmostCover(batches, first);
    glDepthFunc(GL_LEQUAL);
    bool drawn = true;
    for (size_t index = first; drawn && index < first + count; ++index) {
        if (coversFirst) {
            PlaceInDepth(batches, index, first, frontmostCover);
            glDepthRangef(0.0f, 0.0f);
            glDepthMask(Covers(batches[index]));
        }
        drawn = DrawBatch(batches[index], into);
    }
    glDisable(GL_DEPTH_TEST);
    return drawn;
}

bool Device::MoveStill(const Pass& pass, glm::ivec2 by, size_t first, size_t count, bool withDepthAndStencil,
                       bool coversFirst) {
    Surface& from = _still.surfaces[_still.kept];
    Surface& to = _still.surfaces[1 - _still.kept];
    const glm::ivec2 size = from.Size();
    to.Allocate(size);
    to.DrawInto(withDepthAndStencil, /*cleared=*/false);
    _still.origin += Vec2(by) * 2.0f / Vec2(size);
    // The pixels of the moved backdrop that the one before holds.
    const Pixels held{glm::max(by, 0), glm::min(size + by, size)};
    std::array<Pixels, 4> rest{{{glm::ivec2(0), size}}};
    if (!held.IsEmpty()) {
        glDisable(GL_SCISSOR_TEST);
        from.CopyPart(held.low - by, held.high - by, by);
        rest = Around(held, size);
    }
    for (const Pixels& part : rest) {
        if (part.IsEmpty()) continue;
        glEnable(GL_SCISSOR_TEST);
        glScissor(part.low.x, part.low.y, part.high.x - part.low.x, part.high.y - part.low.y);
        Clear(pass.view.background);
        glDisable(GL_SCISSOR_TEST);
        if (!DrawStillPart(pass, to, part, first, count, coversFirst)) return false;
    }
    _still.kept = 1 - _still.kept;
    return true;
}

size_t Device::FirstShown(size_t first, size_t end, const Pass& pass) {
    const std::span<const DrawList::Batch> batches = pass.list->Batches();
    const Rect picture{Vec2(0.0f), Vec2(pass.size)};
    PiecesOfPicture pieces;
    for (size_t index = end; index-- > first + 1;) {
        if (!Covers(batches[index])) continue;
        bool added = false;
        if (FillsPicture(batches[index], *pass.list, pass.worldToClip, pass.size, pieces, added)) return index;
        if (added && TogetherHold(std::span(pieces.pieces).first(pieces.count), picture)) return index;
    }
    return first;
}

// Each cover is taken to hide an even share of its box, and what lies behind it to fill its own box.
bool Device::CoversHideEnough(const Pass& pass) {
    const std::span<const DrawList::Batch> all = pass.list->Batches();
    const std::span<const DrawList::Batch> batches = all.subspan(_stretches.front().first);
    const Rect picture{Vec2(-1.0f), Vec2(1.0f)};
    const float scale = std::abs(Cross(pass.worldToClip.x, pass.worldToClip.y));
    _footprints.clear();
    _covers.clear();
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (batch.indexCount == 0) {
            _footprints.push_back({});
            continue;
        }
        const Rect whole = pass.worldToClip.Bounds(batch.bounds);
        const Rect box = whole.Intersection(picture);
        // Of what lies in view, and no more than the box: a heap is laid over its box once.
        const float area = batch.area * scale * (whole.Area() > 0.0f ? box.Area() / whole.Area() : 0.0f);
        _footprints.push_back({box, std::min(area, box.Area())});
        if (Covers(batch) && box.Area() > 0.0f) _covers.push_back(index);
    }
    float hidden = 0.0f;
    float tested = 0.0f;
    for (size_t index = 0; index < batches.size(); ++index) {
        const Footprint& behind = _footprints[index];
        float covered = 0.0f;
        for (auto front = std::upper_bound(_covers.begin(), _covers.end(), index); front != _covers.end(); ++front) {
            const Footprint& cover = _footprints[*front];
            covered += cover.area * cover.box.Intersection(behind.box).Area() / cover.box.Area();
        }
        if (covered <= 0.0f) continue;
        tested += behind.area;
        hidden += std::min(covered, behind.area);
    }
    return hidden > kLeastHiddenShare * tested;
}

bool Device::DrawBatch(const DrawList::Batch& batch, const Pass& pass) {
    if (const Apart* apart = ApartOf(batch, pass)) {
        apart->heap ? LightHeap(pass, *apart) : LaySoftLayer(batch, pass, *apart);
        return true;
    }
    const Material& material = MaterialOf(batch);
    const Program& program = ProgramFor(material, batch);
    program.lastUsed = pass.view.time;
    program.kept = program.kept || pass.isOverlay;
    if (!program.IsValid()) return false;
    program.Use();
    if (!SetUniforms(program, material, batch, pass)) return false;

    SetBlend(batch);
    SetStencil(batch.style, pass.writesMasks);
    SetClip(batch.style.clip ? batch.style.clip : pass.clip, pass.origin);
    pass.geometry->Draw(batch.firstIndex, batch.indexCount);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    return true;
}

bool Device::SetUniforms(const Program& program, const Material& material, const DrawList::Batch& batch,
                         const Pass& pass) {
    static const ShaderValues::Entry unset;
    const View& view = pass.view;
    int textureUnit = 0;

    for (const Program::Uniform& uniform : program.Uniforms()) {
        const ShaderValues::Entry* found = material.Resolve(uniform.name, batch.style.values);
        const ShaderValues::Entry& entry = found ? *found : unset;
        if (uniform.type == GL_SAMPLER_2D) {
            glActiveTexture(GL_TEXTURE0 + textureUnit);
            GLuint texture = _lightMap.TextureName();
            if (uniform.name == _copyName) {
                texture = _copy.Name();
            } else if (uniform.name == "uTexture") {
                texture = _textures.Prepare(batch.texture, IsShrunk(batch, pass));
            } else if (uniform.name != "uLightMap") {
                texture = _textures.Prepare(entry.texture);
            }
            if (texture == 0 || texture == pass.target) return false;
            glBindTexture(GL_TEXTURE_2D, texture);
            glUniform1i(uniform.location, textureUnit++);
        } else if (uniform.type == GL_FLOAT_VEC4 && uniform.count > 1) {
            SetArray(uniform, entry.array);
        } else {
            Program::Set(uniform, entry.vector);
        }
    }

    program.Set("uWorldToClip", pass.worldToClip);
    program.Set("uWorldToLightMap", _lightMap.WorldToUv());
    program.Set("uHaze", Vec4(view.lighting.ambient, 1.0f) * view.lighting.haze);
    program.Set("uView", Vec4(view.bounds.Center(), view.bounds.Extents()));
    program.Set("uTime", view.time);
    return true;
}

bool Device::IsShrunk(const DrawList::Batch& batch, const Pass& pass) {
    const ImagePage* page = batch.texture.page;
    if (!page) return false;
    const float pixelsPerArea = std::abs(Cross(pass.worldToClip.x, pass.worldToClip.y)) * pass.size.x * pass.size.y / 4;
    return batch.uvPerArea * static_cast<float>(page->width * page->height) > kMaxTexelsPerPixel * pixelsPerArea;
}

// Only these may be drawn on a surface of their own and then lit or laid over the scene: a lit sprite batch of the
// plain kind, with alpha, which nothing masks or clips.
bool Device::IsPlainLitLayer(const DrawList::Batch& batch, const Pass& pass) {
    const Material& material = MaterialOf(batch);
    return pass.surface && batch.indexCount > 0 && material.lit && material.shaderSource.empty() &&
           material.blend == BlendMode::Alpha && !Covers(batch) &&
           batch.style.maskInteraction == MaskInteraction::None && !batch.style.clip;
}

// The light is the same for every layer of the batch, and blending is linear: so the layers, laid over each other
// unlit, and then lit, give the picture that lighting each of them would.
std::optional<Rect> Device::LitOnceArea(const DrawList::Batch& batch, const Pass& pass) const {
    if (!IsPlainLitLayer(batch, pass)) return std::nullopt;
    Rect bounds = batch.bounds;
    if (batch.area < kLeastOverlapToLightOnce * bounds.Area()) return std::nullopt;
    // Only what is in view is drawn, and only that is lit.
    bounds = bounds.Intersection(pass.view.bounds);
    if (!(bounds.Size().x > 0.0f && bounds.Size().y > 0.0f)) return std::nullopt;
    return bounds;
}

void Device::DrawApart(const Pass& pass) {
    _apart.clear();
    size_t heaps = 0;
    size_t softLayers = 0;
    const std::span<const DrawList::Batch> batches = pass.list->Batches();
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        if (const std::optional<Rect> area = LitOnceArea(batch, pass)) {
            if (heaps == _heaps.size()) _heaps.emplace_back();
            Heap& heap = _heaps[heaps++];
            if (DrawHeapUnlit(batch, pass, *area, heap)) _apart.push_back({index, &heap.layer, area, heap.shown});
        } else if (IsSoftAndFillsTheView(batch, pass)) {
            if (softLayers == _softLayers.size()) _softLayers.emplace_back();
            Surface& layer = _softLayers[softLayers++];
            if (DrawSoftLayer(batch, pass, layer)) _apart.push_back({index, &layer, {}});
        }
    }
}

const Device::Apart* Device::ApartOf(const DrawList::Batch& batch, const Pass& pass) const {
    if (pass.list != &pass.view.scene) return nullptr;
    const auto index = static_cast<size_t>(&batch - pass.list->Batches().data());
    const auto found =
        std::find_if(_apart.begin(), _apart.end(), [&](const Apart& apart) { return apart.batch == index; });
    return found == _apart.end() ? nullptr : &*found;
}

bool Device::DrawHeapUnlit(const DrawList::Batch& batch, const Pass& pass, const Rect& area, Heap& heap) {
    const Program& unlit = ProgramFor(Material::Unlit(), batch);
    if (!unlit.IsValid()) return false;
    _heapKey.clear();
    AddToKey(_heapKey, pass.size);
    AddToKey(_heapKey, pass.worldToClip.x);
    AddToKey(_heapKey, pass.worldToClip.y);
    AddToKey(_heapKey, batch, *pass.list);
    // As the still part of a scene is, a heap is kept in its layer once it has lain as it does for three pictures, and
    // copied from it at whole pixels while the view moves no further than the margin.
    heap.alike = _heapKey == heap.key ? std::min(heap.alike + 1, 2) : 0;
    const Vec2 at = PixelOfOrigin(pass.worldToClip, pass.size);
    const glm::ivec2 moved(glm::round(at - heap.drawnAt));
    if (heap.drawn && heap.whole && heap.alike >= 2 &&
        glm::all(glm::lessThanEqual(glm::abs(moved), glm::ivec2(kHeapMargin)))) {
        heap.shown = kHeapMargin - moved;
        if (KeepAsDrawn(unlit, batch, pass)) return true;
    }
    heap.key.swap(_heapKey);
    heap.drawn = false;
    heap.drawnAt = at;
    heap.shown = glm::ivec2(kHeapMargin);
    Surface& layer = heap.layer;
    // Making the layer binds it, so it comes before the batch's own textures.
    layer.Allocate(pass.size + 2 * kHeapMargin);
    Pass into = pass;
    into.worldToClip = Enlarged(pass.worldToClip, pass.size, at);
    into.size = layer.Size();
    // What is in view; and, once it lies as it did in the last picture, all that the layer holds, margin and all.
    heap.whole = heap.alike >= 1;
    const auto [low, high] = PixelsOf(into.worldToClip.Bounds(heap.whole ? batch.bounds : area), into.size);
    layer.DrawInto();
    unlit.Use();
    if (!SetUniforms(unlit, Material::Unlit(), batch, into)) return false;
    // Whole, since the software rasteriser clears within a scissor by drawing.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    pass.geometry->Draw(batch.firstIndex, batch.indexCount);
    glDisable(GL_SCISSOR_TEST);
    heap.drawn = true;
    return true;
}

void Device::LightHeap(const Pass& pass, const Apart& apart) {
    if (!_lighting) _lighting.emplace("the layer lighting shader", sources::kAreaVertex, sources::kLighting);
    _lighting->Use();
    _lighting->Set("uWorldToClip", pass.worldToClip);
    // A pixel more all round: a heap copied from its layer lies up to half a pixel off, and is clear round it.
    const Affine clipToWorld = pass.worldToClip.Inverse();
    const float pixel = Length(clipToWorld.Vector({2.0f / static_cast<float>(pass.size.x), 0.0f})) +
                        Length(clipToWorld.Vector({0.0f, 2.0f / static_cast<float>(pass.size.y)}));
    const Rect area = apart.heap->Grown(pixel);
    _lighting->Set("uArea", Vec4(area.min, area.max));
    _lighting->Set("uWorldToLightMap", _lightMap.WorldToUv());
    _lighting->Set("uHaze", Vec4(pass.view.lighting.ambient, 1.0f) * pass.view.lighting.haze);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, apart.surface->Name());
    SetFilter(GL_NEAREST);
    glUniform1i(_lighting->Location("uLayer"), 0);
    const Vec2 layerSize(apart.surface->Size());
    _lighting->Set("uPlace", Vec4(Vec2(pass.size) / layerSize, Vec2(apart.shown) / layerSize));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _lightMap.TextureName());
    glUniform1i(_lighting->Location("uLightMap"), 1);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Where a lit layer's texels are no finer than the light map's, the map's resolution loses none of it: lit and drawn
// there, it is laid over the picture with one read instead of two. Its edges would blur, so they must lie out of view;
// the holes in its cover are clear all round, and their edges show nothing.
bool Device::IsSoftAndFillsTheView(const DrawList::Batch& batch, const Pass& pass) const {
    const ImagePage* page = batch.texture.page;
    if (!page || !IsPlainLitLayer(batch, pass)) return false;
    const float texelArea = _lightMap.TexelSize() * _lightMap.TexelSize();
    const float pageArea = static_cast<float>(page->width) * static_cast<float>(page->height);
    const Rect& bounds = batch.bounds;
    return batch.uvPerArea * pageArea * texelArea <= 1.0f && bounds.Contains(pass.view.bounds.min) &&
           bounds.Contains(pass.view.bounds.max);
}

bool Device::DrawSoftLayer(const DrawList::Batch& batch, const Pass& pass, Surface& layer) {
    const Material& material = MaterialOf(batch);
    const Program& program = ProgramFor(material, batch);
    if (!program.IsValid()) return false;
    layer.Allocate(_lightMap.Size());
    layer.DrawInto();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    program.Use();
    if (!SetUniforms(program, material, batch, pass)) return false;
    program.Set("uWorldToClip", _lightMap.WorldToClip());
    SetBlend(batch);
    pass.geometry->Draw(batch.firstIndex, batch.indexCount);
    return true;
}

void Device::LaySoftLayer(const DrawList::Batch& batch, const Pass& pass, const Apart& apart) {
    if (!_softLayer) _softLayer.emplace("the soft layer shader", sources::kVertex, sources::kSoftLayer);
    _softLayer->Use();
    _softLayer->Set("uWorldToClip", pass.worldToClip);
    _softLayer->Set("uWorldToLightMap", _lightMap.WorldToUv());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, apart.surface->Name());
    glUniform1i(_softLayer->Location("uLayer"), 0);
    SetBlend(batch);
    pass.geometry->Draw(batch.firstIndex, batch.indexCount);
}

const Program& Device::ProgramFor(const Material& material, bool tinted, bool textured) {
    const bool plain = material.shaderSource.empty();
    const std::string_view key = !plain      ? material.shaderSource
                                 : !textured ? sources::kFlatShade
                                 : !tinted   ? sources::kUntintedShade
                                             : material.shaderSource;
    Programs& programs = ProgramsOf(material);
    if (const auto found = programs.find(key); found != programs.end()) return found->second;

    const std::string_view shade = key.empty() ? sources::kPlainShade : key;
    const std::string source = fmt::format("{}{}{}{}", material.lit ? "#define LIT" : "", sources::kSurfacePrelude,
                                           shade, sources::kSurfaceMain);
    return programs.try_emplace(std::string(key), material.shaderPath, sources::kVertex, source).first->second;
}

const Program& Device::ProgramFor(const Material& material, const DrawList::Batch& batch) {
    return ProgramFor(material, batch.tinted, batch.texture != TextureRef{});
}

void Device::Expect(const Material& material, float now) {
    Programs& programs = ProgramsOf(material);
    if (const auto found = programs.find(material.shaderSource); found != programs.end()) {
        found->second.lastUsed = now;
        return;
    }
    const auto same = [&](const Material& expected) {
        return expected.lit == material.lit && expected.shaderSource == material.shaderSource;
    };
    if (std::any_of(_expected.begin(), _expected.end(), same)) return;
    _expected.push_back({.shaderPath = material.shaderPath,
                         .shaderSource = material.shaderSource,
                         .blend = material.blend,
                         .lit = material.lit});
}

// One a frame, however many pictures are drawn of it. After the picture, so that one which met art new to it, such as
// the first of a room that streams in, is not made to pay for more.
void Device::MakeExpectedOnceSettled(float now) {
    if (now == _lastMade || !_textures.HasSettled(now)) return;
    _lastMade = now;
    MakeExpected(now);
}

void Device::MakeExpected(float now) {
    // The last expected first: what is around the view is expected again every few pictures.
    while (!_expected.empty()) {
        const Material material = std::move(_expected.back());
        _expected.pop_back();
        if (ProgramsOf(material).contains(material.shaderSource)) continue;
        const Program& program = ProgramFor(material);
        program.lastUsed = now;
        if (program.IsValid()) DrawUnseen(program, material);
        return;
    }
}

// Into a pixel that nobody sees, with depth and stencil as a scene has them, so that the state is the scene's.
void Device::PrepareUnseen(const DrawList& list) {
    // Every pass uploads its own again.
    _geometry.Upload(list);
    _expectedTarget.Allocate({1, 1});
    _expectedTarget.DrawInto(/*withDepthAndStencil=*/true);
}

void Device::KeepReady(const DrawList& art, float now) {
    View view;
    view.time = now;
    PrepareUnseen(art);
    // Its pages are sampled through their mipmaps where it is drawn small, and not where it is drawn large.
    for (const glm::ivec2 size : {glm::ivec2(1), glm::ivec2(1 << 14)}) {
        DrawBatches(art.Batches(),
                    {.view = view, .list = &art, .size = size, .geometry = &_geometry, .isOverlay = true});
    }
    for (const DrawList::Batch& batch : art.Batches()) {
        if (batch.texture.page) _textures.Keep(*batch.texture.page);
    }
}

// A software rasteriser compiles code for each program the first time that it draws with it, and for each mix of
// state that it is drawn in; some is kept for all programs that read the same inputs, and some on disk. A rectangle
// drawn where nobody sees, in the mix that a shader's batches mostly have in the scene, takes that on: behind a cover,
// over art drawn full size.
void Device::DrawUnseen(const Program& program, const Material& material) {
    DrawList rectangle;
    rectangle.style.material = &material;
    rectangle.AddRect({}, {Vec2(-1.0f), Vec2(1.0f)}, {Vec2(0.0f), Vec2(1.0f)}, kWhite);
    PrepareUnseen(rectangle);
    program.Use();
    program.Set("uWorldToClip", Affine{});
    const GLuint lightMap = _lightMap.TextureName();
    int textureUnit = 0;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.type != GL_SAMPLER_2D) continue;
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        const bool isLightMap = uniform.name == "uLightMap";
        glBindTexture(GL_TEXTURE_2D, !isLightMap ? _textures.LikeAPage() : lightMap ? lightMap : _textures.Prepare({}));
        glUniform1i(uniform.location, textureUnit++);
    }
    SetBlend(rectangle.Batches().front());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(false);
    _geometry.Draw(0, rectangle.Batches().front().indexCount);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace gl
