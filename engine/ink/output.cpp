/*
 * Builds a line as a sequence of typed pieces whose text lies in one shared character buffer.
 * Write splits incoming text into words, spaces and newlines, and Glue and TrimEnd can later
 * remove whitespace pieces from the tail. Strings and tags are marked in the same stream:
 * EndString cuts everything since the innermost BeginString back out, while tags stay until Text
 * and Tags read them apart. Decisions about the tail go through TailAfter, which looks back to the
 * last piece of a given sort.
 */
#include "engine/ink/output.h"

#include <algorithm>

#include "engine/ink/error.h"

namespace ink {
namespace {

constexpr std::string_view kSpaces = " \t";
constexpr std::string_view kWhitespace = " \t\n";
constexpr size_t kNowhere = std::string_view::npos;

/// Makes each run of spaces one space, and none at either end of a line.
std::string CollapseSpaces(std::string text) {
    // Works in place: writing never overtakes reading, because an owed space stands for at least
    // one that was read and skipped. "  a   b \n  c " becomes "a b\nc".
    size_t length = 0;
    bool spaceOwed = false;
    for (const char character : text) {
        if (character == ' ' || character == '\t') {
            spaceOwed = length > 0 && text[length - 1] != '\n';
            continue;
        }
        if (spaceOwed && character != '\n') text[length++] = ' ';
        text[length++] = character;
        spaceOwed = false;
    }
    text.resize(length);
    return text;
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == kNowhere) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

void Output::Clear() {
    // The pieces hold offsets into the characters, and the count matches the BeginString markers,
    // so all three are reset together.
    _pieces.clear();
    _characters.clear();
    _openStrings = 0;
}

void Output::Restore(std::string_view text, std::span<const std::string> tags) {
    Clear();
    for (const std::string& tag : tags) {
        BeginTag();
        // Append, unlike Write, keeps the text as one piece with its spaces and newlines as they
        // are.
        Append(Kind::Words, tag);
        EndTag();
    }
    Append(Kind::Words, text);
}

bool Output::Write(std::string_view text, bool swallowNewlines) {
    const size_t first = text.find_first_not_of(kWhitespace);
    // Leading whitespace yields at most one newline, however many it holds, and is dropped up to
    // the last of them. "\n\n  Hi \n " asks for a newline, then the words "  Hi ", then another
    // newline.
    const size_t lastLeadingNewline = text.substr(0, first).rfind('\n');
    if (lastLeadingNewline != kNowhere) {
        WriteNewline(swallowNewlines);
        text.remove_prefix(lastLeadingNewline + 1);
        if (text.empty()) return false;
    }
    if (first == kNowhere) {
        Append(Kind::Spaces, text);
        return false;
    }
    const size_t trailingNewline = text.find('\n', text.find_last_not_of(kWhitespace));
    WriteWords(text.substr(0, trailingNewline));
    if (trailingNewline != kNowhere) WriteNewline(false);
    return true;
}

void Output::WriteNewline(bool swallow) {
    // A newline is also dropped after glue, after another newline, and before there is any text,
    // so no line starts with one and none are doubled.
    if (swallow || IsGlued() || FinalNewline() || std::ranges::none_of(_pieces, &Piece::IsText)) return;
    Append(Kind::Newline, "\n");
}

void Output::WriteWords(std::string_view text) {
    // Words use up the glue before them, so that later newlines count again. The search stops at a
    // marker, so glue in front of an open string stays.
    EraseFrom(TailAfter([](const Piece& piece) { return piece.IsMarker() || piece.kind == Kind::Words; }), Kind::Glue);
    Append(Kind::Words, text);
}

void Output::Glue() {
    const size_t tail = TailAfter([](const Piece& piece) { return piece.IsMarker() || piece.kind == Kind::Words; });
    // Whitespace goes only from the first newline on; spaces before it stay between the joined
    // words. Without a newline the start is the end of the pieces, and nothing is erased.
    const auto newline = std::ranges::find(_pieces.begin() + tail, _pieces.end(), Kind::Newline, &Piece::kind);
    TrimEnd(newline - _pieces.begin());
    Append(Kind::Glue);
}

bool Output::IsGlued() const {
    // BeginString stops the search, so glue outside a string does not swallow newlines inside it.
    const size_t tail =
        TailAfter([](const Piece& piece) { return piece.kind == Kind::Glue || piece.kind == Kind::BeginString; });
    return tail > 0 && _pieces[tail - 1].kind == Kind::Glue;
}

void Output::TrimEnd(size_t start) {
    // Never reaches behind the last words, even if `start` lies earlier. Glue and markers in the
    // tail stay.
    start = std::max(start, TailAfter([](const Piece& piece) { return piece.kind == Kind::Words; }));
    EraseFrom(start, Kind::Spaces);
    EraseFrom(start, Kind::Newline);
}

void Output::BeginString() {
    Append(Kind::BeginString);
    ++_openStrings;
}

Output::String Output::EndString() {
    if (!InString()) throw Error("a string ends that never began");
    // A finished string takes its marker with it, so the last marker belongs to the innermost open
    // string.
    const size_t start = TailAfter([](const Piece& piece) { return piece.kind == Kind::BeginString; });
    String string = {TextFrom(start), TagsFrom(start)};
    if (string.text.size() > limits::kStringBytes) throw Error("a string has grown too long");
    // The marker lies at start - 1, and its offset is where the string's characters begin. Text
    // and tags must be copied out before this cut.
    _characters.resize(_pieces[start - 1].offset);
    _pieces.resize(start - 1);
    --_openStrings;
    return string;
}

bool Output::HasStringFrom(size_t piece) const {
    // TailAfter gives the position after the marker: a marker at 4 gives 5, which is above 4 but
    // not above 5.
    return InString() && TailAfter([](const Piece& other) { return other.kind == Kind::BeginString; }) > piece;
}

std::optional<size_t> Output::FinalNewline() const {
    const size_t tail =
        TailAfter([](const Piece& piece) { return piece.kind != Kind::Spaces && piece.kind != Kind::Glue; });
    if (tail == 0 || !IsNewline(tail - 1)) return std::nullopt;
    return tail - 1;
}

bool Output::HasContentAfter(size_t piece) const {
    // `piece` must be an existing index. A tag counts as content even when it is empty.
    return std::any_of(_pieces.begin() + piece + 1, _pieces.end(),
                       [](const Piece& later) { return later.kind == Kind::Words || later.kind == Kind::BeginTag; });
}

std::string Output::Text() const { return CollapseSpaces(TextFrom(0)); }

void Output::Append(Kind kind, std::string_view text) {
    if (Size() >= limits::kLinePieces || _characters.size() + text.size() > limits::kTextBytes) {
        throw Error("a line never ends");
    }
    // The piece is recorded first, since its offset is the length of the buffer before the text is
    // added.
    _pieces.push_back({kind, static_cast<uint32_t>(_characters.size()), static_cast<uint32_t>(text.size())});
    _characters += text;
}

template <class Predicate>
size_t Output::TailAfter(Predicate isBoundary) const {
    // A match at index 3 gives 4, and no match gives 0, the whole stream.
    return _pieces.rend() - std::find_if(_pieces.rbegin(), _pieces.rend(), isBoundary);
}

void Output::EraseFrom(size_t start, Kind kind) {
    // Erased pieces leave their characters in the buffer, so the other offsets stay valid, but
    // those characters still count towards the limit in Append.
    if (start >= Size()) return;
    _pieces.erase(std::ranges::remove(_pieces.begin() + start, _pieces.end(), kind, &Piece::kind).begin(),
                  _pieces.end());
}

std::string_view Output::TextOf(const Piece& piece) const {
    return std::string_view(_characters).substr(piece.offset, piece.length);
}

std::string Output::TextFrom(size_t start) const {
    std::string text;
    bool inTag = false;
    for (const Piece& piece : std::span(_pieces).subspan(start)) {
        if (piece.IsMarker()) inTag = piece.kind == Kind::BeginTag;
        if (!inTag) text += TextOf(piece);
    }
    return text;
}

std::vector<std::string> Output::TagsFrom(size_t start) const {
    std::vector<std::string> tags;
    bool inTag = false;
    for (const Piece& piece : std::span(_pieces).subspan(start)) {
        if (piece.IsMarker()) inTag = piece.kind == Kind::BeginTag;
        // The new entry must exist before the next line appends to tags.back().
        if (piece.kind == Kind::BeginTag) tags.emplace_back();
        if (inTag) tags.back() += TextOf(piece);
    }
    std::erase(tags, "");
    for (std::string& tag : tags) tag = CollapseSpaces(std::move(tag));
    return tags;
}

}  // namespace ink
