// The text of the model script.
#pragma once

#include "office/uWord.h"
#include "shared/uXMLUtils.h"

namespace qv {

struct StoredModel {
    // A model with nothing but an empty "innerdata".
    static StoredModel Create();
    static StoredModel Load(const word::Document& document);
    void Save(const word::Document& document) const;

    // Null nodes when there is no model.
    XmlNode Root() const { return NodeOf(metadata).child(L"metadata"); }
    XmlNode InnerData() const { return Root().child(L"innerdata"); }

    // Null when the script is missing or empty, and when it is damaged.
    XmlDocument metadata{};
    // The script holds something that is no model. It may be mended by hand, so it must not be written over.
    bool damaged = false;
};

}  // namespace qv
