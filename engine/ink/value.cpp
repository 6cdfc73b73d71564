/*
 * Holds the set operations of ink lists and turns story values into text. A list keeps its items
 * in the order they were added, while comparing and printing ignore that order. Its origins are
 * worked out from the items, and the remembered ones answer only once it is empty.
 */
#include "engine/ink/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <tuple>

namespace ink {
namespace {

std::string ItemNames(const List& list) {
    std::vector<ListItem> items = list.Items();
    // Sorts by value first, then origin and name to settle ties, so items b=2 and a=1 print as "a,
    // b" whichever was added first.
    std::ranges::sort(items, {}, [](const ListItem& item) { return std::tie(item.value, item.origin, item.name); });
    std::string text;
    for (const ListItem& item : items) {
        if (!text.empty()) text += ", ";
        text += item.name;
    }
    return text;
}

}  // namespace

bool List::Contains(const ListItem& item) const { return std::ranges::find(_items, item) != _items.end(); }

bool List::ContainsItemNamed(std::string_view name) const {
    return std::ranges::find(_items, name, &ListItem::name) != _items.end();
}

void List::Add(const ListItem& item) {
    if (!Contains(item)) _items.push_back(item);
}

void List::RemoveItemsNamed(std::string_view name) {
    // Must come before the erase: once the last item is gone, its origin can no longer be read
    // from the items.
    _rememberedOrigins = Origins();
    std::erase_if(_items, [name](const ListItem& item) { return item.name == name; });
}

std::vector<std::string> List::Origins() const {
    if (_items.empty()) return _rememberedOrigins;
    std::vector<std::string> origins;
    for (const ListItem& item : _items) {
        if (std::ranges::find(origins, item.origin) == origins.end()) origins.push_back(item.origin);
    }
    return origins;
}

// Order does not matter, and remembered origins are not compared, so two empty lists are equal
// wherever they came from.
bool List::operator==(const List& other) const { return std::ranges::is_permutation(_items, other._items); }

std::string ToString(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number + 0.0);  // never "-0"
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* list = std::get_if<List>(&value)) return ItemNames(*list);
    return {};
}

std::string_view TypeName(const Value& value) {
    // Indexed by the variant's position, so the names must keep the order of the alternatives in
    // Value. A missing name would compile and leave an empty one at the end.
    constexpr std::array<std::string_view, std::variant_size_v<Value>> kNames = {
        "void", "bool", "int", "float", "string", "list", "divert target", "reference", "tag"};
    return kNames[value.index()];
}

}  // namespace ink
