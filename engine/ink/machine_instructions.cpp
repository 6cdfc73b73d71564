/*
 * Carries out the instructions of an ink program on a stack of operands, an output and threads of
 * call frames. Operands come off the stack last first, which fixes the order of the Pop calls in
 * every operation. Inside an expression, produced values go to the stack; outside, strings go to
 * the output. Variables are reached through a Reference, which Locate makes and Find resolves.
 * Calls push a frame, returns pop it, and Done ends a thread so that the one below goes on.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include "engine/ink/machine.h"

namespace ink {
namespace {

/// The generator and its seeding are those of the authoring tools, so a seeded story plays here as its writer saw it.
std::minstd_rand Generator(int64_t seed) {
    constexpr int64_t kModulus = std::minstd_rand::modulus;
    // The remainder keeps its sign, so zero and negative seeds are moved up: 0 becomes 2147483646,
    // and -5 becomes 2147483641.
    seed %= kModulus;
    return std::minstd_rand(seed > 0 ? seed : seed + kModulus - 1);
}

// The pointer leads into the frame's vector, and holds only until another temporary is added.
Value* FindTemporary(Frame& frame, int name) {
    const auto found = std::ranges::find(frame.temporaries, name, &Temporary::name);
    return found == frame.temporaries.end() ? nullptr : &found->value;
}

/// A list variable that is emptied still knows which LIST it belongs to.
void Replace(Value& variable, Value value) {
    const auto* before = std::get_if<List>(&variable);
    auto* after = std::get_if<List>(&value);
    // Items carry their origin themselves, so only an empty list has to be told. `before` points
    // into `variable` and must be read before the assignment.
    if (before && after && after->Empty()) after->RememberOrigins(before->Origins());
    variable = std::move(value);
}

List ListOf(const ListItem* item) {
    List list;
    // No item gives an empty list, which is how a lookup that finds nothing reaches the story.
    if (item) list.Add(*item);
    return list;
}

}  // namespace

template <class T>
T Machine::Pop() {
    Value value = Pop();
    // The type must match exactly: an integer is not turned into a float or a string here.
    if (!std::holds_alternative<T>(value)) throw Error("expected {}, found {}", TypeName(T()), TypeName(value));
    return std::get<T>(std::move(value));
}

void Machine::Execute(const Instruction& instruction) {
    Flow& flow = _state.flow;
    const int operand = instruction.operand;
    switch (instruction.op) {
        case Op::Nothing: break;
        case Op::Enter: CountVisit(operand, true); break;
        case Op::Skip: CurrentFrame().next = operand; break;
        case Op::OutOfContent: RunOutOfContent(); break;
        // The message is passed as an argument and not as the format, so braces in it do no harm.
        case Op::Fail: throw Error("{}", ToString(_program.constants[operand]));

        case Op::Constant: Produce(_program.constants[operand]); break;
        case Op::Newline: Produce(std::string("\n")); break;
        case Op::Glue: flow.output.Glue(); break;
        case Op::Print:
            // An empty stack prints nothing here, where Pop would throw.
            if (!flow.operands.empty()) Print(Pop());
            break;
        case Op::BeginExpression: CurrentFrame().inExpression = true; break;
        case Op::EndExpression: CurrentFrame().inExpression = false; break;
        case Op::BeginString:
            flow.output.BeginString();
            // What stands between the quotes is text again, so it goes to the output until
            // EndString turns the expression back on.
            CurrentFrame().inExpression = false;
            break;
        case Op::EndString: EndString(); break;
        case Op::BeginTag: flow.output.BeginTag(); break;
        case Op::EndTag: flow.output.EndTag(); break;

        case Op::Duplicate:
            // Popping first makes an empty stack an Error; back() on an empty vector would be
            // undefined.
            Push(Pop());
            Push(flow.operands.back());
            break;
        case Op::Discard: Pop(); break;
        case Op::Apply: ApplyOperator(static_cast<Operator>(operand)); break;

        case Op::ReadVariable: Push(ReadVariable(operand)); break;
        // This pushes the place of the variable and not its value, so that a function can assign
        // to it.
        case Op::ReferToVariable: Push(Locate(operand)); break;
        case Op::DeclareGlobal: SetGlobal(operand, Pop()); break;
        case Op::DeclareTemporary: DeclareTemporary(operand, Pop()); break;
        case Op::Assign: Assign(operand, Pop()); break;

        case Op::Divert:
        case Op::CallTunnel:
        case Op::CallFunction: Divert(instruction); break;
        case Op::ReturnFromTunnel: ReturnFromTunnel(); break;
        case Op::ReturnFromFunction: ReturnFromFunction(); break;
        case Op::StartThread: StartThread(); break;
        case Op::Done: Done(); break;
        case Op::End: EndFlow(); break;
        case Op::OfferChoice: OfferChoice(instruction); break;

        case Op::PushTarget: Push(instruction.target); break;
        case Op::PushVisits: Push(_state.visits[instruction.target.container].count); break;
        case Op::VisitsOf: Push(PopVisits().count); break;
        case Op::TurnsSince: Push(TurnsSince(PopVisits())); break;
        // Entering has already counted the visit, so the first one gives 0.
        case Op::VisitIndex: Push(_state.visits[instruction.container].count - 1); break;
        case Op::ChoiceCount: Push(static_cast<int>(flow.choices.size())); break;
        case Op::Turns: Push(_state.counters.turn); break;
        case Op::Random: Push(RandomInRange()); break;
        case Op::SeedRandom:
            _state.counters.seed = Pop<int>();
            // Without this, the numbers after a new seed would still depend on the last one drawn
            // before it.
            _state.counters.lastRandom = 0;
            // The call stands in an expression, which expects some value from it.
            Push(Void());
            break;
        case Op::ShuffleIndex: Push(ShuffleIndex(instruction.container)); break;
        case Op::ListFromNumber: Push(ListFromNumber()); break;
        case Op::ListRange: Push(ListRange()); break;
        case Op::ListRandom: Push(ListRandom()); break;
    }
}

// Values and text

void Machine::Push(Value value) {
    if (_state.flow.operands.size() >= limits::kOperands) throw Error("an expression never ends");
    _state.flow.operands.push_back(std::move(value));
}

Value Machine::Pop() {
    std::vector<Value>& operands = _state.flow.operands;
    if (operands.empty()) throw Error("a value or an argument is missing");
    Value value = std::move(operands.back());
    operands.pop_back();
    return value;
}

void Machine::Produce(const Value& value) {
    if (CurrentFrame().inExpression) {
        Push(value);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        Write(*text);
    }
}

void Machine::Write(std::string_view text) {
    Output& output = _state.flow.output;
    const int blankSince = CurrentFrame().blankSince;
    // A function is blank while the output holds no string written since its call.
    const bool functionIsBlank = blankSince != kNone && !output.HasStringFrom(blankSince);
    if (!output.Write(text, functionIsBlank) || !functionIsBlank) return;

    Thread& thread = CurrentThread();
    // The first text ends the blankness of this function and of the functions that called it, up
    // to the nearest frame of another kind, such as a tunnel.
    for (auto frame = thread.rbegin(); frame != thread.rend() && frame->kind == FrameKind::Function; ++frame) {
        frame->blankSince = kNone;
    }
}

void Machine::Print(const Value& value) {
    // A function that returned nothing gives Void, which must leave no trace in the text.
    if (!std::holds_alternative<Void>(value)) Write(ToString(value));
}

void Machine::EndString() {
    Output::String string = _state.flow.output.EndString();
    // The tags go below the text, because PrependChoiceText pops the text first and then takes the
    // tags that it uncovers.
    for (std::string& tag : string.tags) Push(ChoiceTag{std::move(tag)});
    Push(std::move(string.text));
    CurrentFrame().inExpression = true;
}

void Machine::ApplyOperator(Operator op) {
    // For 7 - 2 the stack holds 7 and then 2, so the right operand comes off first. It needs a
    // statement of its own, as C++ does not fix the order in which arguments are evaluated.
    const Value last = Pop();
    Push(IsUnary(op) ? Apply(op, last, _program.lists) : Apply(op, Pop(), last, _program.lists));
}

// Variables

/// A `ref` parameter is located where its argument is.
Reference Machine::Locate(int name) {
    const Value* temporary = FindTemporary(CurrentFrame(), name);
    // Temporaries hide globals. A name found nowhere is also given as a global, and Find then
    // returns null for it.
    if (!temporary) return {name, Reference::kGlobal};
    if (const auto* reference = std::get_if<Reference>(temporary)) return *reference;
    // The frame is kept as an index, because a pointer would dangle when the thread grows or is
    // copied.
    return {name, static_cast<int>(CurrentThread().size()) - 1};
}

const Value* Machine::Find(Reference variable) {
    if (variable.frame == Reference::kGlobal) {
        const std::optional<Value>& global = _state.globals[variable.name];
        return global ? &*global : nullptr;
    }
    // The frame that a reference names may have returned since.
    if (variable.frame >= std::ssize(CurrentThread())) return nullptr;
    return FindTemporary(CurrentThread()[variable.frame], variable.name);
}

Value Machine::ReadVariable(int name) {
    if (const Value* value = Find(Locate(name))) return *value;
    // Variables come first, so one that shares its name with a list item hides the item.
    if (const ListItem* item = _program.lists.FindByName(_program.names[name])) return ListOf(item);
    throw Error("there is no variable '{}'", _program.names[name]);
}

void Machine::SetGlobal(int name, Value value) {
    std::optional<Value>& global = _state.globals.Edit(name);
    // A global that was never set gets an empty value, so that Replace has something to work on.
    if (!global) global.emplace();
    Replace(*global, std::move(value));
}

void Machine::DeclareTemporary(int name, Value value) {
    // A declaration that is run again, as in a loop, overwrites the temporary instead of adding a
    // second of that name.
    if (Value* temporary = FindTemporary(CurrentFrame(), name)) {
        Replace(*temporary, std::move(value));
    } else {
        CurrentFrame().temporaries.push_back({name, std::move(value)});
    }
}

void Machine::Assign(int name, Value value) {
    const Reference variable = Locate(name);
    // The check must come first: SetGlobal would create a missing global, and a missing temporary
    // would be a null pointer below.
    if (!Find(variable)) throw Error("there is no variable '{}'", _program.names[variable.name]);
    if (variable.frame == Reference::kGlobal) {
        SetGlobal(variable.name, std::move(value));
    } else {
        Replace(*FindTemporary(CurrentThread()[variable.frame], variable.name), std::move(value));
    }
}

// Flow

void Machine::Divert(const Instruction& instruction) {
    // The condition is popped whether or not the divert is taken, so it never stays on the stack.
    if (instruction.conditional && !IsTruthy(Pop())) return;

    const bool isHeld = instruction.operand != kNone;
    DivertTarget target = instruction.target;
    if (isHeld) {
        // Going through the stack lets Pop<DivertTarget> report a variable that holds something
        // else.
        Push(ReadVariable(instruction.operand));
        target = Pop<DivertTarget>();
    }
    if (instruction.op != Op::Divert && CurrentThread().size() >= limits::kCallDepth) {
        throw Error("the story is in an endless recursion");
    }
    // The new frame is pushed before GoTo sets `next`, so the caller's own `next` survives as the
    // place to return to.
    if (instruction.op == Op::CallTunnel) CurrentThread().push_back({.kind = FrameKind::Tunnel});
    if (instruction.op == Op::CallFunction) {
        // The size of the output at the call marks where the function's text begins. Write tests
        // for blankness from there, and PopFrame trims from there.
        const int outputSize = static_cast<int>(_state.flow.output.Size());
        CurrentThread().push_back({.kind = FrameKind::Function, .blankSince = outputSize});
    }
    if (isHeld) return GoToHeld(target, instruction.container);
    GoTo(target, instruction.container);
}

void Machine::PopFrame(FrameKind expected) {
    if (CurrentFrame().kind != expected) {
        throw Error("{}", expected == FrameKind::Tunnel ? "'->->' outside a tunnel" : "'return' outside a function");
    }
    // The mark is in the frame, so the trim has to come before the pop. A negative mark counts as
    // 0.
    if (expected == FrameKind::Function) _state.flow.output.TrimEnd(std::max(CurrentFrame().blankSince, 0));
    CurrentThread().pop_back();
}

void Machine::ReturnFromTunnel() {
    // A value is expected here even for a plain '->->'. If it is a target, the flow goes there
    // instead of back to the caller.
    const Value onward = Pop();
    PopFrame(FrameKind::Tunnel);
    if (const auto* target = std::get_if<DivertTarget>(&onward)) {
        // The tunnel's frame is gone, so `next` is the caller's, and its container is where the
        // flow counts as coming from. At kNone there is no instruction to look up.
        GoToHeld(*target, CanContinue() ? _program.code[CurrentFrame().next].container : kNone);
    }
}

void Machine::ReturnFromFunction() {
    if (CurrentFrame().kind != FrameKind::FunctionOfGame) return PopFrame(FrameKind::Function);
    // A function called by the game has no caller's frame below it, so its own is stopped and not
    // popped. The result waits on the operands for EvaluateAside.
    CurrentFrame().next = kNone;
    _state.flow.endedOnPurpose = true;
}

/// The new thread takes the divert that follows; this one goes on beyond it when that thread is done.
void Machine::StartThread() {
    std::vector<Thread>& threads = _state.flow.threads;
    if (threads.size() >= limits::kThreads) throw Error("the story is in an endless recursion of threads");
    if (_program.code[CurrentFrame().next].op != Op::Divert) throw Error("a thread has nowhere to go");
    // The copy is made before `next` moves: with the divert at 20, the fork starts at 20 and this
    // thread later goes on at 21.
    Thread fork = CurrentThread();
    ++CurrentFrame().next;
    threads.push_back(std::move(fork));
}

bool Machine::PopThread() {
    // The last thread has to stay, since CurrentThread relies on there being one.
    if (_state.flow.threads.size() == 1) return false;
    _state.flow.threads.pop_back();
    return true;
}

void Machine::Done() {
    // While other threads remain, this ends only the current one; the flow itself stops with the
    // last.
    if (PopThread()) return;
    CurrentFrame().next = kNone;
    _state.flow.endedOnPurpose = true;
}

void Machine::RunOutOfContent() {
    const FrameKind kind = CurrentFrame().kind;
    if (kind == FrameKind::Function || kind == FrameKind::FunctionOfGame) {
        ReturnFromFunction();
        // The frame is now the caller's. If it is amid an expression, a function that ended
        // without a 'return' must still leave a value there.
        if (CurrentFrame().inExpression) Push(Void());
    } else if (!PopThread()) {
        // Unlike Done, this does not set `endedOnPurpose`, so CheckEnding reports an error unless
        // choices are on offer.
        CurrentFrame().next = kNone;
    }
}

void Machine::OfferChoice(const Instruction& instruction) {
    const int flags = instruction.operand;
    // The condition was pushed last, after the texts, so it comes off first.
    const bool allowed = !(flags & kHasCondition) || IsTruthy(Pop());
    const bool usedUp = flags & kOnceOnly && _state.visits[instruction.target.container].count > 0;

    // TakeChoice uses this address to find the instruction again, and with it the target.
    OfferedChoice choice = {.isFallback = (flags & kFallback) != 0, .address = _running};
    // The bracketed text lies above the start text: " north" is popped first, and "Go" is then put
    // before it to give "Go north".
    if (flags & kHasBracketedText) PrependChoiceText(choice);
    if (flags & kHasStartText) PrependChoiceText(choice);
    // The choice is refused only now, after its texts have been popped, so that they do not stay
    // behind as operands for others.
    if (!allowed || usedUp) return;

    if (_state.flow.choices.size() >= limits::kChoices) throw Error("the story offers choices without end");
    choice.text = std::string(TrimSpaces(choice.text));
    // The flow goes on after the offer, so the thread is copied as it stands here.
    choice.thread = CurrentThread();
    _state.flow.choices.push_back(std::move(choice));
}

void Machine::PrependChoiceText(OfferedChoice& choice) {
    choice.text.insert(0, Pop<std::string>());
    const std::vector<Value>& operands = _state.flow.operands;
    while (!operands.empty() && std::holds_alternative<ChoiceTag>(operands.back())) {
        // Tags come off last first, and inserting each at the front restores their order.
        choice.tags.insert(choice.tags.begin(), Pop<ChoiceTag>().text);
    }
}

// Built-in functions

const Visits& Machine::PopVisits() {
    const int container = Pop<DivertTarget>().container;
    if (container == kNone) throw Error("only a knot, a stitch or a label is counted");
    return _state.visits[container];
}

int Machine::TurnsSince(const Visits& visits) const {
    // A place never visited gives -1, and one visited this turn gives 0. Last seen on turn 4, it
    // gives 3 on turn 7.
    return visits.count == 0 ? -1 : _state.counters.turn - visits.lastTurn;
}

int Machine::NextRandom() {
    Counters& counters = _state.counters;
    // Each number is drawn from a fresh generator seeded with the seed plus the number before, so
    // two integers are the whole random state and Rewind can restore it. The sum is made in 64
    // bits, where it cannot overflow.
    counters.lastRandom = static_cast<int>(Generator(int64_t{counters.seed} + counters.lastRandom)());
    return counters.lastRandom;
}

int Machine::RandomInRange() {
    // The bounds are held in 64 bits because the size of the range may not fit an int.
    const int64_t highest = Pop<int>();
    const int64_t lowest = Pop<int>();
    if (highest < lowest) throw Error("RANDOM({}, {}) has its bounds the wrong way round", lowest, highest);
    // For RANDOM(1, 6) a draw of 10 gives 1 + 10 % 6 = 5; both bounds can come up.
    return static_cast<int>(lowest + NextRandom() % (highest - lowest + 1));
}

/// A shuffle keeps no deck: the deal of the current round is made again from a seed, up to the card that is due.
int Machine::ShuffleIndex(int container) {
    const int cards = Pop<int>();
    const int dealt = Pop<int>();
    // Zero cards would mean a division by zero below, and an empty deck to draw from.
    if (cards <= 0 || cards > std::ssize(_program.containers[container].elements) || dealt < 0) {
        throw Error("a shuffle is damaged");
    }
    // Every round has its own seed: with 3 cards and 4 dealt, this is round 1, with one card of it
    // already gone.
    int64_t seed = int64_t{_state.counters.seed} + dealt / cards;
    // Adding the characters of the path lets shuffles in different places deal differently. They
    // are unsigned, so that bytes beyond ASCII add the same on every platform.
    for (const unsigned char character : _program.PathOfContainer(container)) seed += character;
    std::minstd_rand generator = Generator(seed);

    std::vector<int> deck(cards);
    std::iota(deck.begin(), deck.end(), 0);
    // The cards already dealt in this round are drawn again and removed, so none comes up twice
    // before the round is over.
    for (int round = 0; round < dealt % cards; ++round) deck.erase(deck.begin() + generator() % deck.size());
    return deck[generator() % deck.size()];
}

List Machine::ListFromNumber() {
    const int number = Pop<int>();
    const auto origin = Pop<std::string>();
    // An unknown LIST is an error, but a number that no item of a known LIST has gives an empty
    // list.
    if (_program.lists.ItemsOf(origin).empty()) throw Error("there is no LIST '{}'", origin);
    return ListOf(_program.lists.FindByValue(origin, number));
}

List Machine::ListRange() {
    // The upper bound was pushed last. Both bounds may be of any type here, while the list below
    // them must be a list.
    const Value highest = Pop();
    const Value lowest = Pop();
    return ItemsInRange(Pop<List>(), lowest, highest);
}

List Machine::ListRandom() {
    const auto list = Pop<List>();
    // An empty list gives an empty list and draws no number, so the random sequence stays where it
    // was.
    return ListOf(list.Empty() ? nullptr : &list.Items()[NextRandom() % list.Items().size()]);
}

}  // namespace ink
