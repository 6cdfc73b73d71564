#pragma once

#include <string>
#include <vector>

#include "tools/play/commands.h"

struct ScriptLine {
    /// The file, the line number and the line itself, then the same for each `include` that led there.
    std::string place;
    Command command;
};

struct Script {
    /// What follows "# options:" on its first line.
    std::string options;
    std::vector<ScriptLine> lines;
};

/// Reads and checks a whole script, with what it includes, before any of it runs. "-" is standard input. Throws
/// BadScript.
Script LoadScript(const std::string& path);
