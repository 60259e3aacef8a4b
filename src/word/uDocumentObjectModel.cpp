/*
 * Gives the sheet model its storage in the document's scripts and sends progress and messages to
 * whichever display is in use. StartOperation and StopOperation must be paired, since operation_
 * holds the small indicator between them.
 */
#include "word/uDocumentObjectModel.h"

namespace qv {

void TDocumentInterface::StoreXml(XmlNode node, const std::wstring& name) {
    // Without a binding, or for a null node, nothing is written.
    if (node && scripts_) {
        scripts_->Write(name, XMLText(node));
    }
}

XmlDocument TDocumentInterface::LoadXml(const std::wstring& name) {
    return scripts_ ? ParseXML(scripts_->Read(name)) : nullptr;
}

void TDocumentInterface::BeginProcess(const std::wstring& caption, const std::wstring& successText,
                                      const std::wstring& errorText) const {
    processForm.OpenProcess(parentWnd, caption, successText, errorText);
}

void TDocumentInterface::EndProcess() const {
    processForm.CloseProcess();
}

void TDocumentInterface::StartOperation(const std::wstring& caption, OperationStyle style) {
    if (IsProcessFormShowing()) {
        OpenProcessOperation(caption, style);
    } else {
        // There is one indicator at most: a second start replaces the first.
        operation_.emplace(parentWnd, caption);
    }
}

void TDocumentInterface::StopOperation(bool success, const std::wstring& errorText) {
    // Remembered before the reset, which takes the indicator away before an error box can open. A
    // failure with neither window nor indicator stays without a message.
    const bool hadIndicator = operation_.has_value();
    operation_.reset();
    if (success) {
        CloseProcessOperation();
    } else if (IsProcessFormShowing()) {
        PostToProcessForm(errorText, MessageKind::Error);
    } else if (hadIndicator && !silent) {
        ShowError(errorText);
    }
}

void TDocumentInterface::ReportMessage(const std::wstring& text, MessageKind kind) const {
    if (IsProcessFormShowing()) {
        PostToProcessForm(text, kind);
    } else if (kind == MessageKind::Information) {
        ShowInfo(text);
    } else if (kind == MessageKind::Warning) {
        ShowWarning(text);
    } else if (kind == MessageKind::Error) {
        ShowError(text);
    }
}

}  // namespace qv
