// An element that is bound to one hierarchy and holds a selection of its members: a filter or an axis element.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/uSheetCollection.h"
#include "model/uSheetMemberProperties.h"
#include "model/uSheetParam.h"
#include "platform/uVariant.h"

namespace qv {

class TSheetDimension : public TSheetElement {
public:
    ~TSheetDimension() override;

    // The dimension's name, or that and the hierarchy's joined by a point.
    std::wstring GetFullName() const;
    std::wstring GetDisplayName() const;
    std::wstring GetMdxName() const;
    std::wstring GetCaption() const override { return GetFullName(); }
    virtual std::wstring GetMDXSet() const = 0;
    virtual std::wstring GetDescription() const = 0;

    // Null without a loaded catalog, and when that lacks the hierarchy.
    const THierarchy* GetCatalogHierarchy() const;
    std::wstring GetMemberPropertyNames() const;
    std::wstring GetAllMember() const;
    bool IsDefaultProvider() const;

    // Bindings are made and removed by the sheet's TParamCollection.
    TParam* GetParam() const { return param_; }
    bool IsParamBound() const { return param_ != nullptr && !param_->name.empty(); }

    // The name under which the host stores the member list.
    std::wstring GetMembersVarName() const;
    // The member-list document, loaded on first use; null when the host has none that can be read. It may be changed
    // in place, and the filters of one parameter have it in common. The node holds until the list is replaced.
    XmlNode GetMembers() const;
    // Copies the list into this element and into every element of its parameter. Nothing is stored yet.
    void SetMembers(XmlNode list);
    void StoreData() const;
    int CountCheckedMembers() const;

    // An array of (unique name, name) pairs; Null when no member is checked.
    Variant GetCheckedMembers() const;
    // Makes the array of unique names the whole selection; Null changes nothing. Names that the server does not know
    // are skipped. When the server cannot be asked about one, this raises and the selection stays.
    void SetCheckedMembers(const Variant& uniqueNames);

    // Fetches the member list anew and lays the selection over it; unless full, only when the stored one is out of
    // date. Selected members that the server no longer has are dropped with a warning. False when the fetch failed,
    // and then the selection stays.
    bool Refresh(bool full) override;
    // Reads the names, the member properties and the parameter, and loads the member list.
    void ReadXml(XmlNode node) override;

    std::wstring dimensionName;
    std::wstring hierarchyName;  // empty for the dimension's first
    TSheetMPCollection propertyChoices;

protected:
    explicit TSheetDimension(TSheetCollection& owner) : TSheetElement(owner) {}

    // Brings the element's levels in line with its member list.
    virtual void UpdateLevels() {}

    // The pieces of WriteXml, between which each kind of element puts its own.
    void WriteNames(XmlNode node) const;
    void WritePropertiesAndParam(XmlNode node) const;

    // The checks that filters and axis elements share, with the codes 1, 2 and 4.
    ValidationResult ValidateHierarchy() const;
    ValidationResult ValidateSelection() const;

private:
    friend class TParamCollection;
    using SharedList = std::shared_ptr<pugi::xml_document>;

    bool IsAxisElement() const { return GetKind() != ElementKind::Filter; }
    bool IsOnHierarchyOf(const TSheetDimension& other) const;
    const TDimension* GetCatalogDimension() const;
    const SharedList& LoadSelection() const;
    void Distribute(const SharedList& list);
    void Take(const SharedList& list);
    void TakeTaskSelection();
    bool RenewMembers(bool full);

    TParam* param_ = nullptr;
    mutable SharedList selection_;
};

// The base of the filter and the axis collections.
class TSheetDimensionCollection : public CollectionOf<TSheetDimension> {
protected:
    using CollectionOf::CollectionOf;

    // Under an operation with that caption, refreshes every element and packs its selection.
    bool RefreshDimensions(const std::wstring& caption, bool full);
};

// False for no cube, and for one of another provider.
bool CubeHasDimensionElement(const TCube* cube, const TSheetDimension& element);

}  // namespace qv
