/*
 * Adds events to a change log that is stored as one XML text in a worksheet's custom property.
 * Each call reads the whole log, or starts a new one, puts the event in front of the others and
 * writes the whole text back. A counter on the root element supplies the ids, so they do not
 * depend on how many events the log holds.
 */
#include "tablemodel/uSheetHistory.h"

#include "platform/uLocale.h"
#include "shared/uGlobalOmbrinConst.h"
#include "shared/uQVAddinExcelUtils.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

// A value outside the enumerators falls through the switch and gives an empty name.
std::wstring GetEventTypeName(HistoryEventType type) {
    switch (type) {
        case HistoryEventType::StructureChange: return L"Изменение структуры листа";
        case HistoryEventType::Refresh: return L"Обновление листа";
        case HistoryEventType::Writeback: return L"Обратная запись";
        // Stored logs have a Latin "c" in the middle of the second word.
        case HistoryEventType::PropertiesChange: return L"Изменение свойcтв листа";
        case HistoryEventType::SheetChange: return L"Изменение листа";
        case HistoryEventType::VersionUpdate: return L"Обновление версии листа";
        case HistoryEventType::Copy: return L"Копирование листа";
        case HistoryEventType::ParamsChange: return L"Изменение параметров";
        case HistoryEventType::TaskAttach: return L"Прикрепление к задаче";
        case HistoryEventType::TaskDetach: return L"Открепление от задачи";
        case HistoryEventType::ConstsChange: return L"Изменение констант";
    }
    return {};
}

// AddEvent looks for the root by the name function_result, so the two must change together.
XmlDocument CreateHistoryDocument() {
    XmlDocument log = CreateXMLDocumentWithHeader();
    SetNodeAttribute(AppendChildElement(*log, L"function_result"), L"function_name", L"Get_SheetHistory");
    return log;
}

}  // namespace

void TSheetHistory::AddEvent(const excel::Worksheet& sheet, HistoryEventType type, bool success,
                             const std::wstring& text) {
    if (!sheet) {
        return;
    }
    // A sheet with no log yet gives a null document, and a new log takes its place. A document
    // with another root raises below, before anything is written.
    XmlDocument log = ReadCustomPropertyXML(sheet, HistoryPropertyName);
    if (!log) {
        log = CreateHistoryDocument();
    }
    const XmlNode root = log->child(L"function_result");
    if (!root) {
        throw Error(L"История листа повреждена");
    }

    // A counter of 7 gives the event id 8, and 8 is stored back below. The 1LL makes the addition
    // 64-bit.
    const long long id = GetNodeAttributeInt(root, L"counter") + 1LL;
    const XmlNode event = InsertChildElement(root, L"event", 0);
    SetNodeAttribute(event, L"name", GetEventTypeName(type));
    SetNodeAttributeInt(event, L"id", id);
    // The number of the enumerator is stored, so renumbering HistoryEventType would change the
    // meaning of saved logs.
    SetNodeAttributeInt(event, L"typeindex", static_cast<int>(type));
    SetNodeAttributeBool(event, L"issuccess", success);
    SetNodeAttribute(event, L"date", NowText());
    SetNodeAttribute(event, L"user", sheet.Application().UserName());
    AppendCDATASection(event, QuoteText(GetAddinVersion()) + L"\n\r" + text);
    SetNodeAttributeInt(root, L"counter", id);
    // The property is made last: left with its placeholder by a failure, it would refuse every later event.
    FindCustomProperty(sheet, HistoryPropertyName, true).SetValue(XMLText(*log));
}

}  // namespace qv
