// One element of an axis. The axis itself is in uSheetAxes.cpp.
#include "model/uMDXNames.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uMemberList.h"
#include "shared/uQVAddinExcelUtils.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "tablemodel/uMDXSetGenerator.h"
#include "tablemodel/uTableSheet.h"

namespace qv {

// The cast is unchecked and holds because an axis element is owned by a TSheetAxisCollection. The
// constructor accepts any TSheetCollection, so passing another kind of owner would make this
// undefined.
TSheetAxisCollection& TSheetAxisElement::GetAxis() const {
    return static_cast<TSheetAxisCollection&>(Owner());
}

bool TSheetAxisElement::IsRows() const {
    return GetAxis().IsRows();
}

// A broken axis overrides ignoreHierarchy. An element with three levels and the flag set takes one
// depth in the axis tree, but three once the axis is broken.
bool TSheetAxisElement::IsFlattened() const {
    return ignoreHierarchy && !GetAxis().broken;
}

// The level objects are replaced, not edited, so a pointer or reference to a level taken before
// the call must not be used after it. The new order is that of the catalog, and a level that the
// member list lacks is dropped with its settings.
void TSheetAxisElement::UpdateLevels() {
    const THierarchy* hierarchy = GetCatalogHierarchy();
    // A catalog that lacks the hierarchy says nothing about its levels, so the user's settings stay.
    if (!GetMembers() || hierarchy == nullptr) {
        return;
    }
    // The settings travel through XML: the levels are written to a scratch document before Clear,
    // then each new one reads its old node back.
    const XmlDocument saved = CreateXMLDocument();
    const XmlNode savedLevels = AppendChildElement(*saved, L"levels");
    levels.WriteXml(savedLevels);
    levels.Clear();
    for (const TLevel& level : hierarchy->levels) {
        if (GetLevelsNode(GetMembers()).find_child_by_attribute(L"Level", L"name", level.name.c_str())) {
            // A level with no saved node gets a null one. TSheetLevel::ReadXml then returns at
            // once, and the level keeps the summary options that Add gave it.
            levels.Add(level.name).ReadXml(savedLevels.find_child([&](XmlNode old) {
                return GetNodeText(old.child(L"name")) == level.name;
            }));
        }
    }
}

// The stored list is handed out as a copy, so a caller can change the result without touching the
// element's own members.
XmlDocument TSheetAxisElement::GetAxisMembers() const {
    if (const XmlNode list = GetMembers()) {
        return CopyXMLDocument(list);
    }
    return ValueOr([&] { return FetchMemberList(*this, levels.GetNamesText()); });
}

std::wstring TSheetAxisElement::GetMembersSetText() const {
    const std::vector<XmlNode> members = SelectNodeList(GetMembers(), LR"(//Member[@influence!="3"])");
    if (members.empty()) {
        return {};
    }
    // The all member goes first, but it is added after the check above, so it does not make a set
    // by itself. Empty names are erased before joining, since they would leave stray commas in the
    // MDX.
    std::vector<std::wstring> names{GetAllMember()};
    for (const XmlNode member : members) {
        names.push_back(GetNodeAttribute(member, L"unique_name"));
    }
    std::erase(names, L"");
    return WrapInBraces(Join(names, L", "));
}

std::wstring TSheetAxisElement::GetLevelsSetText() const {
    const THierarchy* hierarchy = GetCatalogHierarchy();
    if (hierarchy == nullptr || hierarchy->levels.empty()) {
        return {};
    }
    std::vector<const TLevel*> wanted;
    for (const TLevel& level : hierarchy->levels) {
        // The first level of the catalog is taken even when the element does not have it. With
        // catalog levels A, B, C and an element that has just C, the set covers A and C.
        if (wanted.empty() || levels.FindByName(level.name) != nullptr) {
            wanted.push_back(&level);
        }
    }
    // The positions are ordered as texts, so that 10 comes before 2.
    std::ranges::sort(wanted, {}, [](const TLevel* level) { return std::to_wstring(level->index); });

    const bool repeatsDimension = hierarchyName.empty() && Contains(dimensionName, L"__");
    const std::wstring prefix = repeatsDimension ? GetMdxName() + L"." + GetMdxName() : GetMdxName();
    std::vector<std::wstring> sets;
    sets.reserve(wanted.size());
    for (const TLevel* level : wanted) {
        sets.push_back(prefix + L"." + MdxName(level->name) + L".AllMembers");
    }
    // With an all member and two levels X and Y the text is "{all,
    // prefix.X.AllMembers,prefix.Y.AllMembers}", where all stands for that member's name.
    std::wstring allMember = hierarchy->allMember;
    AppendIfNotEmpty(allMember, L", ");
    return WrapInBraces(allMember + Join(sets, L","));
}

std::wstring TSheetAxisElement::GetMDXSet() const {
    // A broken axis counts as a flat list here, whereas in IsFlattened it does the opposite.
    // Parents go unmarked in a single case: the sheet shows chosen members only and the list is
    // flat.
    const bool isFlatList = ignoreHierarchy || GetAxis().broken;
    const bool markParents = GetSheet().sheetMode != SheetMode::ChosenMembersOnly || !isFlatList;
    return GenerateSet(*this, {.prependAll = true, .markParents = markParents}).value_or(L"");
}

// TSheetLevel::GetTitleRangeName cuts AddinNamePrefix off the front of this name, so the name has
// to keep starting with it.
std::wstring TSheetAxisElement::GetRangeName() const {
    return BuildAddinName(IsRows() ? L"rd" : L"cd", Id());
}

std::wstring TSheetAxisElement::GetDescription() const {
    const std::wstring text = L"Измерение \"" + GetDisplayName() + L"\"";
    return IsParamBound() ? text + L"\n" + GetParam()->GetDescription() : text;
}

std::wstring TSheetAxisElement::GetDeletePrompt() const {
    return (IsRows() ? L"Удалить элемент строк \"" : L"Удалить элемент столбцов \"") + GetCaption() + L"\"?";
}

// The element also styles the title ranges of its levels, with its own title style, because
// TSheetLevel::ApplyStyles does nothing.
void TSheetAxisElement::ApplyStyles() const {
    const excel::Worksheet& host = GetSheet().hostSheet;
    ApplyNamedRangeStyle(host, GetRangeName(), GetValueStyle());
    for (const TSheetLevel& level : levels) {
        ApplyNamedRangeStyle(host, level.GetTitleRangeName(), GetTitleStyle());
    }
}

void TSheetAxisElement::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetDimension::ReadXml(node);
    ignoreHierarchy = GetNodeAttributeBool(node, L"ignorehierarchy");
    hideDataMembersFlag = GetNodeAttributeBool(node, L"HideDataMembers");
    levels.Clear();
    levels.ReadXml(node.child(L"levels"));
    // A node that stores no levels gives the element every level of the catalog's hierarchy. If
    // the catalog lacks the hierarchy too, the list stays empty.
    if (const THierarchy* hierarchy = GetCatalogHierarchy(); hierarchy != nullptr && levels.IsEmpty()) {
        for (const TLevel& level : hierarchy->levels) {
            levels.Add(level.name);
        }
    }
    summaryOptions.ReadXml(node.child(L"summaryoptions"));
    useSummariesForLevels = GetNodeAttributeBool(node, L"usesummariesforlevels", true);
}

void TSheetAxisElement::WriteXml(XmlNode node) {
    if (!node) {
        return;
    }
    TSheetDimension::WriteXml(node);
    WriteNames(node);
    SetNodeAttributeBool(node, L"ignorehierarchy", ignoreHierarchy);
    SetNodeAttributeBool(node, L"HideDataMembers", hideDataMembersFlag);
    levels.WriteXml(AppendChildElement(node, L"levels"));
    WritePropertiesAndParam(node);
    summaryOptions.WriteXml(AppendChildElement(node, L"summaryoptions"));
    SetNodeAttributeBool(node, L"usesummariesforlevels", useSummariesForLevels);
    if (!GetSheet().importMode) {
        StoreData();
    }
}

// The checks run from the hierarchy to the levels to the selection, and the first failure ends
// them. GetCatalogHierarchy is dereferenced without a null check, so ValidateHierarchy has to come
// first.
ValidationResult TSheetAxisElement::Validate() const {
    if (ValidationResult result = ValidateHierarchy(); !result) {
        return result;
    }
    const TLevelCollection& known = GetCatalogHierarchy()->levels;
    if (known.empty()) {
        return ValidationResult::Failure({});
    }
    // All missing levels are gathered before failing, so that one message names them together, as
    // in "A", "B".
    std::vector<std::wstring> missing;
    for (const TSheetLevel& level : levels) {
        if (known.FindByName(level.name) == nullptr) {
            missing.push_back(L"\"" + level.name + L"\"");
        }
    }
    if (missing.empty()) {
        return ValidateSelection();
    }
    const std::wstring names = Join(missing, L", ");
    return ValidationResult::Failure(
        missing.size() == 1 ? L" уровнень " + names + L" не существует" : L" уровни " + names + L" не существуют", 3);
}

}  // namespace qv
