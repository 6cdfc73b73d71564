/*
 * Keeps a JSON object in memory and writes it back whole once something has changed. Loading tries
 * the file first, and turns to the spare copy when that gives no object. Edits raise a flag;
 * TakeChanges lowers it and gives the text, which Flush passes on to WriteText. WriteText touches
 * no member, so the text can also be taken here and written on another thread.
 */
#include "engine/storage/key_value_store.h"

#include <filesystem>

#include "engine/scene/files.h"
#include "engine/scene/log.h"
#include "engine/storage/replace_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIndent = 2;

std::string SparePath(const std::string& path) { return path + ".bak"; }

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<Value> ReadValues(const std::string& path) {
    std::optional<Value> values = Value::TryParse(ReadFile(path).value_or(""));
    return values && values->IsObject() ? values : std::nullopt;
}

/// Whether the path is now free to be written.
bool MoveAside(const std::string& path) {
    std::string aside;
    // A rename would replace a file that already has the name, so numbers are tried until one is
    // free: with .damaged-1 taken, .damaged-2 is used.
    for (int number = 1; aside.empty() || Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Warning("{} cannot be read, nor moved aside: {}", path, error.message());
    } else {
        Log::Warning("{} cannot be read and was moved to {}", path, aside);
    }
    return !error;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) {
    if (!_path.empty()) Load();
}

KeyValueStore::~KeyValueStore() {
    // TakeChanges lowered the flag before the write failed, so it is raised again for a last try.
    _changed |= _writeFailed;
    Flush();
}

void KeyValueStore::Set(std::string_view key, Value value) {
    if (const Value* stored = Find(key); stored && *stored == value) return;
    _values.Edit(key) = std::move(value);
    _changed = true;
}

void KeyValueStore::Delete(std::string_view key) {
    _changed |= Has(key);
    _values.Erase(key);
}

void KeyValueStore::Flush() {
    const std::optional<std::string> text = TakeChanges();
    if (!text) return;
    const std::optional<LogLine> trouble = WriteText(_path, *text);
    // A spare copy that failed is a mere warning and calls for no retry.
    _writeFailed = trouble && trouble->level == LogLevel::Error;
    if (trouble) Log::Write(trouble->level, trouble->text);
}

std::optional<std::string> KeyValueStore::TakeChanges() {
    // The flag drops even if nothing can be written, so a blocked store logs its error once per
    // batch of changes.
    if (!std::exchange(_changed, false) || _path.empty()) return std::nullopt;
    if (_blockedByDamagedFile) {
        Log::Error("Could not save {}: a file that cannot be read is in the way", _path);
        return std::nullopt;
    }
    return Text();
}

std::string KeyValueStore::Text() const { return _values.Dump(kIndent) + '\n'; }

void KeyValueStore::Load() {
    if (std::optional<Value> values = ReadValues(_path)) {
        _values = std::move(*values);
        return;
    }
    // While the unreadable file stays in place, saving is blocked, so that its content is not
    // overwritten.
    if (Exists(_path)) _blockedByDamagedFile = !MoveAside(_path);
    LoadSpare();
}

void KeyValueStore::LoadSpare() {
    const std::string spare = SparePath(_path);
    if (std::optional<Value> values = ReadValues(spare)) {
        Log::Warning("Using the last good copy, {}", spare);
        _values = std::move(*values);
        // Counts as a change so that the next save puts the spare's values back into the main
        // file.
        _changed = !_blockedByDamagedFile;
    } else if (Exists(spare)) {
        MoveAside(spare);
    }
}

// The spare is touched only after the file holds the new text, so a failure there leaves the older
// spare intact.
std::optional<LogLine> KeyValueStore::WriteText(const std::string& path, std::string_view text) {
    if (const std::error_code error = ReplaceFile(path, text, Durability::Synced)) {
        return LogLine{LogLevel::Error, fmt::format("Could not save {}: {}", path, error.message())};
    }
    // Not synced: should the power fail now, the file itself is already safe.
    if (const std::error_code error = ReplaceFile(SparePath(path), text, Durability::Cached)) {
        return LogLine{LogLevel::Warning, fmt::format("Could not keep a spare copy of {}: {}", path, error.message())};
    }
    return std::nullopt;
}
