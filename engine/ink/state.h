#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ink/output.h"
#include "engine/ink/program.h"
#include "engine/ink/value.h"

namespace ink {

enum class FrameKind : uint8_t { Root, Tunnel, Function, FunctionOfGame };

struct Temporary {
    int name;
    Value value;
};

struct Frame {
    FrameKind kind = FrameKind::Root;
    int next = kNone;  // an address
    bool inExpression = false;
    /// Where in the output a function began, while it has shown nothing: its leading newlines are not part of its text.
    int blankSince = kNone;
    std::vector<Temporary> temporaries;
};

/// A call stack; never empty.
using Thread = std::vector<Frame>;

struct OfferedChoice {
    std::string text;
    std::vector<std::string> tags;
    bool isFallback = false;
    int address = kNone;  // of the instruction that offered it
    Thread thread;
};

/// Where the story stands.
struct Flow {
    std::vector<Thread> threads = {Thread(1)};
    std::vector<Value> operands;
    std::vector<OfferedChoice> choices;
    Output output;
    bool endedOnPurpose = false;
};

struct Visits {
    int count = 0;
    int lastTurn = 0;
};

struct Counters {
    int turn = 0;
    int seed = 0;
    int lastRandom = 0;
};

/// A table that remembers what its entries were, so that changes can be listed or taken back without copying it all.
template <class T>
class Journaled {
public:
    explicit Journaled(size_t size) : _entries(size) {}

    int Size() const { return static_cast<int>(_entries.size()); }
    const T& operator[](int index) const { return _entries[index]; }

    T& Edit(int index) {
        if (std::ranges::find(_changes.begin() + _mark, _changes.end(), index, &Change::index) == _changes.end()) {
            _changes.push_back({index, _entries[index]});
        }
        return _entries[index];
    }

    void Mark() { _mark = _changes.size(); }

    void UndoToMark() {
        for (; _changes.size() > _mark; _changes.pop_back()) {
            _entries[_changes.back().index] = std::move(_changes.back().before);
        }
    }

    /// The entries edited since changes were last forgotten, each once.
    std::vector<int> Changed() const {
        std::vector<int> indices;
        for (const Change& change : _changes) {
            if (std::ranges::find(indices, change.index) == indices.end()) indices.push_back(change.index);
        }
        return indices;
    }

    void ForgetChanges() {
        _mark = 0;
        _changes.clear();
    }

private:
    struct Change {
        int index;
        T before;
    };

    std::vector<T> _entries;
    std::vector<Change> _changes;
    size_t _mark = 0;
};

/// All that changes as a story is played.
struct State {
    explicit State(const Program& program) : globals(program.names.size()), visits(program.containers.size()) {}

    Flow flow;
    Counters counters;
    Journaled<std::optional<Value>> globals;  // by name; empty for a name that is no global
    Journaled<Visits> visits;                 // by container
};

/// Places are saved as paths and variables by name.
std::string SaveState(const State& state, const Program& program);
/// Throws Error, having changed nothing.
void LoadState(std::string_view json, const Program& program, State& state);

}  // namespace ink
