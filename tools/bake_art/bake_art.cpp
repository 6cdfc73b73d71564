/*
 * Bakes art in two rounds of jobs: each drawing becomes a cached file of cutouts, then the cutouts
 * of each folder are packed into pages and an index. Atlas jobs point into the list of drawing
 * jobs and read the files those left, so the first round must end without errors before the second
 * starts. Stale outputs go last.
 */
#include "tools/bake_art/bake_art.h"

#include <fmt/core.h>

#include <map>

#include "tools/bake_art/drawing.h"
#include "tools/bake_art/packing.h"

namespace bake {
namespace {

// Raise these when the same sources should be drawn, or packed, into something else.
constexpr std::string_view kDrawingVersion = "1";
constexpr std::string_view kPackingVersion = "8";

Job DrawingJob(const Path& source, const Path& output) {
    Job job{.source = source.string(), .output = output};
    std::string bytes = ReadFile(source);
    // The file name counts as an input because its stem can name the sprite and its extension
    // picks the decoder.
    job.inputs.Add(kDrawingVersion).Add(source.filename().string()).Add(bytes);
    job.make = [source, bytes = std::move(bytes)] {
        const std::string name = source.stem().string();
        return PackCutouts(source.extension() == ".png" ? std::vector{DrawPng(bytes, name)} : DrawSvg(bytes, name));
    };
    return job;
}

void WritePages(const Path& folder, const std::vector<Bitmap>& pages) {
    const auto pathOf = [&](size_t index) { return folder / fmt::format("{}.page", index); };
    for (size_t index = 0; index < pages.size(); ++index) WriteFile(pathOf(index), PackBitmap(pages[index]));
    // Clears pages of a larger, earlier atlas: when five become three, 3.page and 4.page go. It
    // stops at the first missing number.
    for (size_t index = pages.size(); exists(pathOf(index)); ++index) remove(pathOf(index));
}

Job AtlasJob(const Path& sourceFolder, const Path& outputFolder, const std::vector<const Job*>& drawings) {
    Job job{.source = sourceFolder.string(), .output = outputFolder / "index.atlas"};
    job.inputs.Add(kPackingVersion);
    // The inputs of the drawings stand in for their cutouts, so a drawing changed, added or
    // removed changes the atlas's inputs too.
    for (const Job* drawing : drawings) job.inputs.Add(drawing->inputs.Text());
    job.make = [outputFolder, drawings] {
        std::vector<Cutout> cutouts;
        for (const Job* drawing : drawings) {
            for (Cutout& cutout : UnpackCutouts(ReadFile(drawing->output))) cutouts.push_back(std::move(cutout));
        }
        const PackedAtlas atlas = PackAtlas(cutouts);
        WritePages(outputFolder, atlas.pages);
        return atlas.index;
    };
    return job;
}

}  // namespace

Outcome BakeArt(const Path& sources, const Path& built) {
    const Path cache = built / "art_cache";
    const Path art = built / "art";
    const std::vector<Path> files = FindFiles(sources, {".svg", ".png"});

    std::vector<Job> drawings;
    for (const Path& file : files) drawings.push_back(DrawingJob(sources / file, cache / (file.string() + ".cutouts")));
    const Outcome drawn = RunJobs(drawings);
    if (!drawn.errors.empty()) return drawn;

    std::map<Path, std::vector<const Job*>> folders;
    for (size_t index = 0; index < files.size(); ++index) {
        // These pointers stay good because `drawings` no longer grows.
        folders[files[index].parent_path()].push_back(&drawings[index]);
    }
    std::vector<Job> atlases;
    for (const auto& [folder, members] : folders) atlases.push_back(AtlasJob(sources / folder, art / folder, members));
    Outcome packed = RunJobs(atlases);

    RemoveStaleOutputs(cache, ".cutouts", drawings);
    // Pages are not outputs of a job themselves, so an empty list removes those beside a stale
    // index.
    for (const Path& index : RemoveStaleOutputs(art, ".atlas", atlases)) WritePages(index.parent_path(), {});
    packed.made += drawn.made;
    return packed;
}

}  // namespace bake
