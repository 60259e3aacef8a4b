#pragma once

#include <string>
#include <vector>

#include "platform/uVariant.h"

namespace qv::standin {

struct Parameter {
    std::wstring name;
    bool optional = false;
};

// The arguments of one call, in the order of the member's parameters.
class Arguments {
public:
    // Raises for too many arguments, an unknown named one, one given twice and a required one left out.
    Arguments(const std::vector<Parameter>& parameters, const DISPPARAMS& given, bool isPut);

    bool Has(std::size_t index) const { return arguments_.at(index) != nullptr; }
    // An optional argument that was left out gives the fallback.
    Variant At(std::size_t index, const Variant& fallback = Variant::Missing()) const;
    std::wstring Text(std::size_t index) const { return At(index, L"").AsText(); }
    int Int(std::size_t index, int fallback = 0) const { return At(index, fallback).AsInt(); }
    bool Bool(std::size_t index, bool fallback = false) const { return At(index, fallback).AsBool(); }

    // An object of this stand-in and of that class; anything else raises.
    template <class Class>
    Class& Object(std::size_t index) const {
        auto* object = dynamic_cast<Class*>(At(index).AsObject().Get());
        Check(object != nullptr ? S_OK : DISP_E_TYPEMISMATCH);
        return *object;
    }

    // The variable behind a by-reference integer.
    LONG& IntReference(std::size_t index) const;
    // The value that a property is given.
    Variant Assigned() const { return Variant::CopyOf(*assigned_); }

private:
    std::vector<const VARIANT*> arguments_;
    const VARIANT* assigned_ = nullptr;
};

}  // namespace qv::standin
