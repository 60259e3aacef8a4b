/*
 * Implements the part of the sheet that does not depend on its kind: handing out parameter
 * numbers, storing XML in the host worksheet, reporting to the user and sharing a pass between
 * callers. Messages go to the process window while it is showing and otherwise to a message box,
 * unless the sheet is silent. The window is tested anew at each call, so callers need not know
 * whether it is there. Failures to store go to the history instead of to the caller.
 */
#include "model/uSheetObjectModel.h"

#include <limits>

#include "model/uSheetPass.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uQVAddinExcelUtils.h"

namespace qv {
namespace {

// Replaces a text of nothing but blanks with a general one, so that no line in the process window
// is empty. Other texts pass through untrimmed.
std::wstring NeverBlank(const std::wstring& text) {
    return Trim(text).empty() ? L"Неизвестная ошибка" : text;
}

}  // namespace

int TSheetInterface::NewPid() {
    // Tested before the increment, because overflow of a signed int is undefined. The largest int
    // is still handed out once; the call after that throws.
    if (pidCounter == std::numeric_limits<int>::max()) {
        throw Error(L"Исчерпаны номера параметров документа");
    }
    return ++pidCounter;
}

void TSheetInterface::ClearElements() {
    GetTotals().Clear();
    GetRows().Clear();
    GetColumns().Clear();
    filters_.Clear();
    singleCells_.Clear();
    consts_.Clear();
    // Reset only after the collections are emptied, since ids start over: the next element gets
    // "i1" and the next pid is 1, which could otherwise repeat those of living elements.
    counter = 0;
    pidCounter = 0;
}

// Searches the filters of the indicators only; those of the table, in filters_, are not looked at.
TSheetFilter* TSheetInterface::FindFilter(std::wstring_view fullName) {
    for (const TSheetSingleCell& cell : singleCells_) {
        if (TSheetFilter* filter = cell.filters.FindByFullName(fullName)) {
            return filter;
        }
    }
    return nullptr;
}

Variant TSheetInterface::GetCheckedMembers(std::wstring_view fullName) {
    const TSheetFilter* filter = FindFilter(fullName);
    return filter == nullptr ? Variant::Null() : filter->GetCheckedMembers();
}

void TSheetInterface::SetCheckedMembers(std::wstring_view fullName, const Variant& uniqueNames) {
    if (TSheetFilter* filter = FindFilter(fullName)) {
        filter->SetCheckedMembers(uniqueNames);
    }
}

void TSheetInterface::StoreXml(XmlNode node, const std::wstring& name) {
    // A null node is passed over silently. A failed write is recorded in the history as
    // unsuccessful, and the caller gets no sign of it.
    if (node && !Attempt([&] { FindCustomProperty(hostSheet, name, true).SetValue(XMLText(node)); })) {
        AddHistoryEvent(HistoryEventType::SheetChange, L"Не удалось сохранение СР с id=" + name, false);
    }
}

XmlDocument TSheetInterface::LoadXml(const std::wstring& name) {
    return ReadCustomPropertyXML(hostSheet, name);
}

bool TSheetInterface::CopyHostItem(const std::wstring& sourceName, const std::wstring& targetName) {
    const excel::CustomProperty source = FindCustomProperty(hostSheet, sourceName);
    if (!source) {
        return false;
    }
    // The value is taken before the target property is looked up or written.
    const std::wstring value = source.Value();
    FindCustomProperty(hostSheet, targetName, true).SetValue(value);
    return true;
}

void TSheetInterface::NotifyUser(const std::wstring& text, MessageKind kind) const {
    if (IsProcessFormShowing()) {
        // While the window is showing it gets the message even if the sheet is silent; silence
        // holds back only message boxes.
        PostToProcessForm(text, kind);
    } else if (!silent) {
        (kind == MessageKind::Warning ? ShowWarning : kind == MessageKind::Error ? ShowError : ShowInfo)(text);
    }
}

void TSheetInterface::ShowErrorDetails(const std::wstring& message, const std::wstring& detail,
                                       const std::wstring& caption) const {
    if (IsProcessFormShowing()) {
        PostToProcessForm(message, MessageKind::Error);
    } else if (!silent) {
        ShowDetailError(message, detail, caption);
    }
}

void TSheetInterface::PostToProcessForm(const std::wstring& text, MessageKind kind) const {
    if (!IsProcessFormShowing()) {
        return;
    }
    switch (kind) {
        case MessageKind::Warning: processForm.PostWarning(NeverBlank(text)); break;
        case MessageKind::Error: processForm.PostError(NeverBlank(text)); break;
        default: processForm.PostInfo(NeverBlank(text));
    }
}

void TSheetInterface::OpenProcessOperation(const std::wstring& caption, OperationStyle style) const {
    if (IsProcessFormShowing()) {
        processForm.OpenOperation(NeverBlank(caption), style);
    }
}

void TSheetInterface::CloseProcessOperation() const {
    if (IsProcessFormShowing()) {
        processForm.CloseOperation();
    }
}

void TSheetInterface::SetProgress(int current, int total) const {
    if (IsProcessFormShowing()) {
        processForm.SetProgress(current, total);
    }
}

void TSheetInterface::AddHistoryEvent(HistoryEventType type, const std::wstring& text, bool success) const {
    if (history != nullptr) {
        history->AddEvent(hostSheet, type, success, text);
    }
}

bool TSheetInterface::CheckProviderConnected() const {
    if (provider.Connected()) {
        return true;
    }
    // Tells a provider without a connection from no provider at all. The text reaches only the
    // process window, so without one the caller has just the false result.
    PostToProcessForm(provider ? L"Не установлено соединение с сервером." : L"Не определен поставщик данных.",
                      MessageKind::Error);
    return false;
}

const TXMLCatalog* TSheetInterface::GetLoadedCatalog() const {
    return catalog != nullptr && catalog->IsLoaded() ? catalog : nullptr;
}

std::wstring TSheetInterface::GetDefaultProviderId() const {
    return catalog == nullptr ? kFallbackProviderId : catalog->GetDefaultProviderId();
}

// The sheet keeps only a weak reference, so the callers own the pass. A caller that joins while
// another still holds it gets the same object; once the last holder lets go, the next call starts
// a fresh one.
std::shared_ptr<SheetPass> TSheetInterface::JoinPass() {
    std::shared_ptr<SheetPass> pass = pass_.lock();
    if (!pass) {
        // Assigned from right to left: the local shared pointer takes the new pass first and keeps
        // it alive. Stored in the weak pointer alone, it would be gone at once.
        pass_ = pass = std::make_shared<SheetPass>();
    }
    return pass;
}

ProcessOperation::ProcessOperation(const TSheetInterface& sheet, const std::wstring& caption, OperationStyle style)
    : sheet_(sheet) {
    sheet_.OpenProcessOperation(caption, style);
}

ProcessOperation::~ProcessOperation() {
    // Guarded because an exception that leaves a destructor ends the program, and this one may run
    // while another exception is unwinding.
    Attempt([&] { sheet_.CloseProcessOperation(); });
}

}  // namespace qv
