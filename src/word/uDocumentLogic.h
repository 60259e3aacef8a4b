// The model of one Word document. One object serves every document in turn:
//
//   const auto binding = model.BindDocument(document, context, kWholeModel);
//   if (!binding) { ... }
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "word/uConverter.h"
#include "word/uDocumentFields.h"
#include "word/uDocumentObjectModel.h"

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
    struct Unbind {
        void operator()(TDocumentLogic* model) const { model->ClearModel(); }
    };
    // False when binding failed. The model is cleared when a binding ends.
    using Binding = std::unique_ptr<TDocumentLogic, Unbind>;

    TDocumentLogic() { ClearModel(); }

    // Fails, without a message, for no document, a damaged model, a newer version, a failed upgrade, and while
    // another binding lasts. Errors of Word and of the task context go to the caller.
    [[nodiscard]] Binding BindDocument(const word::Document& document, TaskContext context, TBindOptions options);
    // Makes a document current without reading it. A bound model keeps its own.
    void SetDocument(const word::Document& document);

    bool IsModelEmpty() { return GetFilters().IsEmpty() && GetSingleCells().IsEmpty(); }
    // Raises unless the model is bound: what is not read must not be written over.
    void SaveMetadata() override;

    void RefreshMetadata(bool serverChanged);
    // Lists each invalid indicator in the process window.
    bool ValidateSingleCells(VariableFields& fields);

    // False empties the task properties of the current document; true does nothing.
    void SetTaskAttached(bool attached);

    // Compares the current document with the add-in and upgrades an older one. True when its model may be used.
    bool CheckDocumentVersion(bool ask);
    // What the last check found. Until the first one no document counts as current, or as awaiting conversion.
    VersionState GetVersionState() const { return versionState_.value_or(VersionState::Older); }
    bool NeedsConversion() const { return versionState_ == VersionState::Older; }

private:
    void ClearModel();
    void CheckTaskDocumentPath();
    bool LoadModel(TBindOptions options);
    void ReadInnerData(XmlNode node);
    void WriteInnerData(XmlNode node);
    void SyncConnectionAttributes();
    void DeleteOrphanScripts();

    // What has been read of the bound document, and so what may be written to it.
    std::optional<TBindOptions> loaded_;
    std::wstring documentVersion_;
    std::optional<VersionState> versionState_;
};

}  // namespace qv
