/*
 * Linked sheets are brought up to date in three passes over the same list of fields. The first
 * refreshes and saves the workbook behind each distinct sheet tag in the hidden Excel, the second
 * makes Word read the links again, and the third marks the heading rows that the first noted by
 * tag. A failed sheet is reported and does not stop the others, and the later passes still run.
 * The two public methods differ only in the fields they pick.
 */
#include "word/uOmbrinSheetUtils.h"

#include <optional>

#include "platform/uGuard.h"
#include "shared/uExcelUtils.h"
#include "shared/uRusDlg.h"
#include "word/uHiddenExcel.h"
#include "word/uSheetHeading.h"
#include "word/uSheetLinks.h"
#include "word/uWordUtils.h"

namespace qv {
namespace {

constexpr const wchar_t* kCaption = L"Обновление листов (Норвел)";
constexpr const wchar_t* kFailure = L"Ошибка при обновлении";
constexpr OperationStyle kGroupStep{false, true, 1};
constexpr OperationStyle kSheetStep{false, false, 1};

}  // namespace

TOmbrinSheetUtils::TOmbrinSheetUtils(word::Document document, ProcessForm processForm, HWND parent,
                                     ComPtr<IUnknown> taskContext)
    : document_(std::move(document)),
      processForm_(std::move(processForm)),
      parent_(parent),
      taskContext_(std::move(taskContext)) {}

bool TOmbrinSheetUtils::RefreshAllSheets() const {
    return document_ && RunSheetRefresh(SheetLinkFields(document_));
}

bool TOmbrinSheetUtils::RefreshOneSheet(const std::wstring& tag) const {
    if (!document_) {
        return false;
    }
    std::vector<word::Field> fields = SheetLinkFields(document_);
    std::erase_if(fields, [&](const word::Field& field) { return SheetTag(field) != tag; });
    return RunSheetRefresh(fields);
}

// The local objects go in reverse order: the hidden Excel quits first, then the screen is
// repainted, and CloseProcess comes last.
bool TOmbrinSheetUtils::RunSheetRefresh(const std::vector<word::Field>& fields) const {
    processForm_.OpenProcess(parent_, kCaption, L"Обновление прошло успешно", kFailure);
    const Finally closeProcess([&] { processForm_.CloseProcess(); });
    // The window may wait for the user, who should see the new tables behind it.
    const Finally repaint([&] { document_.Application().SetScreenUpdating(true); });

    if (fields.empty()) {
        const std::wstring text = L"В документе не найдены ссылки на листы (Норвел)";
        processForm_.IsShowing() ? processForm_.PostInfo(text) : ShowInfo(text);
        return true;
    }

    // Declared outside the try block so that Excel lives on through RefreshSheetList. If ReportTo
    // raises, Excel has already started and is quit on return.
    std::optional<HiddenExcel> excel;
    try {
        excel.emplace().ReportTo(processForm_);
    } catch (const Error& error) {
        processForm_.IsShowing() ? processForm_.PostError(error.Message()) : ShowError(error.Message());
        return false;
    }
    processForm_.SetProcessFlag(0);
    return RefreshSheetList(*excel, fields);
}

bool TOmbrinSheetUtils::RefreshSheetList(const HiddenExcel& excel, const std::vector<word::Field>& fields) const {
    processForm_.OpenOperation(kCaption, kGroupStep);
    const Finally closeOperation([&] { processForm_.CloseOperation(); });

    bool succeeded = true;
    HeadingRows headings;
    // With fields tagged A, A and B, RefreshWorkbook runs for the first and the third. After a
    // failure the tag keeps its entry, so its other fields do not try again.
    for (const word::Field& field : fields) {
        try {
            // The first field of a sheet has the sheet refreshed for all of them, and decides on their heading.
            if (const auto [entry, isFirst] = headings.try_emplace(SheetTag(field), 0); isFirst) {
                succeeded &= RefreshWorkbook(excel, field, entry->second);
            }
        } catch (const Error&) {
            processForm_.PostError(kFailure);
            succeeded = false;
        }
    }
    succeeded &= RelinkSheetFields(fields);
    // Comes after the relinking, because that replaces the cells of the tables. Failures here are
    // shown but do not change the result.
    SetHeadingRowsForSheets(fields, headings);
    return succeeded;
}

bool TOmbrinSheetUtils::RefreshWorkbook(const HiddenExcel& excel, const word::Field& field, int& headingRows) const {
    const std::wstring path = GetLinkSource(field);
    const std::wstring sheet = GetLinkSheetName(field);
    processForm_.OpenOperation(L"Обновление листа \"" + path + L" " + sheet + L"\"", kSheetStep);

    const excel::Workbook workbook = AddWorkbookFromFile(excel.Application(), path);
    if (!workbook) {
        processForm_.PostError(L"Не найдено книги по указанному пути");
        return false;
    }
    // Declared before the guard that closes the workbook, so the process continues only after the
    // closing.
    const Finally goOn([&] { processForm_.ContinueProcess(); });
    const Finally close([&] { workbook.CloseWithoutSaving(); });

    // Word is going to read the file either way, so after a failure the table needs the heading that the file has.
    const auto readHeading = [&] { return CheckHeading(workbook.Sheet(sheet), GetLinkItem(field)); };
    headingRows = ValueOr(readHeading).rows;
    const bool isRefreshed = RefreshSheetInExcel(excel, sheet);
    // Read again because the refresh may have resized the heading. If this raises,
    // RefreshSheetList catches it and the count read earlier stays in the map.
    const SheetHeading heading = isRefreshed ? readHeading() : SheetHeading();
    if (!isRefreshed || !SaveWorkbookCopy(workbook, path)) {
        processForm_.PostError(L"Неудалось обновить лист");
        return false;
    }
    // If the refresh grows the heading from 2 rows to 3, the map holds 2 until the copy is saved
    // and 3 from here on, since only then does the file have the new heading. A misplaced one
    // gives 0 and a warning, and the sheet still counts as refreshed.
    headingRows = heading.rows;
    if (heading.isMisplaced) {
        processForm_.PostWarning(L"Область заголовка листа (" + heading.headingAddress +
                                 L") не принадлежит диапазону вставленной таблицы(" + heading.rangeAddress +
                                 L") или расположена не в его начале.");
    }
    processForm_.CloseOperation();
    return true;
}

bool TOmbrinSheetUtils::RefreshSheetInExcel(const HiddenExcel& excel, const std::wstring& sheet) const {
    const std::wstring task = excel.TaskId();
    // An empty id must not match: a workbook and a document that both belong to no task would
    // otherwise pass for the same task.
    if (taskContext_ && !task.empty() && task == GetDocumentProperty(document_, kTaskIdProperty)) {
        excel.SetTaskContext(taskContext_.Get());
    }
    return excel.RefreshSheet(sheet);
}

bool TOmbrinSheetUtils::RelinkSheetFields(const std::vector<word::Field>& fields) const {
    processForm_.OpenOperation(L"Обновление изображений листов в документе", kGroupStep);
    bool succeeded = true;
    for (const word::Field& field : fields) {
        // The right side of &= is evaluated even after a failure, so one bad field does not keep
        // the rest from being relinked.
        succeeded &= Attempt([&] { RelinkSheetField(field); });
    }
    succeeded ? processForm_.CloseOperation()
              : processForm_.PostError(L"Ошибка при обновлении изображений листов в документе");
    return succeeded;
}

void TOmbrinSheetUtils::SetHeadingRowsForSheets(const std::vector<word::Field>& fields,
                                                const HeadingRows& headings) const {
    processForm_.OpenOperation(L"Обновление заголовков у изображений листов", kGroupStep);
    bool succeeded = true;
    for (const word::Field& field : fields) {
        // The lookup raises for a tag that the first pass did not enter, and Attempt limits that
        // to this field.
        succeeded &= Attempt([&] { SetTableHeadingRows(field, headings.at(SheetTag(field))); });
    }
    succeeded ? processForm_.CloseOperation()
              : processForm_.PostError(L"Ошибка при обновление заголовков у изображений листов");
}

}  // namespace qv
