// Late binding: calls an automation object by the names of its members.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "platform/uVariant.h"

namespace qv {

// An argument that is passed by the name of its parameter. Named arguments follow the positional ones.
struct Named {
    const wchar_t* name;
    Variant value;
};

// A reference to an automation object, or to none. Typed views derive from it and add nothing but members.
// A failed call raises an Error with the callee's own text; so does any call on no object.
class Automation {
public:
    Automation() = default;
    explicit Automation(ComPtr<IDispatch> object) : object_(std::move(object)) {}

    explicit operator bool() const { return object_.Get() != nullptr; }
    operator Variant() const { return Dispatch(); }
    IDispatch* Dispatch() const { return object_.Get(); }

    // Result is bool, int, double, std::wstring, an enumeration, Variant or a view.
    template <class Result, class... Arguments>
    Result Get(const wchar_t* property, const Arguments&... arguments) const {
        const WORD flags = sizeof...(arguments) == 0 ? DISPATCH_PROPERTYGET : kGetOrCall;
        return As<Result>(Invoke(property, flags, {ToArgument(arguments)...}));
    }

    void Put(const wchar_t* property, const Variant& value) const;

    template <class Result = void, class... Arguments>
    Result Call(const wchar_t* method, const Arguments&... arguments) const {
        if constexpr (std::is_void_v<Result>) {
            Invoke(method, DISPATCH_METHOD, {ToArgument(arguments)...});
        } else {
            return As<Result>(Invoke(method, kGetOrCall, {ToArgument(arguments)...}));
        }
    }

    // The items of a collection, from one walk of its enumerator.
    template <class Item>
    std::vector<Item> Items() const {
        std::vector<Item> items;
        for (const Variant& item : Enumerate()) {
            items.push_back(As<Item>(item));
        }
        return items;
    }

private:
    // Office declares some members with arguments as properties and their like as methods, so callers offer both.
    static constexpr WORD kGetOrCall = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

    static Named ToArgument(Named argument) { return argument; }
    static Named ToArgument(Variant value) { return {nullptr, std::move(value)}; }

    template <class Result>
    static Result As(const Variant& value) {
        if constexpr (std::same_as<Result, bool>) {
            return value.AsBool();
        } else if constexpr (std::same_as<Result, int> || std::is_enum_v<Result>) {
            return static_cast<Result>(value.AsInt());
        } else if constexpr (std::same_as<Result, double>) {
            return value.AsDouble();
        } else if constexpr (std::same_as<Result, std::wstring>) {
            return value.AsText();
        } else if constexpr (std::same_as<Result, Variant>) {
            return value;
        } else {
            return Result{Automation(value.AsObject())};
        }
    }

    Variant Invoke(const wchar_t* member, WORD flags, std::initializer_list<Named> arguments) const;
    std::vector<Variant> Enumerate() const;
    IDispatch& Object() const;

    ComPtr<IDispatch> object_;
};

}  // namespace qv
