/*
 * Turns recipe values into clips in two stages. A Palette first works on plain Values: it lays
 * descriptions over templates, writes out phrases and replaces instruments with their parts.
 * ReadClip then reads the result into Voice and Patch structs, finding most fields through tables
 * of member pointers. The order matters, because ReadVoice refuses a "use" that is still there and
 * ParsePhrase refuses a '$'.
 */
#include "tools/bake_sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

namespace sound {
namespace {

// Instruments may use instruments, and a circle among them is noticed only by its depth.
constexpr int kDeepestNesting = 8;
constexpr int kMostPhraseUses = 256;

const Value& Named(const Value& table, std::string_view name, std::string_view kind) {
    const Value* found = table.Find(name);
    if (!found) throw ContentError(fmt::format("there is no {} \"{}\"", kind, name));
    return *found;
}

// Only a missing value takes the fallback; a written 0 stays 0.
float NumberOr(const Value& value, float fallback) { return value.IsNull() ? fallback : value.AsFloat(); }

Value::List AsListOrSingle(const Value& value) { return value.IsList() ? value.AsList() : Value::List{value}; }

/// A number, a note's name, or a list of either.
Sweep ReadSweep(const Value& value) {
    Sweep sweep;
    for (const Value& point : AsListOrSingle(value)) {
        // Names become frequencies, so "A4" and 440 mean the same in a sweep.
        sweep.push_back(point.IsString() ? KeyFrequency(static_cast<float>(ParseKey(point.AsString())))
                                         : point.AsFloat());
        if (sweep.back() < 0) throw ContentError("a sweep cannot go below 0");
    }
    return sweep;
}

std::pair<float, float> ReadPair(const Value& value) {
    const Value::List& list = value.AsList();
    if (list.size() != 2) throw ContentError("expected two numbers");
    return {list[0].AsFloat(), list[1].AsFloat()};
}

Wobble ReadWobble(const Value& value) {
    const auto [rate, depth] = ReadPair(value);
    return {rate, depth};
}

Wave ReadWave(const std::string& name) {
    // In the order of the enum Wave, since the index found is cast to it. A new wave needs its
    // place in both.
    constexpr std::array<std::string_view, 9> kNames = {"sine", "triangle", "saw",   "square", "pluck",
                                                        "bell", "noise",    "brown", "crackle"};
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) throw ContentError(fmt::format("there is no wave \"{}\"", name));
    return static_cast<Wave>(found - kNames.begin());
}

std::vector<Partial> ReadPartials(const Value& value) {
    std::vector<Partial> partials;
    for (const Value& entry : value.AsList()) {
        Sweep numbers = ReadSweep(entry);
        // Fills up with 1 and drops anything past the third number: [2, 0.5] is ratio 2, gain 0.5
        // and decay 1, and a bare 2 is a ratio with gain and decay of 1.
        numbers.resize(3, 1);
        partials.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return partials;
}

// Returns false for a name it does not know, so that ReadVoice can report it as a field of the
// voice. A new numeric or sweep field of Patch only needs a row in one of the tables.
bool ReadPatchField(Patch& patch, std::string_view name, const Value& value) {
    static const std::map<std::string_view, float Patch::*> kNumbers = {
        {"detune", &Patch::detune}, {"fmRatio", &Patch::fmRatio}, {"drive", &Patch::drive},
        {"q", &Patch::q},           {"attack", &Patch::attack},   {"decay", &Patch::decay},
        {"length", &Patch::length}, {"release", &Patch::release}};
    static const std::map<std::string_view, Sweep Patch::*> kSweeps = {{"hz", &Patch::hz},
                                                                       {"bend", &Patch::bend},
                                                                       {"fm", &Patch::fm},
                                                                       {"shape", &Patch::shape},
                                                                       {"lowpass", &Patch::lowpass},
                                                                       {"highpass", &Patch::highpass},
                                                                       {"bandpass", &Patch::bandpass}};

    if (kNumbers.contains(name)) {
        // Goes through ReadSweep for its check, so these numbers cannot be negative either.
        patch.*kNumbers.at(name) = ReadSweep(value.AsFloat()).front();
    } else if (kSweeps.contains(name)) {
        patch.*kSweeps.at(name) = ReadSweep(value);
    } else if (name == "vibrato" || name == "tremolo") {
        (name == "vibrato" ? patch.vibrato : patch.tremolo) = ReadWobble(value);
    } else if (name == "wave") {
        patch.wave = ReadWave(value.AsString());
    } else if (name == "partials") {
        patch.partials = ReadPartials(value);
    } else {
        return false;
    }
    return true;
}

Voice ReadVoice(const Value& description) {
    static const std::map<std::string_view, float Voice::*> kNumbers = {
        {"at", &Voice::at},       {"gain", &Voice::gain},       {"transpose", &Voice::transpose},
        {"strum", &Voice::strum}, {"every", &Voice::every},     {"fade", &Voice::fade},
        {"rise", &Voice::rise},   {"scatter", &Voice::scatter}, {"loose", &Voice::loose},
        {"pan", &Voice::pan},     {"spread", &Voice::spread}};

    Voice voice;
    for (const auto& [name, value] : description.AsObject()) {
        if (kNumbers.contains(name)) {
            voice.*kNumbers.at(name) = value.AsFloat();
        } else if (name == "repeat") {
            voice.repeat = value.AsInt();
        } else if (name == "notes") {
            voice.phrase = ParsePhrase(value.AsString());
        } else if (name != "arpeggio" && name != "step" && !ReadPatchField(voice.patch, name, value)) {
            throw ContentError(fmt::format("a voice has no field \"{}\"", name));
        }
    }
    if (const Value* pattern = description.Find("arpeggio")) {
        // Without a "step" the notes are one beat apart.
        voice.phrase = Arpeggiate(voice.phrase, pattern->AsString(), NumberOr(description["step"], 1));
    }
    // Checked on the sum that Played has made: a part at -1 is allowed when the voice that uses it
    // is at 2, as it then begins at 1.
    if (voice.at < 0 || voice.every < 0 || voice.strum < 0) throw ContentError("a voice cannot begin before 0");
    return voice;
}

/// An instrument's part as `voice` plays it: gains multiply, times and transpositions add, the rest is replaced.
Value Played(const Value& part, const Value& voice) {
    // Fields that only the part has survive, so an instrument can bring its own notes and a voice
    // can still replace them.
    Value played = Merge(part, voice);
    // The name came from `voice` and has been dealt with; ReadVoice would refuse it as an unknown
    // field.
    played.Erase("use");
    // Worked out from the two originals, since the merge has already put the voice's gain over the
    // part's. Gains of 0.5 and 0.8 give 0.4.
    played.Edit("gain") = NumberOr(part["gain"], 1) * NumberOr(voice["gain"], 1);
    for (const char* name : {"at", "transpose"}) played.Edit(name) = NumberOr(part[name], 0) + NumberOr(voice[name], 0);
    return played;
}

}  // namespace

// Goes one level deep: a member that is itself a list or an object is replaced whole, not merged.
Value Merge(Value base, const Value& changes) {
    if (changes.IsNull()) return base;
    for (const auto& [name, value] : changes.AsObject()) base.Edit(name) = value;
    return base;
}

// Builds a new palette and leaves this one alone, so one common palette can be extended for
// several files. Where names clash, the file's own wins.
Palette Palette::With(const Value& file) const {
    Palette palette;
    palette._instruments = Merge(_instruments, file["instruments"]);
    palette._phrases = Merge(_phrases, file["phrases"]);
    palette._templates = Merge(_templates, file["templates"]);
    return palette;
}

Value Palette::ApplyTemplate(Value description) const {
    if (const Value* name = description.Find("like")) {
        // The description's members win over the template's. Its "like" also covers any that the
        // template has, and is then erased, so templates do not chain.
        description = Merge(Named(_templates, name->AsString(), "template"), description);
        description.Erase("like");
    }
    return description;
}

// Works from the inside out: an instrument's parts are expanded first, and each is then combined
// with the voice that uses it. Through several levels the gains go on multiplying and the
// transpositions adding. A voice that uses an instrument of three plain parts becomes three
// voices.
Value::List Palette::ExpandVoices(const Value& voices, int depth) const {
    if (depth > kDeepestNesting) throw ContentError("an instrument uses itself");
    Value::List expanded;
    // A copy, because the notes are edited in place.
    for (Value voice : AsListOrSingle(voices)) {
        if (const Value* notes = voice.Find("notes")) {
            // Kept in a string of its own first, since `notes` points into the voice that Edit is
            // about to change.
            const std::string written = ExpandPhrases(notes->AsString());
            voice.Edit("notes") = written;
        }
        const Value* instrument = voice.Find("use");
        if (!instrument) {
            expanded.push_back(voice);
            continue;
        }
        for (const Value& part : ExpandVoices(Named(_instruments, instrument->AsString(), "instrument"), depth + 1)) {
            expanded.push_back(Played(part, voice));
        }
    }
    return expanded;
}

std::string Palette::ExpandPhrases(std::string notes) const {
    int uses = 0;
    // The search starts from the front after each replacement, so a '$' inside the inserted phrase
    // is expanded too. A phrase that contains itself would go on for ever, which the count of uses
    // stops.
    for (size_t start = notes.find('$'); start != notes.npos; start = notes.find('$')) {
        if (++uses > kMostPhraseUses) throw ContentError("a phrase contains itself");
        // The name runs to the next space or to the end of the notes, so a '|' or ':' written
        // right after it would count as part of the name.
        const std::string name = notes.substr(start + 1, notes.find(' ', start) - start - 1);
        // The 1 covers the '$' itself.
        notes.replace(start, name.size() + 1, Named(_phrases, name, "phrase").AsString());
    }
    return notes;
}

bool IsClipField(std::string_view name) {
    constexpr std::array<std::string_view, 8> kNames = {"sound",  "tempo", "loop",  "stereo",
                                                        "reverb", "level", "takes", "transpose"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

Clip ReadClip(const Value& description) {
    Clip clip;
    for (const Value& voice : description["sound"].AsList()) {
        clip.voices.push_back(ReadVoice(voice));
        // Added to the voice's own transposition, so a clip moves as a whole and its intervals
        // stay.
        clip.voices.back().transpose += NumberOr(description["transpose"], 0);
    }
    // The fallback is what Clip starts with, so the defaults are kept in that struct alone.
    clip.tempo = NumberOr(description["tempo"], clip.tempo);
    clip.loop = NumberOr(description["loop"], clip.loop);
    clip.level = NumberOr(description["level"], clip.level);
    clip.stereo = description["stereo"] == Value(true);
    if (const Value* reverb = description.Find("reverb")) std::tie(clip.reverbMix, clip.reverbTime) = ReadPair(*reverb);
    // Put as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(clip.tempo > 0 && clip.loop >= 0 && clip.reverbTime > 0)) {
        throw ContentError("tempo, loop and reverb time must be above 0");
    }
    return clip;
}

}  // namespace sound
