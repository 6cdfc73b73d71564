#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake_support/files.h"

namespace bake {

/// A digest of everything an output is made from. File times play no part, so a built folder survives a copy.
class Digest {
public:
    Digest& Add(std::string_view bytes);
    std::string Text() const;

private:
    uint64_t _state = 0xcbf29ce484222325;
};

/// The making of one output file.
struct Job {
    std::string source;  // named in error messages
    Path output;
    Digest inputs;                      // include a format version, so that a change to the baker remakes its outputs
    std::function<std::string()> make;  // returns the output's bytes; runs on any thread
};

struct Outcome {
    int made = 0;
    std::vector<std::string> errors;  // "source: what went wrong", in the jobs' order
};

/// Runs, on all cores, the jobs whose output is missing or was made from other inputs. One failure stops no other job.
Outcome RunJobs(const std::vector<Job>& jobs);

/// Deletes the files under `folder` with this extension that none of the jobs makes, and returns their paths.
std::vector<Path> RemoveStaleOutputs(const Path& folder, const std::string& extension, const std::vector<Job>& jobs);

/// The `main` of a baker, whose arguments are its source folder and the folder of built assets.
int RunBaker(int argc, char** argv, Outcome (*bakeAll)(const Path& source, const Path& assets));

/// Calls `work` with every index below `count`, on all cores. `work` must not throw.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
