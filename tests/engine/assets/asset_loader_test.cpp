/*
 * Atlases and packed pages are written to a temporary folder and read back through AssetLoader,
 * Sprite and ImagePage. The fixture points a scene at that folder, so the address "cellar/tile"
 * leads to art/cellar there. The tests compare pixels, logged errors and
 * ImagePage::BytesReadAhead, a static count that belongs to no single loader. The PackedPixels
 * tests use neither scene nor files: they pack a bitmap in memory and check that unpacking it in
 * strips agrees with unpacking it whole.
 */
#include "engine/assets/asset_loader.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/temp_folder.h"
#include "tests/support/test_scene.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class Assets : public testing::Test {
protected:
    /// An atlas whose one sprite, "<name>/tile", fills its one page.
    void WriteAtlas(std::string_view name, int side = 4) const {
        // The side must be at least 3, or the mark at (1, 2) falls outside the page. The mark is
        // off the diagonal, so swapped axes would show.
        Bitmap page(side, side);
        page.At(1, 2) = kMark;
        built.Write(fmt::format("art/{}/0.page", name), PackBitmap(page));
        built.Write(fmt::format("art/{}/index.atlas", name), fmt::format(R"({{
            "pages": [{{"size": [{0}, {0}], "repeats": false}}],
            "sprites": [{{"name": "tile", "page": 0, "place": [0, 0, {0}, {0}], "pixelsPerUnit": 4, "frame": [{0}, {0}],
                "pivot": [0, 0], "offset": [0, 0], "border": [0, 0, 0, 0], "opaque": false, "cover": []}}]}})",
                                                                         side));
    }

    // Spins with no time limit, so a load that never finishes hangs the test. The result is null
    // if the load failed.
    template <class T>
    static const T* Await(const AssetLoad<T>& load) {
        while (!load.IsDone()) std::this_thread::yield();
        return load.Result();
    }

    static constexpr Texel kMark{1, 2, 3, 4};
    // Declared before the scene, which needs the path when it is constructed. Members are
    // destroyed in reverse, so the folder also outlasts the scene.
    TempFolder built;
    TestScene scene{"[]", {.assetsDir = built.Path()}};
};

TEST_F(Assets, AHeadlessLoadIsDoneAtOnceAndReadsNoPixels) {
    WriteAtlas("cellar");
    AssetLoader loader(/*readsAhead=*/false);

    const AssetLoad<SpriteAtlas> atlas = loader.LoadAtlas("Game_Porch:cellar.spriteatlas");
    ASSERT_TRUE(atlas.IsDone());
    // What stands before the colon makes no difference to the name: both ways lead to the same
    // "cellar/tile".
    EXPECT_EQ(atlas.Result()->Find("cellar/tile"), loader.LoadSprite("Game_Porch:cellar/tile").Result());
    EXPECT_EQ(ImagePage::BytesReadAhead(), 0u);
}

TEST_F(Assets, PixelsAreReadOnceAndKeptByWhoeverDraws) {
    WriteAtlas("cellar");
    AssetLoader loader(/*readsAhead=*/true);
    const ImagePage& page = *Await(loader.LoadSprite("cellar/tile"))->page;
    // The load above has read the page already. Spoiling the file now means that good pixels below
    // can only come from that first read.
    built.Write("art/cellar/0.page", "any further read would fail");

    Await(loader.LoadAtlas("cellar.spriteatlas"));
    EXPECT_EQ(page.AcquirePixels().value().At(1, 2), kMark);
    Await(loader.LoadAtlas("cellar.spriteatlas"));
    // Acquired pixels no longer count as read ahead, and loading the atlas again must not read
    // them a second time.
    EXPECT_EQ(ImagePage::BytesReadAhead(), 0u);

    page.Relinquish();
    Await(loader.LoadAtlas("cellar.spriteatlas"));
    EXPECT_GT(ImagePage::BytesReadAhead(), 0u);
}

TEST_F(Assets, PixelsThatAreNeverDrawnStayWithinTheBudgetAndGoWithTheirLoader) {
    {
        AssetLoader loader(/*readsAhead=*/true);
        // Nothing awaits these loads, so the count has to be right as soon as LoadSprite returns.
        // The exact match below needs the six pages to fill the budget or exceed it.
        for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
            WriteAtlas(name, 2048);
            loader.LoadSprite(name + "/tile");
        }
        EXPECT_EQ(ImagePage::BytesReadAhead(), ImagePage::kReadAheadBudget);
        // The first page must give its pixels whether or not it is still among those read ahead.
        EXPECT_EQ(Sprite::Named("a/tile").page->AcquirePixels().value().At(1, 2), kMark);

        loader.Release(Sprite::Named("f/tile"));
        EXPECT_LT(ImagePage::BytesReadAhead(), ImagePage::kReadAheadBudget);
    }
    EXPECT_EQ(ImagePage::BytesReadAhead(), 0u);
}

TEST_F(Assets, WhatIsMissingOrDamagedIsNamed) {
    WriteAtlas("cellar");
    // This is well-formed JSON, but its sprite asks for page 0 of an empty list, so only a check
    // of the contents finds the damage.
    built.Write("art/torn/index.atlas", R"({"pages": [], "sprites": [{"page": 0}]})");
    AssetLoader loader(/*readsAhead=*/true);
    for (auto [address, error] : {std::pair{"cellar/none", "no sprite \"cellar/none\""},
                                  {"attic/tile", "attic/index.atlas is missing"},
                                  {"torn/tile", "torn/index.atlas is damaged"}}) {
        EXPECT_FALSE(AssetLoader::HasSprite(address));
        EXPECT_EQ(Await(loader.LoadSprite(address)), nullptr);
        EXPECT_THAT(scene.TakeErrors(), HasSubstr(error));
    }
}

TEST_F(Assets, ADamagedPageIsReportedOnceAndGivesNoPixels) {
    const std::string sound = PackBitmap(Bitmap(4, 4));
    // The last page holds 8 * 2 = 16 texels, as many as the 4 by 4 in the index, so comparing the
    // number of texels alone would let it through.
    const std::pair<std::string, std::string> pages[] = {
        {"empty", ""}, {"cut", sound.substr(0, sound.size() - 2)}, {"resized", PackBitmap(Bitmap(8, 2))}};
    for (const auto& [name, bytes] : pages) {
        WriteAtlas(name);
        built.Write("art/" + name + "/0.page", bytes);
        const ImagePage& page = *Sprite::Named(name + "/tile").page;

        EXPECT_FALSE(page.AcquirePixels());
        EXPECT_THAT(scene.TakeErrors(), AllOf(HasSubstr(name + "/0.page"), HasSubstr("damaged")));
        // The failure is remembered: a second try gives no pixels either, but logs nothing more.
        EXPECT_FALSE(page.AcquirePixels());
        EXPECT_EQ(scene.TakeErrors(), "");
    }
}

// Pages unpack a strip of rows at a time, bottom first, the last strip shorter, and come back as they went in. These
// are wide enough that the unpacking keeps only part of them at once: runs of one colour, rows that repeat rows from
// far below, and noise that does not pack at all each reach back across what it dropped.
TEST(PackedPixels, UnpackAStripAtATimeAsTheyWentIn) {
    struct Case {
        int width;
        int height;
    };
    for (const Case size : {Case{1, 1}, Case{3, 2 * kRowsPerStrip + 3}, Case{700, 5 * kRowsPerStrip + 2}}) {
        Bitmap bitmap(size.width, size.height);
        uint32_t noise = 12345;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // Unsigned arithmetic wraps, so every run gets the same noise.
                noise = noise * 1664525 + 1013904223;
                // Bands are 7 rows high and take turns. Row 28 has 28 / 7 % 3 = 1 and copies row
                // 8, while row 34 copies row 14, which is noise. Rows are filled upwards, so the
                // row copied is already written.
                const int band = y / 7 % 3;
                bitmap.At(x, y) = band == 0   ? Texel{9, 8, 7, 255}
                                  : band == 1 ? (y >= 20 ? bitmap.At(x, y - 20) : Texel{uint8_t(x), 1, 2, 3})
                                              : Texel{uint8_t(noise >> 24), uint8_t(noise >> 16), uint8_t(x), 200};
            }
        }
        const std::string packed = PackBitmap(bitmap);
        EXPECT_EQ(UnpackBitmap(packed).value().texels, bitmap.texels);

        std::vector<std::pair<int, int>> strips;
        std::vector<Texel> texels;
        EXPECT_TRUE(UnpackStrips(packed, bitmap.width, bitmap.height, [&](int first, int count, Texel* rows) {
            strips.emplace_back(first, count);
            texels.insert(texels.end(), rows, rows + count * bitmap.width);
            // Spoilt, as mipmaps made over them spoil them: the rows still to come must not read them.
            std::fill_n(rows, count * bitmap.width, Texel{});
        }));
        ASSERT_EQ(texels, bitmap.texels) << size.width;
        for (size_t strip = 0; strip < strips.size(); ++strip) {
            const int first = static_cast<int>(strip) * kRowsPerStrip;
            EXPECT_EQ(strips[strip], std::pair(first, std::min(kRowsPerStrip, bitmap.height - first)));
        }
        // The loop checks only the strips that came, so this makes sure that none is missing at
        // the end. The ASSERT above rules out an empty list.
        EXPECT_EQ(strips.back().first + strips.back().second, bitmap.height);
    }
}

// Damaged bytes give false rather than pixels that are wrong, however they end; any that do unpack, as a changed
// byte may, unpack as they would whole.
TEST(PackedPixels, DamagedBytesUnpackToNothingInStripsToo) {
    Bitmap bitmap(300, 130);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y) = {uint8_t(x * y), uint8_t(y / 9), uint8_t(x / 5), 255};
    }
    const std::string packed = PackBitmap(bitmap);
    const auto ignore = [](int, int, Texel*) {};
    // The caller states the size, and the bytes must fit it exactly: one column too many, one row
    // too few or one byte left over is refused.
    EXPECT_FALSE(UnpackStrips(packed, bitmap.width + 1, bitmap.height, ignore));
    EXPECT_FALSE(UnpackStrips(packed, bitmap.width, bitmap.height - 1, ignore));
    EXPECT_FALSE(UnpackStrips(packed + "x", bitmap.width, bitmap.height, ignore));
    // The sizes go 0, 1, 2, 3, 5, 7, 10, 14 and so on, close together near the start and further
    // apart later.
    for (size_t size = 0; size < packed.size(); size += 1 + size / 3) {
        EXPECT_FALSE(UnpackStrips(packed.substr(0, size), bitmap.width, bitmap.height, ignore)) << size;
    }
    for (size_t at = 12; at < packed.size(); at += 37) {
        std::string changed = packed;
        // XOR with a mask that is not zero changes the byte, whatever it was.
        changed[at] = static_cast<char>(changed[at] ^ 0x5a);
        std::vector<Texel> texels;
        const bool unpacked = UnpackStrips(changed, bitmap.width, bitmap.height, [&](int, int count, Texel* rows) {
            texels.insert(texels.end(), rows, rows + count * bitmap.width);
        });
        const std::optional<Bitmap> whole = UnpackBitmap(changed);
        if (unpacked && whole) EXPECT_EQ(texels, whole->texels) << at;
    }
}

}  // namespace
