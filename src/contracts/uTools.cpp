/*
 * Forwards calls to the process window and the waiting indicator, turning strings, flags and
 * window handles into the types of their COM interfaces. ProcessForm sends its calls through one
 * template, Call, which skips them when there is no window and raises on a failed HRESULT.
 * OperationIndicator starts its indicator on construction and stops it on destruction.
 */
#include "contracts/uTools.h"

#include "platform/uBstr.h"

namespace qv {

template <class Method, class... Arguments>
void ProcessForm::Call(Method method, Arguments... arguments) const {
    // A reference of its own: the window may be replaced while it waits for the user.
    if (const ComPtr<IProcessForm> form = form_) {
        CheckCall((form.Get()->*method)(arguments...));
    }
}

ProcessForm ProcessForm::Create() {
    return ProcessForm(CreateInstance<IProcessForm>(kProcessFormClass));
}

bool ProcessForm::IsShowing() const {
    // Without a window the call is skipped and this initial value becomes the answer.
    VARIANT_BOOL showing = VARIANT_FALSE;
    Call(&IProcessForm::Get_Showing, &showing);
    return showing != VARIANT_FALSE;
}

void ProcessForm::OpenProcess(HWND parent, const std::wstring& caption, const std::wstring& successText,
                              const std::wstring& errorText) const {
    // Window handles carry only 32 significant bits, so narrowing one to LONG loses nothing in a
    // 64-bit process.
    Call(&IProcessForm::OpenProcess, HandleToLong(parent), Bstr(caption).Get(), Bstr(successText).Get(),
         Bstr(errorText).Get());
}

void ProcessForm::CloseProcess() const {
    Call(&IProcessForm::CloseProcess);
}

void ProcessForm::ContinueProcess() const {
    Call(&IProcessForm::ContinueProcess);
}

void ProcessForm::SetProcessFlag(int flag) const {
    Call(&IProcessForm::SetProcessFlag, flag);
}

void ProcessForm::OpenOperation(const std::wstring& text, OperationStyle style) const {
    Call(&IProcessForm::OpenOperation, Bstr(text).Get(), ToVariantBool(style.flagA), ToVariantBool(style.flagB),
         style.kind);
}

void ProcessForm::CloseOperation() const {
    Call(&IProcessForm::CloseOperation);
}

void ProcessForm::PostInfo(const std::wstring& text) const {
    Call(&IProcessForm::PostInfo, Bstr(text).Get());
}

void ProcessForm::PostWarning(const std::wstring& text) const {
    Call(&IProcessForm::PostWarning, Bstr(text).Get());
}

void ProcessForm::PostError(const std::wstring& text) const {
    Call(&IProcessForm::PostError, Bstr(text).Get());
}

void ProcessForm::SetProgress(int current, int total) const {
    Call(&IProcessForm::SetProgress, current, total);
}

OperationIndicator::OperationIndicator(HWND parent) : operation_(CreateInstance<IOperation>(kOperationClass)) {
    // If the start fails, no constructor has completed, so the destructor does not run and Stop is
    // not called.
    CheckCall(operation_->Start(HandleToLong(parent)));
}

// Once the other constructor has run, a failure here still reaches the destructor and stops the indicator.
OperationIndicator::OperationIndicator(HWND parent, const std::wstring& caption) : OperationIndicator(parent) {
    SetCaption(caption);
}

OperationIndicator::~OperationIndicator() {
    // The result is left unchecked because an exception leaving a destructor would end the
    // program.
    operation_->Stop();
}

void OperationIndicator::SetCaption(const std::wstring& caption) const {
    CheckCall(operation_->SetCaption(Bstr(caption).Get()));
}

}  // namespace qv
