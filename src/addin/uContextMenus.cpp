/*
 * Builds the add-in's context menu items afresh on each right click, according to the field under
 * the cursor. The menus are first reset, then given the insert items, then those for a document
 * variable or a linked Excel sheet. Each item is a temporary copy of a built-in button, and its
 * click goes through a sink to the handler that Commands supplies. The button's HelpFile carries
 * the tag that tells the handler what was clicked.
 */
#include "addin/uContextMenus.h"

#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"
#include "shared/uAddinNames.h"
#include "word/uCommandBarUtils.h"
#include "word/uSheetLinks.h"
#include "word/uWordUtils.h"

namespace qv {
namespace {

// Refreshing and editing an indicator use this id as well. All three are the InsertIndicator
// command with one sink, and only the tag tells them apart.
constexpr int kIndicatorItemId = 266;
constexpr int kInsertConstItemId = 268;

// A command finds the clicked field again by this.
std::wstring StartOf(const word::Field& field) {
    return std::to_wstring(field.Result().Start());
}

}  // namespace

ContextMenus::ContextMenus(Workspace& workspace, Commands& commands) : workspace_(workspace), commands_(commands) {
    // Whatever an earlier run left in these menus is reset before the first right click.
    ResetContextMenus();
}

void ContextMenus::AppWindowBeforeRightClick(const word::Selection& selection) {
    const auto call = workspace_.calls.Suspend();
    // Waiting messages are handled before idle is suspended, since HandlerFor turns clicks away
    // while idle is not available.
    ProcessMessages();
    const auto busy = workspace_.idle.Suspend();
    // Changing a command bar can mark a template as changed, and Word would then offer to save it.
    // The flags are put back on every way out, including the early return and an exception.
    const std::vector<bool> saved = GetTemplatesSaved(workspace_.application);
    const Finally restore([&] { SetTemplatesSaved(workspace_.application, saved); });
    ResetContextMenus();
    // The menus are already reset here, so a document that needs conversion shows none of our
    // items.
    if (workspace_.model.NeedsConversion()) {
        return;
    }

    AddInsertItems(L"Text");
    AddInsertItems(L"Table Text");
    // Without a field the type stays empty and equals neither type below, so plain text gets the
    // insert items only.
    const word::Field field = FieldAtSelection(selection);
    const auto type = field ? std::optional(field.Type()) : std::nullopt;
    // Word shows "Grammar" for whatever it has underlined, be that plain text or a field.
    if (type == word::FieldType::DocVariable) {
        AddVariableItems(field);
    } else {
        AddInsertItems(L"Grammar");
    }
    if (type == word::FieldType::Link) {
        AddSheetItems(field);
    }
}

void ContextMenus::ResetContextMenus() noexcept {
    // Two commands use the same Id, so a sink that stayed from an earlier click could hear the wrong item.
    for (auto& [command, sink] : sinks_) {
        sink.Disconnect();
    }
    // Every menu that gets items in this class must be in this list, or its items would pile up
    // with each right click.
    for (const wchar_t* name : {L"Spelling", L"Grammar", L"Display Fields", L"Comment", L"Tables", L"Table Cells",
                                L"Fields", L"Inline Picture", L"Text", L"Table Text", L"Linked Text"}) {
        ResetCommandBar(workspace_.application, name);
    }
}

void ContextMenus::AddInsertItems(const wchar_t* menuName) {
    if (const office::CommandBar menu = FindCommandBar(workspace_.application, menuName)) {
        AddContextButton(menu, {L"Вставить показатель...", kIndicatorItemId, 499, true, Command::InsertIndicator});
        AddContextButton(menu, {L"Вставить константу...", kInsertConstItemId, 288, false, Command::InsertConst});
        RemoveDuplicateButtons(menu, {kIndicatorItemId, kInsertConstItemId});
    }
}

void ContextMenus::AddVariableItems(const word::Field& field) {
    const auto [kind, id] = ParseAddinName(GetDocVariableFieldName(field));
    // An indicator can have several copies in the text, so the tag names the id and the place. For
    // id "7" and a result that starts at 120, the parts are "7" and "120".
    const std::wstring thisCopy = MakeTag(id, StartOf(field));
    if (kind == L"sc" || kind == L"scm" || kind == L"scr") {
        const std::wstring refresh = MakeTag(id, kRefreshAction);
        const std::wstring edit = MakeTag(id, L"edit");
        AddToFieldMenus({
            {L"Обновить показатель", kIndicatorItemId, 1977, true, Command::InsertIndicator, refresh},
            {L"Редактировать показатель...", kIndicatorItemId, 499, false, Command::InsertIndicator, edit},
            {L"Удалить показатель", 26, 0, false, Command::DeleteSingleCell, thisCopy},
        });
    } else if (kind == L"scc") {
        AddToFieldMenus({
            {L"Обновить константу", 267, 1977, true, Command::RefreshConst, thisCopy},
            {L"Редактировать константу", 269, 499, false, Command::EditConst, thisCopy},
            {L"Удалить константу", 26, 0, false, Command::DeleteSingleCell, thisCopy},
        });
    }
}

void ContextMenus::AddSheetItems(const word::Field& field) {
    const office::CommandBar menu = FindCommandBar(workspace_.application, L"Linked Text");
    // A link to a file that is not an Excel one gets no sheet items.
    if (!menu || !IsExcelFileName(GetLinkSource(field))) {
        return;
    }
    // A broken link, of which Word can tell little, must still be offered for editing and deleting.
    Attempt([&] {
        // The tag is made inside the Attempt, so a link that cannot be read costs this item only.
        AddContextButton(menu, {L"Обновить лист (Норвел)", 265, 1977, true, Command::RefreshSheet, SheetTag(field)});
    });
    Attempt([&] {
        AddContextButton(menu, {L"Редактировать ссылку на лист (Норвел)...", 300, 0, false, Command::EditSheetLink});
    });
    Attempt([&] {
        // Here the position itself is the data and the second part is empty: a sheet that starts
        // at 120 gives "120" and "".
        const std::wstring tag = MakeTag(StartOf(field), L"");
        AddContextButton(menu, {L"Удалить лист (Норвел)", 269, 0, false, Command::DeleteSheet, tag});
    });
}

void ContextMenus::AddToFieldMenus(std::initializer_list<Item> items) {
    // Which menu Word opens depends on more than the field, so all of these get the same items.
    // Three indicator items in five menus make fifteen buttons, but only two commands and so two
    // sinks.
    for (const wchar_t* name : {L"Fields", L"Comment", L"Display Fields", L"Grammar", L"Spelling"}) {
        if (const office::CommandBar menu = FindCommandBar(workspace_.application, name)) {
            for (const Item& item : items) {
                AddContextButton(menu, item);
            }
        }
    }
}

void ContextMenus::AddContextButton(const office::CommandBar& menu, const Item& item) {
    const office::CommandBarButton button = menu.Controls().AddTemporaryCopy(item.builtInId);
    button.SetCaption(item.caption);
    button.SetStyle(office::ButtonStyle::IconAndCaption);
    button.SetBeginGroup(item.beginsGroup);
    // HandlerFor reads the tag from here. The button's own Tag is left alone, because Office tells
    // buttons apart by it and one sink would no longer hear them all.
    button.SetHelpFile(item.tag);
    button.SetFaceId(item.faceId);
    // A sink is added only for a command that has none yet; otherwise the existing one is
    // connected to the new button. The map never moves its sinks, so their addresses stay valid
    // while connected.
    sinks_.try_emplace(item.command, commands_.HandlerFor(item.command)).first->second.Connect(button.Dispatch());
}

}  // namespace qv
