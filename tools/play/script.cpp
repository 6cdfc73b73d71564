/*
 * Turns a script and the files it includes into one flat list of parsed commands, each with the
 * place it came from. Load reads a stream line by line, and LoadLine splits each line into Words,
 * then either calls Load again for an include or hands the words to AddCommand. A BadScript from
 * any line ends the whole load.
 */
#include "tools/play/script.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "engine/scene/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOptionsMark = "# options:";

class ScriptLoader {
public:
    Script script;

    void Load(std::istream& text, const fs::path& file, const std::string& includedFrom) {
        _open.push_back(fs::weakly_canonical(file));
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            const bool veryFirst = number == 1 && includedFrom.empty();
            if (veryFirst && line.starts_with(kOptionsMark)) script.options = line.substr(kOptionsMark.size());
            LoadLine(line, file, fmt::format("{}:{}: {}{}", file.string(), number, line, includedFrom));
        }
        _open.pop_back();
    }

private:
    void LoadLine(const std::string& line, const fs::path& file, const std::string& place) {
        std::optional<fs::path> included;
        try {
            Words words(line, file.parent_path());
            if (words.Accept("include")) {
                included = FindIncluded(words);
            } else if (!words.AtEnd()) {
                AddCommand(words, place);
            }
        } catch (const BadScript& error) {
            throw BadScript(fmt::format("{}\n  {}", place, error.what()));
        }
        // Runs outside the try, since errors from the included file already carry their whole
        // chain of places and would be wrapped again at each level.
        if (!included) return;
        std::istringstream text(ReadFile(*included).value_or(""));
        Load(text, *included, "\n  from " + place);
    }

    fs::path FindIncluded(Words& words) const {
        const fs::path file = words.File();
        if (!words.AtEnd()) throw BadScript("include takes one file");
        if (std::ranges::count(_open, fs::weakly_canonical(file)) > 0) throw BadScript("a script includes itself");
        return file;
    }

    void AddCommand(Words& words, const std::string& place) {
        const bool starts = words.Peek() == "start";
        Command command = ParseCommand(words);
        // Looks at the commands gathered so far across includes, so the start may come from an
        // included file.
        if (script.lines.empty() && !starts) throw BadScript("a script begins with start");
        script.lines.push_back({place, std::move(command)});
    }

    // Stack of the files now being read, outermost first. A file may be included twice in a row,
    // but not from within itself.
    std::vector<fs::path> _open;
};

}  // namespace

Script LoadScript(const std::string& path) {
    ScriptLoader loader;
    if (path == "-") {
        loader.Load(std::cin, "stdin", "");
    } else if (const std::optional<std::string> contents = ReadFile(path)) {
        std::istringstream text(*contents);
        loader.Load(text, path, "");
    } else {
        throw BadScript(fmt::format("cannot read {}", path));
    }
    return std::move(loader.script);
}
