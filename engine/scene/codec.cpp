/*
 * Turns content values into fields and back for plain types, enumerators and references.
 * Codec<T>::Read picks a ReadPlain overload by type, while the enum and Ref codecs of the header
 * call the functions in `detail`. The errors thrown here are ContentErrors, to which the list and
 * map codecs add the place through RethrowAt as they pass outwards.
 */
#include "engine/scene/codec.h"

#include <charconv>

#include "engine/scene/component.h"

namespace {

// Parts that a short list does not reach keep what `out` held, so a caller that allows fewer than
// all must have set them beforehand.
template <class Vector>
void ReadVector(Vector& out, const Value& value, int fewest) {
    if (value.IsNumber()) {
        out = Vector(value.AsFloat());
        return;
    }
    const Value::List& parts = value.AsList();
    if (std::ssize(parts) < fewest || std::ssize(parts) > Vector::length()) {
        throw ContentError(fmt::format("expected {} numbers, found {:.60}", Vector::length(), value.Dump()));
    }
    for (int i = 0; i < std::ssize(parts); ++i) out[i] = parts[i].AsFloat();
}

Color ParseColor(std::string_view text) {
    uint32_t bits = 0;
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // from_chars stops at the first character that is not a hex digit, so it must have come to the
    // end of the text: "#12345g" is refused.
    if (!shaped ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        throw ContentError(fmt::format("expected a colour like \"#ffd080\", found \"{}\"", text));
    }
    // Six digits get an opaque alpha: "#ffd080" becomes 0xffd080ff, which is about (1, 0.82, 0.5,
    // 1).
    if (text.size() == 7) bits = bits << 8 | 0xffu;
    return Color(bits >> 24, bits >> 16 & 0xffu, bits >> 8 & 0xffu, bits & 0xffu) / 255.0f;
}

void ReadPlain(bool& out, const Value& value) { out = value.AsBool(); }
void ReadPlain(int& out, const Value& value) { out = value.AsInt(); }
void ReadPlain(float& out, const Value& value) { out = value.AsFloat(); }
void ReadPlain(double& out, const Value& value) { out = value.AsNumber(); }
void ReadPlain(std::string& out, const Value& value) { out = value.AsString(); }
void ReadPlain(Value& out, const Value& value) { out = value; }
void ReadPlain(Vec2& out, const Value& value) { ReadVector(out, value, 2); }
void ReadPlain(Vec3& out, const Value& value) { ReadVector(out, value, 2); }

void ReadPlain(Vec4& out, const Value& value) {
    if (value.IsString()) {
        out = ParseColor(value.AsString());
        return;
    }
    // Set first, so that a list of three is opaque. A single number overwrites it too: 0.5 gives
    // an alpha of 0.5.
    out.a = 1.0f;
    ReadVector(out, value, 3);
}

void ReadPlain(Rect& out, const Value& value) {
    Vec4 edges;
    ReadVector(edges, value, 4);
    out = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void ReadPlain(Curve& out, const Value& value) {
    std::vector<Curve::Key> keys;
    for (const Value& item : value.AsList()) {
        // FromValue starts from zeros, so a key of two numbers has slope 0; only a third number
        // makes it smooth.
        const auto key = FromValue<Vec3>(item.AsList());
        keys.push_back({key[0], key[1], key[2], item.AsList().size() == 3});
    }
    out = Curve(std::move(keys));
}

void ReadPlain(LayerMask& out, const Value& value) {
    if (const Value* leftOut = value.Find("except")) {
        // The inner value is read by this same function, so it takes any form that a mask can
        // have, and then its bits are flipped.
        ReadPlain(out, *leftOut);
        out.bits = ~out.bits;
        return;
    }
    out = value == "all" ? LayerMask::All() : LayerMask();
    if (out.bits != 0) return;
    for (const Value& name : value.AsList()) out = out | LayerMask::Of({name.AsString()});
}

Value WritePlain(const Value& value) { return value; }
Value WritePlain(Vec2 v) { return Value::List{v.x, v.y}; }
Value WritePlain(Vec3 v) { return Value::List{v.x, v.y, v.z}; }
Value WritePlain(Vec4 v) { return Value::List{v.x, v.y, v.z, v.w}; }
Value WritePlain(const Rect& rect) { return WritePlain(Vec4(rect.min, rect.max)); }

Value WritePlain(const Curve& curve) {
    Value::List keys;
    for (const Curve::Key& key : curve.Keys()) {
        const Vec3 parts{key.time, key.value, key.slope};
        // The number of parts carries `smooth`, which reading gets back from the length of the
        // list.
        keys.push_back(key.smooth ? WritePlain(parts) : WritePlain(Vec2(parts)));
    }
    return keys;
}

Value WritePlain(LayerMask mask) {
    if (mask == LayerMask::All()) return "all";
    Value::List names;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        // A layer with no name cannot be written, so it is left out of the list.
        if (mask.Has(layer) && !Layers::Name(layer).empty()) names.emplace_back(Layers::Name(layer));
    }
    return names;
}

}  // namespace

template <PlainValue T>
void Codec<T>::Read(T& out, const Value& value, const ReadContext&) {
    ReadPlain(out, value);
}

template <PlainValue T>
Value Codec<T>::Write(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else {
        return WritePlain(value);
    }
}

// The definitions above are visible in this file alone, so each type in PlainValue needs its line
// here, or code that uses its codec fails to link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Value>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Rect>;
template struct Codec<Curve>;
template struct Codec<LayerMask>;

int detail::ReadEnumerator(std::span<const std::string_view> names, const Value& value) {
    const auto found = std::find(names.begin(), names.end(), value.AsString());
    // The position in `names` is the enumerator's value. Values without an enumerator have empty
    // names, which an empty string would match, hence the second test.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());

    std::string choices;
    for (std::string_view name : names) {
        if (!name.empty()) choices += fmt::format(" {}", name);
    }
    throw ContentError(fmt::format("\"{}\" is none of:{}", value.AsString(), choices));
}

// Each enclosing codec puts its own place in front, so a bad third item under the key "drops" is
// reported as "drops: item 2: ...".
void detail::RethrowAt(const ContentError& error, std::string_view place) {
    throw ContentError(fmt::format("{}: {}", place, error.what()));
}

Entity* detail::ReadReference(const Value& value, const ReadContext& context, std::string_view type,
                              bool (*fits)(Entity&)) {
    if (value.IsNull()) return nullptr;
    const std::string_view path = value.AsString();
    const size_t colon = path.find(':');
    SceneObject* object = context.FindObject(path.substr(0, colon));
    if (!object) return nullptr;

    // A type after the colon narrows the search to that one component. Without it the object
    // itself is tried first, then its components in their order, and the first that fits is taken.
    if (colon != std::string_view::npos) {
        Component* named = object->FindComponent(path.substr(colon + 1));
        if (named && fits(*named)) return named;
    } else if (fits(*object)) {
        return object;
    } else {
        for (const auto& component : object->Components()) {
            if (fits(*component)) return component.get();
        }
    }
    // The object was found but nothing on it fits, which is an error unless the context is
    // standalone.
    if (context.standalone) return nullptr;
    throw ContentError(fmt::format("\"{}\" ({}) has no {}", path, object->Path(), type));
}

Value detail::WriteReference(const Entity* target) {
    // A null target fails both casts and comes out as an empty Value.
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->Object().Path();
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
    return {};
}
