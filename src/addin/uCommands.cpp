#include "addin/uCommands.h"

namespace qv {

Commands::Commands(Workspace& workspace, ServerConnection& connection, RefreshCommands& refresh)
    : workspace_(workspace),
      connection_(connection),
      refresh_(refresh),
      indicators_(workspace, connection),
      consts_(workspace),
      document_(workspace),
      sheets_(workspace) {}

TCommandButtonEventSink::ClickHandler Commands::HandlerFor(Command command) {
    return [this, command](const office::CommandBarButton& button, VARIANT_BOOL& cancelDefault) {
        // A context item is a copy of a built-in button, whose own command must not run.
        cancelDefault = VARIANT_TRUE;
        if (!workspace_.idle.IsAvailable()) {
            return;
        }
        const auto call = workspace_.calls.Suspend();
        try {
            // Every save names the connected server as the document's. The activation that should have ended the
            // connection to another one may have failed, or come during an operation.
            connection_.SyncConnectionSettings(workspace_.ActiveDocument());
            Execute(command, ParseTag(button.HelpFile()).value_or(ActionTag()));
        } catch (...) {
            ShowError(CurrentError().Message());
        }
    };
}

void Commands::Execute(Command command, const ActionTag& tag) {
    switch (command) {
        case Command::Connection: connection_.ConnectionClick(); break;
        case Command::RefreshAll: refresh_.RefreshAll(workspace_.ActiveDocument()); break;
        case Command::RefreshIndicators: refresh_.RefreshIndicators(workspace_.ActiveDocument()); break;
        case Command::RefreshSheets: refresh_.RefreshSheets(workspace_.ActiveDocument()); break;
        case Command::InsertIndicator: indicators_.InsertIndicator(tag); break;
        case Command::DeleteSingleCell: indicators_.DeleteSingleCell(tag); break;
        case Command::InsertConst: consts_.InsertConstClick(); break;
        case Command::RefreshConst: consts_.RefreshConstClick(tag); break;
        case Command::EditConst: consts_.EditConstClick(tag); break;
        case Command::Consts: consts_.ConstsClick(); break;
        case Command::Params: document_.ParamsClick(); break;
        case Command::Properties: document_.PropertiesClick(); break;
        case Command::InsertSheet: sheets_.InsertSheetClick(); break;
        case Command::RefreshSheet: refresh_.RefreshSheetClick(tag); break;
        case Command::EditSheetLink: sheets_.EditSheetLinkClick(); break;
        case Command::DeleteSheet: sheets_.DeleteSheetClick(tag); break;
    }
}

}  // namespace qv
