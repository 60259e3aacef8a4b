// What the code of a field means.
#pragma once

#include <string>
#include <vector>

#include "standins/word/uDocumentState.h"

namespace qv::standin {

// A code as words. Quotes group a word; inside them a backslash takes the next character literally.
class FieldCode {
public:
    FieldCode(const Story& story, const StoryField& field);

    int Type() const;
    // The keyword is word 0. Empty beyond the last.
    std::wstring Word(std::size_t index) const { return index < words_.size() ? words_[index] : std::wstring(); }

    // LINK class "path" "item" switches
    bool IsLink() const { return Type() == static_cast<int>(word::FieldType::Link); }
    std::wstring LinkPath() const { return Word(2); }
    std::wstring LinkItem() const { return Word(3); }
    bool IsAutomatic() const;
    // The code of this link with another source and way of updating.
    std::wstring Relinked(const std::wstring& path, bool automatic) const;

private:
    std::vector<std::wstring> words_;
};

// Makes the result anew. False for a locked field, and for one that now shows an error.
bool UpdateField(DocumentState& document, const StoryField& field);

}  // namespace qv::standin
