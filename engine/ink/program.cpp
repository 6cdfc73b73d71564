/*
 * Translates between dotted paths and places in the program's code. Find walks a path component by
 * component, from a container to its parent, an indexed element or a named child, and gives
 * nothing once a step fails. The PathOf functions go the other way by climbing the parents.
 */
#include "engine/ink/program.h"

#include <algorithm>
#include <charconv>

namespace ink {
namespace {

std::string_view TakeComponent(std::string_view& path) {
    // "a.b" yields "a" and leaves "b". The last component leaves an empty path, which ends the
    // loop in Find.
    const size_t dot = path.find('.');
    const std::string_view component = path.substr(0, dot);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    return component;
}

std::optional<size_t> AsIndex(std::string_view component) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(component.begin(), component.end(), index);
    // The whole component must be a number: "3a", or one too large for size_t, is looked up as a
    // name instead.
    if (error != std::errc() || end != component.end()) return std::nullopt;
    return index;
}

std::optional<DivertTarget> FindWithin(const Program& program, int parent, std::string_view component) {
    const Container& container = program.containers[parent];
    if (component == "^") {
        if (container.parent == kNone) return std::nullopt;
        return program.StartOf(container.parent);
    }
    if (const auto index = AsIndex(component)) {
        if (*index >= container.elements.size()) return std::nullopt;
        const int address = container.elements[*index];
        const Instruction& instruction = program.code[address];
        // Only an Enter instruction leads into a container. For others, kNone makes Find fail if
        // the path goes on.
        return DivertTarget{address, instruction.op == Op::Enter ? instruction.operand : kNone};
    }
    const auto child = container.children.find(component);
    if (child == container.children.end()) return std::nullopt;
    return program.StartOf(child->second);
}

std::string Join(const std::string& path, const std::string& component) {
    return path.empty() ? component : path + '.' + component;
}

}  // namespace

std::optional<DivertTarget> Program::Find(std::string_view path, int from) const {
    std::optional<DivertTarget> found = StartOf(kRoot);
    // The first "^" stands for `from` itself and is discarded, so ".^.x" looks for x in `from` and
    // ".^.^.x" in its parent.
    if (path.starts_with(".^")) {
        found = StartOf(from);
        path.remove_prefix(1);
        TakeComponent(path);
    }
    while (found && !path.empty()) {
        if (found->container == kNone) return std::nullopt;
        found = FindWithin(*this, found->container, TakeComponent(path));
    }
    return found;
}

std::string Program::PathOfContainer(int container) const {
    // The root ends the recursion with an empty path, to which Join adds no dot.
    if (container == kRoot) return {};
    return Join(PathOfContainer(containers[container].parent), containers[container].name);
}

std::string Program::PathOfAddress(int address) const {
    const int container = code[address].container;
    const std::vector<int>& elements = containers[container].elements;
    // Relies on the elements being in ascending order. With elements 4, 7 and 9, address 7 has
    // index 1.
    const auto index = std::ranges::lower_bound(elements, address) - elements.begin();
    return Join(PathOfContainer(container), std::to_string(index));
}

std::string Program::PathOf(DivertTarget target) const {
    return IsNamed(target) ? PathOfContainer(target.container) : PathOfAddress(target.address);
}

// The climb starts at `inner`, so a container encloses itself.
bool Program::Encloses(int outer, int inner) const {
    while (inner != kNone && inner != outer) inner = containers[inner].parent;
    return inner != kNone;
}

int Program::FindName(std::string_view name) const {
    const auto found = nameNumbers.find(name);
    return found == nameNumbers.end() ? kNone : found->second;
}

}  // namespace ink
