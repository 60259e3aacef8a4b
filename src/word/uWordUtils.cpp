#include "word/uWordUtils.h"

#include <algorithm>

#include "platform/uGuard.h"
#include "platform/uLocale.h"
#include "shared/uQVAddinRegUtils.h"

namespace qv {
namespace {

std::wstring ReadDocumentProperty(const word::Document& document, std::wstring_view name) {
    const auto property = document.CustomDocumentProperties().Find(name);
    return property ? property.Value() : std::wstring();
}

}  // namespace

word::Document GetActiveDocument(const word::Application& application) {
    return ValueOr([&] { return application.ActiveDocument(); });
}

std::wstring GetDocumentProperty(const word::Document& document, std::wstring_view name) {
    return ValueOr([&] { return ReadDocumentProperty(document, name); });
}

void SetDocumentProperty(const word::Document& document, const std::wstring& name, const std::wstring& value) {
    if (const auto property = document.CustomDocumentProperties().Find(name)) {
        property.SetValue(value);
    } else {
        document.CustomDocumentProperties().Add(name, value);
    }
}

void EnsureSheetTypeProperty(const word::Document& document) {
    Attempt([&] {
        // A type that could not be read is not written over.
        if (ReadDocumentProperty(document, kSheetTypeProperty).empty()) {
            SetDocumentProperty(document, kSheetTypeProperty, L"2");
        }
    });
}

bool IsDocumentPathOfTask(const word::Document& document) {
    if (GetDocumentProperty(document, kTaskIdProperty).empty()) {
        return true;
    }
    const std::wstring path = GetDocumentProperty(document, kDocPathProperty);
    return path.empty() || path == document.FullName();
}

std::vector<bool> GetTemplatesSaved(const word::Application& application) {
    return ValueOr([&] {
        std::vector<bool> saved;
        for (const word::Template& each : application.Templates().All()) {
            saved.push_back(each.Saved());
        }
        return saved;
    });
}

void SetTemplatesSaved(const word::Application& application, const std::vector<bool>& saved) {
    Attempt([&] {
        const auto templates = application.Templates().All();
        for (std::size_t i = 0; i < std::min(templates.size(), saved.size()); ++i) {
            templates[i].SetSaved(saved[i]);
        }
    });
}

bool IsWord2003OrLater(std::wstring_view version) {
    return ParseFloat(version, L'.').value_or(0) >= 11;
}

bool RemoveDocumentProtection(const word::Document& document) {
    return Attempt([&] {
        if (IsWord2003OrLater(document.Application().Version()) &&
            document.ProtectionType() != word::ProtectionType::None) {
            document.Unprotect(SheetProtectionPassword());
            document.DeleteAllEditableRanges();
        }
    });
}

void SetShadeEditableRanges(const word::Document& document, bool shade) {
    Attempt([&] { document.ActiveWindow().View().SetShadeEditableRanges(shade); });
}

}  // namespace qv
