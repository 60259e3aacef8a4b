// The levels of an axis element's hierarchy, as the table shows them.
#pragma once

#include <string>
#include <string_view>

#include "model/uSheetCollection.h"

namespace qv {

class TSheetAxisElement;

// Where a level puts its data members. Any other stored value acts like InPlace.
enum class DataMemberDeployment { Removed = 0, InPlace = 1, Last = 2 };

// Levels, axis elements and their collections all have these.
std::wstring GetAxisStyleName(StyleKind kind);
std::wstring GetAxisStyleCaption(StyleKind kind);

class TSheetLevel final : public TSheetElement {
public:
    explicit TSheetLevel(TSheetCollection& owner) : TSheetElement(owner) {}

    TSheetAxisElement& GetAxisElement() const;
    bool IsRows() const;
    bool IsNotDeployed() const { return deployment == DataMemberDeployment::Removed; }
    // The position in the catalog's hierarchy, -1 when it is not there. Once found, it is kept.
    int GetLevelIndex() const;
    // The index that the catalog gives the level now; 0 when it has none of that name.
    int GetCatalogLevelIndex() const;
    std::wstring GetTitleRangeName() const;

    ElementKind GetKind() const override { return ElementKind::Level; }
    std::wstring GetRangeName() const override;
    std::wstring GetAlias() const override { return {}; }
    std::wstring GetCaption() const override { return name; }
    std::wstring GetTypeCaption() const override { return L"Уровень"; }
    std::wstring GetDeletePrompt() const override { return {}; }
    std::wstring GetDefaultStyleName(StyleKind kind) const override { return GetAxisStyleName(kind); }
    void ApplyStyles() const override {}
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;
    ValidationResult Validate() const override { return {}; }
    bool Refresh(bool) override { return true; }

    std::wstring name;
    float columnWidth = 0;
    // Of the summaries of this level's members.
    TSummaryOptions summaryOptions;
    TFontOptions fontOptions;
    bool allCapitals = false;
    bool useFormat = false;
    bool useCustomDMTitle = false;
    // The title of data members, in which "*" stands for the parent's name.
    std::wstring customDMTitle;
    DataMemberDeployment deployment = DataMemberDeployment::InPlace;

private:
    mutable int levelIndex_ = -1;
};

class TSheetLevelCollection final : public CollectionOf<TSheetLevel> {
public:
    explicit TSheetLevelCollection(TSheetAxisElement& axisElement);

    TSheetAxisElement& GetAxisElement() const { return axisElement_; }
    // The level starts with the summary options of the axis element.
    TSheetLevel& Add(std::wstring name = {});
    TSheetLevel* FindByName(std::wstring_view name) const;
    TSheetLevel* FindByLevelIndex(int index) const;
    // Joined by "$$$", as the provider takes them.
    std::wstring GetNamesText() const { return JoinNames(L"$$$"); }
    std::wstring GetNamesCaption() const { return JoinNames(L", "); }

    std::wstring GetXmlName() const override { return L"levels"; }
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;
    bool Validate() const override { return true; }
    bool Refresh(bool) override { return true; }
    std::wstring GetStyleCaption(StyleKind kind) const override { return GetAxisStyleCaption(kind); }
    std::wstring GetDefaultStyleName(StyleKind kind) const override { return GetAxisStyleName(kind); }

private:
    std::wstring JoinNames(std::wstring_view separator) const;

    TSheetAxisElement& axisElement_;
};

}  // namespace qv
