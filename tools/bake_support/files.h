#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// What the content bakers share. Failures are thrown as std::runtime_error; RunJobs reports them.
namespace bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

/// Creates the folders on the way. The file appears whole or not at all, so two builds may share an output folder.
void WriteFile(const Path& path, std::string_view bytes);

/// The files under `folder` with one of the extensions (".svg"), relative to it and sorted. A missing folder has none.
std::vector<Path> FindFiles(const Path& folder, const std::set<std::string>& extensions);

/// Runs a program found on the PATH, feeding it `input`, and returns what it printed.
std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input = {});

}  // namespace bake
