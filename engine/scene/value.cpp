/*
 * Turns JSON text into Value trees and back, and gives type-checked access to them. The parser's
 * events drive a builder that keeps a stack of open containers; dumping goes the other way,
 * through a copy in the library's ordered JSON. Lists and objects sit behind shared pointers, so
 * an edit goes through EditList or EditObject, which first detach a container that another Value
 * also holds. Reading a value as the wrong type ends in ThrowExpected, whose message quotes the
 * value.
 */
#include "engine/scene/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Also bounds the recursion of ToJson, comparison and destruction over parsed values, which go a
// call deeper for each level.
constexpr size_t kMaxDepth = 200;

/// Builds a Value from the parser's events, with no tree of the parser's own in between.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Value result;

    bool null() override { return Add(Value()); }
    bool boolean(bool value) override { return Add(value); }
    // Every number is kept as a double, so whole numbers beyond 2^53 may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Members()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Appends the member with a null value, which Add then fills in as the last one. A repeated
    // key becomes a second member.
    bool key(string_t& name) override {
        _open.back().EditObject().emplace_back(std::move(name), Value());
        return true;
    }

    // Cuts the library's "[json.exception...] " tag off the message. Throwing leaves the parse at
    // once, so Parse has no result to check.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view text = error.what();
        throw ContentError(std::string(text.substr(text.find("] ") + 2)));
    }

private:
    bool Add(Value value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().IsList()) {
            _open.back().EditList().push_back(std::move(value));
        } else {
            _open.back().EditObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        if (_open.size() >= kMaxDepth) throw ContentError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    // The finished container leaves the stack before Add, which takes the last open one for the
    // parent. In [1,[2]] the inner list is popped, then pushed onto the outer.
    bool Close() {
        Value finished = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(finished));
    }

    // Begun but unfinished containers, outermost first. Nothing else holds them, so editing them
    // here copies nothing.
    std::vector<Value> _open;
};

Json ToJson(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    // Asked before IsNumber, as both hold for a whole number: 3 would otherwise be printed as 3.0.
    if (value.IsInt()) return value.AsInt();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsString()) return value.AsString();

    Json json;
    if (value.IsList()) {
        json = Json::array();
        for (const Value& item : value.AsList()) json.push_back(ToJson(item));
    } else if (value.IsObject()) {
        json = Json::object();
        for (const auto& [key, member] : value.AsObject()) json[key] = ToJson(member);
    }
    return json;
}

/// The double that prints as the float does: 0.1f is 0.1, not 0.10000000149.
double Widen(float value) {
    char text[32];
    // Stays as the result if from_chars cannot read the text.
    double wide = value;
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, wide);
    return wide;
}

// Copies one level only: nested containers stay shared until they are edited themselves. Fetch the
// reference again after copying a Value, since writing through an older one would change the copy
// too.
template <class T>
T& Unshare(std::shared_ptr<T>& shared) {
    if (shared.use_count() > 1) shared = std::make_shared<T>(*shared);
    return *shared;
}

}  // namespace

Value::Value(float value) : _data(Widen(value)) {}
Value::Value(List list) : _data(std::make_shared<List>(std::move(list))) {}
Value::Value(Members members) : _data(std::make_shared<Members>(std::move(members))) {}

Value Value::Parse(std::string_view text) {
    Builder builder;
    // Strict means that anything but blanks and comments after the first value is an error.
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::optional<Value> Value::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

std::string Value::Dump(int indent) const {
    // Bytes that are not UTF-8 are replaced instead of making the library throw, so an error
    // message can quote any text.
    return ToJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

// True for 3.0, false for 3.5 and for 3e9, which is too large. NaN fails because it never equals
// itself. This keeps the cast in AsInt within range.
bool Value::IsInt() const {
    const double* number = std::get_if<double>(&_data);
    return number && *number == std::trunc(*number) && *number >= std::numeric_limits<int>::min() &&
           *number <= std::numeric_limits<int>::max();
}

bool Value::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return std::get<bool>(_data);
}

int Value::AsInt() const {
    if (!IsInt()) ThrowExpected("a whole number");
    return static_cast<int>(AsNumber());
}

double Value::AsNumber() const {
    if (!IsNumber()) ThrowExpected("a number");
    return std::get<double>(_data);
}

float Value::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped because casting a double beyond the float range is undefined: 1e300 gives the
    // largest float.
    return static_cast<float>(std::clamp(AsNumber(), -kLargest, kLargest));
}

const std::string& Value::AsString() const {
    if (!IsString()) ThrowExpected("a text");
    return std::get<std::string>(_data);
}

const Value::List& Value::AsList() const {
    if (!IsList()) ThrowExpected("a list");
    return *std::get<std::shared_ptr<List>>(_data);
}

const Value::Members& Value::AsObject() const {
    if (!IsObject()) ThrowExpected("an object");
    return *std::get<std::shared_ptr<Members>>(_data);
}

// A linear search in which the first of several equal keys wins. The pointer goes into the
// container, so an edit that adds or removes members can invalidate it.
const Value* Value::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, member] : AsObject()) {
        if (name == key) return &member;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    // One lasting null for all misses, so that value["a"]["b"] is null even when "a" is missing.
    static const Value null;
    const Value* member = Find(key);
    return member ? *member : null;
}

Value::List& Value::EditList() {
    if (IsNull()) *this = List();
    if (!IsList()) ThrowExpected("a list");
    return Unshare(std::get<std::shared_ptr<List>>(_data));
}

Value::Members& Value::EditObject() {
    if (IsNull()) *this = Members();
    if (!IsObject()) ThrowExpected("an object");
    return Unshare(std::get<std::shared_ptr<Members>>(_data));
}

// Adding another member can move the members, so use the reference before the next Edit of the
// same object.
Value& Value::Edit(std::string_view key) {
    Members& members = EditObject();
    for (auto& [name, member] : members) {
        if (name == key) return member;
    }
    return members.emplace_back(std::string(key), Value()).second;
}

void Value::Erase(std::string_view key) {
    // Looks first, so that a missing key neither detaches a shared object nor turns null into an
    // empty one. All members of that name go.
    if (Find(key)) std::erase_if(EditObject(), [&](const Member& member) { return member.first == key; });
}

// Containers are compared by content, as the variant would compare their pointers. The order of
// members counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
bool Value::operator==(const Value& other) const {
    if (IsList() && other.IsList()) return AsList() == other.AsList();
    if (IsObject() && other.IsObject()) return AsObject() == other.AsObject();
    return _data == other._data;
}

void Value::ThrowExpected(std::string_view what) const {
    throw ContentError(fmt::format("expected {}, found {:.60}", what, Dump()));
}
