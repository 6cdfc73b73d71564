/*
 * Turns each area's JSON recipes into a plan, then carries it out. AddArea, AddEvent and AddLayer
 * only fill `_jobs` and `_events`; no sound is rendered until RunJobs is called. Failures in
 * single recipes are gathered in `_errors`, so that one build reports them together with those of
 * the jobs. The takes are measured last, since their lengths come from the finished files, and
 * events.json is written only when nothing has failed.
 */
#include "tools/bake_sound/bake_sound.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/audio/ogg_reader.h"
#include "engine/audio/sound_event.h"
#include "tools/bake_sound/vorbis_encoder.h"

namespace bake {
namespace {

constexpr std::string_view kPaletteFile = "palette.json";

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// These go into events.json but not into a take's digest, so that changing a gain leaves the
// take's inputs as they were.
bool IsLayerField(std::string_view name) { return IsOneOf(name, {"when", "gain", "pitch"}); }

bool IsEventField(std::string_view name) {
    return IsOneOf(name, {"bus", "parameters", "until", "range", "pitchJitter", "fadeIn", "fadeOut", "glide"});
}

class Library {
public:
    Library(Path source, Path output) : _source(std::move(source)), _output(std::move(output)) {}

    Outcome Bake() {
        const sound::Palette palette = ReadPalette(_source);
        for (const Path& file : FindFiles(_source, {".json"})) {
            // The path is relative to the source, so that only the palette.json at the top is
            // passed over; one in a subfolder counts as an area.
            if (file != kPaletteFile) Try((_source / file).string(), [&] { AddArea(file, palette); });
        }
        Outcome outcome = RunJobs(_jobs);
        outcome.errors.insert(outcome.errors.begin(), _errors.begin(), _errors.end());
        // A recipe that failed may not have queued all its takes, so the job list is fit for the
        // stale sweep only when there are no errors.
        if (!outcome.errors.empty()) return outcome;

        RemoveStaleOutputs(_output, ".ogg", _jobs);
        MeasureTakes();
        WriteFile(_output / "events.json", _events.Dump());
        return outcome;
    }

private:
    template <class Work>
    void Try(const std::string& where, Work work) {
        try {
            work();
        } catch (const std::runtime_error& error) {
            _errors.push_back(fmt::format("{}: {}", where, error.what()));
        }
    }

    // The caller's Try reports a file that cannot be read as a whole; the one in here names the
    // event, so that one bad event does not hold back the others in its file.
    void AddArea(const Path& file, const sound::Palette& shared) {
        const Value area = Value::Parse(ReadFile(_source / file));
        const sound::Palette palette = shared.With(area);
        for (const Value::Member& member : area.AsObject()) {
            if (IsOneOf(member.first, {"defaults", "instruments", "phrases", "templates"})) continue;
            // Member "click" of ui/menu.json becomes "ui/menu/click", and the first take of its
            // first layer is ui/menu/click.0a.ogg.
            const std::string name = (Path(file).replace_extension() / member.first).generic_string();
            const std::string where = fmt::format("{}: {}", (_source / file).string(), member.first);
            Try(where, [&] {
                AddEvent(name, where, sound::Merge(area["defaults"], palette.ApplyTemplate(member.second)), palette);
            });
        }
    }

    void AddEvent(const std::string& name, const std::string& where, const Value& recipe,
                  const sound::Palette& palette) {
        Value event;
        Value inherited;
        for (const auto& [field, value] : recipe.AsObject()) {
            // Fields that are not the event's own pass down to every layer, where AddLayer refuses
            // those it does not know.
            if (field != "layers") (IsEventField(field) ? event : inherited).Edit(field) = value;
        }
        // Without a list there is one blank layer, which takes all it has from `inherited`.
        const Value layers = recipe.Find("layers") ? recipe["layers"] : Value(Value::List(1));
        for (size_t i = 0; i < layers.AsList().size(); ++i) {
            const Value layer = sound::Merge(inherited, palette.ApplyTemplate(layers.AsList()[i]));
            const Value planned = AddLayer(fmt::format("{}.{}", name, i), where, layer, palette);
            event.Edit("layers").EditList().push_back(planned);
        }
        SoundEvent::Read(event, {});  // so that what the game would refuse fails the build
        _events.Edit("event:/" + name) = event;
    }

    Value AddLayer(const std::string& name, const std::string& where, const Value& recipe,
                   const sound::Palette& palette) {
        Value layer;
        Value description;
        for (const auto& [field, value] : recipe.AsObject()) {
            if (!IsLayerField(field) && !sound::IsClipField(field)) {
                throw ContentError(fmt::format("there is no field \"{}\"", field));
            }
            (IsLayerField(field) ? layer : description).Edit(field) = value;
        }
        // The voices are expanded before the digest is taken, so that an edit to a shared
        // instrument changes the inputs of the takes that use it.
        description.Edit("sound") = palette.ExpandVoices(recipe["sound"]);
        sound::Clip clip = sound::ReadClip(description);
        layer.Edit("loops") = clip.loop > 0;

        const int takes = recipe.Find("takes") ? recipe["takes"].AsInt() : 1;
        for (int take = 0; take < takes; ++take) {
            const std::string file = fmt::format("{}{}.ogg", name, static_cast<char>('a' + take));
            clip.seed = static_cast<uint32_t>(take) + 1;
            // The job runs after this loop has ended, so it keeps its own copy of the clip with
            // this take's seed. The digest leaves the seed out because it follows from the letter
            // in the file's name: a has 1, b has 2.
            _jobs.push_back({.source = where,
                             .output = _output / file,
                             .inputs = Digest().Add(sound::kSynthesiserVersion).Add(description.Dump()),
                             .make = [clip] { return WeaveOgg({sound::EncodeVorbis(sound::RenderClip(clip))}); }});
            layer.Edit("takes").Edit(file) = 1;  // until it is measured
        }
        return layer;
    }

    // Puts real lengths in place of the 1s from AddLayer, so the jobs must have finished: 22050
    // frames at a rate of 44100 give 0.5.
    void MeasureTakes() {
        for (auto& [path, event] : _events.EditObject()) {
            for (Value& layer : event.Edit("layers").EditList()) {
                for (auto& [file, seconds] : layer.Edit("takes").EditObject()) seconds = Seconds(_output / file);
            }
        }
    }

    static double Seconds(const Path& file) {
        const auto reader = audio::OggReader::Open(file.string());
        if (!reader) throw std::runtime_error(fmt::format("{} is damaged: delete it and build again", file.string()));
        return static_cast<double>(reader->Frames()) / reader->Rate();
    }

    Path _source;
    Path _output;
    Value _events = Value::Members();
    std::vector<Job> _jobs;
    std::vector<std::string> _errors;
};

}  // namespace

Outcome BakeSound(const Path& source, const Path& assets) { return Library(source, assets / "audio").Bake(); }

sound::Palette ReadPalette(const Path& source) {
    const Path file = source / kPaletteFile;
    if (!std::filesystem::exists(file)) return {};
    try {
        return sound::Palette().With(Value::Parse(ReadFile(file)));
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace bake
