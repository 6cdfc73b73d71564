/*
 * Reads, writes and lists files for the bakers and runs other programs for them. RunProgram gives
 * the child three scratch files as its standard streams, waits for it to end and only then reads
 * what it wrote, so ReadAll serves both it and ReadFile. WriteFile goes through a partial file
 * that is renamed once it is complete.
 */
#include "tools/bake_support/files.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File OpenScratchFile() {
    File file(std::tmpfile(), std::fclose);
    if (!file) throw std::runtime_error("cannot create a temporary file");
    return file;
}

// Rewinds first: a child that wrote through this file has moved the offset it shares with us.
std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string bytes;
    char block[1 << 16];
    while (size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
    return bytes;
}

// Returns as soon as the program has started; the caller must wait for it with waitpid.
pid_t Spawn(const std::vector<std::string>& arguments, std::FILE* input, std::FILE* output, std::FILE* errors) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", argv[0], std::strerror(error)));
    return process;
}

}  // namespace

std::string ReadFile(const Path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return ReadAll(file.get());
}

void WriteFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Stays in the target's folder, so the rename replaces the target in one step; the process id
    // keeps two builds from sharing one partial file.
    const Path partial = fmt::format("{}.{}.partial", path.string(), getpid());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    std::filesystem::rename(partial, path);
}

std::vector<Path> FindFiles(const Path& folder, const std::set<std::string>& extensions) {
    std::vector<Path> found;
    if (!std::filesystem::is_directory(folder)) return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) {
            found.push_back(entry.path().lexically_relative(folder));
        }
    }
    // The directory walk has no set order.
    std::sort(found.begin(), found.end());
    return found;
}

std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
    // Files stand in for pipes, so neither side can block on the other.
    const File in = OpenScratchFile();
    const File out = OpenScratchFile();
    const File errors = OpenScratchFile();
    if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
    // Flushes the input to the file and sets the shared offset to 0, where the child starts
    // reading.
    std::rewind(in.get());

    int status = 0;
    const pid_t process = Spawn(arguments, in.get(), out.get(), errors.get());
    // Death by a signal counts as failure too, like an exit code other than 0.
    if (waitpid(process, &status, 0) != process || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], ReadAll(errors.get())));
    }
    return ReadAll(out.get());
}

}  // namespace bake
