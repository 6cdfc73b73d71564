#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/key_value_store.h"

/// Writes the stores of a save folder on a thread of its own, so that a frame that saves does not wait for the disk.
/// The texts that one handing-over brings land together: when there are several, they are first kept side by side in
/// a journal, frame.json, from which the next start finishes a write that a crash cut short.
///
/// Should the thread fall behind, only the newest text of each file is written, and the files still go from one
/// frame's state to a later frame's, whole. A text that fails to be written is tried again with the next texts and
/// at the end.
class SaveWriter {
public:
    /// Texts by file name, in the folder.
    using Texts = std::map<std::string, std::string>;

    /// First finishes a write that a crash cut short, so that the stores read what was saved last. With no folder
    /// nothing is written.
    explicit SaveWriter(std::string folder);
    /// Writes whatever is still waiting.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// These come after every text handed over before them.
    void Write(Texts texts);
    /// Returns once everything handed over is on disk, or has failed. Logs what the thread has to tell.
    void Wait();
    /// Logs what the thread has to tell, without waiting.
    void Report();

private:
    std::string InFolder(std::string_view file) const { return _folder + '/' + std::string(file); }
    void FinishInterruptedWrite();
    void Run();
    /// On the thread. What fails is kept in `_failed`.
    std::vector<LogLine> WriteTogether(const Texts& texts);

    const std::string _folder;

    std::mutex _mutex;
    /// Tells the thread of new texts and of the end.
    std::condition_variable _wake;
    /// Tells Wait that the thread has written what it took.
    std::condition_variable _written;
    // Shared, under the mutex.
    Texts _pending;
    bool _writing = false;
    bool _ending = false;
    std::vector<LogLine> _lines;

    /// The thread's own.
    Texts _failed;
    std::thread _thread;
};
