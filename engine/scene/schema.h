#pragma once

#include <tuple>

#include "engine/scene/codec.h"
#include "engine/scene/routine.h"

namespace detail {

template <class F>
inline constexpr bool kIsCopyable = std::is_copy_assignable_v<F>;
template <class F>
inline constexpr bool kIsCopyable<std::vector<F>> = kIsCopyable<F>;

template <class F>
constexpr int ChannelsOf() {
    if constexpr (std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Vec4>) return F::length();
    return std::is_arithmetic_v<F> ? 1 : 0;
}

/// All that a field does, given a way to look at its value and a way to change it.
template <class F>
class TypedField : public FieldInfo {
public:
    void Read(Instance target, const Value& value, const ReadContext& context) const final {
        Edit(target, [&](F& field) { Codec<F>::Read(field, value, context); });
    }

    Value Write(Instance source) const final {
        Value result;
        View(source, [&](F& field) { result = Codec<F>::Write(field); });
        return result;
    }

    void Copy([[maybe_unused]] Instance target, [[maybe_unused]] Instance source) const final {
        if constexpr (kIsCopyable<F>) View(source, [&](F& from) { Edit(target, [&](F& to) { to = from; }); });
    }

    int ChannelCount() const final { return kChannels; }

    float Channel([[maybe_unused]] Instance source, [[maybe_unused]] int channel) const final {
        float result = 0.0f;
        if constexpr (kChannels == 1) View(source, [&](F& field) { result = static_cast<float>(field); });
        if constexpr (kChannels > 1) View(source, [&](F& field) { result = field[channel]; });
        return result;
    }

    void SetChannel([[maybe_unused]] Instance target, [[maybe_unused]] int channel,
                    [[maybe_unused]] float value) const final {
        if constexpr (std::is_integral_v<F>) value = std::round(value);
        if constexpr (kChannels == 1) Edit(target, [&](F& field) { field = static_cast<F>(value); });
        if constexpr (kChannels > 1) Edit(target, [&](F& field) { field[channel] = value; });
    }

protected:
    /// A borrowed lambda, which costs neither an allocation nor the compile time of a std::function.
    class Visitor {
    public:
        template <class Lambda>
        Visitor(const Lambda& lambda)
            : _lambda(&lambda), _call([](const void* self, F& field) { (*static_cast<const Lambda*>(self))(field); }) {}
        void operator()(F& field) const { _call(_lambda, field); }

    private:
        const void* _lambda;
        void (*_call)(const void*, F&);
    };

    virtual void View(Instance source, Visitor visit) const = 0;
    virtual void Edit(Instance target, Visitor visit) const { View(target, visit); }

private:
    static constexpr int kChannels = ChannelsOf<F>();
};

template <class T, class F>
class MemberField final : public TypedField<F> {
public:
    explicit MemberField(F T::* member) : _member(member) {}

private:
    void View(Instance source, TypedField<F>::Visitor visit) const override { visit(source.As<T>().*_member); }

    F T::* _member;
};

template <class T, class F, class Getter, class Setter>
class PropertyField final : public TypedField<F> {
public:
    PropertyField(Getter get, Setter set) : _get(get), _set(set) {}

private:
    void View(Instance source, TypedField<F>::Visitor visit) const override {
        F value(std::invoke(_get, source.As<T>()));
        visit(value);
    }

    void Edit(Instance target, TypedField<F>::Visitor visit) const override {
        F value(std::invoke(_get, target.As<T>()));
        visit(value);
        std::invoke(_set, target.As<T>(), std::move(value));
    }

    Getter _get;
    Setter _set;
};

/// How a parameter or a getter's result is held: texts by value, entities by Ref.
template <class A, class Bare = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<A>>>>
using Held =
    std::conditional_t<std::is_base_of_v<Entity, Bare>, Ref<Bare>,
                       std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, std::decay_t<A>>>;

template <class A>
A Pass(const Held<A>& held) {
    if constexpr (std::is_pointer_v<A> && !std::is_pointer_v<Held<A>>) {
        return held.Get();
    } else if constexpr (std::is_base_of_v<Entity, std::remove_cvref_t<A>>) {
        return *held;
    } else {
        return held;
    }
}

/// The arguments of an operation as a list, however content wrote them. Throws ContentError for a wrong count.
Value::List SplitArguments(const Value& argument, int count);

template <class T, class... A, class Method, size_t... kIndex>
OperationInfo MakeOperation(std::string_view name, Method method, std::index_sequence<kIndex...>) {
    auto bind = [method](const Value& argument, [[maybe_unused]] const ReadContext& context) -> BoundCall {
        const Value::List values = SplitArguments(argument, sizeof...(A));
        return [method, ... held = FromValue<Held<A>>(values[kIndex], context)](Instance target) {
            T& self = target.As<T>();
            if constexpr (std::is_same_v<std::invoke_result_t<Method, T&, A...>, Routine>) {
                self.StartRoutine(std::invoke(method, self, Pass<A>(held)...));
            } else {
                std::invoke(method, self, Pass<A>(held)...);
            }
        };
    };
    return {std::string(name), sizeof...(A), bind};
}

/// Deduces whose `Describe` it is, since a class with nothing to add inherits its base's.
template <class T>
void RunDescribe(void (*describe)(Schema<T>&), TypeInfo& type) {
    Schema<T> schema(type);
    describe(schema);
}

}  // namespace detail

/// The one list of a class's fields and bindable operations, filled by its `static void Describe(Schema<T>&)`.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : _type(type) {}

    /// Takes over the base class's list. Component's own is always there.
    template <class Base>
    void Extends() {
        _type.bases.push_back(TypeName<Base>());
        detail::RunDescribe(&Base::Describe, _type);
    }

    /// Lower wakes, starts and updates earlier. The default is 0; the engine's components use kEngineOrder.
    void ExecutionOrder(int order) { _type.executionOrder = order; }

    template <class F, class Owner>
    FieldInfo& Field(std::string_view name, F Owner::* member) {
        return _type.AddField(name, std::make_unique<detail::MemberField<T, F>>(member));
    }

    /// A field behind a getter and a setter: methods, or lambdas that take the T first. At load the setter runs
    /// before Awake, and must not reach outside the component then.
    template <class Getter, class Setter>
    FieldInfo& Property(std::string_view name, Getter get, Setter set) {
        using F = detail::Held<std::invoke_result_t<Getter, T&>>;
        return _type.AddField(name, std::make_unique<detail::PropertyField<T, F, Getter, Setter>>(get, set));
    }

    /// A property for every name that begins with `prefix`. The getter and the setter take that name after the T.
    template <class Getter, class Setter>
    void PropertyFamily(std::string_view prefix, Getter get, Setter set) {
        using F = std::invoke_result_t<Getter, T&, std::string_view>;
        const auto make = [get, set](const std::string& name) -> std::unique_ptr<FieldInfo> {
            auto getNamed = [get, name](T& self) { return get(self, name); };
            auto setNamed = [set, name](T& self, F value) { set(self, name, value); };
            using Named = detail::PropertyField<T, F, decltype(getNamed), decltype(setNamed)>;
            return std::make_unique<Named>(getNamed, setNamed);
        };
        _type.fieldFamilies.push_back({prefix, make});
    }

    /// Run-time state that play scripts and tests can read: a member, a getter or a lambda.
    template <class Getter>
    void Status(std::string_view name, Getter get) {
        Property(name, get, [](T&, const auto&) {}).readOnly = true;
    }

    /// A method that events, clips, scripts and delayed calls name. One that returns a Routine is started.
    template <class R, class Owner, class... A>
    void Operation(std::string_view name, R (Owner::*method)(A...)) {
        _type.AddOperation(detail::MakeOperation<T, A...>(name, method, std::index_sequence_for<A...>()));
    }

    template <class R, class Owner, class... A>
    void Operation(std::string_view name, R (Owner::*method)(A...) const) {
        _type.AddOperation(detail::MakeOperation<T, A...>(name, method, std::index_sequence_for<A...>()));
    }

    /// For overloads and default arguments: `+[](T& self, float x) { ... }`.
    template <class R, class... A>
    void Operation(std::string_view name, R (*function)(T&, A...)) {
        _type.AddOperation(detail::MakeOperation<T, A...>(name, function, std::index_sequence_for<A...>()));
    }

private:
    TypeInfo& _type;
};

class Component;
void DescribeComponentBase(TypeInfo& type);

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = [] {
        TypeInfo made{.name = TypeName<T>()};
        if constexpr (std::is_base_of_v<Component, T>) DescribeComponentBase(made);
        detail::RunDescribe(&T::Describe, made);
        return made;
    }();
    return type;
}

#define CORVANE_JOIN_TOKENS(a, b) a##b
#define CORVANE_JOIN(a, b) CORVANE_JOIN_TOKENS(a, b)
/// Runs `call` before main.
#define CORVANE_AT_STARTUP(call) [[maybe_unused]] static const bool CORVANE_JOIN(registered, __COUNTER__) = call

/// In the source file of an Entity that content names as one of a family of types.
#define REGISTER_TYPE(Family, Type)                                                            \
    CORVANE_AT_STARTUP(TypeRegistry::Add({TypeName<Family>(), TypeName<Type>(), &TypeOf<Type>, \
                                          []() -> std::unique_ptr<Entity> { return std::make_unique<Type>(); }}))
