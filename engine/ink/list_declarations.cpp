/*
 * Files each LIST item by name and by origin, with a copy of it in every entry.
 */
#include "engine/ink/list_declarations.h"

#include <algorithm>

namespace ink {

void ListDeclarations::Add(ListItem item) {
    // When two LISTs share an item name, the one added last owns the bare name; "origin.item"
    // still reaches both.
    _byName[item.name] = item;
    _byName[item.origin + '.' + item.name] = item;
    std::vector<ListItem>& items = _byOrigin[item.origin];
    // Items stay sorted by value, and equal values keep the order in which they were added.
    const auto place = std::ranges::upper_bound(items, item.value, {}, &ListItem::value);
    items.insert(place, std::move(item));
}

std::span<const ListItem> ListDeclarations::ItemsOf(std::string_view origin) const {
    const auto found = _byOrigin.find(origin);
    if (found == _byOrigin.end()) return {};
    return found->second;
}

const ListItem* ListDeclarations::FindByValue(std::string_view origin, int value) const {
    const std::span<const ListItem> items = ItemsOf(origin);
    const auto found = std::ranges::find(items, value, &ListItem::value);
    return found == items.end() ? nullptr : &*found;
}

const ListItem* ListDeclarations::FindByName(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second;
}

}  // namespace ink
