/*
 * Binds the model to one Word document at a time, reads the stored settings and indicators, and
 * writes them back. BindDocument fills the model through LoadModel, which may first upgrade the
 * document. SaveMetadata writes only as much as was read, and the end of the binding empties the
 * model. Two members carry this state: scripts_ is set while a binding lasts, and loaded_ once
 * reading has succeeded. The version check and the task properties work on document_, which stays
 * set after the binding ends.
 */
#include "word/uDocumentLogic.h"

#include <set>

#include "platform/uGuard.h"
#include "shared/uGlobalOmbrinConst.h"
#include "word/uStoredModel.h"
#include "word/uWordUtils.h"

namespace qv {
namespace {

constexpr const wchar_t* kUnknownDate = L"неизвестно";

}  // namespace

TDocumentLogic::Binding TDocumentLogic::BindDocument(const word::Document& document, TaskContext context,
                                                     TBindOptions options) {
    // A call can arrive while a dialog waits, and must not take the elements from under it.
    if (!document || scripts_) {
        // No binding object exists yet, so this refusal does not clear the model that another
        // binding is still using.
        return nullptr;
    }
    ClearModel();
    // Made before anything is read, so that an early return or an error below ends it and its
    // deleter clears the half-filled model.
    Binding binding(this);
    document_ = document;
    taskContext = std::move(context);
    scripts_.emplace(document);

    if (options == kWholeModel) {
        CheckTaskDocumentPath();
    }
    if (!LoadModel(options)) {
        return nullptr;
    }
    // Set last: until then SaveMetadata raises, so a model that was read only in part cannot
    // replace the stored one.
    loaded_ = options;
    return binding;
}

// Resetting scripts_ is what lets the next BindDocument through. document_ and versionState_ keep
// their values.
void TDocumentLogic::ClearModel() {
    loaded_.reset();
    scripts_.reset();
    ClearElements();
    ReadInnerData({});
    totalsInThousands = false;
    showFullFilterCaptions = false;
    printVersion = false;
}

void TDocumentLogic::SetDocument(const word::Document& document) {
    // scripts_ belongs to the bound document while SaveMetadata writes to document_, so the two
    // must not part during a binding.
    if (!scripts_) {
        document_ = document;
    }
}

bool TDocumentLogic::LoadModel(TBindOptions options) {
    auto stored = StoredModel::Load(document_);
    if (stored.metadata && options == kWholeModel) {
        if (!taskOperation && provider) {
            if (!CheckDocumentVersion(false)) {
                return false;
            }
            // The upgrade works on the document itself, so the copy loaded before it may be out of
            // date.
            stored = StoredModel::Load(document_);
        } else if (CompareDocumentVersion(document_) == VersionState::Newer) {
            // A task operation upgrades nothing, but its save too would drop whatever a newer add-in has stored.
            return false;
        }
    }
    if (!stored.metadata) {
        // A document without a model binds as an empty one, while a damaged model makes the
        // binding fail.
        return !stored.damaged;
    }

    ReadInnerData(stored.InnerData());
    if (options == kWholeModel) {
        GetSingleCells().ReadXml(stored.Root().child(L"singlecells"));
        GetConsts().ReadXml(stored.Root().child(L"consts"));
        GetSingleCells().AfterLoad();
    }
    return true;
}

void TDocumentLogic::SaveMetadata() {
    if (!loaded_) {
        throw Error(kMetadataErrorText);
    }
    // After kInnerData the stored text is loaded again, so that the indicators in it survive the
    // save. After kWholeModel everything is in memory, and the text is built anew. A text that
    // turns out damaged here is not replaced by a created one.
    auto stored = loaded_ == kInnerData ? StoredModel::Load(document_) : StoredModel();
    if (!stored.metadata && !stored.damaged) {
        stored = StoredModel::Create();
    }
    if (!stored.InnerData()) {
        throw Error(kMetadataErrorText);
    }

    XmlNode root = stored.Root();
    WriteInnerData(root.append_move(stored.InnerData()));
    if (loaded_ == kWholeModel) {
        GetSingleCells().WriteXml(AppendChildElement(root, L"singlecells"));
        GetConsts().WriteXml(AppendChildElement(root, L"consts"));
    }
    EnsureSheetTypeProperty(document_);

    // The member lists are in place by now, and none goes before the model that used it has been replaced: wherever
    // the save breaks off, the stored model finds all of its selections.
    stored.Save(document_);
    // After kInnerData no filters are in memory, so their member lists would all look orphaned and
    // be deleted.
    if (loaded_ == kWholeModel) {
        Attempt([&] { DeleteOrphanScripts(); });
    }
    // The model is saved by now. A caller that heard of a failure would take back what the model already holds.
    Attempt([&] { document_.UndoClear(); });
}

// A null node gives the settings of a document that has no model.
void TDocumentLogic::ReadInnerData(XmlNode node) {
    counter = GetNodeAttributeInt(node, L"counter");
    pidCounter = GetNodeAttributeInt(node, L"pidcounter");
    // An older model may hold its version under sheet_version. WriteInnerData stores it under
    // document_version.
    documentVersion_ = GetNodeAttributeDef(node, L"document_version", GetNodeAttribute(node, L"sheet_version"));
    url = GetNodeAttribute(node, L"URL");
    schemeName = GetNodeAttribute(node, L"schemeName");
    displayCommentStructuralCell = GetNodeAttributeBool(node, L"displaycommentstructuralcell");
    lastRefreshDate = GetNodeAttributeDef(node, L"lastrefreshdate", kUnknownDate);
}

void TDocumentLogic::WriteInnerData(XmlNode node) {
    SyncConnectionAttributes();
    SetNodeAttributeInt(node, L"counter", counter);
    SetNodeAttributeInt(node, L"pidcounter", pidCounter);
    // A version that was read is written back unchanged, so a save alone does not make an older
    // document pass for an upgraded one.
    SetNodeAttribute(node, L"document_version",
                     documentVersion_.empty() ? GetDocumentModelVersion() : documentVersion_);
    SetNodeAttribute(node, L"URL", url);
    SetNodeAttribute(node, L"schemeName", schemeName);
    SetNodeAttributeBool(node, L"displaycommentstructuralcell", displayCommentStructuralCell);
    SetNodeAttribute(node, L"lastrefreshdate", lastRefreshDate);
}

// Takes over the address and scheme of the live connection, as a pair and only when both are
// known. Otherwise the stored pair stays.
void TDocumentLogic::SyncConnectionAttributes() {
    if (!provider.Connected()) {
        return;
    }
    const std::wstring connectedUrl = provider.URL();
    const std::wstring connectedScheme = provider.Scheme();
    const bool isSameServer = connectedUrl + connectedScheme == url + schemeName;
    if (!connectedUrl.empty() && !connectedScheme.empty() && !isSameServer) {
        url = connectedUrl;
        schemeName = connectedScheme;
    }
}

void TDocumentLogic::DeleteOrphanScripts() {
    if (!scripts_) {
        return;
    }
    // DeleteAllExcept spares ids that IsAddinScript does not recognise, so this set has to name
    // just the add-in scripts still in use. A member list that is left out here is lost with its
    // selection.
    std::set<std::wstring> used{ModelScriptId, EventsScriptId};
    const auto keepListsOf = [&](const TSheetFilterCollection& filters) {
        for (const TSheetFilter& filter : filters) {
            used.insert(filter.GetMembersVarName());
        }
    };
    keepListsOf(GetFilters());
    for (const TSheetSingleCell& cell : GetSingleCells()) {
        keepListsOf(cell.filters);
    }
    scripts_->DeleteAllExcept(used);
}

void TDocumentLogic::RefreshMetadata(bool serverChanged) {
    processForm.OpenOperation(L"Обновление метаданных", {.flagB = true, .kind = 3});
    GetSingleCells().Refresh(serverChanged);
    CloseProcessOperation();
}

bool TDocumentLogic::ValidateSingleCells(VariableFields& fields) {
    const ProcessOperation operation(*this, L"Проверка корректности показателей", kCheckOperation);
    bool valid = true;
    for (const TSheetSingleCell& cell : GetSingleCells()) {
        if (const ValidationResult result = cell.Validate(); !result) {
            valid = false;
            // The document is walked only when the first invalid indicator asks for its address.
            // An indicator without a field gets an empty address and is still listed.
            const std::wstring address = FieldAddressText(fields.First(cell.GetRangeName()));
            PostToProcessForm(L"- показатель \"" + cell.GetName() + L"\": " + result.message + L". " + address,
                              MessageKind::Warning);
        }
    }
    return valid;
}

void TDocumentLogic::SetTaskAttached(bool attached) {
    if (attached || !document_) {
        return;
    }
    for (const wchar_t* name : {kDocPathProperty, kTaskNameProperty, kTaskIdProperty, kDocumentNameProperty,
                                kDocumentIdProperty, kOwnerProperty}) {
        SetDocumentProperty(document_, name, L"");
    }
}

// In silent mode the path is not compared, and the task properties stay as they are.
void TDocumentLogic::CheckTaskDocumentPath() {
    if (!silent && !IsDocumentPathOfTask(document_)) {
        SetTaskAttached(false);
        ReportMessage(
            L"Документ прикреплен к задаче, но был сохранен по адресу, отличному от оригинального. Документ будет "
            L"откреплен от задачи.",
            MessageKind::Warning);
    }
}

bool TDocumentLogic::CheckDocumentVersion(bool ask) {
    versionState_ = CompareDocumentVersion(document_);
    if (!NeedsConversion()) {
        return versionState_ != VersionState::Newer;
    }
    if (ask && !AskYesNo(L"Версия документа устарела (" + GetDocumentVersion(document_) +
                         L"). Обновить до текущей версии надстройки (" + GetDocumentModelVersion() + L") ?")) {
        // After a refusal versionState_ remains Older, as it does after a failed upgrade, so
        // NeedsConversion still holds.
        return false;
    }

    StartOperation(L"Обновление версии документа", kRefreshOperation);
    const bool upgraded = UpgradeDocument(document_);
    StopOperation(upgraded, L"Не удалось обновить документ до текущей версии надстройки.");
    if (upgraded) {
        versionState_ = VersionState::Same;
        // Marks the document as changed, so that Word offers to save the upgrade when it is
        // closed.
        document_.SetSaved(false);
    }
    return upgraded;
}

}  // namespace qv
