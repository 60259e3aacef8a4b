// The COM classes of the tools library. Each object's window goes with the object.
#include <optional>

#include "contracts/uTools.h"
#include "platform/uBstr.h"
#include "platform/uComServer.h"
#include "platform/uGuard.h"
#include "shared/uQVAddinRegUtils.h"
#include "standins/tools/uToolWindows.h"

namespace qv {
namespace standin {
namespace {

HWND WindowOf(LONG handle) {
    return static_cast<HWND>(LongToHandle(handle));
}

class ProcessFormObject : public TableOnlyObject<IProcessForm> {
public:
    STDMETHODIMP OpenProcess(LONG parent, BSTR caption, BSTR successText, BSTR errorText) override {
        return ComGuard([&] {
            if (!log_.IsOpen()) {
                window_.emplace(WindowOf(parent), TextOf(caption), log_);
                successText_ = TextOf(successText);
                errorText_ = TextOf(errorText);
            }
            log_.OpenProcess();
        });
    }

    STDMETHODIMP CloseProcess() override {
        return Update([&] { log_.CloseProcess(); });
    }

    // An error never halts a process here, and there is only one way of showing it.
    STDMETHODIMP ContinueProcess() override { return S_OK; }
    STDMETHODIMP SetProcessFlag(LONG) override { return S_OK; }

    STDMETHODIMP OpenOperation(BSTR text, VARIANT_BOOL, VARIANT_BOOL isGroup, LONG) override {
        return Update([&] { log_.OpenOperation(TextOf(text), isGroup != VARIANT_FALSE); });
    }
    STDMETHODIMP CloseOperation() override {
        return Update([&] { log_.CloseOperation(); });
    }
    STDMETHODIMP PostInfo(BSTR text) override { return Post(text, LineState::Info); }
    STDMETHODIMP PostWarning(BSTR text) override { return Post(text, LineState::Warning); }
    STDMETHODIMP PostError(BSTR text) override { return Post(text, LineState::Error); }
    STDMETHODIMP SetProgress(LONG current, LONG total) override {
        return Update([&] { window_->SetProgress(current, total); });
    }
    STDMETHODIMP Get_Showing(VARIANT_BOOL* showing) override {
        return ComGuard([&] { Out(showing) = ToVariantBool(log_.IsOpen()); });
    }

private:
    template <class Change>
    HRESULT Update(Change change) {
        return ComGuard([&] {
            if (log_.IsOpen()) {
                change();
                log_.IsOpen() ? window_->ShowLog() : Finish();
            }
        });
    }

    HRESULT Post(BSTR text, LineState kind) {
        return Update([&] { log_.Post(TextOf(text), kind); });
    }

    void Finish() {
        const bool failed = log_.Has(LineState::Error);
        window_->Finish(failed ? errorText_ : successText_);
        // A message is never taken away unread.
        const bool hasMessages = failed || log_.Has(LineState::Warning) || log_.Has(LineState::Info);
        if (!hasMessages && ValueOr(GetAutoCloseProcessForm)) {
            window_->Show(false);
        }
    }

    ProcessLog log_;
    std::optional<ProcessWindow> window_;
    std::wstring successText_;
    std::wstring errorText_;
};

class OperationObject : public TableOnlyObject<IOperation> {
public:
    STDMETHODIMP Start(LONG parent) override {
        return ComGuard([&] { window_.emplace(WindowOf(parent)); });
    }
    STDMETHODIMP Stop() override {
        window_.reset();
        return S_OK;
    }
    STDMETHODIMP SetCaption(BSTR text) override {
        return ComGuard([&] {
            if (window_) {
                window_->SetCaption(TextOf(text));
            }
        });
    }

private:
    std::optional<OperationWindow> window_;
};

constexpr ComClass kClasses[] = {
    {kProcessFormClass, L"QVTools.ProcessForm", L"QVTools process window", CreateServedObject<ProcessFormObject>},
    {kOperationClass, L"QVTools.Operation", L"QVTools operation indicator", CreateServedObject<OperationObject>},
};

}  // namespace
}  // namespace standin

std::span<const ComClass> ServedClasses() {
    return standin::kClasses;
}

}  // namespace qv
