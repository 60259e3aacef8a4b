// The COM add-ins of an Office program.
#pragma once

#include "office/uOfficeViews.h"

namespace qv::office {

class ComAddIn : public Automation {
public:
    static constexpr IID kInterface = OfficeInterface(0x000C033A);

    std::wstring ProgId() const { return Get<std::wstring>(L"ProgId"); }
    // What the add-in offers to other programs.
    Automation Object() const { return Get<Automation>(L"Object"); }
    void SetObject(IDispatch* object) const { Put(L"Object", object); }
};

using ComAddIns = Collection<ComAddIn>;

}  // namespace qv::office
