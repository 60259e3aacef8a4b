/*
 * Fetches the value of each indicator or constant, formats it and puts it into the fields that
 * show it. RefreshSingleCell finds the field and wraps PlaceValue in an operation that reports
 * failure; PlaceValue gets the text through FetchValue, which asks the provider only when the
 * cache of the run has no answer. CollectGarbage drops indicators without a field. Both share the
 * RefreshRun, whose field list is walked once.
 */
#include "word/uDocumentMaper.h"

#include <set>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "word/uFieldComments.h"
#include "word/uValueText.h"

namespace qv {
namespace {

bool IsConstant(const TSheetSingleCell& cell) {
    return cell.GetTotalType() == TotalType::Const;
}

std::wstring PlacementCaption(const TSheetSingleCell& cell, const word::Field& field) {
    // The address is a courtesy, and not worth the figure.
    return (IsConstant(cell) ? L"Размещение константы \"" : L"Размещение показателя \"") + cell.GetName() + L"\". " +
           ValueOr([&] { return FieldAddressText(field); });
}

}  // namespace

bool TDocumentMaper::CollectGarbage(RefreshRun& run) {
    TSheetSingleCellCollection& cells = GetSingleCells();
    if (cells.IsEmpty()) {
        return true;
    }
    StartOperation(L"Сборка мусора", {.flagA = true, .kind = 1});
    const bool collected = Attempt([&] {
        std::set<std::wstring> variables;
        // Goes from the end, so that a deletion does not shift the indexes still to come: deleting
        // 3 of 0 to 4 leaves 0, 1 and 2 in place. A failed walk of the fields raises at the first
        // lookup, before anything is deleted.
        for (int index = cells.Count() - 1; index >= 0; --index) {
            if (const std::wstring name = cells.GetItem(index).GetRangeName(); !run.fields.First(name)) {
                variables.insert(name);
                cells.Delete(index);
            }
        }
        DeleteVariables(document_, variables);
    });
    StopOperation(collected, L"Ошибка при сборке мусора");
    return collected;
}

bool TDocumentMaper::CollectGarbage() {
    RefreshRun run(document_);
    return CollectGarbage(run);
}

Placement TDocumentMaper::RefreshSingleCell(int index, RefreshRun& run) {
    if (index < 0) {
        return {};
    }
    const TSheetSingleCell& cell = GetSingleCells().GetItem(index);
    const word::Field field = run.fields.First(cell.GetRangeName());
    if (!field) {
        // A missing field is no error: no operation is opened, and the error text stays empty.
        return {};
    }

    // The caption with the address costs extra calls to Word, so it is built only when the process
    // window can show it.
    StartOperation(IsProcessFormShowing() ? PlacementCaption(cell, field) : L"Выполнение MDX-запроса", {.flagB = true});
    Placement placement{.placed = Attempt([&] { PlaceValue(cell, run); })};
    if (!placement) {
        placement.errorText = L"Ошибка при размещении показателя \"" + cell.GetName() + L"\". " + provider.LastError();
    }
    StopOperation(placement.placed, placement.errorText);
    return placement;
}

Placement TDocumentMaper::RefreshSingleCell(int index) {
    RefreshRun run(document_);
    return RefreshSingleCell(index, run);
}

void TDocumentMaper::PlaceValue(const TSheetSingleCell& cell, RefreshRun& run) {
    // Fetched and formatted before the document is touched, so a failed query leaves the old
    // figure and its comments.
    const ValueText text = FormatValue(cell, FetchValue(cell, run));
    const std::wstring variable = cell.GetRangeName();
    const auto copies = run.fields.Find(variable);
    SetFieldValueEverywhere(document_, variable, copies, text.shown);
    // front() needs at least one copy, which RefreshSingleCell has checked. Old comments go even
    // when new ones are switched off. The value reaches all copies, the comment only the first.
    RemoveFieldComments(copies.front());
    if (displayCommentStructuralCell) {
        AddSingleCellComment(cell, copies.front().Result(), text.comment);
    }
}

std::wstring TDocumentMaper::FetchValue(const TSheetSingleCell& cell, RefreshRun& run) {
    if (IsConstant(cell)) {
        const TConst* constant = GetConsts().FindByName(cell.GetName());
        Check(constant != nullptr ? S_OK : E_INVALIDARG);
        return constant->value;
    }

    const std::wstring query = cell.GetMDXQuery();
    run.log.WriteMDXLog(query, document_.Name(), cell.providerId);
    // Only where the alias is a measure: a member's name may happen to contain it.
    const std::pair key{cell.providerId, ReplaceAll(query, L"[MEASURES].[" + cell.GetAlias() + L"]", L"$$$")};
    auto cached = run.valueCache.find(key);
    if (cached == run.valueCache.end()) {
        // QueryValue raises before anything is stored, so a failure is not cached and the next
        // indicator asks again.
        cached = run.valueCache.emplace(key, QueryValue(cell, query)).first;
    }
    return cached->second;
}

std::wstring TDocumentMaper::QueryValue(const TSheetSingleCell& cell, const std::wstring& query) const {
    const XmlDocument data = ParseXML(provider.GetRecordsetData(cell.providerId, query).value_or(L""));
    // An answer that is no result at all must not pass for an empty cell, which would replace the figure.
    const XmlNode result = NodeOf(data).child(L"function_result");
    if (!result) {
        throw Error(provider.LastError());
    }
    // The row carries the value in an attribute named after the alias, so the alias must be that
    // of the query just sent.
    return GetNodeAttribute(result.child(L"data").child(L"row"), cell.GetAlias().c_str());
}

}  // namespace qv
