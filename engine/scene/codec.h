#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "engine/scene/curve.h"
#include "engine/scene/layers.h"
#include "engine/scene/math.h"
#include "engine/scene/type_info.h"

/// How a field of type T is read from content and shown to play scripts. To add a type, specialise this with
///     static void Read(T& out, const Value& value, const ReadContext& context);  // throws ContentError
///     static Value Write(const T& value);
template <class T>
struct Codec;

template <class T>
const TypeInfo& TypeOf();

/// Reads a T. Throws ContentError.
template <class T>
T FromValue(const Value& value, const ReadContext& context = {}) {
    T result{};
    Codec<T>::Read(result, value, context);
    return result;
}

template <class T>
Value ToValue(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
concept PlainValue =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Value> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
    std::is_same_v<T, Vec4> || std::is_same_v<T, Rect> || std::is_same_v<T, Curve> || std::is_same_v<T, LayerMask>;

/// A vector is a list of numbers, or one number for all its parts; a Vec3 given two keeps its z.
/// A Rect is [left, bottom, right, top].
template <PlainValue T>
struct Codec<T> {
    static void Read(T& out, const Value& value, const ReadContext& context);
    static Value Write(const T& value);
};

namespace detail {

template <auto kValue>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... [kValue = Type::Name]", or "(Type)7" for no enumerator
    name.remove_suffix(1);
    name.remove_prefix(name.find_last_of(" :)") + 1);
    if (name.ends_with('_')) name.remove_suffix(1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class E, size_t... kValues>
constexpr auto EnumeratorNames(std::index_sequence<kValues...>) {
    return std::array{EnumeratorName<static_cast<E>(kValues)>()...};
}

template <class E>
inline constexpr auto kEnumeratorNames = EnumeratorNames<E>(std::make_index_sequence<80>());

int ReadEnumerator(std::span<const std::string_view> names, const Value& value);
[[noreturn]] void RethrowAt(const ContentError& error, std::string_view place);
Entity* ReadReference(const Value& value, const ReadContext& context, std::string_view type, bool (*fits)(Entity&));
Value WriteReference(const Entity* target);

}  // namespace detail

/// The name of an enumerator from 0 to 79. A trailing underscore, which keeps a name clear of a macro, is dropped.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < detail::kEnumeratorNames<E>.size() ? detail::kEnumeratorNames<E>[index] : std::string_view();
}

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(E& out, const Value& value, const ReadContext&) {
        out = static_cast<E>(detail::ReadEnumerator(detail::kEnumeratorNames<E>, value));
    }
    static Value Write(E value) { return EnumName(value); }
};

/// An object path, with ":Type" after it where the object has several components that would fit.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& out, const Value& value, const ReadContext& context) {
        const auto fits = [](Entity& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        out = static_cast<T*>(detail::ReadReference(value, context, TypeName<T>(), fits));
    }
    static Value Write(const Ref<T>& value) { return detail::WriteReference(value.Id().Find()); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& out, const Value& value, const ReadContext& context) {
        out.clear();
        for (const Value& item : value.AsList()) {
            try {
                out.push_back(FromValue<T>(item, context));
            } catch (const ContentError& error) {
                detail::RethrowAt(error, "item " + std::to_string(out.size()));
            }
        }
    }
    static Value Write(const std::vector<T>& items) {
        Value::List list;
        for (const T& item : items) list.push_back(ToValue<T>(item));
        return list;
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    static void Read(std::map<std::string, T, Order>& out, const Value& value, const ReadContext& context) {
        for (const auto& [key, member] : value.AsObject()) {
            try {
                Codec<T>::Read(out[key], member, context);
            } catch (const ContentError& error) {
                detail::RethrowAt(error, key);
            }
        }
    }
    static Value Write(const std::map<std::string, T, Order>& items) {
        Value::Members members;
        for (const auto& [key, item] : items) members.emplace_back(key, ToValue(item));
        return members;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& out, const Value& value, const ReadContext& context) {
        out.reset();
        if (!value.IsNull()) out = FromValue<T>(value, context);
    }
    static Value Write(const std::optional<T>& value) { return value ? ToValue(*value) : Value(); }
};

template <class T>
concept Described = requires { &T::Describe; };

/// A record with a `Describe` of its own is an object of its fields.
template <Described T>
struct Codec<T> {
    static void Read(T& out, const Value& value, const ReadContext& context) { TypeOf<T>().Read(out, value, context); }
    static Value Write(const T& value) { return TypeOf<T>().Write(value); }
};
