/*
 * Replaces a file by writing the new text to a temporary one beside it and renaming that over the
 * old. Until the rename the old text is untouched, and any failure before it only costs the
 * temporary file. With Synced, the bytes are forced to disk before the rename and the folder after
 * it.
 */
#include "engine/storage/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kReadAndWrite = 0666;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        // One call may take only a part: if 4 of 10 bytes go, the next round writes the other 6.
        // An interrupted call is repeated with the same text.
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    return {};
}

std::error_code WriteFile(const std::string& path, std::string_view text, Durability durability) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadAndWrite);
    if (file < 0) return LastError();
    std::error_code error = WriteAll(file, text);
    if (!error && durability == Durability::Synced && fsync(file) != 0) error = LastError();
    // The file is closed even after an error, and the first error is the one reported.
    if (close(file) != 0 && !error) error = LastError();
    return error;
}

/// A rename is part of the folder, not of the file. Some file systems cannot sync a folder, which is no failure.
void SyncFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::error_code ReplaceFile(const std::string& path, std::string_view text, Durability durability) {
    std::error_code error;
    const fs::path folder = fs::absolute(path, error).parent_path();
    if (!error) fs::create_directories(folder, error);
    if (error) return error;

    // In the same folder, so the rename stays within one file system, where it replaces the target
    // in one step.
    const std::string temporary = path + ".tmp";
    error = WriteFile(temporary, text, durability);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else if (durability == Durability::Synced) {
        SyncFolder(folder);
    }
    return error;
}
