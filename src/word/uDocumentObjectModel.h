// The sheet model's host in Word: the current document, and one way to show progress and messages.
#pragma once

#include <optional>
#include <string>

#include "office/uWord.h"
#include "tablemodel/uTableSheet.h"
#include "word/uDocumentScripts.h"

namespace qv {

class TDocumentInterface : public TTableSheet {
public:
    // The document that was last bound or activated.
    const word::Document& Document() const { return document_; }

    // The host's storage is the scripts of the bound document.
    void StoreXml(XmlNode node, const std::wstring& name) override;
    XmlDocument LoadXml(const std::wstring& name) override;

    void BeginProcess(const std::wstring& caption, const std::wstring& successText,
                      const std::wstring& errorText) const;
    void EndProcess() const;

    // One step of work: an operation of the process window while that shows, the small indicator otherwise.
    void StartOperation(const std::wstring& caption, OperationStyle style);
    // The text of a failure becomes an error line, or else an error box where the small indicator showed, unless
    // silent.
    void StopOperation(bool success, const std::wstring& errorText = {});

    // A line of the process window while that shows; otherwise a message box, even in silent mode.
    void ReportMessage(const std::wstring& text, MessageKind kind) const;

    // Owner of the process window, the operation indicator and the dialogs.
    HWND parentWnd = nullptr;

protected:
    word::Document document_;
    // Set for as long as a binding lasts.
    std::optional<ScriptStore> scripts_;

private:
    std::optional<OperationIndicator> operation_;
};

}  // namespace qv
