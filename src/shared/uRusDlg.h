// Message boxes with Russian captions, and the error dialog. Each is modal and owned by the host's active window.
// Whether a message may be shown at all is the caller's decision.
#pragma once

#include <string>
#include <vector>

namespace qv {

enum class MessageKind { Warning, Error, Information, Confirmation, Custom };

// The result of a message box, which also names the button that gives it. Help closes nothing.
enum class ModalResult { Help, Ok, Cancel, Abort, Retry, Ignore, Yes, No, All, NoToAll, YesToAll };

void ShowError(const std::wstring& message);
void ShowWarning(const std::wstring& message);
void ShowInfo(const std::wstring& message);
bool AskYesNo(const std::wstring& message);
// Yes, No, YesToAll for "Все копии", or Cancel when the box is closed.
ModalResult AskYesNoAllCopies(const std::wstring& message);

// The error dialog, whose details fold out.
void ShowDetailError(const std::wstring& message, const std::wstring& detail, const std::wstring& caption);

}  // namespace qv
