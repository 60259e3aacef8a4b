/*
 * Gives an element its identity, its stored attributes and its styles. The sheet hands out a fresh
 * id at construction, and ReadXml replaces it with the stored one unless the sheet is importing.
 * Styles come from the element's own defaults, the XML or the owner, and the sheet's printVersion
 * decides which variant is returned.
 */
#include "model/uSheetElement.h"

#include "model/uSheetObjectModel.h"
#include "platform/uText.h"

namespace qv {

TSheetElement::TSheetElement(TSheetCollection& owner) : owner_(owner), id_(owner.GetSheet().NewElementId()) {}

TSheetInterface& TSheetElement::GetSheet() const {
    return owner_.GetSheet();
}

int TSheetElement::GetIndex() const {
    // Gives -1 until the owner has appended the element, and again in its destructor, since the
    // owner takes it off the list first.
    return owner_.IndexOf(*this);
}

void TSheetElement::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetInterface& sheet = GetSheet();
    if (!sheet.importMode) {
        id_ = GetNodeAttribute(node, L"id");
        // Were the stored counter lost, a later element would get this id too, and with it the stored selection.
        if (id_.starts_with(L'i')) {
            // The counter is only raised: "i17" lifts 12 to 17, "i9" leaves it at 12, and an id
            // that does not parse counts as 0.
            sheet.counter = std::max<long long>(sheet.counter, ParseInt(id_.substr(1)).value_or(0));
        }
    }
    permitEditing = GetNodeAttributeBool(node, L"permitediting");
    providerId = GetNodeAttributeDef(node, L"providerid", sheet.GetDefaultProviderId());
    styles.ReadXml(node);
}

void TSheetElement::WriteXml(XmlNode node) {
    SetNodeAttribute(node, L"id", id_);
    SetNodeAttributeBool(node, L"permitediting", permitEditing);
    SetNodeAttribute(node, L"providerid", providerId);
    styles.WriteXml(node);
}

void TSheetElement::ResetStyles() {
    for (const StyleKind kind : kStyleKinds) {
        styles.SetStyle(kind, GetDefaultStyleName(kind));
    }
}

void TSheetElement::InheritStyles() {
    styles.Assign(owner_.styles);
}

const std::wstring& TSheetElement::GetValueStyle() const {
    return styles.GetStyle(GetSheet().printVersion ? StyleKind::ValuePrint : StyleKind::Value);
}

const std::wstring& TSheetElement::GetTitleStyle() const {
    return styles.GetStyle(GetSheet().printVersion ? StyleKind::TitlePrint : StyleKind::Title);
}

}  // namespace qv
