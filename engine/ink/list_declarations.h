#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ink/value.h"

namespace ink {

/// The items of every LIST in a story.
class ListDeclarations {
public:
    void Add(ListItem item);

    /// In the order of their values; none when no LIST has that name.
    std::span<const ListItem> ItemsOf(std::string_view origin) const;
    const ListItem* FindByValue(std::string_view origin, int value) const;
    /// By "origin.item", or by "item" alone.
    const ListItem* FindByName(std::string_view name) const;

private:
    std::map<std::string, std::vector<ListItem>, std::less<>> _byOrigin;
    std::map<std::string, ListItem, std::less<>> _byName;
};

}  // namespace ink
