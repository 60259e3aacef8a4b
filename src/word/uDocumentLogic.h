// The model of one Word document. One object serves every document in turn:
//
//   const auto binding = model.BindDocument(document, context, kWholeModel);
//   if (!binding) { ... }
#pragma once

#include <optional>
#include <string>

#include "word/uConverter.h"
#include "word/uDocumentFields.h"
#include "word/uDocumentObjectModel.h"
#include "word/uDocumentScripts.h"

namespace qv {

enum class TBindOptions {
    InnerData,  // counters, version, connection and date only; a save leaves the rest of the stored text alone
    WholeModel,
};

inline constexpr TBindOptions kInnerData = TBindOptions::InnerData;
inline constexpr TBindOptions kWholeModel = TBindOptions::WholeModel;

inline constexpr const wchar_t* kMetadataErrorText = L"Ошибка в метаданных документа";

class TDocumentLogic : public TDocumentInterface {
public:
    // False when binding failed. The model is cleared when a binding ends.
    class [[nodiscard]] Binding;

    // Fails, without a message, for no document, a damaged model, a newer version, a failed upgrade, and while
    // another binding lasts. Errors of Word and of the task context go to the caller.
    Binding BindDocument(const word::Document& document, TaskContext context, TBindOptions options);
    // Ends the binding early.
    void ClearModel();
    // Makes a document current without reading it. A bound model keeps its own.
    void SetDocument(const word::Document& document);

    bool IsModelEmpty() const;
    // Raises unless the model is bound: what is not read must not be written over.
    void SaveMetadata() override;

    void RefreshMetadata(bool serverChanged);
    // Lists each invalid indicator in the process window.
    bool ValidateSingleCells(VariableFields& fields);

    // False empties the task properties of the current document; true does nothing.
    void SetTaskAttached(bool attached);

    // Compares the current document with the add-in and upgrades an older one. True when its model may be used.
    bool CheckDocumentVersion(bool ask);
    // What the last check found.
    VersionState GetVersionState() const;
    bool NeedsConversion() const;
};

}  // namespace qv
