/*
 * Turns film descriptions into Ogg video files. BakeVideo plans a job for each JSON file, removes
 * the videos that no job makes and hands the jobs to RunJobs. Planning reads and parses the
 * sources, because the digest needs them; the drawing and encoding wait in Encode, which runs only
 * for a job that is out of date.
 */
#include "tools/bake_video/bake_video.h"

#include <fmt/core.h>

#include "tools/bake_art/drawing.h"
#include "tools/bake_sound/bake_sound.h"
#include "tools/bake_sound/vorbis_encoder.h"
#include "tools/bake_video/theora_encoder.h"

namespace bake {
namespace {

/// Raise it when the same film would come out differently.
constexpr std::string_view kFilmVersion = "1";

std::string Encode(const Film& film, const std::string& drawing, const std::string& name) {
    // 2.5 seconds at 30 frames a second give 75 frames.
    const auto frameCount = static_cast<int>(std::lround(film.seconds * static_cast<float>(film.frameRate)));
    if (frameCount < 1 || film.frameRate < 1) throw ContentError("the film has no frames");
    const std::vector<Cutout> sprites = DrawSvg(drawing, name);
    std::vector<OggPages> streams = {EncodeTheora(frameCount, film.frameRate, [&](int index) {
        return film.Draw(sprites, static_cast<float>(index) / static_cast<float>(film.frameRate));
    })};
    if (!film.soundtrack.IsNull()) {
        streams.push_back(sound::EncodeVorbis(sound::RenderClip(sound::ReadClip(film.soundtrack))));
    }
    return WeaveOgg(streams);
}

Job PlanFilm(const Path& source, const Path& output, const sound::Palette& palette) {
    const std::string text = ReadFile(source);
    const std::string drawing = ReadFile(Path(source).replace_extension(".svg"));
    Film film = FromValue<Film>(Value::Parse(text));
    // The digest below takes the expanded soundtrack, so a palette change that alters it remakes
    // the film though its JSON is the same.
    if (!film.soundtrack.IsNull()) film.soundtrack.Edit("sound") = palette.ExpandVoices(film.soundtrack["sound"]);
    Digest inputs;
    inputs.Add(kFilmVersion).Add(sound::kSynthesiserVersion).Add(text).Add(drawing).Add(film.soundtrack.Dump());
    // Captures copies, since the job runs after these locals are gone.
    return {source.string(), output, inputs, [=] { return Encode(film, drawing, source.stem().string()); }};
}

}  // namespace

Outcome BakeVideo(const Path& content, const Path& assets) {
    const sound::Palette palette = ReadPalette(content / "audio");
    std::vector<Job> jobs;
    for (const Path& file : FindFiles(content / "video", {".json"})) {
        const Path source = content / "video" / file;
        try {
            jobs.push_back(PlanFilm(source, (assets / "video" / file).replace_extension(".ogv"), palette));
        } catch (const std::runtime_error& error) {
            // Stops before the removal below, where a film missing from the jobs would lose its
            // old video.
            return {.errors = {fmt::format("{}: {}", source.string(), error.what())}};
        }
    }
    RemoveStaleOutputs(assets / "video", ".ogv", jobs);
    return RunJobs(jobs);
}

}  // namespace bake
