/*
 * Keeps an ordered list of sheet elements, which it owns, and does for the whole list what does
 * not depend on their class: lookup, removal, shared settings, default styles, writing and
 * validation. Elements enter through AppendElement and leave through Delete or Clear, which both
 * take an element off the list before it dies. ReadXml empties the list and restores the
 * collection's own settings, but does not read elements; that is left to derived classes.
 */
#include "model/uSheetCollection.h"

#include "model/uSheetObjectModel.h"

namespace qv {

TSheetCollection::~TSheetCollection() {
    // Called here so that IsClearing() is true while the elements die; the vector's own destructor
    // would leave it false.
    TSheetCollection::Clear();
}

int TSheetCollection::IndexOfId(std::wstring_view id) const {
    const auto found = std::ranges::find(elements_, id, &TSheetElement::Id);
    return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

int TSheetCollection::IndexOf(const TSheetElement& element) const {
    const auto found = std::ranges::find(elements_, &element, &std::unique_ptr<TSheetElement>::get);
    return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

TSheetElement& TSheetCollection::GetElement(int index) const {
    if (index < 0 || index >= Count()) {
        throw Error(L"Нет элемента с номером " + std::to_wstring(index), E_INVALIDARG);
    }
    return *elements_[index];
}

void TSheetCollection::Delete(int index) {
    // Called for its range check alone: a bad index raises before the list is touched.
    GetElement(index);
    // The element dies once the list is whole again, since its destructor may look at the sheet.
    const std::unique_ptr<TSheetElement> element = std::move(elements_[index]);
    elements_.erase(elements_.begin() + index);
}

void TSheetCollection::Clear() {
    clearing_ = true;
    while (!IsEmpty()) {
        // Dies at the end of each turn, when Count() no longer includes it.
        const std::unique_ptr<TSheetElement> last = std::move(elements_.back());
        elements_.pop_back();
    }
    clearing_ = false;
}

void TSheetCollection::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    Clear();
    styles.ReadXml(node);
    useStylesForChildren = GetNodeAttributeBool(node, L"usestylesforchildren");
    permitEditing = GetNodeAttributeBool(node, L"permitediting");
}

void TSheetCollection::WriteXml(XmlNode node) {
    styles.WriteXml(node);
    SetNodeAttributeBool(node, L"usestylesforchildren", useStylesForChildren);
    SetNodeAttributeBool(node, L"permitediting", permitEditing);
}

void TSheetCollection::ResetStyles() {
    for (const StyleKind kind : kStyleKinds) {
        styles.SetStyle(kind, GetDefaultStyleName(kind));
    }
    for (const auto& element : elements_) {
        element->ResetStyles();
    }
}

TSheetElement& TSheetCollection::AppendElement(std::unique_ptr<TSheetElement> element) {
    // The default style names come from a virtual method that the element's base constructor could
    // not have reached, so they are set here.
    element->ResetStyles();
    element->permitEditing = permitEditing;
    return *elements_.emplace_back(std::move(element));
}

void TSheetCollection::WriteElements(XmlNode node, const wchar_t* childName) {
    const auto pass = sheet_.JoinPass();
    for (const auto& element : elements_) {
        element->WriteXml(AppendChildElement(node, childName));
    }
}

bool TSheetCollection::ValidateElements(const std::wstring& caption,
                                        const std::function<std::wstring(const TSheetElement&)>& describe) const {
    if (IsEmpty()) {
        return true;
    }
    const ProcessOperation operation(sheet_, caption, kCheckOperation);
    bool allValid = true;
    // Goes on after a failure, so that one run reports each element that fails.
    for (const auto& element : elements_) {
        if (const ValidationResult result = element->Validate(); !result) {
            sheet_.PostToProcessForm(L"- " + describe(*element) + L": " + result.message + L";", MessageKind::Warning);
            allValid = false;
        }
    }
    return allValid;
}

}  // namespace qv
