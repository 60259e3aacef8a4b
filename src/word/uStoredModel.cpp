#include "word/uStoredModel.h"

#include "platform/uText.h"
#include "word/uDocumentScripts.h"

namespace qv {

StoredModel StoredModel::Create() {
    StoredModel model{CreateXMLDocumentWithHeader()};
    AppendChildElement(AppendChildElement(NodeOf(model.metadata), L"metadata"), L"innerdata");
    return model;
}

StoredModel StoredModel::Load(const word::Document& document) {
    const std::wstring text = ReadScriptText(document, ModelScriptId);
    StoredModel model{ParseXML(text)};
    if (!model.Root()) {
        return {nullptr, !Trim(text).empty()};
    }
    return model;
}

void StoredModel::Save(const word::Document& document) const {
    WriteScriptText(document, ModelScriptId, XMLText(NodeOf(metadata)));
}

}  // namespace qv
