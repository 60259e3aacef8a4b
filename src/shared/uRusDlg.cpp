/*
 * Builds a modal message box at run time and gives back the button that closed it. The public
 * functions turn a set of results into a row of buttons, with standard or given captions, and hand
 * it to a form made for that one question. The form takes its title and icon from the kind, sizes
 * itself to the text, then adds the row underneath; this order is needed because the row starts at
 * the lower edge that the text has set. A result serves as the button's control number too, so the
 * number that ends the modal loop is cast straight back to the answer.
 */
#include "shared/uRusDlg.h"

#include <algorithm>
#include <filesystem>

#include "platform/uDialog.h"
#include "platform/uModule.h"
#include "platform/uText.h"
#include "shared/uRusDlgIds.h"

namespace qv {
namespace {

struct MessageButton {
    const wchar_t* caption;
    ModalResult result;
    // At 96 dpi.
    int width = 75;
};

constexpr MessageButton kButtons[] = {
    {L"&Да", ModalResult::Yes},
    {L"&Нет", ModalResult::No},
    {L"&ОК", ModalResult::Ok},
    {L"О&тмена", ModalResult::Cancel},
    {L"&Прервать", ModalResult::Abort},
    {L"Повто&рить", ModalResult::Retry},
    {L"Пропу&стить", ModalResult::Ignore},
    {L"Для &всех", ModalResult::All},
    {L"Нет для всех", ModalResult::NoToAll},
    {L"Да для всех", ModalResult::YesToAll, 70},
    {L"Справ&ка", ModalResult::Help},
};

// Walks the table and not the set, which is sorted by the values of the enum: for Ok and Yes the
// set gives Ok first, the row Yes.
std::vector<MessageButton> InStandingOrder(const std::set<ModalResult>& results) {
    std::vector<MessageButton> buttons;
    std::ranges::copy_if(kButtons, std::back_inserter(buttons),
                         [&](const MessageButton& button) { return results.contains(button.result); });
    return buttons;
}

struct KindLook {
    std::wstring caption;
    const wchar_t* icon;
};

KindLook LookOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning: return {L"Предупреждение", IDI_WARNING};
        case MessageKind::Error: return {L"Ошибка", IDI_ERROR};
        case MessageKind::Information: return {L"Информация", IDI_INFORMATION};
        case MessageKind::Confirmation: return {L"Подтверждение", IDI_QUESTION};
        case MessageKind::Custom: break;
    }
    // Custom takes the file name of the module without its extension, as "Addin" for "Addin.dll".
    return {std::filesystem::path(ModulePath()).stem().wstring(), IDI_APPLICATION};
}

// A button's number is its result; those of Ok and Cancel are the system's IDOK and IDCANCEL.
class MessageForm : public Dialog {
public:
    MessageForm(const std::wstring& message, MessageKind kind) : Dialog(IDD_MESSAGE) {
        const KindLook look = LookOf(kind);
        SetText(look.caption);
        // Set before the text is placed, as a static control can take the size of its icon and
        // PlaceText reads those bounds.
        Item(IDC_MESSAGE_ICON).Send(STM_SETICON, LoadIconW(nullptr, look.icon));
        PlaceText(NormalizeLineBreaks(message));
    }

    ModalResult Ask(const std::vector<MessageButton>& buttons, std::optional<ModalResult> defaultResult) {
        PlaceButtons(buttons);
        // An absent default, or one that is not in the row, falls back to the first button. An
        // empty row raises std::out_of_range.
        auto chosen = std::ranges::find(buttons, defaultResult, &MessageButton::result);
        const int id = static_cast<int>((chosen == buttons.end() ? buttons.at(0) : *chosen).result);
        Send(DM_SETDEFID, id);
        return static_cast<ModalResult>(ShowModal(Item(id)));
    }

private:
    void PlaceText(const std::wstring& text) {
        const RECT icon = Item(IDC_MESSAGE_ICON).Bounds();
        const SIZE largest{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
        const SIZE size = MeasureText(Font(), text, largest.cx);
        // A text higher than half the screen goes to the long control, which then has the largest
        // size in full. On a screen of 1920 by 1080 that is 960 by 540; a text measured at 400 by
        // 60 is shown 400 + 20 + 2 = 422 wide.
        const bool scrolls = size.cy > largest.cy;
        const Memo control(Item(scrolls ? IDC_MESSAGE_LONG_TEXT : IDC_MESSAGE_TEXT));
        // A smoothed font is drawn a little wider than it measures.
        const SIZE shown = scrolls ? largest : SIZE{size.cx + size.cx / 20 + 2, size.cy};
        const LONG left = icon.right + margin_.cx;
        // A text lower than the icon is centred on it: for an icon from 10 to 42 and a height of
        // 16, top is 18. A taller one starts at the icon's top.
        const LONG top = std::max(icon.top, (icon.top + icon.bottom - shown.cy) / 2);
        control.SetBounds({left, top, left + shown.cx, top + shown.cy});
        control.SetText(text);
        control.Show();
        SetClientSize({left + shown.cx + margin_.cx, std::max(icon.bottom, top + shown.cy) + margin_.cy});
    }

    void PlaceButtons(const std::vector<MessageButton>& buttons) {
        const auto [gap, height] = ToPixels({4, 14});
        // There is one gap fewer than buttons: with a gap of 8, two buttons of 75 give -8 + 83 +
        // 83 = 158.
        LONG rowWidth = -gap;
        for (const MessageButton& button : buttons) {
            rowWidth += ScaleToDpi(button.width) + gap;
        }
        // Read before the window grows, as the row starts at the old lower edge.
        const LONG top = ClientSize().cy;
        SetClientSize({std::max(ClientSize().cx, rowWidth + 2 * margin_.cx), top + height + margin_.cy});

        LONG left = (ClientSize().cx - rowWidth) / 2;
        for (const MessageButton& button : buttons) {
            const int id = static_cast<int>(button.result);
            const Window control(CreateWindowExW(0, WC_BUTTONW, button.caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                                 left, top, ScaleToDpi(button.width), height, Handle(),
                                                 static_cast<HMENU>(IntToPtr(id)), ModuleHandle(), nullptr));
            control.Send(WM_SETFONT, Font());
            left = control.Bounds().right + gap;
            if (button.result != ModalResult::Help) {
                // The id is captured by value, as the click comes after the loop has ended.
                OnClick(id, [this, id] { EndModal(id); });
            }
        }
    }

    SIZE margin_ = ToPixels({8, 8});
};

ModalResult ShowMessage(const std::wstring& message, MessageKind kind, const std::vector<MessageButton>& buttons,
                        std::optional<ModalResult> defaultResult, POINT position) {
    MessageForm form(message, kind);
    form.SetPosition(position);
    return form.Ask(buttons, defaultResult);
}

}  // namespace

ModalResult RusMessageDlg(const std::wstring& message, MessageKind kind, const std::set<ModalResult>& buttons,
                          std::optional<ModalResult> defaultResult, POINT position) {
    return ShowMessage(message, kind, InStandingOrder(buttons), defaultResult, position);
}

ModalResult RusMessageDlgCaptions(const std::wstring& message, MessageKind kind, const std::set<ModalResult>& buttons,
                                  const std::vector<std::wstring>& captions, std::optional<ModalResult> defaultResult,
                                  POINT position) {
    auto row = InStandingOrder(buttons);
    for (size_t index = 0; index < row.size(); ++index) {
        // The whole entry is replaced, so the width returns to 75, for YesToAll too. The caption
        // is a pointer into `captions`, which outlives the modal call. Too few captions raise
        // std::out_of_range; surplus ones are ignored.
        row[index] = {captions.at(index).c_str(), row[index].result};
    }
    return ShowMessage(message, kind, row, defaultResult, position);
}

void ShowError(const std::wstring& message) {
    RusMessageDlg(message, MessageKind::Error, {ModalResult::Ok});
}

void ShowWarning(const std::wstring& message) {
    RusMessageDlg(message, MessageKind::Warning, {ModalResult::Ok});
}

void ShowInfo(const std::wstring& message) {
    RusMessageDlg(message, MessageKind::Information, {ModalResult::Ok});
}

bool AskYesNo(const std::wstring& message) {
    // Esc and the close button give Cancel, which counts as a no here.
    return RusMessageDlg(message, MessageKind::Confirmation, {ModalResult::Yes, ModalResult::No}) == ModalResult::Yes;
}

bool WarnYesNo(const std::wstring& message) {
    return RusMessageDlg(message, MessageKind::Warning, {ModalResult::Yes, ModalResult::No}) == ModalResult::Yes;
}

ModalResult AskYesNoAllCopies(const std::wstring& message) {
    return RusMessageDlgCaptions(message, MessageKind::Confirmation,
                                 {ModalResult::Yes, ModalResult::No, ModalResult::YesToAll},
                                 {L"Да", L"Нет", L"Все копии"});
}

}  // namespace qv
