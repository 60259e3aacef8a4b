#include "word/uDocumentFields.h"

#include <algorithm>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "word/uDocumentScripts.h"
#include "word/uFieldComments.h"

namespace qv {
namespace {

using word::Field;
using word::FieldType;

constexpr const wchar_t* kVariableKeyword = L"DOCVARIABLE";

std::wstring VariableNameIn(std::wstring code) {
    for (const std::wstring_view word : {kVariableKeyword, L"\\* MERGEFORMAT"}) {
        if (const auto at = code.find(word); at != std::wstring::npos) {
            code.erase(at, word.size());
        }
    }
    return Trim(code);
}

Field FindPreviousField(const word::Document& document, FieldType type, int position) {
    if (position < 0 || document.Fields().Count() == 0) {
        return {};
    }
    const word::Range from = document.Content();
    from.SetRange(position, position);
    const word::Range mark = ValueOr([&] {
        return from.GoToField(word::Direction::Previous, type == FieldType::Link ? L"LINK" : kVariableKeyword);
    });
    if (!mark) {
        return {};
    }
    mark.SetRange(mark.Start(), mark.End() + 1);
    const word::Fields fields = mark.Fields();
    const int count = fields.Count();
    const Field field = count > 0 ? fields.Item(count) : Field();
    return field && field.Type() == type ? field : Field();
}

bool Encloses(const Field& field, const word::Range& range) {
    return field && (range.InRange(field.Result()) || range.InRange(field.Code()));
}

// Asking Word for a variable by name does not tell whether it exists.
word::Variable FindVariable(const word::Document& document, const std::wstring& name) {
    const auto variables = document.Variables().All();
    const auto found = std::ranges::find(variables, name, &word::Variable::Name);
    return found == variables.end() ? word::Variable() : *found;
}

void DeleteWithComments(const Field& field) {
    RemoveFieldComments(field);
    field.Delete();
}

void UpdateField(const Field& field) {
    // A locked field keeps its text because the user wants it to.
    if (!field.Update() && !field.Locked()) {
        throw Error(StatusText(E_FAIL));
    }
}

}  // namespace

std::wstring GetDocVariableFieldName(const Field& field) {
    return field && field.Type() == FieldType::DocVariable ? VariableNameIn(field.Code().Text()) : std::wstring();
}

bool IsAddinField(const Field& field) {
    return Contains(GetDocVariableFieldName(field), L"norvel");
}

bool IsExcelFileName(std::wstring_view path) {
    return Contains(path, L".xls");
}

bool IsSheetLinkField(const Field& field) {
    if (!field || field.Type() != FieldType::Link) {
        return false;
    }
    const word::LinkFormat link = field.LinkFormat();
    return link && IsExcelFileName(link.SourceFullName());
}

bool HasSheetLinks(const word::Document& document) {
    const auto links = FindFields(document, FieldType::Link);
    return !links.empty() && IsSheetLinkField(links.front());
}

bool IsAddinDocument(const word::Document& document) {
    return HasModelScript(document) || HasSheetLinks(document);
}

std::vector<Field> FindFields(const word::Document& document, FieldType type) {
    auto fields = document ? document.Fields().All() : std::vector<Field>();
    std::erase_if(fields, [type](const Field& field) { return field.Type() != type; });
    return fields;
}

Field FindFieldByName(const word::Document& document, std::wstring_view name) {
    return VariableFields(document).First(name);
}

Field FieldAtPosition(const word::Document& document, int resultStart) {
    if (!document || resultStart > document.Content().End()) {
        return {};
    }
    for (const FieldType type : {FieldType::DocVariable, FieldType::Link}) {
        Field field = FindPreviousField(document, type, resultStart);
        if (field && field.Result().Start() == resultStart) {
            return field;
        }
    }
    return {};
}

Field FieldAtSelection(const word::Selection& selection) {
    if (const word::Fields fields = selection.Fields(); fields.Count() > 0) {
        return fields.Item(1);
    }
    // One character further on, a cursor that stands just before a field counts as being on it.
    const int start = selection.Start();
    const int end = selection.End();
    const word::Range probe = selection.Range();
    const word::Document document = probe.Document();
    probe.SetRange(start + 1, end + 1);

    Field variable = FindPreviousField(document, FieldType::DocVariable, start);
    if (variable && variable.Result().End() == probe.End()) {
        probe.SetRange(probe.Start(), probe.End() - 1);
    }
    if (Encloses(variable, probe)) {
        return variable;
    }
    const Field link = FindPreviousField(document, FieldType::Link, start);
    return Encloses(link, probe) ? link : Field();
}

std::span<const Field> VariableFields::Find(std::wstring_view name) {
    if (!fields_) {
        std::unordered_map<std::wstring, std::vector<Field>> fields;
        for (const Field& field : FindFields(document_, FieldType::DocVariable)) {
            fields[VariableNameIn(field.Code().Text())].push_back(field);
        }
        fields.erase(L"");
        fields_ = std::move(fields);
    }
    const auto found = fields_->find(Trim(name));
    return found == fields_->end() ? std::span<const Field>() : found->second;
}

Field VariableFields::First(std::wstring_view name) {
    const auto copies = Find(name);
    return copies.empty() ? Field() : copies.front();
}

std::wstring FieldAddressText(const Field& field) {
    if (!field) {
        return {};
    }
    const word::Range result = field.Result();
    const int page = result.Information(word::Information::PageNumber);
    const int line = result.Information(word::Information::LineNumber);
    field.Application().ScreenRefresh();
    return L"Адрес: страница " + std::to_wstring(page) + L", строка " + std::to_wstring(line);
}

Field InsertVariableField(const word::Range& range, const std::wstring& name, const std::wstring& value) {
    const word::Document document = range.Document();
    DeleteAllCopiesByName(document, name);
    // Word rejects an empty variable value, so an empty text gets a visible placeholder.
    document.Variables().Item(name).SetValue(value.empty() ? L"Значение переменой не задано" : value);
    Field field = document.Fields().Add(range, FieldType::DocVariable, name);
    try {
        field.SetShowCodes(false);
        UpdateField(field);
    } catch (...) {
        // The caller never gets this field, and no indicator would ever refresh it.
        Attempt([&] { DeleteField(field); });
        throw;
    }
    return field;
}

void SetFieldValueEverywhere(const word::Document& document, const std::wstring& name, std::span<const Field> copies,
                             const std::wstring& value) {
    document.Variables().Item(name).SetValue(value);
    std::ranges::for_each(copies, UpdateField);
}

void DeleteField(const Field& field) {
    if (!field) {
        return;
    }
    const word::Document document = field.Result().Document();
    const std::wstring name = GetDocVariableFieldName(field);
    if (const word::Variable variable = FindVariable(document, name)) {
        DeleteWithComments(field);
        if (!FindFieldByName(document, name)) {
            variable.Delete();
        }
    }
}

void DeleteAllCopiesByName(const word::Document& document, const std::wstring& name) {
    VariableFields fields(document);
    const auto copies = fields.Find(name);
    if (copies.empty()) {
        return;
    }
    if (const word::Variable variable = FindVariable(document, name)) {
        for (const Field& field : copies) {
            if (IsAddinField(field)) {
                DeleteWithComments(field);
            }
        }
        variable.Delete();
    }
}

void DeleteVariables(const word::Document& document, const std::set<std::wstring>& names) {
    if (names.empty()) {
        return;
    }
    for (const word::Variable& variable : document.Variables().All()) {
        if (names.contains(variable.Name())) {
            variable.Delete();
        }
    }
}

}  // namespace qv
