// The version of a stored model, and the way from older versions to the present one.
#pragma once

#include <string>

#include "office/uWord.h"

namespace qv {

// A document that is not the add-in's, or carries no version, counts as Same.
enum class VersionState { Older = 0, Same = 1, Newer = 2 };

// "0.0.0" for a document that carries none.
std::wstring GetDocumentVersion(const word::Document& document);
// Against the add-in's version. A stored version that is not three integers raises.
VersionState CompareDocumentVersion(const word::Document& document);

// Converts the stored model and stamps the present version. False, with the model as it was, when that failed.
bool UpgradeDocument(const word::Document& document);

}  // namespace qv
