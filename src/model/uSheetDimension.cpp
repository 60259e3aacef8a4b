// A dimension element's names, its place in the catalog and its XML. Its selection is in uSheetSelection.cpp.
#include "model/uSheetDimension.h"

#include "model/uMDXNames.h"
#include "model/uSheetObjectModel.h"
#include "shared/uQVAddinXMLUtils.h"

namespace qv {

TSheetDimension::~TSheetDimension() {
    // Unbinds while this object is still whole, since a parameter passes member lists on to its
    // elements and must not reach one that is gone.
    if (param_ != nullptr) {
        GetSheet().GetParams().Unlink(*this);
    }
}

std::wstring TSheetDimension::GetFullName() const {
    return hierarchyName.empty() ? dimensionName : dimensionName + L"." + hierarchyName;
}

std::wstring TSheetDimension::GetDisplayName() const {
    std::wstring name = dimensionName;
    // Only the first double underscore becomes a point, and the hierarchy is compared with the
    // name as it was before that. "Time__Main" with the hierarchy "Year" gives "Time.Main.Year";
    // with "Time__Main" or an empty hierarchy it gives "Time.Main".
    if (const std::size_t separator = name.find(L"__"); separator != std::wstring::npos) {
        name.replace(separator, 2, L".");
    }
    return hierarchyName.empty() || hierarchyName == dimensionName ? name : name + L"." + hierarchyName;
}

std::wstring TSheetDimension::GetMdxName() const {
    return hierarchyName.empty() ? MdxName(dimensionName) : MdxName(dimensionName) + L"." + MdxName(hierarchyName);
}

// Two different hierarchy names match only through a catalog hierarchy that is found. The null
// test keeps two elements that the catalog lacks from matching merely because both lookups gave
// null.
bool TSheetDimension::IsOnHierarchyOf(const TSheetDimension& other) const {
    if (dimensionName != other.dimensionName) {
        return false;
    }
    // The first hierarchy goes by its own name and by the empty one.
    return hierarchyName == other.hierarchyName ||
           (GetCatalogHierarchy() != nullptr && GetCatalogHierarchy() == other.GetCatalogHierarchy());
}

// Looked up anew on each call, so a change of name, provider or catalog takes effect at once.
const TDimension* TSheetDimension::GetCatalogDimension() const {
    const TXMLCatalog* catalog = GetSheet().GetLoadedCatalog();
    return catalog == nullptr ? nullptr : catalog->SharedDimensions().FindDimension(dimensionName, providerId);
}

const THierarchy* TSheetDimension::GetCatalogHierarchy() const {
    const TDimension* dimension = GetCatalogDimension();
    return dimension == nullptr ? nullptr : dimension->GetHierarchy(hierarchyName);
}

std::wstring TSheetDimension::GetMemberPropertyNames() const {
    const THierarchy* hierarchy = GetCatalogHierarchy();
    return hierarchy == nullptr ? std::wstring() : hierarchy->memberProperties.GetNames();
}

std::wstring TSheetDimension::GetAllMember() const {
    const THierarchy* hierarchy = GetCatalogHierarchy();
    return hierarchy == nullptr ? std::wstring() : hierarchy->allMember;
}

bool TSheetDimension::IsDefaultProvider() const {
    return providerId.empty() || providerId == GetSheet().GetDefaultProviderId();
}

// The order matters. The old binding and member list go first, so that nothing of them carries
// over. The base method then settles the id and the provider, and the names follow, because the
// catalog lookup for the properties needs the provider and both names.
void TSheetDimension::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetInterface& sheet = GetSheet();
    sheet.GetParams().Unlink(*this);
    selection_.reset();

    TSheetElement::ReadXml(node);
    if (sheet.importMode) {
        // The element keeps its fresh id here, so what the host holds under the stored one is
        // copied over before the selection is loaded: with "i3" stored and "i12" fresh, from "i3"
        // to "i12".
        sheet.CopyHostItem(GetNodeAttribute(node, L"id"), Id());
    }
    dimensionName = GetChildText(node, L"dimension");
    hierarchyName = GetChildText(node, L"hierarchy");
    propertyChoices.ReadXml(node.child(L"properties"));
    // A server that lacks the hierarchy says nothing about its properties, so the stored ones stay.
    if (const THierarchy* hierarchy = GetCatalogHierarchy()) {
        propertyChoices.RefreshFromCatalog(*hierarchy);
    }
    sheet.GetParams().ReadParam(*this, node.child(L"paramProperties"));
    LoadSelection();
}

void TSheetDimension::WriteNames(XmlNode node) const {
    SetChildText(node, L"dimension", dimensionName);
    SetChildText(node, L"hierarchy", hierarchyName);
}

void TSheetDimension::WritePropertiesAndParam(XmlNode node) const {
    propertyChoices.WriteXml(AppendChildElement(node, L"properties"));
    // A parameter without a name is not written, and ReadParam then gets a null node when the
    // element is read back.
    if (IsParamBound()) {
        param_->WriteXml(AppendChildElement(node, L"paramProperties"));
    }
}

ValidationResult TSheetDimension::ValidateHierarchy() const {
    // Tested first because a missing dimension makes the hierarchy null as well. With no catalog
    // loaded the result is code 1 too.
    if (GetCatalogDimension() == nullptr) {
        return ValidationResult::Failure(L" измерение \"" + dimensionName + L"\" не существует", 1);
    }
    if (GetCatalogHierarchy() == nullptr) {
        return ValidationResult::Failure(
            L" иерархия \"" + hierarchyName + L"\" отсутствует в измерении \"" + dimensionName + L"\"", 2);
    }
    return {};
}

ValidationResult TSheetDimension::ValidateSelection() const {
    return HasCheckedDescendant(GetMembers()) ? ValidationResult()
                                              : ValidationResult::Failure(L" не выбрано ни одного элемента", 4);
}

bool TSheetDimensionCollection::RefreshDimensions(const std::wstring& caption, bool full) {
    if (IsEmpty()) {
        return true;
    }
    const auto pass = GetSheet().JoinPass();
    const ProcessOperation operation(GetSheet(), caption, kRefreshOperation);
    bool allRefreshed = true;
    for (TSheetDimension& element : *this) {
        if (element.Refresh(full)) {
            // Packed only after a successful refresh. A failure does not end the loop: the
            // remaining elements are still refreshed.
            PackSelection(element.GetMembers(), true);
        } else {
            allRefreshed = false;
        }
    }
    return allRefreshed;
}

bool CubeHasDimensionElement(const TCube* cube, const TSheetDimension& element) {
    return cube != nullptr && cube->providerId == element.providerId &&
           cube->HasHierarchy(element.dimensionName, element.hierarchyName);
}

}  // namespace qv
