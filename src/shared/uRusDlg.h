// Message boxes with Russian captions, and the error dialog. Each is modal and owned by the host's active window.
// Whether a message may be shown at all is the caller's decision.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/uWin32.h"

namespace qv {

enum class MessageKind { Warning, Error, Information, Confirmation, Custom };

// The result of a message box, which also names the button that gives it. Help closes nothing.
enum class ModalResult { Help, Ok, Cancel, Abort, Retry, Ignore, Yes, No, All, NoToAll, YesToAll };

// Whatever their order in the set, buttons stand as: Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll,
// Help. Without a default result the first has the focus. A negative coordinate centres the box along that axis.
// Esc and the close button give Cancel.
ModalResult RusMessageDlg(const std::wstring& message, MessageKind kind, const std::set<ModalResult>& buttons,
                          std::optional<ModalResult> defaultResult = {}, POINT position = {-1, -1});

// The same with a caption for each button, in the order in which they stand.
ModalResult RusMessageDlgCaptions(const std::wstring& message, MessageKind kind, const std::set<ModalResult>& buttons,
                                  const std::vector<std::wstring>& captions,
                                  std::optional<ModalResult> defaultResult = {}, POINT position = {-1, -1});

void ShowError(const std::wstring& message);
void ShowWarning(const std::wstring& message);
void ShowInfo(const std::wstring& message);
bool AskYesNo(const std::wstring& message);
// The same question as a warning.
bool WarnYesNo(const std::wstring& message);
// Yes, No, YesToAll for "Все копии", or Cancel when the box is closed.
ModalResult AskYesNoAllCopies(const std::wstring& message);

// The error dialog, whose details fold out.
void ShowDetailError(const std::wstring& message, const std::wstring& detail, const std::wstring& caption);

}  // namespace qv
