// An axis as a collection. Its elements are in uSheetAxisElement.cpp, and its tree is built in uAxisBuilding.cpp.
#include "tablemodel/uSheetAxes.h"

#include "platform/uText.h"
#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

// Excel indents a cell no further.
constexpr int kMaxIndent = 15;

// Ties an XML attribute to a field through a pointer to member. ReadXml and WriteXml both loop
// over the table of these, so one new entry makes a flag both read and saved. The fallback is the
// value for an absent attribute.
struct StoredFlag {
    const wchar_t* attribute;
    bool TSheetAxisCollection::*member;
    bool fallback;
};

constexpr StoredFlag kStoredFlags[] = {
    {L"usesummariesforelements", &TSheetAxisCollection::useSummariesForElements, true},
    {L"broken", &TSheetAxisCollection::broken, false},
    {L"mpbefore", &TSheetAxisCollection::mpBefore, false},
    {L"hideempty", &TSheetAxisCollection::hideEmpty, false},
    {L"summaryoptimization", &TSheetAxisCollection::summaryOptimization, true},
    {L"useindents", &TSheetAxisCollection::useIndents, false},
    {L"levelsformatting", &TSheetAxisCollection::levelsFormatting, false},
};

}  // namespace

TSheetAxisCollection::TSheetAxisCollection(TTableSheet& sheet, bool isRows) : CollectionOf(sheet), isRows_(isRows) {}

TTableSheet& TSheetAxisCollection::GetSheet() const {
    // The constructor takes nothing but a TTableSheet, so the downcast holds.
    return static_cast<TTableSheet&>(TSheetCollection::GetSheet());
}

TSheetAxisElement& TSheetAxisCollection::Add() {
    TSheetAxisElement& element = Append(std::make_unique<TSheetAxisElement>(*this));
    // The options are copied as a starting point, so later changes to those of the axis do not
    // reach elements already there.
    element.summaryOptions = summaryOptions;
    return element;
}

void TSheetAxisCollection::Clear() {
    TSheetCollection::Clear();
    summaryOptions = {};
    grandSummaryOptions = DefaultGrandSummaryOptions();
    useSummariesForElements = summaryOptimization = true;
    broken = mpBefore = hideEmpty = false;
}

// Takes no account of the hierarchy, so where two elements share a dimension,
// FindByDimensionHierarchy is needed to tell them apart.
TSheetAxisElement* TSheetAxisCollection::FindByDimension(std::wstring_view dimension) const {
    return FindIf([&](const TSheetAxisElement& element) { return element.dimensionName == dimension; });
}

TSheetAxisElement* TSheetAxisCollection::FindByDimensionHierarchy(std::wstring_view dimension,
                                                                  std::wstring_view hierarchy) const {
    return FindIf([&](const TSheetAxisElement& element) {
        return element.dimensionName == dimension && element.hierarchyName == hierarchy;
    });
}

TSheetAxisElement* TSheetAxisCollection::FindByDisplayName(std::wstring_view fullName) const {
    return FindIf([&](const TSheetAxisElement& element) { return element.GetFullName() == fullName; });
}

bool TSheetAxisCollection::IsCubeCompatible(std::wstring_view cubeName) const {
    // Needs a non-empty axis: the first element's provider decides where the cube is looked up on
    // behalf of them all. With no catalog loaded, the elements are tested against a null cube.
    const std::wstring& providerId = GetItem(0).providerId;
    const TXMLCatalog* catalog = GetSheet().GetLoadedCatalog();
    const TCube* cube = catalog == nullptr ? nullptr : catalog->Cubes().FindCube(cubeName, providerId);
    return std::all_of(begin(), end(),
                       [&](const TSheetAxisElement& element) { return CubeHasDimensionElement(cube, element); });
}

std::wstring TSheetAxisCollection::GetDescription() const {
    std::vector<std::wstring> descriptions;
    for (const TSheetAxisElement& element : *this) {
        descriptions.push_back(element.GetDescription());
    }
    return Join(descriptions, L"\n\n");
}

std::vector<std::wstring> TSheetAxisCollection::GetCheckedMPNames() const {
    std::vector<std::wstring> names;
    for (const TSheetAxisElement& element : *this) {
        std::ranges::move(element.propertyChoices.GetCheckedNames(), std::back_inserter(names));
    }
    return names;
}

int TSheetAxisCollection::GetAxisLevelCount() const {
    // A broken axis counts as one level however deep it is: depths of 3 and 2 give 1 when broken
    // and 5 otherwise. An empty axis gives 0 either way.
    return broken && !IsEmpty() ? 1 : GetAllLevelCount();
}

int TSheetAxisCollection::GetAllLevelCount() const {
    int count = 0;
    for (const TSheetAxisElement& element : *this) {
        count += element.GetElementDepth();
    }
    return count;
}

// Gives the position of a level among all levels of the axis, counted from 0. After an element
// with three levels, level 1 of the next one is at 3 + 1 = 4. It adds up the levels themselves,
// not the element depths that GetAllLevelCount uses. An index of -1 gives 0.
int TSheetAxisCollection::GetLevelOffset(int elementIndex, int levelIndex) const {
    if (elementIndex == -1 || levelIndex == -1) {
        return 0;
    }
    int offset = levelIndex;
    for (int before = 0; before < elementIndex; ++before) {
        offset += GetItem(before).levels.Count();
    }
    return offset;
}

// A broken axis indents by the offset across all elements, so later elements start deeper, up to
// the cap: offset 17 gives 15. Otherwise only an element that ignores its hierarchy is indented,
// and by its own level alone.
int TSheetAxisCollection::GetIndent(int elementIndex, int levelIndex) const {
    if (elementIndex == -1 || levelIndex == -1) {
        return 0;
    }
    if (broken) {
        return std::min(GetLevelOffset(elementIndex, levelIndex), kMaxIndent);
    }
    return GetItem(elementIndex).ignoreHierarchy ? std::min(levelIndex, kMaxIndent) : 0;
}

int TSheetAxisCollection::GetLevelIndent(const TSheetLevel& level) const {
    return GetIndent(IndexOf(level.GetAxisElement()), level.GetIndex());
}

void TSheetAxisCollection::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    // The name is checked before anything is read, so a wrong node raises with the axis unchanged.
    // A missing node is simply ignored.
    if (!IsNamed(node, L"rows") && !IsNamed(node, L"columns")) {
        throw Error(L"Неизвестная ось: \"" + std::wstring(node.name()) + L"\"");
    }
    TSheetCollection::ReadXml(node);
    // The node's name overrides the direction given to the constructor.
    isRows_ = IsNamed(node, L"rows");
    for (const XmlNode child : node.children(GetElementXmlName())) {
        Add().ReadXml(child);
    }
    summaryOptions.ReadXml(node.child(L"summaryoptions"));
    grandSummaryOptions.ReadXml(node.child(L"grandsummaryoptions"));
    for (const StoredFlag& flag : kStoredFlags) {
        this->*flag.member = GetNodeAttributeBool(node, flag.attribute, flag.fallback);
    }
}

void TSheetAxisCollection::WriteXml(XmlNode node) {
    TSheetCollection::WriteXml(node);
    WriteElements(node, GetElementXmlName());
    summaryOptions.WriteXml(AppendChildElement(node, L"summaryoptions"));
    grandSummaryOptions.WriteXml(AppendChildElement(node, L"grandsummaryoptions"));
    for (const StoredFlag& flag : kStoredFlags) {
        SetNodeAttributeBool(node, flag.attribute, this->*flag.member);
    }
}

bool TSheetAxisCollection::Validate() const {
    return ValidateElements(isRows_ ? L"Проверка корректности строк" : L"Проверка корректности столбцов",
                            [&](const TSheetElement& element) {
                                // Add creates TSheetAxisElement objects, which are dimensions, so
                                // the cast holds.
                                return (isRows_ ? L"элемент строк \"" : L"элемент столбцов \"") +
                                       static_cast<const TSheetDimension&>(element).GetDisplayName() + L"\"";
                            });
}

bool TSheetAxisCollection::Refresh(bool full) {
    return RefreshDimensions(isRows_ ? L"Обновление строк" : L"Обновление столбцов", full);
}

void TSheetAxisCollection::ResetStyles() {
    TSheetCollection::ResetStyles();
    // The levels of each element are a collection of their own, so their styles are reset
    // separately.
    for (TSheetAxisElement& element : *this) {
        element.levels.ResetStyles();
    }
}

}  // namespace qv
