#pragma once

#include <string>
#include <string_view>

/// The running program and the machine it runs on.
namespace Application {

std::string_view Version();

/// The player's language as a two-letter code, such as "en" or "zh": the world's option if it has one, and otherwise
/// the system's, which headless is always "en".
std::string SystemLanguage();

/// Where this user's saves belong, or nothing if the user has no home. The folder in use is WorldOptions::saveDir.
std::string DefaultSaveDir();

}  // namespace Application
