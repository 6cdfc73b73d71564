#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/scene/system.h"

using FlowValue = std::variant<bool, int, float, std::string>;

/// "boolean", "integer", "float" or "string".
std::string_view FlowTypeName(const FlowValue& value);

/// JSON cannot tell 2.0 from 2, so a whole float is written {"float": 2}.
template <>
struct Codec<FlowValue> {
    static void Read(FlowValue& out, const Value& value, const ReadContext& context);
    static Value Write(const FlowValue& value);
};

/// A variable of one flowchart. Its type is that of its first value, and never changes.
class FlowVariable {
public:
    explicit FlowVariable(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// It shares its value with every global of the same name.
    bool IsGlobal() const { return _global; }

    const FlowValue& Get() const { return *_value; }
    /// Nothing if the variable is of another type.
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(_value.get());
    }

    /// A value fits if it is of the variable's type, or an integer for a float.
    bool Accepts(const FlowValue& value) const;
    /// False, and no change, if the value does not fit.
    bool Set(FlowValue value);

private:
    friend class Flowchart;

    std::string _name;
    std::shared_ptr<FlowValue> _value;  // empty while a loading script has named it but nothing has declared it
    bool _global = false;
};

/// The values of the flowcharts' global variables. They outlive scene loads.
class GlobalVariables : public Service<GlobalVariables> {
public:
    /// Nothing until a flowchart that declares it has been loaded.
    const FlowValue* Find(std::string_view name) const;
    template <class T>
    const T* FindAs(std::string_view name) const {
        return std::get_if<T>(Find(name));
    }

private:
    friend class Flowchart;

    /// The first declaration gives the value. Throws ContentError if a later one is of another type.
    std::shared_ptr<FlowValue> Declare(const std::string& name, const FlowValue& initial);

    std::map<std::string, std::shared_ptr<FlowValue>, std::less<>> _values;
};

/// A command's field that names a variable of the command's own flowchart. An undeclared name is an error at load.
template <>
struct Codec<FlowVariable*> {
    static void Read(FlowVariable*& out, const Value& value, const ReadContext& context);
    static Value Write(const FlowVariable* variable) { return variable ? Value(variable->Name()) : Value(); }
};

/// A command's field that is a number or a flag, or else the name of a variable that holds one.
template <class T>
struct FlowData {
    static_assert(std::is_arithmetic_v<T>);

    /// Throws ContentError if the variable is of another type.
    T Get() const {
        if (!variable) return constant;
        if (const T* value = variable->GetIf<T>()) return *value;
        throw ContentError("\"" + variable->Name() + "\" is no " + std::string(FlowTypeName(T{})));
    }

    T constant{};
    FlowVariable* variable = nullptr;
};

template <class T>
struct Codec<FlowData<T>> {
    static void Read(FlowData<T>& out, const Value& value, const ReadContext& context) {
        out = {};
        if (value.IsString()) {
            out.variable = FromValue<FlowVariable*>(value, context);
        } else {
            out.constant = FromValue<T>(value, context);
        }
    }
    static Value Write(const FlowData<T>& data) { return data.variable ? ToValue(data.variable) : data.constant; }
};
