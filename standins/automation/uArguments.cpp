#include "standins/automation/uArguments.h"

namespace qv::standin {

Arguments::Arguments(const std::vector<Parameter>& parameters, const DISPPARAMS& given, bool isPut)
    : arguments_(parameters.size()) {
    for (UINT slot = 0; slot < given.cArgs; ++slot) {
        const VARIANT& value = given.rgvarg[slot];
        const bool isNamed = slot < given.cNamedArgs;
        if (isPut && isNamed && given.rgdispidNamedArgs[slot] == DISPID_PROPERTYPUT) {
            assigned_ = &value;
            continue;
        }
        const std::size_t index = isNamed ? given.rgdispidNamedArgs[slot] : given.cArgs - 1 - slot;
        Check(index < arguments_.size() && arguments_[index] == nullptr ? S_OK : DISP_E_BADPARAMCOUNT);
        const bool isLeftOut = value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
        arguments_[index] = isLeftOut ? nullptr : &value;
    }
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        Check(parameters[index].optional || Has(index) ? S_OK : DISP_E_PARAMNOTOPTIONAL);
    }
    Check(isPut && assigned_ == nullptr ? DISP_E_PARAMNOTOPTIONAL : S_OK);
}

Variant Arguments::At(std::size_t index, const Variant& fallback) const {
    return Has(index) ? Variant::CopyOf(*arguments_[index]) : fallback;
}

LONG& Arguments::IntReference(std::size_t index) const {
    Check(Has(index) && arguments_[index]->vt == (VT_I4 | VT_BYREF) ? S_OK : DISP_E_TYPEMISMATCH);
    return *arguments_[index]->plVal;
}

}  // namespace qv::standin
