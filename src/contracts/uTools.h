// Typed views of the tools library. A failed call raises with the library's text.
#pragma once

#include <string>

#include "platform/uComPtr.h"

#include "contracts/Tools.h"

namespace qv {

// {5B07B2DB-ADEB-497B-AD64-73B38756DF45}
inline constexpr CLSID kProcessFormClass{0x5B07B2DB, 0xADEB, 0x497B, {0xAD, 0x64, 0x73, 0xB3, 0x87, 0x56, 0xDF, 0x45}};
// {DF608F6C-1893-4C1B-A7F1-8A0C3814ED52}
inline constexpr CLSID kOperationClass{0xDF608F6C, 0x1893, 0x4C1B, {0xA7, 0xF1, 0x8A, 0x0C, 0x38, 0x14, 0xED, 0x52}};

// How the process window is to show an operation. What the values mean is the window's own affair.
struct OperationStyle {
    bool flagA = false;
    bool flagB = false;
    int kind = 0;
};

// The process window, or none: the task system may take it away, and then every call does nothing.
class ProcessForm {
public:
    ProcessForm() = default;
    explicit ProcessForm(ComPtr<IProcessForm> form) : form_(std::move(form)) {}
    static ProcessForm Create();

    explicit operator bool() const { return form_.Get() != nullptr; }
    const ComPtr<IProcessForm>& Interface() const { return form_; }

    bool IsShowing() const;
    void OpenProcess(HWND parent, const std::wstring& caption, const std::wstring& successText,
                     const std::wstring& errorText) const;
    void CloseProcess() const;
    void ContinueProcess() const;
    void SetProcessFlag(int flag) const;
    void OpenOperation(const std::wstring& text, OperationStyle style) const;
    void CloseOperation() const;
    void PostInfo(const std::wstring& text) const;
    void PostWarning(const std::wstring& text) const;
    void PostError(const std::wstring& text) const;
    void SetProgress(int current, int total) const;

private:
    template <class Method, class... Arguments>
    void Call(Method method, Arguments... arguments) const;

    ComPtr<IProcessForm> form_;
};

// The small "please wait" window, shown for as long as this object lives.
class OperationIndicator {
public:
    OperationIndicator(HWND parent, const std::wstring& caption);
    OperationIndicator(const OperationIndicator&) = delete;
    OperationIndicator& operator=(const OperationIndicator&) = delete;
    ~OperationIndicator();

    void SetCaption(const std::wstring& caption) const;

private:
    explicit OperationIndicator(HWND parent);

    ComPtr<IOperation> operation_;
};

}  // namespace qv
