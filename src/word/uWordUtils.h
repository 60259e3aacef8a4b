// Small operations on Word and on a whole document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "office/uWord.h"

namespace qv {

// A view of nothing while Word has no document.
word::Document GetActiveDocument(const word::Application& application);

// The custom properties that bind a document to a planning task.
inline constexpr const wchar_t* kSheetTypeProperty = L"PlanningSheetType";
inline constexpr const wchar_t* kDocPathProperty = L"DocPath";
inline constexpr const wchar_t* kTaskNameProperty = L"PlanningSheetTaskName";
inline constexpr const wchar_t* kTaskIdProperty = L"PlanningSheetTaskId";
inline constexpr const wchar_t* kDocumentNameProperty = L"PlanningSheetDocumentName";
inline constexpr const wchar_t* kDocumentIdProperty = L"PlanningSheetDocumentId";
inline constexpr const wchar_t* kOwnerProperty = L"PlanningSheetOwner";

// Empty for a missing property, for no document and on any error.
std::wstring GetDocumentProperty(const word::Document& document, std::wstring_view name);
// A missing property is added as a text. Errors go to the caller.
void SetDocumentProperty(const word::Document& document, const std::wstring& name, const std::wstring& value);
// A document that has no type yet becomes a report. It never raises.
void EnsureSheetTypeProperty(const word::Document& document);
// False for a document that belongs to a task and does not lie where the task put it.
bool IsDocumentPathOfTask(const word::Document& document);

// Changing a menu marks its template as changed, and Word would then ask to save it. Neither of these raises.
std::vector<bool> GetTemplatesSaved(const word::Application& application);
void SetTemplatesSaved(const word::Application& application, const std::vector<bool>& saved);

bool IsWord2003OrLater(std::wstring_view version);
// False when an error occurred. Before Word 2003 it does nothing.
bool RemoveDocumentProtection(const word::Document& document);
// It never raises: Word 2002 has no such shading.
void SetShadeEditableRanges(const word::Document& document, bool shade);

}  // namespace qv
