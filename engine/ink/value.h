#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ink {

struct ListItem {
    std::string origin;  // the LIST that declares the item
    std::string name;
    int value = 0;

    bool operator==(const ListItem&) const = default;
};

/// A set of items drawn from any of the story's LIST declarations.
class List {
public:
    /// In the order in which they were added.
    const std::vector<ListItem>& Items() const { return _items; }
    bool Empty() const { return _items.empty(); }
    bool Contains(const ListItem& item) const;
    bool ContainsItemNamed(std::string_view name) const;

    void Add(const ListItem& item);
    void RemoveItemsNamed(std::string_view name);

    /// The declarations that the items come from. An empty list remembers those it last drew on.
    std::vector<std::string> Origins() const;
    void RememberOrigins(std::vector<std::string> origins) { _rememberedOrigins = std::move(origins); }

    bool operator==(const List& other) const;

private:
    std::vector<ListItem> _items;
    std::vector<std::string> _rememberedOrigins;
};

/// A place in the story held as a value: `-> knot`. It means nothing to another story.
struct DivertTarget {
    int address = -1;
    int container = -1;  // -1 when the place is not a container

    bool operator==(const DivertTarget&) const = default;
};

/// A `ref` parameter. Only the running story meets these.
struct Reference {
    static constexpr int kGlobal = -1;

    int name = 0;
    int frame = kGlobal;

    bool operator==(const Reference&) const = default;
};

/// A tag on its way into a choice. Only the running story meets these.
struct ChoiceTag {
    std::string text;

    bool operator==(const ChoiceTag&) const = default;
};

/// What a function without a `return` gives.
using Void = std::monostate;

using Value = std::variant<Void, bool, int, double, std::string, List, DivertTarget, Reference, ChoiceTag>;

/// The value as the story would print it.
std::string ToString(const Value& value);
/// "bool", "int", "float", "string", "list" and so on, for messages.
std::string_view TypeName(const Value& value);

}  // namespace ink
