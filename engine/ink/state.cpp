/*
 * Writes a story's State as JSON and reads it back against a Program. StateWriter turns addresses,
 * containers and name numbers into paths and names, and StateReader looks them up again, so a save
 * does not depend on how the instructions are numbered. What the story no longer has is dropped if
 * it is a global, a visit count or a list item, but is an error if a frame, a choice or a value
 * needs it. LoadState does all its reading on a copy of the state.
 */
#include "engine/ink/state.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/ink/error.h"

namespace ink {
namespace {

using Json = nlohmann::json;

// Read accepts this number alone, so a change to the layout that StateWriter produces calls for a
// new one.
constexpr int kSaveVersion = 1;

class StateWriter {
public:
    explicit StateWriter(const Program& program) : _program(program) {}

    Json Write(const State& state) const {
        Json globals = Json::object();
        for (int name = 0; name < state.globals.Size(); ++name) {
            // Names used only for temporaries have an entry in the table as well, but an empty
            // one, and are left out.
            if (const auto& value = state.globals[name]) globals[_program.names[name]] = Write(*value);
        }
        Json visits = Json::object();
        for (int container = 0; container < state.visits.Size(); ++container) {
            const auto [count, lastTurn] = state.visits[container];
            // A container never visited is not written; Read starts from a table of zeros, so it
            // comes back the same.
            if (count > 0) visits[_program.PathOfContainer(container)] = {count, lastTurn};
        }
        return {{"version", kSaveVersion},
                {"globals", globals},
                {"visits", visits},
                {"turn", state.counters.turn},
                {"seed", state.counters.seed},
                {"lastRandom", state.counters.lastRandom},
                {"threads", Write(state.flow.threads)},
                {"operands", Write(state.flow.operands)},
                {"choices", Write(state.flow.choices)},
                {"text", state.flow.output.Text()},
                {"tags", state.flow.output.Tags()}};
    }

private:
    template <class T>
    Json Write(const std::vector<T>& elements) const {
        Json array = Json::array();
        for (const T& element : elements) array.push_back(Write(element));
        return array;
    }

    Json Write(const OfferedChoice& choice) const {
        return {{"text", choice.text},
                {"tags", choice.tags},
                {"fallback", choice.isFallback},
                {"at", _program.PathOfAddress(choice.address)},
                {"thread", Write(choice.thread)}};
    }

    Json Write(const Frame& frame) const {
        Json temporaries = Json::object();
        for (const auto& [name, value] : frame.temporaries) temporaries[_program.names[name]] = Write(value);
        return {{"kind", static_cast<int>(frame.kind)},
                {"next", frame.next == kNone ? Json() : Json(_program.PathOfAddress(frame.next))},
                {"inExpression", frame.inExpression},
                {"temporaries", temporaries}};
    }

    // ReadList passes this same "origin.name" form to FindByName, which keeps items of the same
    // name in different lists apart.
    Json Write(const ListItem& item) const { return item.origin + '.' + item.name; }

    Json Write(const Value& value) const {
        return std::visit([this](const auto& held) { return WriteHeld(held); }, value);
    }

    // Takes the kinds of value that JSON can hold directly; the overloads below win for the
    // others. Each of those but Void becomes an object with a key of its own, by which ReadValue
    // tells them apart.
    Json WriteHeld(const auto& plain) const { return plain; }
    Json WriteHeld(Void) const { return nullptr; }
    Json WriteHeld(const ChoiceTag& tag) const { return {{"tag", tag.text}}; }
    Json WriteHeld(const List& list) const { return {{"list", Write(list.Items())}, {"origins", list.Origins()}}; }
    Json WriteHeld(DivertTarget target) const { return {{"divert", _program.PathOf(target)}}; }
    Json WriteHeld(Reference reference) const {
        return {{"reference", _program.names[reference.name]}, {"frame", reference.frame}};
    }

    const Program& _program;
};

/// Trusts nothing: every address, name and size that the machine relies on is checked.
class StateReader {
public:
    explicit StateReader(const Program& program) : _program(program) {}

    /// A global that the save lacks keeps its value; a global or a count that the story lacks is dropped.
    void Read(const Json& json, State& state) const {
        if (json.at("version") != kSaveVersion) throw Error("the saved state is of another version");
        for (const auto& [key, value] : json.at("globals").items()) {
            const int name = _program.FindName(key);
            // The entry must already hold a value, so the globals have to be declared before a
            // load. Edit records the change, which is how a Story later knows which observers to
            // call.
            if (name != kNone && state.globals[name]) state.globals.Edit(name) = ReadValue(value);
        }
        state.visits = Journaled<Visits>(_program.containers.size());
        for (const auto& [path, visits] : json.at("visits").items()) {
            const auto target = _program.Find(path);
            // The path may now lead to a plain instruction, which has no count to restore.
            if (!target || target->container == kNone) continue;
            state.visits.Edit(target->container) = {Count(visits.at(0)), Count(visits.at(1))};
            // Edit searches the recorded changes from end to end, so emptying them after each
            // entry keeps a long list of visits from taking quadratic time.
            state.visits.ForgetChanges();
        }
        state.counters = {Count(json.at("turn")), Integer(json.at("seed")), Integer(json.at("lastRandom"))};
        state.flow = ReadFlow(json);
    }

private:
    static int Integer(const Json& json, int lowest = INT_MIN, int highest = INT_MAX) {
        // Compared as a double because the JSON integer may be wider than an int, which get<int>()
        // would silently cut short.
        if (!json.is_number_integer() || json.get<double>() < lowest || json.get<double>() > highest) {
            throw Error("the saved state holds a number out of range");
        }
        return json.get<int>();
    }

    /// Leaves room to go on counting.
    static int Count(const Json& json) { return Integer(json, 0, INT_MAX / 2); }

    Flow ReadFlow(const Json& json) const {
        Flow flow;
        // A new Flow starts with one thread, which would otherwise stay in front of the saved
        // ones.
        flow.threads.clear();
        for (const Json& thread : json.at("threads")) flow.threads.push_back(ReadThread(thread));
        if (flow.threads.empty()) throw Error("the saved state has no thread");
        for (const Json& operand : json.at("operands")) flow.operands.push_back(ReadValue(operand));
        for (const Json& choice : json.at("choices")) flow.choices.push_back(ReadChoice(choice));
        flow.output.Restore(json.at("text").get<std::string>(), json.at("tags").get<std::vector<std::string>>());
        return flow;
    }

    OfferedChoice ReadChoice(const Json& json) const {
        const int address = ReadTarget(json.at("at")).address;
        // The address is later used to read the choice's target from the instruction there, so it
        // must be one that offers a choice.
        if (_program.code[address].op != Op::OfferChoice) throw Error("a saved choice is not in the story");
        return {json.at("text"), json.at("tags"), json.at("fallback"), address, ReadThread(json.at("thread"))};
    }

    Thread ReadThread(const Json& json) const {
        Thread thread;
        for (const Json& frame : json) thread.push_back(ReadFrame(frame));
        // Other code takes the back of a thread without asking whether there is one.
        if (thread.empty() || thread.front().kind != FrameKind::Root) throw Error("a saved thread has no root");
        return thread;
    }

    Frame ReadFrame(const Json& json) const {
        Frame frame;
        // The range is checked before the cast. Kinds are saved as numbers, so 0 to 2 pass and 3,
        // FunctionOfGame, is refused; reordering FrameKind would change what existing saves mean.
        frame.kind = static_cast<FrameKind>(Integer(json.at("kind"), 0, static_cast<int>(FrameKind::Function)));
        if (!json.at("next").is_null()) frame.next = ReadTarget(json.at("next")).address;
        frame.inExpression = json.at("inExpression");
        for (const auto& [name, value] : json.at("temporaries").items()) {
            frame.temporaries.push_back({ReadName(name), ReadValue(value)});
        }
        return frame;
    }

    Value ReadValue(const Json& json) const {
        if (json.is_null()) return Void();
        if (json.is_boolean()) return json.get<bool>();
        // Has to precede is_number(), which is true of integers as well: 3 comes back as an int
        // and 3.0 as a double.
        if (json.is_number_integer()) return Integer(json);
        if (json.is_number()) return json.get<double>();
        if (json.is_string()) return json.get<std::string>();
        if (json.contains("list")) return ReadList(json);
        if (json.contains("divert")) return ReadTarget(json.at("divert"));
        if (json.contains("tag")) return ChoiceTag{json.at("tag")};
        // Whatever matched nothing above must be a reference; without that key, at() throws and
        // the save is reported as damaged.
        return Reference{ReadName(json.at("reference")), Integer(json.at("frame"), Reference::kGlobal)};
    }

    List ReadList(const Json& json) const {
        List list;
        list.RememberOrigins(json.at("origins"));
        for (const Json& name : json.at("list")) {
            // An item that the story no longer declares is left out and the rest of the list is
            // kept.
            if (const ListItem* item = _program.lists.FindByName(name.get<std::string>())) list.Add(*item);
        }
        return list;
    }

    DivertTarget ReadTarget(const std::string& path) const {
        const auto target = _program.Find(path);
        if (!target) throw Error("the saved state needs '{}', which the story does not have", path);
        return *target;
    }

    int ReadName(const std::string& name) const {
        const int number = _program.FindName(name);
        if (number == kNone) throw Error("the saved state needs a variable '{}', which the story does not have", name);
        return number;
    }

    const Program& _program;
};

}  // namespace

std::string SaveState(const State& state, const Program& program) {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // instead.
    return StateWriter(program).Write(state).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LoadState(std::string_view json, const Program& program, State& state) {
    try {
        // The copy also supplies what the save may lack, such as globals added to the story since.
        State loaded = state;
        StateReader(program).Read(Json::parse(json), loaded);
        state = std::move(loaded);
    } catch (const Json::exception& error) {
        throw Error("the saved state is damaged: {}", error.what());
    }
}

}  // namespace ink
