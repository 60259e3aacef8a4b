/*
 * Holds the levels of an axis element with their settings, their Excel range names and their XML.
 * A level finds its place in the catalog by name, through the axis element that owns its
 * collection. New levels copy the summary options of that element, and reading a level's node then
 * replaces them with the stored ones. The collection's ReadXml appends to what is there, so
 * callers clear it first.
 */
#include "tablemodel/uSheetLevels.h"

#include "platform/uText.h"
#include "shared/uAddinNames.h"
#include "tablemodel/uColumnWidth.h"
#include "tablemodel/uSheetAxes.h"

namespace qv {
namespace {

// Null has two causes that callers cannot tell apart: the catalog lacks the hierarchy, or the
// hierarchy has no level of this name.
const TLevel* FindInCatalog(const TSheetLevel& level) {
    const THierarchy* hierarchy = level.GetAxisElement().GetCatalogHierarchy();
    return hierarchy == nullptr ? nullptr : hierarchy->levels.FindByName(level.name);
}

}  // namespace

std::wstring GetAxisStyleName(StyleKind kind) {
    return TextForStyle(kind,
                        {L"Элементы осей", L"Элементы осей [печать]", L"Заголовки полей", L"Заголовки полей [печать]"});
}

std::wstring GetAxisStyleCaption(StyleKind kind) {
    return TextForStyle(kind, {L"Элементы", L"Элементы (печать)", L"Заголовок", L"Заголовок (печать)"});
}

TSheetAxisElement& TSheetLevel::GetAxisElement() const {
    return static_cast<TSheetLevelCollection&>(Owner()).GetAxisElement();
}

bool TSheetLevel::IsRows() const {
    return GetAxisElement().IsRows();
}

// The catalog is searched again on each call until the level is found. After that a new name or a
// changed catalog does not alter the result; UpdateLevels starts afresh because it creates new
// level objects.
int TSheetLevel::GetLevelIndex() const {
    if (const TLevel* found = levelIndex_ < 0 ? FindInCatalog(*this) : nullptr) {
        levelIndex_ = found->index;
    }
    return levelIndex_;
}

// Nothing is cached here. A result of 0 may also be the real index of a level, so it does not
// prove that the level is missing.
int TSheetLevel::GetCatalogLevelIndex() const {
    const TLevel* found = FindInCatalog(*this);
    return found == nullptr ? 0 : found->index;
}

std::wstring TSheetLevel::GetRangeName() const {
    return BuildAddinName(IsRows() ? L"rl" : L"cl", Id());
}

// The name joins the level's id with the range name of its element. The element's name already
// carries the add-in prefix, which is cut off so that it does not appear twice.
std::wstring TSheetLevel::GetTitleRangeName() const {
    return BuildAddinName(IsRows() ? L"rlt" : L"clt", Id(),
                          GetAxisElement().GetRangeName().substr(AddinNamePrefix.size()));
}

// A null node leaves the level as Add made it, which UpdateLevels relies on for levels that are
// new.
void TSheetLevel::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetElement::ReadXml(node);
    name = GetChildText(node, L"name");
    columnWidth = ReadColumnWidth(node);
    allCapitals = GetNodeAttributeBool(node, L"allcapitals");
    useFormat = GetNodeAttributeBool(node, L"useformat");
    useCustomDMTitle = GetNodeAttributeBool(node, L"usecustomdmtitle");
    customDMTitle = GetNodeAttribute(node, L"customdmtitle");
    // The number is cast without a range check, so an unknown value is kept and goes back out
    // through WriteXml.
    deployment = static_cast<DataMemberDeployment>(GetNodeAttributeInt(node, L"deployment"));
    summaryOptions.ReadXml(node.child(L"summaryoptions"));
    fontOptions.ReadXml(node.child(L"fontoptions"));
}

void TSheetLevel::WriteXml(XmlNode node) {
    TSheetElement::WriteXml(node);
    // The name is a child element, not an attribute. UpdateLevels matches saved levels by that
    // child, so the form must stay the same in both places.
    SetChildText(node, L"name", name);
    WriteColumnWidth(node, columnWidth);
    SetNodeAttributeBool(node, L"allcapitals", allCapitals);
    SetNodeAttributeBool(node, L"useformat", useFormat);
    SetNodeAttributeBool(node, L"usecustomdmtitle", useCustomDMTitle);
    SetNodeAttribute(node, L"customdmtitle", customDMTitle);
    SetNodeAttributeInt(node, L"deployment", static_cast<int>(deployment));
    summaryOptions.WriteXml(AppendChildElement(node, L"summaryoptions"));
    fontOptions.WriteXml(AppendChildElement(node, L"fontoptions"));
}

// This runs while the axis element is still being built, as levels is initialised from *this. Its
// base class is ready, so GetSheet works, but members declared after levels, such as
// summaryOptions, must not be read here.
TSheetLevelCollection::TSheetLevelCollection(TSheetAxisElement& axisElement)
    : CollectionOf(axisElement.GetSheet()), axisElement_(axisElement) {}

TSheetLevel& TSheetLevelCollection::Add(std::wstring name) {
    TSheetLevel& level = Append(std::make_unique<TSheetLevel>(*this));
    level.name = std::move(name);
    // The options are copied, so a later change to those of the axis element does not reach levels
    // that already exist.
    level.summaryOptions = axisElement_.summaryOptions;
    return level;
}

TSheetLevel* TSheetLevelCollection::FindByName(std::wstring_view name) const {
    return FindIf([&](const TSheetLevel& level) { return level.name == name; });
}

// Levels that the catalog lacks have the index -1, so searching for -1 gives the first of them,
// not null.
TSheetLevel* TSheetLevelCollection::FindByLevelIndex(int index) const {
    return FindIf([&](const TSheetLevel& level) { return level.GetLevelIndex() == index; });
}

// Levels Year and Month with the separator "$$$" give "Year$$$Month"; an empty collection gives an
// empty text.
std::wstring TSheetLevelCollection::JoinNames(std::wstring_view separator) const {
    std::vector<std::wstring> names;
    for (const TSheetLevel& level : *this) {
        names.push_back(level.name);
    }
    return Join(names, separator);
}

void TSheetLevelCollection::ReadXml(XmlNode node) {
    TSheetCollection::ReadXml(node);
    for (const XmlNode child : node.children(L"level")) {
        Add().ReadXml(child);
    }
}

void TSheetLevelCollection::WriteXml(XmlNode node) {
    TSheetCollection::WriteXml(node);
    WriteElements(node, L"level");
}

}  // namespace qv
