#include "word/uFieldComments.h"

#include <algorithm>
#include <array>

#include "model/uSheetSingleCells.h"
#include "platform/uGuard.h"
#include "word/uDocumentFields.h"

namespace qv {
namespace {

// The mark of a field's comment lies within so many characters after its result.
constexpr int kCommentReach = 5;

// A line break, which Word hands back as a paragraph mark, and the first words of a hint.
bool IsAddinCommentText(std::wstring_view text) {
    if (!text.starts_with(L'\n') && !text.starts_with(L'\r')) {
        return false;
    }
    return std::ranges::any_of(std::array{L"Мера из куба: \"", L"Результат расчета: \"", L"Константа \""},
                               [&](const wchar_t* words) { return text.substr(1).starts_with(words); });
}

void AddCommentsToAllFields(const word::Document& document, const TSheetSingleCellCollection& cells) {
    VariableFields fields(document);
    for (const TSheetSingleCell& cell : cells) {
        for (const word::Field& field : fields.Find(cell.GetRangeName())) {
            RemoveFieldComments(field);
            AddSingleCellComment(cell, field.Result());
        }
    }
}

void RemoveAllAddinFieldComments(const word::Document& document) {
    std::ranges::for_each(FindFields(document, word::FieldType::DocVariable), RemoveFieldComments);
}

}  // namespace

void RemoveFieldComments(const word::Field& field) {
    if (!IsAddinField(field)) {
        return;
    }
    const word::Range reach = field.Result();
    const int start = reach.Start();
    const int end = reach.End() + kCommentReach;
    reach.SetRange(start, end);

    // All are picked before any goes: a deleted mark moves what follows it.
    auto comments = reach.Comments().All();
    std::erase_if(comments, [&](const word::Comment& comment) {
        const int scopeEnd = comment.Scope().End();
        return scopeEnd < start || scopeEnd > end || !IsAddinCommentText(comment.Range().Text());
    });
    std::ranges::for_each(comments, &word::Comment::Delete);
}

void AddSingleCellComment(const TSheetSingleCell& cell, const word::Range& range, const std::wstring& extra) {
    std::wstring hint = cell.GetHint();
    if (!extra.empty()) {
        hint.insert(std::min(hint.find(L'\n'), hint.size()), L"\n" + extra);
    }
    range.Comments().Add(range, L"\n" + hint);
}

bool ShowFieldComments(const word::Document& document, const TSheetSingleCellCollection& cells, bool show) {
    return Attempt([&] { show ? AddCommentsToAllFields(document, cells) : RemoveAllAddinFieldComments(document); });
}

}  // namespace qv
