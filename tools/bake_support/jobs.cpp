/*
 * Makes only the outputs whose inputs have changed. Each output has a stamp file beside it that
 * holds the digest of its inputs: IsFresh compares the two, and Run renews both files. RunJobs
 * spreads this over ParallelFor and collects the failures, which RunBaker prints and turns into
 * the exit status.
 */
#include "tools/bake_support/jobs.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {
namespace {

Path StampOf(const Path& output) { return output.string() + ".stamp"; }

bool IsFresh(const Job& job) {
    const Path stamp = StampOf(job.output);
    return exists(job.output) && exists(stamp) && ReadFile(stamp) == job.inputs.Text();
}

void Run(const Job& job) {
    // The stamp goes first and comes back last: a job cut short is run again.
    remove(StampOf(job.output));
    WriteFile(job.output, job.make());
    WriteFile(StampOf(job.output), job.inputs.Text());
}

}  // namespace

Digest& Digest::Add(std::string_view bytes) {
    constexpr uint64_t kFnvPrime = 0x100000001b3;
    // Unsigned, so that bytes above 127 do not spread ones over the upper bits; the product wraps
    // at 64 bits.
    for (const unsigned char byte : bytes) _state = (_state ^ byte) * kFnvPrime;
    _state = (_state ^ bytes.size()) * kFnvPrime;  // tells "ab", "c" from "a", "bc"
    return *this;
}

std::string Digest::Text() const { return fmt::format("{:016x}", _state); }

Outcome RunJobs(const std::vector<Job>& jobs) {
    std::atomic<int> made = 0;
    // One slot per job, so the threads write without a lock and the jobs' order is kept.
    std::vector<std::string> errors(jobs.size());
    ParallelFor(jobs.size(), [&](size_t index) {
        const Job& job = jobs[index];
        try {
            if (IsFresh(job)) return;
            Run(job);
            ++made;
        } catch (const std::exception& error) {
            errors[index] = fmt::format("{}: {}", job.source, error.what());
        }
    });
    std::erase(errors, "");
    return {made, errors};
}

std::vector<Path> RemoveStaleOutputs(const Path& folder, const std::string& extension, const std::vector<Job>& jobs) {
    std::set<Path> wanted;
    // Both sides are normalised, so "out/./a.ogv" and "out/a.ogv" match.
    for (const Job& job : jobs) wanted.insert(job.output.lexically_normal());

    std::vector<Path> removed;
    for (const Path& file : FindFiles(folder, {extension})) {
        const Path path = (folder / file).lexically_normal();
        if (wanted.contains(path)) continue;
        remove(path);
        remove(StampOf(path));
        removed.push_back(path);
    }
    return removed;
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    // Declared before the workers, whose destructors join the threads, so it outlives them.
    std::atomic<size_t> next = 0;
    // The core count may be reported as 0, hence the 1; 3 jobs on 8 cores get 3 threads.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each index goes to one thread, and a thread that finishes early takes the next.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

int RunBaker(int argc, char** argv, Outcome (*bakeAll)(const Path& source, const Path& assets)) {
    if (argc != 3) {
        fmt::print(stderr, "usage: {} SOURCE_FOLDER BUILT_ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    Outcome outcome;
    try {
        outcome = bakeAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        outcome.errors.emplace_back(error.what());
    }
    for (const std::string& error : outcome.errors) fmt::print(stderr, "error: {}\n", error);
    return outcome.errors.empty() ? 0 : 1;
}

}  // namespace bake
