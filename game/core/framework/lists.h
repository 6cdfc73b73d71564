#pragma once

#include <algorithm>
#include <vector>

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends the item unless it is listed. True if it was added.
template <class T, class Item>
bool AddOnce(std::vector<T>& list, const Item& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}
