/*
 * Cuts a script line into words up front, then hands them out in order. The constructor does all
 * the quoting and comment work; the typed readers go through Take, which moves _next on and throws
 * at the end of the line. Number and Integer build on Literal, so a quoted "5" is text and fails
 * both.
 */
#include "tools/play/words.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/scene/files.h"

namespace {

// std::getline leaves the \r of a Windows line ending in place, so it counts as space here.
bool IsSpace(char letter) { return letter == ' ' || letter == '\t' || letter == '\r'; }

}  // namespace

Words::Words(std::string_view line, std::string folder) : _folder(std::move(folder)) {
    bool inWord = false;
    bool inQuotes = false;
    for (size_t index = 0; index < line.size(); ++index) {
        const char letter = line[index];
        if (!inQuotes && IsSpace(letter)) {
            inWord = false;
            continue;
        }
        if (!inWord && letter == '#') break;
        // A word starts only at the first letter after a gap, so a"b c"d is the one word ab cd,
        // and "" is an empty word.
        if (!std::exchange(inWord, true)) _words.emplace_back();

        Word& word = _words.back();
        if (letter == '"') {
            inQuotes = !inQuotes;
            word.quoted = true;
        } else if (inQuotes && letter == '\\' && index + 1 < line.size()) {
            // Escapes work only inside quotes: \n is a newline, and any other letter stands for
            // itself, as in \" and \\.
            const char escaped = line[++index];
            word.text += escaped == 'n' ? '\n' : escaped;
        } else {
            word.text += letter;
        }
    }
    if (inQuotes) throw BadScript("a quote is not closed");
}

bool Words::Accept(std::string_view word) {
    if (Peek() != word) return false;
    ++_next;
    return true;
}

std::string Words::Text() { return Take().text; }

std::string Words::File() {
    // An absolute path replaces the folder, as the / operator of path does.
    std::string file = (std::filesystem::path(_folder) / Text()).lexically_normal();
    if (!ReadFile(file)) throw BadScript(fmt::format("cannot read {}", file));
    return file;
}

float Words::Number(float lowest, float highest) {
    const Value number = Literal();
    if (!number.IsNumber() || number.AsFloat() < lowest || number.AsFloat() > highest) {
        throw BadScript(fmt::format("expected a number from {} to {}, found {}", lowest, highest, number.Dump()));
    }
    return number.AsFloat();
}

int Words::Integer() {
    const Value number = Literal();
    if (!number.IsInt()) throw BadScript(fmt::format("expected a whole number, found {}", number.Dump()));
    return number.AsInt();
}

Value Words::Literal() {
    const Word& word = Take();
    return word.quoted ? Value(word.text) : Value::TryParse(word.text).value_or(Value(word.text));
}

Value Words::Literals() {
    Value::List values;
    while (!AtEnd()) values.push_back(Literal());
    if (values.size() > 1) return values;
    return values.empty() ? Value() : values.front();
}

const Words::Word& Words::Take() {
    if (AtEnd()) throw BadScript("a word is missing");
    return _words[_next++];
}
