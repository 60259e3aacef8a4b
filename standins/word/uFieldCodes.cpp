/*
 * Splits the code of a field into words and makes the field's result from them. UpdateField parses
 * the code, then shows either a document variable or the cells behind a link. Results are written
 * through Edit, so writing one raises while the document is protected. A source that cannot be
 * shown leaves an error text in the result.
 */
#include "standins/word/uFieldCodes.h"

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "standins/workbook/uWorkbook.h"

namespace qv::standin {
namespace {

constexpr int kUnknownFieldType = -1;
constexpr std::size_t kFirstLinkSwitch = 4;
constexpr const wchar_t* kAutomaticSwitch = L"\\a";

// Backslashes are doubled before quotes are escaped; in the other order the backslashes added for
// the quotes would be doubled too.
std::wstring Quoted(const std::wstring& word) {
    return L'"' + ReplaceAll(ReplaceAll(word, L"\\", L"\\\\"), L"\"", L"\\\"") + L'"';
}

bool ShowVariable(DocumentState& document, const StoryField& field, const std::wstring& name) {
    const auto variable = document.data.variables.find(ToLower(name));
    const bool exists = variable != document.data.variables.end();
    document.Edit().Replace(field.Result(),
                            exists ? variable->second.text : L"Ошибка! Переменная документа не указана.");
    return exists;
}

bool ShowLinkedCells(DocumentState& document, const StoryField& field, const FieldCode& code) {
    const TextRows rows = ValueOr([&] { return ReadLinkedCells(code.LinkPath(), code.LinkItem()); });
    if (rows.empty()) {
        document.Edit().Replace(field.Result(), L"Ошибка! Ошибка связи.");
        return false;
    }
    document.Edit().InsertTable(field.Result(), rows);
    return true;
}

}  // namespace

FieldCode::FieldCode(const Story& story, const StoryField& field) {
    const std::wstring code = story.Text(field.Code());
    for (std::size_t at = code.find_first_not_of(L' '); at < code.size(); at = code.find_first_not_of(L' ', at + 1)) {
        const bool isQuoted = code[at] == L'"';
        std::wstring& word = words_.emplace_back();
        // Leaves at on the closing quote or blank, which the outer loop skips; an empty pair of
        // quotes still makes an empty word, so later words keep their places.
        for (at += isQuoted; at < code.size() && code[at] != (isQuoted ? L'"' : L' '); ++at) {
            // As in Word, a backslash that is not doubled is lost from a path.
            at += isQuoted && code[at] == L'\\' && at + 1 < code.size();
            word += code[at];
        }
    }
}

int FieldCode::Type() const {
    if (EqualsIgnoringCase(Word(0), L"DOCVARIABLE")) {
        return static_cast<int>(word::FieldType::DocVariable);
    }
    return EqualsIgnoringCase(Word(0), L"LINK") ? static_cast<int>(word::FieldType::Link) : kUnknownFieldType;
}

bool FieldCode::IsAutomatic() const {
    return std::ranges::count(words_, kAutomaticSwitch) > 0;
}

std::wstring FieldCode::Relinked(const std::wstring& path, bool automatic) const {
    std::vector<std::wstring> words{Word(0), Word(1), Quoted(path), Quoted(LinkItem())};
    if (automatic) {
        words.push_back(kAutomaticSwitch);
    }
    // The old automatic switch is dropped here, so LINK C "old" "i" \a \r relinked to new without
    // it becomes LINK C "new" "i" \r.
    for (std::size_t index = kFirstLinkSwitch; index < words_.size(); ++index) {
        if (words_[index] != kAutomaticSwitch) {
            words.push_back(words_[index]);
        }
    }
    return L' ' + Join(words, L" ") + L' ';
}

bool UpdateField(DocumentState& document, const StoryField& field) {
    if (field.locked) {
        return false;
    }
    const FieldCode code(document.story, field);
    if (code.IsLink()) {
        return ShowLinkedCells(document, field, code);
    }
    // A code of unknown type counts as updated, and its result stays as it was.
    return code.Type() == kUnknownFieldType || ShowVariable(document, field, code.Word(1));
}

}  // namespace qv::standin
