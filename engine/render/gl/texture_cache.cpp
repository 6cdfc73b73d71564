#include "engine/render/gl/texture_cache.h"

#include <malloc.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/assets/image_page.h"
#include "engine/platform/window.h"

namespace gl {
namespace {

constexpr float kMaxIdleSeconds = 20.0f;
/// Of the pages' full-size pixels on the device and on their way to it. Past it, pages go sooner: those idle longest
/// first, but none that a picture of the last two seconds drew.
constexpr size_t kMaxBytesKept = 64 << 20;
constexpr float kLeastIdleSeconds = 2.0f;
/// Of pixels handed to the other thread and not yet on the device.
constexpr size_t kMaxBytesMaking = 48 << 20;
/// Smaller ones would mix a sprite with its neighbours on the page.
constexpr int kLastMipmap = 2;
constexpr GLuint64 kForever = ~GLuint64{0};

TextureCache* current = nullptr;

/// Each texel is the mean of a square of four of the level above, as the device's own mipmaps are. In place: the
/// smaller level's rows come first, and each texel is written only once the texels that it is made of have been read.
glm::ivec2 Halve(uint8_t* pixels, glm::ivec2 size) {
    const glm::ivec2 half = glm::max(size / 2, 1);
    const auto row = [&](int y) { return pixels + static_cast<size_t>(std::min(y, size.y - 1)) * size.x * 4; };
    const int step = size.x > 1 ? 4 : 0;
    for (int y = 0; y < half.y; ++y) {
        const uint8_t* below = row(2 * y);
        const uint8_t* above = row(2 * y + 1);
        uint8_t* out = pixels + static_cast<size_t>(y) * half.x * 4;
        for (int i = 0; i < half.x * 4; ++i) {
            const int left = i / 4 * 8 + i % 4;
            out[i] =
                static_cast<uint8_t>((below[left] + below[left + step] + above[left] + above[left + step] + 2) / 4);
        }
    }
    return half;
}

/// Rows of a level of a page, `size` in all, and the rows of the smaller levels that they make, which are made over
/// them. `first` is a multiple of four at the top level, and `count` too but in the last rows of the level.
void SendRows(int level, glm::ivec2 size, int first, int count, uint8_t* texels) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    if (level == kLastMipmap) return;
    const glm::ivec2 half = glm::max(size / 2, 1);
    // An odd last row of a level makes no row of the next, unless it is the only one.
    const int end = first + count == size.y ? half.y : (first + count) / 2;
    if (end <= first / 2) return;
    Halve(texels, {size.x, count});
    SendRows(level + 1, half, first / 2, end - first / 2, texels);
}

/// With the mipmaps that a shrunk page is drawn through. Made here rather than by the device, whose way costs a
/// software rasteriser many times as much, most of all the first time that it meets a size. The pixels come a strip of
/// rows at a time, so that only the texture ever holds them all; 0 if they are damaged.
GLuint MakePage(glm::ivec2 size, bool repeats, const std::function<bool(const TakeRows&)>& unpack) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, kLastMipmap + 1, GL_RGBA8, size.x, size.y);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto send = [&](int first, int count, Texel* texels) { SendRows(0, size, first, count, &texels->r); };
    if (!unpack(send)) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint MakePage(glm::ivec2 size, bool repeats, std::string_view packed) {
    return MakePage(size, repeats, [&](const TakeRows& take) { return UnpackStrips(packed, size.x, size.y, take); });
}

struct MadePage {
    int index = 0;
    GLuint texture = 0;
    glm::ivec2 size{0};
    GLsync fence = nullptr;
};

}  // namespace

/// Pages made on a thread of its own, whose context shares them with the drawing one: allocating, filling and
/// shrinking a large texture costs a software rasteriser more than a frame. The pages wait for it packed, and it
/// unpacks one at a time, so that little is held while art streams in. The pages let go of are deleted there too.
class TextureCache::Maker {
public:
    /// Null where there can be no second context.
    static Maker* Start() {
        Window::SharedContext* context = Window::CreateSharedContext();
        if (!context) return nullptr;
        auto* maker = new Maker;
        std::promise<bool> usable;
        std::future<bool> isUsable = usable.get_future();
        std::thread([maker, context, usable = std::move(usable)]() mutable {
            const bool ok = Window::UseSharedContext(*context);
            usable.set_value(ok);
            if (ok) maker->Run();
        }).detach();
        if (isUsable.get()) return maker;
        delete maker;
        return nullptr;
    }

    void Add(const ImagePage& source, std::string packed) {
        const std::lock_guard lock(_mutex);
        _bytes += source.Bytes();
        _waiting.push_back({.index = source.index,
                            .size = {source.width, source.height},
                            .repeats = source.repeats,
                            .bytes = source.Bytes(),
                            .packed = std::move(packed)});
        _changed.notify_all();
    }

    /// Deletes it there. Handing a large texture's memory back to the system holds up every thread of the game for a
    /// moment, the longer the busier the machine: too long for a picture.
    void Delete(GLuint texture) {
        if (texture == 0) return;
        const std::lock_guard lock(_mutex);
        _doomed.push_back(texture);
        _changed.notify_all();
    }

    /// Has it hand back to the system what the game has freed and still keeps, before the next page is made.
    void Trim() {
        const std::lock_guard lock(_mutex);
        _trims = true;
        _changed.notify_all();
    }

    size_t BytesMaking() {
        const std::lock_guard lock(_mutex);
        return _bytes;
    }

    /// The pages made since the last call. With `wait`, all that were added. One whose pixels are damaged comes with
    /// no texture.
    std::vector<MadePage> TakeMade(bool wait) {
        std::unique_lock lock(_mutex);
        if (wait) _changed.wait(lock, [&] { return _bytes == 0; });
        return std::exchange(_made, {});
    }

private:
    /// What the page is, kept apart from the page itself: the game may be done with that, as it is when it ends, while
    /// the thread still makes it.
    struct Job {
        int index = 0;
        glm::ivec2 size{0};
        bool repeats = false;
        size_t bytes = 0;
        std::string packed;
    };

    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [&] { return !_waiting.empty() || !_doomed.empty() || _trims; });
            if (!_doomed.empty()) {
                const std::vector<GLuint> doomed = std::exchange(_doomed, {});
                lock.unlock();
                glDeleteTextures(static_cast<GLsizei>(doomed.size()), doomed.data());
                lock.lock();
                continue;
            }
            if (std::exchange(_trims, false)) {
                lock.unlock();
                malloc_trim(0);
                lock.lock();
                continue;
            }
            Job job = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            MadePage made{.index = job.index, .size = job.size};
            made.texture = MakePage(job.size, job.repeats, std::exchange(job.packed, {}));
            if (made.texture) {
                made.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
                glFlush();
            }
            lock.lock();
            _bytes -= job.bytes;
            _made.push_back(made);
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    size_t _bytes = 0;
    std::vector<MadePage> _made;
    std::vector<GLuint> _doomed;
    bool _trims = false;
};

TextureCache::TextureCache() {
    constexpr std::array<uint8_t, 4> kWhitePixel{255, 255, 255, 255};
    _white.Allocate({1, 1});
    _white.Upload(0, 1, kWhitePixel.data());
    current = this;
}

TextureCache::~TextureCache() { current = nullptr; }

void TextureCache::Cut(float now) {
    _cutAt = now;
    NoteArtMoved(now);
}

void TextureCache::Forget(const Texture& texture) {
    if (current) current->_textures.erase(&texture);
}

GLuint TextureCache::Prepare(TextureRef texture, bool shrunk) {
    if (texture.page) return PreparePage(*texture.page, shrunk);
    return texture.texture ? SurfaceOf(*texture.texture).Name() : _white.Name();
}

Surface& TextureCache::SurfaceOf(const Texture& texture) {
    const auto [entry, isNew] = _textures.try_emplace(&texture);
    Surface& surface = entry->second;
    const size_t rowBytes = texture.RowBytes();
    const int firstEdited = std::exchange(texture._firstEditedRow, 0);
    const int endEdited = std::exchange(texture._endEditedRow, 0);

    if (isNew) {
        surface.Allocate({texture.Width(), texture.Height()}, texture.GetFormat());
        const std::vector<uint8_t> blank(texture._pixels.empty() ? rowBytes * texture.Height() : 0);
        surface.Upload(0, texture.Height(), blank.empty() ? texture._pixels.data() : blank.data());
    } else if (firstEdited < endEdited) {
        surface.Upload(firstEdited, endEdited - firstEdited, &texture._pixels[firstEdited * rowBytes]);
    }
    return surface;
}

GLuint TextureCache::LikeAPage() {
    // As most pages are, it has mipmaps, and sides that are not powers of two.
    constexpr glm::ivec2 kSize{5};
    if (_likeAPage.Name() == 0) {
        Bitmap blank(kSize.x, kSize.y);
        const auto unpack = [&](const TakeRows& take) {
            take(0, kSize.y, blank.texels.data());
            return true;
        };
        _likeAPage.Adopt(MakePage(kSize, false, unpack), kSize, kLastMipmap + 1);
    }
    return _likeAPage.Name();
}

GLuint TextureCache::PreparePage(const ImagePage& source, bool shrunk) {
    auto found = _pages.find(source.index);
    if (found == _pages.end()) {
        NoteArtMoved(_now);
        if (waitsForPages) {
            // Drawn once it is on the device, so that no one picture stalls.
            source.ReadAhead();
            if (source.IsBeingRead()) return 0;
        }
        found = _pages.try_emplace(source.index).first;
        Begin(found->second, source, /*here=*/!waitsForPages);
    }
    Page& page = found->second;
    page.lastDrawn = _now;
    if (page.making || page.made) NoteArtMoved(_now);
    if (page.making) {
        if (waitsForPages) return 0;
        TakeMade(/*wait=*/true);
    }
    if (page.made) {
        if (glClientWaitSync(page.made, 0, waitsForPages ? 0 : kForever) == GL_TIMEOUT_EXPIRED) return 0;
        glDeleteSync(std::exchange(page.made, nullptr));
    }
    if (page.surface.Name() == 0) return 0;

    glBindTexture(GL_TEXTURE_2D, page.surface.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    return page.surface.Name();
}

void TextureCache::Begin(Page& page, const ImagePage& source, bool here) {
    page.source = &source;
    page.lastDrawn = _now;
    // Before it is made, so that past the budget the page idle longest is gone before this one lands beside it.
    MakeRoom(source.Bytes());
    if (!here && !std::exchange(_hasTriedMaker, true)) _maker = Maker::Start();
    std::optional<std::string> packed = source.AcquirePacked();
    if (!packed) return;
    if (here || !_maker) {
        if (const GLuint texture = MakePage({source.width, source.height}, source.repeats, *packed)) {
            page.surface.Adopt(texture, {source.width, source.height}, kLastMipmap + 1);
        } else {
            source.Damaged();
        }
        return;
    }
    page.making = true;
    _maker->Add(source, std::move(*packed));
}

void TextureCache::TakeMade(bool wait) {
    if (!_maker) return;
    for (const MadePage& made : _maker->TakeMade(wait)) {
        const auto found = _pages.find(made.index);
        if (found == _pages.end() || !found->second.making) {
            glDeleteSync(made.fence);
            _maker->Delete(made.texture);
            continue;
        }
        Page& page = found->second;
        page.making = false;
        if (made.texture == 0) {
            page.source->Damaged();
            continue;
        }
        page.surface.Adopt(made.texture, made.size, kLastMipmap + 1);
        page.made = made.fence;
    }
}

void TextureCache::SendAhead() {
    // Without another thread, a page a picture.
    for (bool more = true; more && (!_maker || _maker->BytesMaking() < kMaxBytesMaking); more = _maker != nullptr) {
        const ImagePage* source = ImagePage::NextRead();
        if (!source) return;
        // Past the budget, what is read ahead in the picture of a cut waits a picture for the pages that the cut left
        // behind to go, rather than landing beside them.
        if (_cutAt == _now && BytesKept() + source->Bytes() > kMaxBytesKept) return;
        const auto [entry, isNew] = _pages.try_emplace(source->index);
        if (isNew) {
            Begin(entry->second, *source, /*here=*/false);
        } else {
            source->CancelReadAhead();
        }
    }
}

float TextureCache::Idle(const Page& page) const {
    return page.making || page.kept ? 0.0f : std::abs(_now - page.lastDrawn);
}

void TextureCache::Keep(const ImagePage& source) {
    if (const auto found = _pages.find(source.index); found != _pages.end()) found->second.kept = true;
}

// Those on their way to the device count too, so that room is made before they land.
size_t TextureCache::Bytes(const Page& page) {
    const glm::ivec2 size = page.surface.Size();
    return page.making ? page.source->Bytes() : sizeof(Texel) * size.x * size.y;
}

std::map<int, TextureCache::Page>::iterator TextureCache::Drop(std::map<int, Page>::iterator entry) {
    Page& page = entry->second;
    if (page.made) glDeleteSync(page.made);
    page.source->Relinquish();
    if (_maker) _maker->Delete(page.surface.GiveUp());
    return _pages.erase(entry);
}

size_t TextureCache::BytesKept() const {
    size_t kept = 0;
    for (const auto& [_, page] : _pages) kept += Bytes(page);
    return kept;
}

void TextureCache::MakeRoom(size_t coming) {
    size_t kept = coming + BytesKept();
    // What the picture of a cut draws is known only once it is drawn: the pages left behind go from the next one on,
    // as many as there is need. The other thread hands their memory back, so the picture pays little for each.
    const auto leftBehind = [&](const Page& page) {
        return !page.making && !page.kept && page.lastDrawn < _cutAt && _cutAt < _now;
    };
    while (kept > kMaxBytesKept) {
        const auto longest = std::max_element(_pages.begin(), _pages.end(),
                                              [&](auto& a, auto& b) { return Idle(a.second) < Idle(b.second); });
        if (longest == _pages.end()) break;
        if (Idle(longest->second) <= kLeastIdleSeconds && !leftBehind(longest->second)) break;
        kept -= Bytes(longest->second);
        Drop(longest);
    }
}

void TextureCache::Age(float now) {
    _now = now;
    for (auto entry = _pages.begin(); entry != _pages.end();) {
        entry = Idle(entry->second) > kMaxIdleSeconds ? Drop(entry) : std::next(entry);
    }
    MakeRoom(0);
    TakeMade(/*wait=*/false);
    SendAhead();
    if (ImagePage::BytesReadAhead() > 0 || (_maker && _maker->BytesMaking() > 0)) NoteArtMoved(now);
    // The allocator hands back only the free top of a heap as it goes, and what was freed below stays with the game:
    // after a stretch of play that streamed, that is megabytes, and the art of the next place comes on top. Walking the
    // heaps for it takes a millisecond or more, up to several where much was freed, on the other thread; but it holds
    // the allocator's lock, which a picture waits for whenever it frees memory, so it waits for a lull rather than the
    // busy pictures of a cut.
    if (_maker && _artHasMoved && HasSettled(now)) {
        _maker->Trim();
        _artHasMoved = false;
    }
}

}  // namespace gl
