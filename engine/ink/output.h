#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// The line being made. It is kept in pieces, because glue and the end of a function can still take whitespace back,
/// and because strings and tags are collected in the same stream.
class Output {
public:
    void Clear();
    /// Starts afresh with a finished line.
    void Restore(std::string_view text, std::span<const std::string> tags);

    /// Returns whether anything visible was written. Newlines are dropped until then if `swallowNewlines` is set.
    bool Write(std::string_view text, bool swallowNewlines);
    void Glue();
    /// Takes back trailing whitespace, no further than the piece `start`.
    void TrimEnd(size_t start);

    void BeginString();
    struct String {
        std::string text;
        std::vector<std::string> tags;
    };
    String EndString();
    bool InString() const { return _openStrings > 0; }
    /// Whether an open string began at that piece or later.
    bool HasStringFrom(size_t piece) const;
    void BeginTag() { Append(Kind::BeginTag); }
    void EndTag() { Append(Kind::EndTag); }

    size_t Size() const { return _pieces.size(); }
    /// The newline that nothing but spaces follows.
    std::optional<size_t> FinalNewline() const;
    bool IsNewline(size_t piece) const { return piece < Size() && _pieces[piece].kind == Kind::Newline; }
    bool HasContentAfter(size_t piece) const;

    std::string Text() const;
    std::vector<std::string> Tags() const { return TagsFrom(0); }

private:
    enum class Kind : uint8_t { Words, Spaces, Newline, Glue, BeginString, BeginTag, EndTag };
    struct Piece {
        Kind kind;
        uint32_t offset;
        uint32_t length;

        bool IsText() const { return kind <= Kind::Newline; }
        bool IsMarker() const { return kind >= Kind::BeginString; }
    };

    void Append(Kind kind, std::string_view text = {});
    void WriteNewline(bool swallow);
    void WriteWords(std::string_view text);
    bool IsGlued() const;
    /// The first piece after the last that `isBoundary` accepts.
    template <class Predicate>
    size_t TailAfter(Predicate isBoundary) const;
    void EraseFrom(size_t start, Kind kind);
    std::string_view TextOf(const Piece& piece) const;
    std::string TextFrom(size_t start) const;
    std::vector<std::string> TagsFrom(size_t start) const;

    std::vector<Piece> _pieces;
    std::string _characters;
    int _openStrings = 0;
};

std::string_view TrimSpaces(std::string_view text);

}  // namespace ink
