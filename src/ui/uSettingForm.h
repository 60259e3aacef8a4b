// The dialog with the properties of a document and the user's settings.
#pragma once

namespace qv {

class TDocumentInterface;

// For the model's current document, which is bound unless its version differs from the add-in's. True when the user
// applied: the registry, the document's type and its events are then written, and the caller saves the model.
bool ShowSettingForm(TDocumentInterface& model);

}  // namespace qv
