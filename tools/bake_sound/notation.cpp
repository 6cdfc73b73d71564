/*
 * Turns written notes into phrases of chords timed in beats. ParsePhrase splits the text into
 * words, cuts the strength and length off each, and gives the names that remain to ParseKey.
 * Arpeggiate then rebuilds such a phrase as single notes on a grid. Starts are counted from the
 * beginning of the phrase, and text that cannot be read is thrown as a runtime_error.
 */
#include "tools/bake_sound/notation.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sound {
namespace {

constexpr int kOctave = 12;
constexpr float kOffbeatStrength = 0.75f;

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // The last word has no separator after it: `end` is then npos, substr stops at the end of
        // the text and the next search ends the loop.
        const size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

/// Cuts `mark` and the number after it off the end of `word`.
void TakeSuffix(std::string_view& word, char mark, float& number) {
    const size_t position = word.find(mark);
    if (position == word.npos) return;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data() + position + 1, end, number);
    if (result.ec != std::errc() || result.ptr != end || !(number > 0)) {
        throw std::runtime_error(fmt::format("\"{}\" needs a number above 0 after '{}'", word, mark));
    }
    word = word.substr(0, position);
}

}  // namespace

int ParseKey(std::string_view name) {
    // A letter's place is its semitone above C, and the spaces hold the places of the black keys.
    // A space must therefore be refused as a name below.
    constexpr std::string_view kLetters = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) && name[0] != ' ' &&
                            kLetters.find(name[0]) != kLetters.npos && std::isdigit(name.back());
    if (!wellFormed) throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    // "A4" gives (4 + 1) * 12 + 9 = 69, and "Bb2" gives 3 * 12 + 11 - 1 = 46.
    return (name.back() - '0' + 1) * kOctave + static_cast<int>(kLetters.find(name[0])) + sharp - flat;
}

float KeyFrequency(float key) { return 440 * std::exp2((key - 69) / kOctave); }

Phrase ParsePhrase(std::string_view text) {
    Phrase phrase;
    // Lives outside the loop so that length and strength carry over to the next word; the keys are
    // cleared each time.
    Chord chord;
    for (std::string_view word : Split(text, " |")) {
        // Strength goes first because it is written last: in "A3:4!0.6" the length would otherwise
        // be read from "4!0.6" and refused.
        TakeSuffix(word, '!', chord.strength);
        TakeSuffix(word, ':', chord.length);
        chord.keys.clear();
        if (word != "r") {
            for (std::string_view name : Split(word, "+")) chord.keys.push_back(ParseKey(name));
        }
        chord.start = phrase.length;
        phrase.chords.push_back(chord);
        phrase.length += chord.length;
    }
    return phrase;
}

Phrase Arpeggiate(const Phrase& phrase, std::string_view pattern, float step) {
    if (pattern.empty() || pattern.find_first_not_of("0123456789.") != pattern.npos || !(step > 0)) {
        throw std::runtime_error("an arpeggio is made of digits and dots, and its step is above 0");
    }
    Phrase broken{.length = phrase.length};
    for (const Chord& chord : phrase.chords) {
        const int keyCount = static_cast<int>(chord.keys.size());
        // A rest gets no steps, which also keeps `keyCount` from dividing by 0 below. The pattern
        // starts afresh with each chord.
        const long steps = keyCount == 0 ? 0 : std::lround(chord.length / step);
        for (long i = 0; i < steps; ++i) {
            const char mark = pattern[i % pattern.size()];
            if (mark == '.') continue;
            const int index = mark - '0';
            // On a chord of three pitches, '4' picks pitch 4 % 3 = 1 and raises it by 4 / 3 = 1
            // octave.
            broken.chords.push_back({.keys = {chord.keys[index % keyCount] + index / keyCount * kOctave},
                                     .start = chord.start + static_cast<float>(i) * step,
                                     .length = step,
                                     .strength = chord.strength * (i == 0 ? 1 : kOffbeatStrength)});
        }
    }
    return broken;
}

}  // namespace sound
