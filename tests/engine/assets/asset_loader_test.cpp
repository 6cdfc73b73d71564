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
        Bitmap page(side, side);
        page.At(1, 2) = kMark;
        built.Write(fmt::format("art/{}/0.page", name), PackBitmap(page));
        built.Write(fmt::format("art/{}/index.atlas", name), fmt::format(R"({{
            "pages": [{{"size": [{0}, {0}], "repeats": false}}],
            "sprites": [{{"name": "tile", "page": 0, "place": [0, 0, {0}, {0}], "pixelsPerUnit": 4, "frame": [{0}, {0}],
                "pivot": [0, 0], "offset": [0, 0], "border": [0, 0, 0, 0], "opaque": false, "cover": []}}]}})",
                                                                         side));
    }

    template <class T>
    static const T* Await(const AssetLoad<T>& load) {
        while (!load.IsDone()) std::this_thread::yield();
        return load.Result();
    }

    static constexpr Texel kMark{1, 2, 3, 4};
    TempFolder built;
    TestScene scene{"[]", {.assetsDir = built.Path()}};
};

TEST_F(Assets, AHeadlessLoadIsDoneAtOnceAndReadsNoPixels) {
    WriteAtlas("cellar");
    AssetLoader loader(/*readsAhead=*/false);

    const AssetLoad<SpriteAtlas> atlas = loader.LoadAtlas("Game_Porch:cellar.spriteatlas");
    ASSERT_TRUE(atlas.IsDone());
    EXPECT_EQ(atlas.Result()->Find("cellar/tile"), loader.LoadSprite("Game_Porch:cellar/tile").Result());
    EXPECT_EQ(ImagePage::BytesReadAhead(), 0u);
}

TEST_F(Assets, PixelsAreReadOnceAndKeptByWhoeverDraws) {
    WriteAtlas("cellar");
    AssetLoader loader(/*readsAhead=*/true);
    const ImagePage& page = *Await(loader.LoadSprite("cellar/tile"))->page;
    built.Write("art/cellar/0.page", "any further read would fail");

    Await(loader.LoadAtlas("cellar.spriteatlas"));
    EXPECT_EQ(page.AcquirePixels().value().At(1, 2), kMark);
    Await(loader.LoadAtlas("cellar.spriteatlas"));
    EXPECT_EQ(ImagePage::BytesReadAhead(), 0u);

    page.Relinquish();
    Await(loader.LoadAtlas("cellar.spriteatlas"));
    EXPECT_GT(ImagePage::BytesReadAhead(), 0u);
}

TEST_F(Assets, PixelsThatAreNeverDrawnStayWithinTheBudgetAndGoWithTheirLoader) {
    {
        AssetLoader loader(/*readsAhead=*/true);
        for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
            WriteAtlas(name, 2048);
            loader.LoadSprite(name + "/tile");
        }
        EXPECT_EQ(ImagePage::BytesReadAhead(), ImagePage::kReadAheadBudget);
        EXPECT_EQ(Sprite::Named("a/tile").page->AcquirePixels().value().At(1, 2), kMark);

        loader.Release(Sprite::Named("f/tile"));
        EXPECT_LT(ImagePage::BytesReadAhead(), ImagePage::kReadAheadBudget);
    }
    EXPECT_EQ(ImagePage::BytesReadAhead(), 0u);
}

TEST_F(Assets, WhatIsMissingOrDamagedIsNamed) {
    WriteAtlas("cellar");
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
    const std::pair<std::string, std::string> pages[] = {
        {"empty", ""}, {"cut", sound.substr(0, sound.size() - 2)}, {"resized", PackBitmap(Bitmap(8, 2))}};
    for (const auto& [name, bytes] : pages) {
        WriteAtlas(name);
        built.Write("art/" + name + "/0.page", bytes);
        const ImagePage& page = *Sprite::Named(name + "/tile").page;

        EXPECT_FALSE(page.AcquirePixels());
        EXPECT_THAT(scene.TakeErrors(), AllOf(HasSubstr(name + "/0.page"), HasSubstr("damaged")));
        EXPECT_FALSE(page.AcquirePixels());
        EXPECT_EQ(scene.TakeErrors(), "");
    }
}

}  // namespace
