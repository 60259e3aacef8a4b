// The DOCVARIABLE fields that show indicators, their variables, and the LINK fields of pasted sheets.
// A search gives a view of nothing when there is no such field. Errors of Word go to the caller.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "office/uWord.h"

namespace qv {

// Empty for a field of another type.
std::wstring GetDocVariableFieldName(const word::Field& field);
bool IsAddinField(const word::Field& field);

bool IsExcelFileName(std::wstring_view path);
bool IsSheetLinkField(const word::Field& field);
// Only the first LINK field is looked at.
bool HasSheetLinks(const word::Document& document);
bool IsAddinDocument(const word::Document& document);

// All fields of one type in text order, from one walk.
std::vector<word::Field> FindFields(const word::Document& document, word::FieldType type);
// The first field that shows the variable. It walks the document: in a loop, use VariableFields.
word::Field FindFieldByName(const word::Document& document, std::wstring_view name);

// These take the same few calls however many fields the document has. They see DOCVARIABLE and LINK fields.
word::Field FieldAtPosition(const word::Document& document, int resultStart);
word::Field FieldAtSelection(const word::Selection& selection);

// The DOCVARIABLE fields of a document by their variables. They are walked once, when first asked for, so no field
// may be inserted or deleted afterwards.
class VariableFields {
public:
    explicit VariableFields(word::Document document) : document_(std::move(document)) {}

    // The copies of one field, in text order. A walk that fails raises, and is never taken for "no such field".
    std::span<const word::Field> Find(std::wstring_view name);
    word::Field First(std::wstring_view name);

private:
    word::Document document_;
    std::optional<std::unordered_map<std::wstring, std::vector<word::Field>>> fields_;
};

// "Адрес: страница 2, строка 15"; empty for no field.
std::wstring FieldAddressText(const word::Field& field);

// Replaces every field of that variable by a new one at the range.
word::Field InsertVariableField(const word::Range& range, const std::wstring& name, const std::wstring& value);
// Sets the variable and updates the fields that show it.
void SetFieldValueEverywhere(const word::Document& document, const std::wstring& name,
                             std::span<const word::Field> copies, const std::wstring& value);

// Both take the add-in's comments along, and the variable goes with its last field.
// They do nothing for no field, and for a variable that the document does not have.
void DeleteField(const word::Field& field);
void DeleteAllCopiesByName(const word::Document& document, const std::wstring& name);
// Names that the document does not have are skipped.
void DeleteVariables(const word::Document& document, const std::set<std::wstring>& names);

}  // namespace qv
