/*
 * Turns the JSON description of an event into plain structures and answers the questions that
 * playing asks of them. Reading is strict, throwing ContentError on bad input, because playback
 * relies on what is checked here: each layer has a take, each take a length, and each curve a
 * point.
 */
#include "engine/audio/sound_event.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/scene/value.h"

namespace {

BusId ReadBus(const std::string& name) {
    constexpr std::array<std::string_view, 4> kNames = {"effects", "ambience", "music", "interface"};
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) throw ContentError(fmt::format("there is no bus \"{}\"", name));
    // The names stand in the order of BusId, so the index is the value: "music" is 2, which is
    // Music. Direct has no name and cannot be chosen here.
    return static_cast<BusId>(found - kNames.begin());
}

std::vector<SoundParameter> ReadParameters(const Value& values) {
    std::vector<SoundParameter> parameters;
    if (values.IsNull()) return parameters;
    for (const auto& [name, value] : values.AsObject()) parameters.push_back({name, value.AsFloat()});
    return parameters;
}

std::vector<ParameterCurve> ReadCurves(const Value& values) {
    std::vector<ParameterCurve> curves;
    if (values.IsNull()) return curves;
    for (const auto& [name, points] : values.AsObject()) {
        ParameterCurve& curve = curves.emplace_back(name);
        for (const Value& point : points.AsList()) {
            const Value::List& pair = point.AsList();
            // The x values must rise strictly, or At would have to interpolate across a segment of
            // no width.
            if (pair.size() != 2 || (!curve.points.empty() && pair[0].AsFloat() <= curve.points.back().x)) {
                throw ContentError(fmt::format("the curve of \"{}\" must be pairs in rising order", name));
            }
            curve.points.emplace_back(pair[0].AsFloat(), pair[1].AsFloat());
        }
        if (curve.points.empty()) throw ContentError(fmt::format("the curve of \"{}\" is empty", name));
    }
    return curves;
}

SoundLayer ReadLayer(const Value& description, const std::string& folder) {
    SoundLayer layer{.loops = description["loops"] == Value(true),
                     .when = ReadParameters(description["when"]),
                     .gain = ReadCurves(description["gain"]),
                     .pitch = ReadCurves(description["pitch"])};
    for (const auto& [file, seconds] : description["takes"].AsObject()) {
        // Put as a negation so that NaN is refused too. Drive takes the remainder of a division by
        // this length, which 0 would spoil.
        if (!(seconds.AsNumber() > 0)) throw ContentError(fmt::format("{} has no length", file));
        layer.takes.push_back({folder + "/" + file, seconds.AsNumber()});
    }
    // PickTake divides by the number of takes.
    if (layer.takes.empty()) throw ContentError("a layer has no takes");
    return layer;
}

}  // namespace

float ParameterCurve::At(float value) const {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        // Between (0, 0) and (10, 1) a value of 4 gives 0.4. A value below the first point also
        // ends up in this first segment, so the level stretch there depends on InverseLerp not
        // going below 0.
        if (value < to.x) return Lerp(from.y, to.y, InverseLerp(from.x, to.x, value));
    }
    // Reached at or beyond the last point, and at once by a curve of a single point.
    return points.back().y;
}

SoundEvent SoundEvent::Read(const Value& description, const std::string& folder) {
    SoundEvent event;
    if (const Value* bus = description.Find("bus")) event.bus = ReadBus(bus->AsString());
    for (const Value& layer : description["layers"].AsList()) event.layers.push_back(ReadLayer(layer, folder));
    event.parameters = ReadParameters(description["parameters"]);
    event.until = ReadParameters(description["until"]);
    for (auto [name, field] : {std::pair{"range", &event.range},
                               {"pitchJitter", &event.pitchJitter},
                               {"fadeIn", &event.fadeIn},
                               {"fadeOut", &event.fadeOut},
                               {"glide", &event.glide}}) {
        // A field that is left out keeps the default of its member, such as 0.08 s for fadeOut.
        if (const Value* value = description.Find(name)) *field = value->AsFloat();
    }
    return event;
}

bool SoundEvent::Loops() const {
    // One looping layer is enough. The whole event then listens for cues after its start, is
    // exempt from the mixer's limit on overlaps, and is not restarted by an emitter while it
    // plays.
    return std::any_of(layers.begin(), layers.end(), [](const SoundLayer& layer) { return layer.loops; });
}
