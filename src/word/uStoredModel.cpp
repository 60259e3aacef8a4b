#include "word/uStoredModel.h"

#include "platform/uText.h"
#include "word/uDocumentScripts.h"

namespace qv {

StoredModel StoredModel::Load(const word::Document& document) {
    const std::wstring text = ReadScriptText(document, ModelScriptId);
    StoredModel model{ParseXML(text)};
    if (!model.Root()) {
        return {nullptr, !Trim(text).empty()};
    }
    return model;
}

}  // namespace qv
