#pragma once

#include <array>
#include <deque>
#include <map>

#include "engine/render/gl/light_map.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/material.h"
#include "engine/render/view.h"

namespace gl {

/// Whole pixels of a picture, from `low` up to and not including `high`.
struct Pixels {
    bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
    Pixels Within(const Pixels& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }
    bool Overlaps(const Pixels& other) const { return !Within(other).IsEmpty(); }
    Pixels Including(const Pixels& other) const {
        if (IsEmpty()) return other;
        return other.IsEmpty() ? *this : Pixels{glm::min(low, other.low), glm::max(high, other.high)};
    }

    glm::ivec2 low{0};
    glm::ivec2 high{0};
};

/// Turns views into pixels. It is made, and the graphics context with it, when something is first drawn, and lasts
/// as long as the process.
class Device {
public:
    static Device& Get();

    void DrawToTexture(const View& view, const Texture& target);
    void DrawToWindow(const View& view, const DrawList& overlay);
    /// The picture is good until the next one is drawn.
    const Picture& DrawToPicture(const View& view, const DrawList& overlay, glm::ivec2 size);
    Picture Read(const Texture& texture);

    /// Ahead of its first use. An error in the shader is logged once, and nothing is drawn with it.
    void Compile(const Material& material) {
        ProgramFor(material);
        ProgramFor(material, /*tinted=*/false);
        ProgramFor(material, /*tinted=*/true, /*textured=*/false);
    }
    /// A material that may soon be drawn: its program is kept, or made ahead of the picture that first draws with it,
    /// which would otherwise pay for it. A frame's picture makes one, once no art has come for a while.
    void Expect(const Material& material, float now);
    /// Makes the program that was expected last and is not made yet.
    void MakeExpected(float now);
    /// Draws the art where nobody sees, as the overlay would, and keeps its programs and pages from going idle. The
    /// art lies in clip space.
    void KeepReady(const DrawList& art, float now);

private:
    /// What a list is drawn with, besides its own batches.
    struct Pass {
        const View& view;
        const DrawList* list = nullptr;
        Affine worldToClip;
        glm::ivec2 size{1};
        /// The corner of the picture in the framebuffer, for clipping.
        glm::ivec2 origin{0};
        /// Batches that show it are left out, since a picture cannot be read while it is drawn.
        GLuint target = 0;
        /// In pixels of the target, for batches that have no clip of their own.
        std::optional<Rect> clip;
        /// Where a scene is drawn; none for masks and the overlay.
        Surface* surface = nullptr;
        const GeometryBuffer* geometry = nullptr;
        bool writesMasks = false;
        bool isOverlay = false;
    };

    Device();

    /// Tells the pages when the main view leaves all that its last picture showed.
    void NoteWhereShown(const View& view);
    void DrawFinished(const View& view, Surface& target, Surface& scratch);
    void DrawScene(const View& view, Surface& target);
    void DrawMasks(Pass pass);
    void DrawPost(const PostEffects& post, Surface& source, bool samePixels);
    void DrawVignette(const PostEffects& post);
    void DrawOverlay(const View& view, const DrawList& overlay, glm::ivec2 origin, glm::ivec2 size);
    void DrawBatches(std::span<const DrawList::Batch> batches, const Pass& pass);
    /// A run of the scene's batches, and the copy of the picture as it was before them which they read, if any.
    struct Stretch {
        /// The first of them that is drawn.
        size_t first = 0;
        size_t end = 0;
        std::string_view copyName;
        /// Where they read the copy.
        Pixels read;
        /// Round where they and those before them read copies.
        Pixels shielded;
    };
    void FindStretches(const Pass& pass);
    Pixels ReadOfCopy(const DrawList::Batch& batch, std::string_view name, const Pass& pass);
    void TakeCopy(const Stretch& stretch, const Pass& pass);
    void DrawInOrder(const Pass& pass, bool coversFirst);
    /// The first of those batches that is drawn: nothing behind covers that together fill the picture is.
    static size_t FirstShown(size_t first, size_t end, const Pass& pass);
    /// Whether drawing what covers first, and testing the depth behind it, pays for itself in the scene's pass.
    bool CoversHideEnough(const Pass& pass);
    /// Whether it was drawn: not if its program is broken or one of its textures is not there yet.
    bool DrawBatch(const DrawList::Batch& batch, const Pass& pass);
    bool SetUniforms(const Program& program, const Material& material, const DrawList::Batch& batch, const Pass& pass);
    static bool IsShrunk(const DrawList::Batch& batch, const Pass& pass);
    /// A batch drawn on a surface of its own before the scene, and laid over the scene in its turn.
    struct Apart {
        size_t batch = 0;
        Surface* surface = nullptr;
        /// For a heap of lit sprites: what it covers in view. None for a soft layer.
        std::optional<Rect> heap;
        /// Of a heap's surface, the corner of what the picture shows.
        glm::ivec2 shown{0};
    };
    /// All before the scene, whose drawing would otherwise be broken off for each.
    void DrawApart(const Pass& pass);
    const Apart* ApartOf(const DrawList::Batch& batch, const Pass& pass) const;
    static bool IsPlainLitLayer(const DrawList::Batch& batch, const Pass& pass);
    std::optional<Rect> LitOnceArea(const DrawList::Batch& batch, const Pass& pass) const;
    struct Heap;
    bool DrawHeapUnlit(const DrawList::Batch& batch, const Pass& pass, const Rect& area, Heap& heap);
    void LightHeap(const Pass& pass, const Apart& apart);
    bool IsSoftAndFillsTheView(const DrawList::Batch& batch, const Pass& pass) const;
    bool DrawSoftLayer(const DrawList::Batch& batch, const Pass& pass, Surface& layer);
    void LaySoftLayer(const DrawList::Batch& batch, const Pass& pass, const Apart& apart);
    /// The plain material draws art that is white throughout without its vertices' colour, and what has no texture
    /// without reading one.
    const Program& ProgramFor(const Material& material, bool tinted = true, bool textured = true);
    const Program& ProgramFor(const Material& material, const DrawList::Batch& batch);
    /// By the source of their shade.
    using Programs = std::map<std::string, Program, std::less<>>;
    Programs& ProgramsOf(const Material& material) { return material.lit ? _litPrograms : _unlitPrograms; }
    void MakeExpectedOnceSettled(float now);
    /// Uploads the list, and has what is drawn next go where nobody sees.
    void PrepareUnseen(const DrawList& list);
    void DrawUnseen(const Program& program, const Material& material);

    /// The batches at the back of the scene that are plain and unlit look the same while their triangles and the view
    /// stay put, and only move with the view while it moves without turning or zooming. Once they have stayed so for
    /// three pictures, they are drawn on a surface of their own, a band of its rows a frame, while the scene still
    /// draws them; the frames after the last band copy it instead of drawing them again, moved with the view by whole
    /// pixels. It tells from which batch on the scene is to be drawn.
    size_t DrawStill(const Pass& pass, bool withDepthAndStencil, bool coversFirst);
    /// The backdrop's batches, from `first` on, drawn within `part` of the surface, where the view lay when the
    /// backdrop was begun, moved by whole pixels since.
    bool DrawStillPart(const Pass& pass, Surface& surface, const Pixels& part, size_t first, size_t count,
                       bool coversFirst);
    /// Moves the backdrop by whole pixels on a surface of its own, and draws what it did not hold. Whether all of it
    /// could be drawn.
    bool MoveStill(const Pass& pass, glm::ivec2 by, size_t first, size_t count, bool withDepthAndStencil,
                   bool coversFirst);
    static bool CanBeStill(const DrawList::Batch& batch);
    /// For a batch whose pixels are kept from an earlier picture: its program and art are kept from going idle, as
    /// though it were drawn. Whether its art is still there.
    bool KeepAsDrawn(const Program& program, const DrawList::Batch& batch, const Pass& pass);

    TextureCache _textures;
    LightMap _lightMap;
    GeometryBuffer _geometry;
    /// Apart from the scene's, which stays in place while the masks are drawn.
    GeometryBuffer _maskGeometry;
    /// By source, so that materials which differ only in their values share one.
    Programs _litPrograms;
    Programs _unlitPrograms;
    std::optional<Program> _postInPlace;
    std::optional<Program> _postResampled;
    std::optional<Program> _vignette;
    std::optional<Program> _lighting;
    std::optional<Program> _softLayer;
    /// What Expect was told, reduced to what the program is made of.
    std::deque<Material> _expected;
    Surface _expectedTarget;
    /// When a picture last made one.
    float _lastMade = -1.0f;
    /// Of the main view's last picture.
    std::optional<Affine> _clipToWorldShown;

    Surface _screenScene;
    Surface _textureScene;
    Surface _picture;
    Picture _read;
    Surface _copy;
    /// A heap of lit sprites, drawn unlit, to be lit once.
    struct Heap {
        Surface layer;
        /// What it was drawn of, as the still part of a scene's key tells, but for where the view lies.
        std::vector<std::byte> key;
        /// Of the two pictures before this one, how many in a row drew it the same.
        int alike = 0;
        bool drawn = false;
        /// The layer is larger than the picture by a margin all round, and kept while the view moves no further: the
        /// pixel of the picture that the world's origin fell on when it was drawn, and the corner of the layer that
        /// the picture shows now.
        Vec2 drawnAt{0.0f};
        glm::ivec2 shown{0};
        /// Whether it was drawn with its margin.
        bool whole = false;
    };
    std::deque<Heap> _heaps;
    /// Made anew for each heap.
    std::vector<std::byte> _heapKey;
    /// Soft lit layers, lit and drawn where the light map lies and as coarsely.
    std::deque<Surface> _softLayers;
    std::vector<Apart> _apart;
    /// Of each of the scene's batches: the box round it in clip space and within the picture, and its area there.
    struct Footprint {
        Rect box;
        float area = 0.0f;
    };
    std::vector<Footprint> _footprints;
    /// The batches that cover, in order.
    std::vector<size_t> _covers;
    std::vector<Stretch> _stretches;
    struct Still {
        /// While the view moves, the other surface takes the backdrop over, moved by whole pixels. Both are kept while
        /// the view moves, since making a surface costs the software rasteriser milliseconds of the frame.
        std::array<Surface, 2> surfaces;
        size_t kept = 0;
        /// Where the world's origin lay in clip space when the backdrop was begun, moved by whole pixels since: the
        /// backdrop is drawn where the view would draw it then.
        Vec2 origin{0.0f};
        /// How many batches, from the back, it holds while they stay as they were; none until all its rows are drawn.
        size_t count = 0;
        /// How many it is being drawn of, and up to which row.
        size_t drawing = 0;
        int rowsDrawn = 0;
        /// Of its last band.
        uint64_t bandFrame = ~uint64_t{0};
        /// What the pixels depend on: the target, its size and background, and the view's scale and turn; then each
        /// batch's looks and corners. The parts end where `ends` tells.
        std::vector<std::byte> key;
        std::vector<size_t> ends;
        /// Those of the last picture.
        std::vector<std::byte> lastKey;
        std::vector<size_t> lastEnds;
        /// How many of the batches the last picture had as the one before it.
        size_t lastAlike = 0;
    };
    Still _still;
    std::string_view _copyName;
    bool _isSoftware = false;
};

}  // namespace gl
