#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// All of corvane-play (see docs/play.md). Returns 0; 1 if a check failed or the game logged an error; 2 for a bad
/// script or bad arguments.
int Play(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& failures);
