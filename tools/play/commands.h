#pragma once

#include <functional>
#include <string>

#include "tools/play/words.h"

class Playthrough;

/// One line of a script, ready to run. It throws if the game does not do as the line says.
using Command = std::function<void(Playthrough&)>;

/// Takes the whole line. Throws BadScript.
Command ParseCommand(Words& words);

/// The form of every command, for --help.
std::string CommandSummary();
