#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Thrown by whatever reads content that is wrong. The loader adds the file, the object and the field, and logs it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in the order written. Copies share their lists and objects until one
/// of them is edited, so passing a large value around is cheap.
class Value {
public:
    using List = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Members = std::vector<Member>;

    Value() = default;
    Value(bool value) : _data(value) {}
    Value(int value) : _data(static_cast<double>(value)) {}
    Value(float value);
    Value(double value) : _data(value) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(List list);
    Value(Members members);

    /// Comments are allowed. Throws ContentError, with the line, for text that is not JSON.
    static Value Parse(std::string_view text);
    static std::optional<Value> TryParse(std::string_view text);
    /// Compact by default; with an indent, one member a line.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool IsBool() const { return std::holds_alternative<bool>(_data); }
    bool IsNumber() const { return std::holds_alternative<double>(_data); }
    bool IsInt() const;
    bool IsString() const { return std::holds_alternative<std::string>(_data); }
    bool IsList() const { return std::holds_alternative<std::shared_ptr<List>>(_data); }
    bool IsObject() const { return std::holds_alternative<std::shared_ptr<Members>>(_data); }

    // Each of these throws ContentError for a value of another type.
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Members& AsObject() const;

    /// The member of that name, or nothing if there is none or this is no object.
    const Value* Find(std::string_view key) const;
    /// The member of that name, or null.
    const Value& operator[](std::string_view key) const;

    // A null value becomes an empty list or object when it is first edited as one.
    List& EditList();
    Members& EditObject();
    /// The member of that name, added as null if it is missing.
    Value& Edit(std::string_view key);
    void Erase(std::string_view key);

    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view what) const;

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<List>, std::shared_ptr<Members>> _data;
};
