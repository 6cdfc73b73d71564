/*
 * Hands texts from the calling thread to a writing thread through `_pending`, and brings log lines
 * back through `_lines`, both under one mutex. Run takes all that is pending, adds what failed
 * earlier, and writes it with the mutex released. Several texts go into a synced journal first,
 * which is removed after the files are written; a journal found at construction is replayed before
 * the thread starts.
 */
#include "engine/storage/save_writer.h"

#include <unistd.h>

#include <filesystem>

#include "engine/scene/files.h"
#include "engine/storage/replace_file.h"

namespace {

constexpr std::string_view kJournalFile = "frame.json";

void LogAll(const std::vector<LogLine>& lines) {
    for (const LogLine& line : lines) Log::Write(line.level, line.text);
}

}  // namespace

SaveWriter::SaveWriter(std::string folder) : _folder(std::move(folder)) {
    if (_folder.empty()) return;
    FinishInterruptedWrite();
    _thread = std::thread(&SaveWriter::Run, this);
}

SaveWriter::~SaveWriter() {
    if (!_thread.joinable()) return;
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
    }
    _wake.notify_one();
    // The thread writes what is still pending before it ends, so after the join `_lines` is
    // complete and can be read without the lock.
    _thread.join();
    LogAll(_lines);
}

void SaveWriter::Write(Texts texts) {
    {
        const std::scoped_lock lock(_mutex);
        // A text still waiting for the same file is replaced, so it is never written.
        for (auto& [file, text] : texts) _pending.insert_or_assign(file, std::move(text));
    }
    _wake.notify_one();
}

void SaveWriter::Wait() {
    {
        std::unique_lock lock(_mutex);
        // Both are needed: Run empties `_pending` before it starts to write, so an empty map alone
        // does not mean the texts are on disk.
        _written.wait(lock, [this] { return _pending.empty() && !_writing; });
    }
    Report();
}

void SaveWriter::Report() {
    std::vector<LogLine> lines;
    {
        const std::scoped_lock lock(_mutex);
        // Taken out under the lock but logged outside it, so logging does not hold up the writing
        // thread.
        lines.swap(_lines);
    }
    LogAll(lines);
}

// The journal only ever appears whole, so one that cannot be read is not ours, and the stores are left as they are.
void SaveWriter::FinishInterruptedWrite() {
    const std::string journal = InFolder(kJournalFile);
    if (!std::filesystem::exists(journal)) return;
    const std::optional<Value> texts = Value::TryParse(ReadFile(journal).value_or(""));
    if (texts && texts->IsObject()) {
        for (const auto& [file, text] : texts->AsObject()) {
            // Only a file of this folder.
            if (!text.IsString() || std::filesystem::path(file).filename() != file) continue;
            if (const std::error_code error = ReplaceFile(InFolder(file), text.AsString(), Durability::Synced)) {
                Log::Error("Could not finish saving {}: {}", file, error.message());
                // Leaves without removing the journal, so it is still there at the next start.
                return;
            }
        }
    } else {
        Log::Warning("{} cannot be read, and is ignored", journal);
    }
    unlink(journal.c_str());
}

void SaveWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_pending.empty() || _ending; });
        // Nothing is handed over once the end has come, so this is the last round.
        const bool last = _ending;
        Texts texts = std::exchange(_pending, {});
        // A newer text of a file that failed supersedes the one that failed.
        texts.merge(_failed);
        _failed.clear();
        if (!texts.empty()) {
            _writing = true;
            // Released during the disk work, so that Write and Report need not wait for it.
            lock.unlock();
            std::vector<LogLine> lines = WriteTogether(texts);
            lock.lock();
            _writing = false;
            for (LogLine& line : lines) _lines.push_back(std::move(line));
        }
        _written.notify_all();
        if (last) return;
    }
}

std::vector<LogLine> SaveWriter::WriteTogether(const Texts& texts) {
    std::vector<LogLine> lines;
    const std::string journal = InFolder(kJournalFile);
    bool journaled = false;
    // A single text needs no journal, since ReplaceFile already swaps one file whole.
    if (texts.size() > 1) {
        Value::Members members;
        for (const auto& [file, text] : texts) members.emplace_back(file, text);
        const std::error_code error = ReplaceFile(journal, Value(std::move(members)).Dump(), Durability::Synced);
        if (error)
            lines.push_back({LogLevel::Warning, "Could not keep this frame's saves together: " + error.message()});
        // Without a journal the files are still written, each whole, but a crash may then fall
        // between them.
        journaled = !error;
    }
    for (const auto& [file, text] : texts) {
        if (std::optional<LogLine> trouble = KeyValueStore::WriteText(InFolder(file), text)) {
            // Run emptied `_failed` before this call, so the emplace never meets an older text of
            // the file.
            if (trouble->level == LogLevel::Error) _failed.emplace(file, text);
            lines.push_back(std::move(*trouble));
        }
    }
    if (journaled) unlink(journal.c_str());
    return lines;
}
