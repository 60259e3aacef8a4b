#include "platform/uGuard.h"

#include "platform/uComPtr.h"

namespace qv {

HRESULT ReportCurrentError() noexcept {
    try {
        const Error error = CurrentError();
        std::wstring description = error.Message();
        ComPtr<ICreateErrorInfo> info;
        if (SUCCEEDED(CreateErrorInfo(&info))) {
            info->SetDescription(description.data());
            SetErrorInfo(0, Query<IErrorInfo>(info).Get());
        }
        return FAILED(error.Code()) ? error.Code() : E_FAIL;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace qv
