#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/value.h"

/// A line made away from the main thread, for the main thread to log.
struct LogLine {
    LogLevel level;
    std::string text;
};

/// Values by key, kept in one JSON file. A value is a bool, an int, a float, a std::string or a std::vector of one
/// of those; whatever else the file holds is kept as it is.
///
/// Beside the file lies a spare copy, FILE.bak, which is used when the file is missing or cannot be read. A file that
/// cannot be read is moved to FILE.damaged-N.
class KeyValueStore {
public:
    /// With no path the values live in memory alone.
    explicit KeyValueStore(std::string path = {});
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const { return _values.Find(key); }

    /// The fallback stands in for a value that is missing or of another type.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        return Read<T>(_values[key]).value_or(std::move(fallback));
    }
    std::string Get(std::string_view key, const char* fallback) const { return Get<std::string>(key, fallback); }

    void Set(std::string_view key, Value value);
    template <class T>
    void Set(std::string_view key, const std::vector<T>& list) {
        Set(key, Value(Value::List(list.begin(), list.end())));
    }

    void Delete(std::string_view key);

    /// Puts every change on disk, all or none. A failure is logged, and tried again with the next change and at the
    /// end.
    void Flush();
    /// For whoever writes the file in the store's stead: the text that Flush would write, if there are changes, which
    /// are then taken as written. With a file that cannot be read in the way, this logs an error instead.
    std::optional<std::string> TakeChanges();

    /// Puts a store's text in its file, and then in the spare copy. What went wrong, if anything, as a line for the
    /// log: an error if the file itself kept its old text. Safe on any thread.
    static std::optional<LogLine> WriteText(const std::string& path, std::string_view text);

private:
    template <class T>
    static std::optional<T> Read(const Value& value);

    void Load();
    void LoadSpare();
    std::string Text() const;

    std::string _path;
    Value _values = Value::Members();
    bool _changed = false;
    bool _writeFailed = false;
    bool _blockedByDamagedFile = false;
};

template <class T>
std::optional<T> KeyValueStore::Read(const Value& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.IsBool()) return value.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
        if (value.IsInt()) return value.AsInt();
    } else if constexpr (std::is_same_v<T, float>) {
        if (value.IsNumber()) return value.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.IsString()) return value.AsString();
    } else if (value.IsList()) {
        T list;
        for (const Value& item : value.AsList()) {
            auto element = Read<typename T::value_type>(item);
            if (!element) return std::nullopt;
            list.push_back(std::move(*element));
        }
        return list;
    }
    return std::nullopt;
}
