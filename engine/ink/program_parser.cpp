/*
 * Turns a compiled story's JSON text into a Program in two passes. Program::Parse opens a Scratch
 * arena, parses the text into a JSON tree that allocates from it, and hands the tree to a Parser.
 * The Parser walks the containers recursively, appending instructions, constants and interned
 * names, but only queues the paths it meets. Once everything is laid out, each queued path is
 * resolved to an address, since a path may lead to content that comes later. The queue holds views
 * into the JSON tree, so the tree must outlive the Parser's work.
 */
#include <climits>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/ink/error.h"
#include "engine/ink/program.h"

namespace ink {
namespace {

/// Holds a story's parsed text for as long as it takes to lay out the program, and lets it go all at once: the text
/// is a great many small objects, and handing each back on its own was as slow as reading it.
class Scratch {
public:
    // From here until the destructor, ScratchAllocator draws on this arena. An object that
    // allocates through it must be both filled and destroyed within that span, because Give
    // decides by _current alone how memory is released.
    Scratch() { _current = this; }
    ~Scratch() { _current = nullptr; }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    static void* Take(size_t bytes) {
        if (!_current) return ::operator new(bytes);
        // Rounding up keeps _next aligned for whatever is carved next: with an alignment of 16, a
        // request for 20 bytes takes (20 + 15) / 16 * 16 = 32.
        return _current->Carve((bytes + kAlignment - 1) / kAlignment * kAlignment);
    }

    static void Give(void* memory) {
        // Does nothing while an arena is current; that memory is released when _blocks is
        // destroyed.
        if (!_current) ::operator delete(memory);
    }

private:
    static constexpr size_t kAlignment = alignof(std::max_align_t);
    static constexpr size_t kBlockBytes = size_t{1} << 20;

    void* Carve(size_t bytes) {
        // A request above 256 KiB gets a block of its own and leaves _next and _left alone, so the
        // current block stays in use. It also means that the tail abandoned below, when a block
        // runs short, is always smaller than 256 KiB.
        if (bytes > kBlockBytes / 4)
            return _blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(bytes)).get();
        if (_left < bytes) {
            _next = _blocks.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes)).get();
            _left = kBlockBytes;
        }
        _left -= bytes;
        return std::exchange(_next, _next + bytes);
    }

    static inline Scratch* _current = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _next = nullptr;
    size_t _left = 0;
};

// Carries no state, so all instances compare equal and containers may hand memory to one another
// whatever their element type.
template <class T>
struct ScratchAllocator {
    using value_type = T;

    ScratchAllocator() = default;
    template <class U>
    ScratchAllocator(const ScratchAllocator<U>&) {}  // NOLINT: converts as allocators do

    T* allocate(size_t count) { return static_cast<T*>(Scratch::Take(count * sizeof(T))); }
    void deallocate(T* memory, size_t) { Scratch::Give(memory); }
    bool operator==(const ScratchAllocator&) const = default;
};

using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  ScratchAllocator>;

constexpr int kFormatVersion = 21;

std::optional<Op> FindCommand(std::string_view word) {
    // Built on the first call and kept; the keys view string literals, so they stay valid.
    static const std::unordered_map<std::string_view, Op> kCommands = {
        {"nop", Op::Nothing},
        {"<>", Op::Glue},
        {"out", Op::Print},
        {"ev", Op::BeginExpression},
        {"/ev", Op::EndExpression},
        {"str", Op::BeginString},
        {"/str", Op::EndString},
        {"#", Op::BeginTag},
        {"/#", Op::EndTag},
        {"du", Op::Duplicate},
        {"pop", Op::Discard},
        {"->->", Op::ReturnFromTunnel},
        {"~ret", Op::ReturnFromFunction},
        {"thread", Op::StartThread},
        {"done", Op::Done},
        {"end", Op::End},
        {"readc", Op::VisitsOf},
        {"turns", Op::TurnsSince},
        {"visit", Op::VisitIndex},
        {"choiceCnt", Op::ChoiceCount},
        {"turn", Op::Turns},
        {"rnd", Op::Random},
        {"srnd", Op::SeedRandom},
        {"seq", Op::ShuffleIndex},
        {"listInt", Op::ListFromNumber},
        {"range", Op::ListRange},
        {"lrnd", Op::ListRandom},
    };
    const auto found = kCommands.find(word);
    if (found == kCommands.end()) return std::nullopt;
    return found->second;
}

const Json* Member(const Json& object, std::string_view key) {
    // On anything but an object, find gives end(), so asking a container's null details for a name
    // simply yields null.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// get_ref throws a JSON exception if the value is no string, and Program::Parse reports that as a
// damaged story. Members relies on the same for objects.
const std::string& Text(const Json& json) { return json.get_ref<const std::string&>(); }

const Json::object_t& Members(const Json& json) { return json.get_ref<const Json::object_t&>(); }

bool FitsInt(const Json& json) {
    // The number may be held as a signed or unsigned 64-bit integer, so it is compared as a
    // double, which represents both int limits exactly. 3000000000 is an integer but does not fit,
    // and 1.0 is no integer at all.
    return json.is_number_integer() && json.get<double>() >= INT_MIN && json.get<double>() <= INT_MAX;
}

int Integer(const Json& json) {
    if (!FitsInt(json)) throw Error("expected an integer, found a {}", json.type_name());
    return json.get<int>();
}

/// Lays containers out in a program: each is an Enter, its content, an end, and then the children that only a divert
/// can reach.
class Parser {
public:
    /// Reserves generously, by the size of the text: moving the tables as they grow is a good part of loading.
    explicit Parser(size_t textBytes) {
        // These are estimates and not limits: 1,200,000 bytes of text reserve room for 200,000
        // instructions, 50,000 constants and 25,000 containers, and the tables still grow if that
        // is too little.
        _program.code.reserve(textBytes / 6);
        _program.constants.reserve(textBytes / 24);
        _program.containers.reserve(textBytes / 48);
    }

    Program Parse(const Json& story) && {
        const int version = Integer(story.at("inkVersion"));
        if (version != kFormatVersion) throw Error("the story is in format {}, not {}", version, kFormatVersion);
        // The lists must be declared before any container is laid out, because ReadList looks
        // items up in them as it meets list constants.
        if (const Json* lists = Member(story, "listDefs")) DeclareLists(*lists);
        // The root is added first and so gets index 0, which is what kRoot stands for.
        AddContainer(story.at("root"), kNone, {}, Op::OutOfContent);
        for (const Link& link : _links) Resolve(link);
        return std::move(_program);
    }

private:
    struct Link {
        int address;
        std::string_view path;
    };

    void DeclareLists(const Json& lists) {
        for (const auto& [origin, items] : Members(lists)) {
            for (const auto& [name, value] : Members(items)) _program.lists.Add({origin, name, Integer(value)});
        }
    }

    int AddContainer(const Json& json, int parent, std::string name, Op ending) {
        // Emptiness is tested before anything calls back(), which needs at least one element.
        if (!json.is_array() || json.empty()) throw Error("a container must be an array that ends in its details");
        // Each level of nesting is a level of recursion here, so the limit bounds the call stack.
        // An exception leaves _depth raised, which does not matter because it abandons the whole
        // Parser.
        if (++_depth > limits::kNesting) throw Error("containers are nested too deeply");

        const int container = static_cast<int>(_program.containers.size());
        // The Enter belongs to the parent and names the new container as its operand; the root,
        // having no parent, stands in for its own. It has to be emitted before the container is
        // recorded, so that `start` falls just after it.
        Emit(Op::Enter, parent == kNone ? container : parent, container);
        _program.containers.push_back({.name = std::move(name), .parent = parent, .start = NextAddress()});

        // Gathered locally because the recursive calls below append to _program.containers and may
        // move it, which would leave a reference to this container's entry dangling.
        std::vector<int> elements;
        elements.reserve(json.size());
        // The last element holds the details and is not content. With the Enter at address 10,
        // ["^a", "\n", null] puts its pieces at 11 and 12 and its end at 13, so `elements` becomes
        // 11, 12, 13.
        for (size_t index = 0; index + 1 < json.size(); ++index) {
            elements.push_back(NextAddress());
            if (json[index].is_array()) {
                AddInlineContainer(json[index], container, index);
            } else {
                AddElement(json[index], container);
            }
        }
        elements.push_back(NextAddress());
        _program.containers[container].elements = std::move(elements);

        const int end = NextAddress();
        Emit(ending, container);
        if (!json.back().is_null()) AddDetails(json.back(), container);
        // Where to go on is known only once the children from the details are laid out behind the
        // end. If the end is at 13 and a child fills 14 to 17, the Skip leads to 18.
        if (ending == Op::Skip) _program.code[end].operand = NextAddress();
        --_depth;
        return container;
    }

    void AddInlineContainer(const Json& json, int parent, size_t index) {
        const Json* name = json.empty() ? nullptr : Member(json.back(), "#n");
        const int child = AddContainer(json, parent, name ? Text(*name) : std::to_string(index), Op::Skip);
        // A container without a name is left out of `children`; its index serves as its name and
        // its address is in the parent's `elements`.
        if (name) _program.containers[parent].children[Text(*name)] = child;
    }

    void AddDetails(const Json& details, int container) {
        for (const auto& [key, value] : Members(details)) {
            if (key == "#f") {
                // "#n" is passed over below because AddInlineContainer has already read it; any
                // other key names a child container.
                _program.containers[container].countFlags = Integer(value);
            } else if (key != "#n") {
                const int child = AddContainer(value, container, key, Op::OutOfContent);
                _program.containers[container].children[key] = child;
            }
        }
    }

    void AddElement(const Json& json, int container) {
        if (json.is_string()) return AddWord(Text(json), container);
        if (json.is_object()) return AddRecord(json, container);
        if (json.is_boolean()) return EmitConstant(json.get<bool>(), container);
        // An integer too large for an int falls through and becomes a double. A null reaches that
        // last line too, where get throws.
        if (FitsInt(json)) return EmitConstant(json.get<int>(), container);
        EmitConstant(json.get<double>(), container);
    }

    void AddWord(const std::string& word, int container) {
        // Must come first: "^done" is the text "done", whereas "done" alone is a command.
        if (word.starts_with('^')) return EmitConstant(word.substr(1), container);
        if (word == "\n") return Emit(Op::Newline, container);
        if (word == "void") return EmitConstant(Void(), container);
        if (const auto command = FindCommand(word)) return Emit(*command, container);
        if (const auto op = FindOperator(word)) return Emit(Op::Apply, container, static_cast<int>(*op));
        throw Error("unknown instruction '{}'", word);
    }

    void AddRecord(const Json& record, int container) {
        // Keys come in sorted order and the first one known here decides. Modifiers such as "c" or
        // "flg" match nothing and are passed over: {"c": true, "f()": "x"} skips "c" and emits the
        // call.
        for (const auto& [name, value] : Members(record)) {
            const std::string_view key = name;
            if (key == "->") return AddDivert(Op::Divert, record, Text(value), container);
            if (key == "->t->") return AddDivert(Op::CallTunnel, record, Text(value), container);
            // The game binds no EXTERNAL, so one is always played by the story's function of the same name.
            if (key == "f()" || key == "x()") return AddDivert(Op::CallFunction, record, Text(value), container);
            if (key == "*") return EmitLinked(Op::OfferChoice, container, Text(value), Integer(record.at("flg")));
            if (key == "^->") return EmitLinked(Op::PushTarget, container, Text(value));
            if (key == "CNT?") return EmitLinked(Op::PushVisits, container, Text(value));
            if (key == "VAR?") return Emit(Op::ReadVariable, container, Intern(Text(value)));
            if (key == "^var") return Emit(Op::ReferToVariable, container, Intern(Text(value)));
            if (key == "VAR=") return AddAssignment(Op::DeclareGlobal, record, Text(value), container);
            if (key == "temp=") return AddAssignment(Op::DeclareTemporary, record, Text(value), container);
            if (key == "list") return EmitConstant(ReadList(record), container);
        }
        throw Error("unknown instruction in '{}'", _program.PathOfContainer(container));
    }

    void AddDivert(Op op, const Json& record, const std::string& destination, int container) {
        // With "var" the destination is a variable's name, kept as the operand, and there is no
        // path to resolve. For "var", "c" and "re" it is their presence that counts, not their
        // value.
        if (Member(record, "var")) {
            Emit(op, container, Intern(destination));
        } else {
            EmitLinked(op, container, destination);
        }
        _program.code.back().conditional = Member(record, "c") != nullptr;
    }

    void AddAssignment(Op declaration, const Json& record, const std::string& name, int container) {
        Emit(Member(record, "re") ? Op::Assign : declaration, container, Intern(name));
    }

    List ReadList(const Json& record) const {
        List list;
        for (const auto& [name, value] : Members(record.at("list"))) {
            // The number stored beside the name is not used; the item is taken from the story's
            // declarations.
            const ListItem* item = _program.lists.FindByName(name);
            if (!item) throw Error("unknown list item '{}'", name);
            list.Add(*item);
        }
        if (const Json* origins = Member(record, "origins")) list.RememberOrigins(*origins);
        return list;
    }

    /// A path that leads nowhere is an error only if the story gets there.
    void Resolve(const Link& link) {
        Instruction& instruction = _program.code[link.address];
        const auto target = _program.Find(link.path, instruction.container);
        // These two work on a container, so a path that leads to a single instruction inside one
        // is not enough for them.
        const bool needsContainer = instruction.op == Op::OfferChoice || instruction.op == Op::PushVisits;
        if (target && (!needsContainer || target->container != kNone)) {
            instruction.target = *target;
        } else {
            // The operand is overwritten along with the op, so a choice loses its flags, but
            // `conditional` stays as it was.
            instruction.op = Op::Fail;
            instruction.operand = AddConstant(fmt::format("the story has no '{}'", link.path));
        }
    }

    int NextAddress() const { return static_cast<int>(_program.code.size()); }

    void Emit(Op op, int container, int operand = kNone) {
        _program.code.push_back({.op = op, .container = container, .operand = operand});
    }

    void EmitConstant(Value value, int container) { Emit(Op::Constant, container, AddConstant(std::move(value))); }

    void EmitLinked(Op op, int container, std::string_view path, int operand = kNone) {
        // Queued before the Emit, while NextAddress() is still the address that the instruction is
        // about to get.
        _links.push_back({NextAddress(), path});
        Emit(op, container, operand);
    }

    int AddConstant(Value value) {
        _program.constants.push_back(std::move(value));
        return static_cast<int>(_program.constants.size()) - 1;
    }

    int Intern(const std::string& name) {
        // The current size is the number a new name would get, and try_emplace ignores it if the
        // name is known. That keeps `names` and `nameNumbers` inverse to each other. Globals and
        // temporaries share this one numbering.
        const auto [entry, isNew] = _program.nameNumbers.try_emplace(name, static_cast<int>(_program.names.size()));
        if (isNew) _program.names.push_back(name);
        return entry->second;
    }

    Program _program;
    std::vector<Link> _links;
    size_t _depth = 0;
};

}  // namespace

Program Program::Parse(std::string_view json) {
    try {
        // Declared before the JSON tree exists, so it is destroyed after it. The tree is a
        // temporary of the return statement and lasts until the Program has been moved out.
        const Scratch scratch;
        return Parser(json.size()).Parse(Json::parse(json));
    } catch (const Json::exception& error) {
        throw Error("the story is damaged: {}", error.what());
    }
}

}  // namespace ink
