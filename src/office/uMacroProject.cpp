#include "office/uMacroProject.h"

namespace qv::office {

Procedure CodeModule::ProcOfLine(int line) const {
    LONG kind = 0;
    Variant kindReference;
    VARIANT& raw = *kindReference.Put();
    raw.vt = VT_I4 | VT_BYREF;
    raw.plVal = &kind;
    std::wstring name = Get<std::wstring>(L"ProcOfLine", line, kindReference);
    return {std::move(name), kind};
}

}  // namespace qv::office
