/*
 * Keeps a list of member properties, each with a mask and a check mark, as a plain vector in
 * catalog or file order. ReadXml and WriteXml carry it to and from "property" children, and
 * RefreshFromCatalog rebuilds it from a hierarchy while carrying over earlier choices. The list is
 * replaced as a whole in both cases, so pointers into it do not outlast a read or a refresh.
 */
#include "model/uSheetMemberProperties.h"

#include "model/uSheetOptions.h"
#include "platform/uText.h"

namespace qv {

// Compares names exactly, unlike RefreshFromCatalog, which ignores case. The result points into
// the vector, so adding or clearing elements can invalidate it.
TSheetMPElement* TSheetMPCollection::FindByName(std::wstring_view name) {
    const auto found = std::ranges::find(*this, name, &TSheetMPElement::name);
    return found == end() ? nullptr : &*found;
}

std::vector<std::wstring> TSheetMPCollection::GetCheckedNames() const {
    std::vector<std::wstring> names;
    for (const TSheetMPElement& property : *this) {
        if (property.checked) {
            names.push_back(property.name);
        }
    }
    return names;
}

int TSheetMPCollection::GetCheckedCount() const {
    return static_cast<int>(std::ranges::count_if(*this, &TSheetMPElement::checked));
}

void TSheetMPCollection::ReadXml(XmlNode node) {
    clear();
    for (const XmlNode child : node.children(L"property")) {
        push_back({GetNodeAttribute(child, L"name"), GetNodeAttribute(child, L"mask"),
                   GetNodeAttributeFlag(child, L"checked")});
    }
}

void TSheetMPCollection::WriteXml(XmlNode node) const {
    for (const TSheetMPElement& property : *this) {
        const XmlNode child = AppendChildElement(node, L"property");
        SetNodeAttribute(child, L"name", property.name);
        SetNodeAttribute(child, L"mask", property.mask);
        SetNodeAttributeVariantBool(child, L"checked", property.checked);
    }
}

void TSheetMPCollection::RefreshFromCatalog(const THierarchy& hierarchy) {
    std::vector<TSheetMPElement> chosen;
    // Moves the old list aside and leaves this one empty, so the new order is the catalog's and
    // properties that it no longer has drop out.
    swap(chosen);
    for (const TMemberProperty& property : hierarchy.memberProperties) {
        const auto old = std::ranges::find_if(
            chosen, [&](const TSheetMPElement& choice) { return EqualsIgnoringCase(choice.name, property.name); });
        const bool known = old != chosen.end();
        // A new property comes in unchecked with the catalog's mask. A known one keeps its check
        // mark, and its own mask unless that is empty: an old mask "A" beats a catalog mask "B",
        // but an empty old one gives "B".
        push_back({property.name, known && !old->mask.empty() ? old->mask : property.mask, known && old->checked});
    }
}

}  // namespace qv
