/*
 * Puts the add-in's menu, toolbar and info bar into Word, ties each button to a command and
 * enables the buttons to suit the document. The tables of buttons drive all of this, with the tag
 * as the key: it tells whether a button is already there and which command a control stands for.
 * The constructor clears old bars before it builds new ones, and RemoveCommandBars disconnects the
 * buttons and deletes the bars again.
 */
#include "addin/uAddinBars.h"

#include <algorithm>

#include "platform/uGuard.h"
#include "word/uCommandBarUtils.h"

namespace qv {

using office::ButtonStyle;

// One row of a button table. The tag must be unique across all tables: a command that is both in
// the menu and on the toolbar has a different tag in each.
struct AddinBars::Button {
    const wchar_t* caption;
    const wchar_t* tag;
    int faceId;
    ButtonStyle style;
    bool beginsGroup;
    Command command;
};

namespace {

using Button = AddinBars::Button;

// The bar is found again by this name, so the space at its end belongs to it.
constexpr const wchar_t* kToolBarName = L"Данные (Норвел) ";
constexpr const wchar_t* kRefreshPopupTag = L"{FC566486-2D6E-495B-8456-001ACCE7B696}";

// clang-format off
constexpr Button kMenu[] = {
    {L"Соединение...",             L"{814CF83E-B20A-459A-B81B-20B075801D6B}", 1102, ButtonStyle::Caption,        false, Command::Connection},
    {L"Вставить константу...",     L"{42D9BE5D-6EBB-427A-BBA9-5F8D74B14CF8}", 288,  ButtonStyle::IconAndCaption, true,  Command::InsertConst},
    {L"Вставить показатель...",    L"{8F5599DB-5C58-4A5E-9DE9-F5DD0F1B8587}", 499,  ButtonStyle::IconAndCaption, false, Command::InsertIndicator},
    {L"Вставить лист (Норвел)...", L"{067C21D0-0384-4E07-AEC4-B6C6872B99E9}", 142,  ButtonStyle::IconAndCaption, false, Command::InsertSheet},
    {L"Параметры...",              L"{13F1A7ED-F123-4B9D-8A00-72EA3BFA2CB9}", 621,  ButtonStyle::Caption,        true,  Command::Params},
    {L"Константы...",              L"{8A624597-6516-4F39-B3F2-CF854DE46C78}", 1549, ButtonStyle::Caption,        false, Command::Consts},
    {L"Свойства...",               L"{8BA3955C-50CF-49C6-A422-74079111047D}", 855,  ButtonStyle::IconAndCaption, false, Command::Properties},
};

constexpr Button kRefreshMenu[] = {
    {L"Все объекты",               L"{22877DE6-794B-4183-A8DA-DAFA894A1C9E}", 1020, ButtonStyle::IconAndCaption, false, Command::RefreshAll},
    {L"Показатели",                L"{A1365F6C-AB77-43F9-89D6-C9D3F64C0C68}", 0,    ButtonStyle::Caption,        true,  Command::RefreshIndicators},
    {L"Листы (Норвел)",            L"{9E2D4019-8E64-42B2-ACD0-0DE57CDAB73A}", 0,    ButtonStyle::Caption,        false, Command::RefreshSheets},
};

constexpr Button kToolBar[] = {
    {L"Обновить",                  L"{F64B9CA7-7058-4511-A575-A9ED4B372084}", 1020, ButtonStyle::Icon,           false, Command::RefreshAll},
    {L"Вставить константу...",     L"{E3AEBCC1-6883-41FF-90A7-DEDE4819CC55}", 288,  ButtonStyle::Icon,           true,  Command::InsertConst},
    {L"Вставить показатель...",    L"{5B1B8C4C-D8E8-4984-AB3B-7CCB410327E1}", 499,  ButtonStyle::Icon,           false, Command::InsertIndicator},
    {L"Вставить лист (Норвел)...", L"{3F8FEDE1-32C9-4285-9554-F33FDCBF48F7}", 142,  ButtonStyle::Icon,           false, Command::InsertSheet},
    {L"Свойства...",               L"{10437D83-5DB6-424F-9AE5-CA41059EBA13}", 855,  ButtonStyle::Icon,           true,  Command::Properties},
};
// clang-format on

office::CommandBar FindOrAddBar(const word::Application& application, const wchar_t* name,
                                office::BarPosition position) {
    const office::CommandBar bar = FindCommandBar(application, name);
    return bar ? bar : application.CommandBars().AddTemporary(name, position);
}

// The box goes in front of the others.
void AddEditBox(const office::CommandBar& bar, const wchar_t* tag, const wchar_t* caption, int width,
                bool beginsGroup) {
    // A box that is already there is left as it is, with its text.
    if (FindControlByTag(bar, tag)) {
        return;
    }
    const office::CommandBarComboBox box = bar.Controls().AddTemporaryEdit(tag, 1);
    box.SetStyle(office::ComboStyle::Label);
    box.SetTag(tag);
    box.SetBeginGroup(beginsGroup);
    box.SetCaption(caption);
    box.SetWidth(width);
    box.SetText(L"");
    // Disabled, since the box is for showing text and not for typing.
    box.SetEnabled(false);
}

// For a bar or a popup. Its buttons are not temporary, so they are deleted by themselves.
template <class Container>
void DeleteWithControls(const Container& container) noexcept {
    if (container) {
        // Two separate attempts, so that a button that cannot be deleted does not keep the bar
        // itself alive.
        Attempt([&] { std::ranges::for_each(container.Controls().All(), &office::CommandBarControl::Delete); });
        Attempt([&] { container.Delete(); });
    }
}

// Nothing for a control that the user has put among ours.
std::optional<Command> CommandOf(const std::wstring& tag) {
    // The popup is in none of the tables. Treated as the refresh of everything, it stays enabled
    // for an older document, where that is the command still needed.
    if (tag == kRefreshPopupTag) {
        return Command::RefreshAll;
    }
    for (const auto buttons : std::initializer_list<std::span<const Button>>{kMenu, kRefreshMenu, kToolBar}) {
        if (const auto found = std::ranges::find(buttons, tag, &Button::tag); found != buttons.end()) {
            return found->command;
        }
    }
    return std::nullopt;
}

// The order of the tests is the rule: connection and properties work in any document, a newer
// document allows nothing else, and an older one adds only the full refresh. In a current document
// just the insert commands depend on the cursor, because a field must not go inside another. A
// control without a command equals none of these and follows the version tests alone.
bool IsAllowed(std::optional<Command> command, const TDocumentLogic& model, bool cursorOnField) {
    if (command == Command::Connection || command == Command::Properties) {
        return true;
    }
    if (model.GetVersionState() == VersionState::Newer) {
        return false;
    }
    // A refresh is what upgrades an older document.
    if (model.NeedsConversion()) {
        return command == Command::RefreshAll;
    }
    const bool inserts =
        command == Command::InsertIndicator || command == Command::InsertConst || command == Command::InsertSheet;
    return !(inserts && cursorOnField);
}

}  // namespace

AddinBars::AddinBars(Workspace& workspace, Commands& commands)
    : application_(workspace.application), model_(workspace.model), commands_(commands) {
    // Bars left from an earlier session must go first. AddButtons skips a button that it finds, so
    // a leftover one would stay on the bar without a sink and do nothing when pressed.
    DeleteBars();
    try {
        BuildCommandBars();
    } catch (...) {
        // A constructor that throws gets no destructor call, so what was built so far is removed
        // here.
        RemoveCommandBars();
        throw;
    }
}

void AddinBars::RestorePositions() const {
    RestoreToolBarPosition(FindCommandBar(application_, kToolBarName));
    RestoreStatusBarPosition(FindCommandBar(application_, kInfoBarName));
}

void AddinBars::SavePositions() const {
    SaveToolBarPosition(FindCommandBar(application_, kToolBarName));
    SaveStatusBarPosition(FindCommandBar(application_, kInfoBarName));
}

void AddinBars::UpdateControlsState(bool hasDocument) const {
    // `hasDocument` is tested first because without a document there may be no active window to
    // ask for a selection.
    const bool cursorOnField = hasDocument && FieldAtSelection(application_.ActiveWindow().Selection());
    const auto update = [&](const auto& container) {
        // A bar or menu that is not found is passed over.
        if (container) {
            for (const office::CommandBarControl& control : container.Controls().All()) {
                control.SetEnabled(hasDocument && IsAllowed(CommandOf(control.Tag()), model_, cursorOnField));
            }
        }
    };
    update(FindMenuPopup(application_));
    update(FindCommandBar(application_, kToolBarName));
}

void AddinBars::BuildCommandBars() {
    const office::CommandBar toolBar = FindOrAddBar(application_, kToolBarName, office::BarPosition::Top);
    const office::CommandBar infoBar = FindOrAddBar(application_, kInfoBarName, office::BarPosition::Floating);
    BuildMenu();
    AddButtons(toolBar, toolBar.Controls(), kToolBar);
    // Each box is put in front, so the one added last comes first: the last refresh stands before
    // the task, which begins its own group.
    AddEditBox(infoBar, kTaskFieldTag, L"Задача", 92, true);
    AddEditBox(infoBar, kLastRefreshFieldTag, L"Последнее обновление", 240, false);
}

void AddinBars::BuildMenu() {
    // With ten menus on the bar the popup takes place 10 and the help menu moves to 11.
    const office::CommandBar menuBar = application_.CommandBars().ActiveMenuBar();
    // Before the last menu, which is Word's help.
    const office::CommandBarPopup menu = menuBar.Controls().AddTemporaryPopup(menuBar.Controls().Count());
    menu.SetTag(kMenuPopupTag);
    menu.SetCaption(L"Данные (Норвел)");
    AddButtons(menuBar, menu.Controls(), kMenu);

    // Searched for on the whole menu bar, like the buttons. A new one goes to place 2, between the
    // connection and the insert commands, which is why the menu's own buttons are added before it.
    office::CommandBarPopup refresh = menuBar.FindPopup(kRefreshPopupTag);
    if (!refresh) {
        refresh = menu.Controls().AddPopup(kRefreshPopupTag, 2);
        refresh.SetTag(kRefreshPopupTag);
        refresh.SetBeginGroup(true);
        refresh.SetCaption(L"Обновить");
    }
    AddButtons(menuBar, refresh.Controls(), kRefreshMenu);
    menu.SetVisible(true);
}

// A button that is already somewhere on the bar is not added again.
void AddinBars::AddButtons(const office::CommandBar& bar, const office::CommandBarControls& controls,
                           std::span<const Button> buttons) {
    // Moves on only for buttons that are really added, so skipped ones leave no gaps: if the
    // second of three exists, the first gets place 1 and the third place 2.
    int position = 1;
    for (const Button& wanted : buttons) {
        if (FindControlByTag(bar, wanted.tag)) {
            continue;
        }
        const office::CommandBarButton button = controls.AddButton(wanted.tag, position++);
        button.SetTag(wanted.tag);
        button.SetBeginGroup(wanted.beginsGroup);
        button.SetCaption(wanted.caption);
        button.SetFaceId(wanted.faceId);
        button.SetStyle(wanted.style);
        // The sink is stored before it is connected, so RemoveCommandBars can reach every
        // connection, even when building stops halfway.
        sinks_.emplace_back(commands_.HandlerFor(wanted.command)).Connect(button.Dispatch());
    }
}

void AddinBars::RemoveCommandBars() noexcept {
    // The flag makes a second call harmless. The sinks are disconnected before the bars go, so no
    // button can call a command while it is being deleted.
    if (!std::exchange(isRemoved_, true)) {
        std::ranges::for_each(sinks_, &TBaseSink::Disconnect);
        DeleteBars();
    }
}

// Looks the bars up in Word instead of relying on stored references, so it also finds those that
// this object did not create.
void AddinBars::DeleteBars() const noexcept {
    DeleteWithControls(FindCommandBar(application_, kToolBarName));
    DeleteWithControls(FindCommandBar(application_, kInfoBarName));
    DeleteWithControls(FindMenuPopup(application_));
}

}  // namespace qv
