/*
 * Builds the catalog from the server's metadata XML and answers questions about its cubes and
 * dimensions. Loading from a provider fetches and parses the text, then hands the node to the
 * other Load, which empties the catalog and reads providers, shared dimensions and cubes in that
 * order. Cubes and shared dimensions go through the same ReadDimensions and ReadHierarchy. A
 * cube's hierarchy may borrow its definition from the shared section, so both have to be in one
 * document. loaded_ turns true only after everything has been read.
 */
#include "model/uXMLCatalog.h"

#include <array>

#include "platform/uGuard.h"
#include "platform/uText.h"

namespace qv {
namespace {

template <class Element>
std::wstring JoinNames(const std::vector<Element>& elements, std::wstring_view separator) {
    std::vector<std::wstring> names;
    names.reserve(elements.size());
    for (const Element& element : elements) {
        names.push_back(element.name);
    }
    return Join(names, separator);
}

std::wstring ReadProviderId(XmlNode node) {
    return GetNodeAttributeDef(node, L"providerId", kFallbackProviderId);
}

void ReadDimElement(XmlNode node, TDimElement& element) {
    element.name = GetNodeAttribute(node, L"name");
    element.cardinality = GetNodeAttributeInt(node, L"cardinality");
}

// A cube's hierarchy without levels stands for the shared one of the same names; null when there is none.
XmlNode FindDefinition(XmlNode hierarchy) {
    // A Levels element with no Level in it counts as having none.
    if (hierarchy.child(L"Levels").child(L"Level")) {
        return hierarchy;
    }
    const std::wstring dimensionName = GetNodeAttribute(hierarchy.parent(), L"name");
    const std::wstring name = GetNodeAttribute(hierarchy, L"name");
    // Looked up from the document's root, since the cube's own branch does not contain the shared
    // section.
    const XmlNode shared = hierarchy.root().child(L"function_result").child(L"SharedDimensions");
    for (const XmlNode dimension : shared.children(L"Dimension")) {
        if (dimensionName != dimension.attribute(L"name").value()) {
            continue;
        }
        for (const XmlNode candidate : dimension.children(L"Hierarchy")) {
            if (name == candidate.attribute(L"name").value()) {
                return candidate;
            }
        }
    }
    return {};
}

THierarchy ReadHierarchy(XmlNode node) {
    THierarchy hierarchy;
    ReadDimElement(node, hierarchy);
    hierarchy.isShared = GetNodeAttributeBool(node, L"IsShared", true);

    // Name, cardinality and isShared come from the cube's own node, the rest from the definition.
    // When that is null, the loops below run zero times and the hierarchy has no levels or
    // properties.
    const XmlNode definition = FindDefinition(node);
    hierarchy.fullName = GetNodeAttribute(definition, L"full_name");
    hierarchy.hierarchyId = GetNodeAttribute(definition, L"hierarchyId");
    hierarchy.allMember = GetNodeAttribute(definition, L"all_member");
    hierarchy.providerId = ReadProviderId(definition);
    for (const XmlNode child : definition.child(L"Levels").children(L"Level")) {
        TLevel& level = hierarchy.levels.emplace_back();
        ReadDimElement(child, level);
        // Counted after the level was added, hence the minus one: the first level gets 0.
        level.index = static_cast<int>(hierarchy.levels.size()) - 1;
    }
    for (const XmlNode child : definition.child(L"Properties").children(L"Property")) {
        TMemberProperty& property = hierarchy.memberProperties.emplace_back();
        property.name = GetNodeAttribute(child, L"name");
        property.mask = TMemberProperty::ConvertMask(GetNodeAttribute(child, L"mask"));
    }
    // The order is the preference: a hierarchy with both properties gets the first. With neither,
    // codeProperty stays empty.
    for (const wchar_t* code : {L"Код", L"ИНН"}) {
        if (hierarchy.memberProperties.FindByName(code) != nullptr) {
            hierarchy.codeProperty = code;
            break;
        }
    }
    return hierarchy;
}

TDimensionCollection ReadDimensions(XmlNode node) {
    TDimensionCollection dimensions;
    for (const XmlNode child : node.children(L"Dimension")) {
        TDimension& dimension = dimensions.emplace_back();
        ReadDimElement(child, dimension);
        dimension.providerId = ReadProviderId(child);
        for (const XmlNode hierarchy : child.children(L"Hierarchy")) {
            dimension.hierarchies.push_back(ReadHierarchy(hierarchy));
        }
    }
    return dimensions;
}

FormatKind ParseFormat(std::wstring_view text) {
    // The position of a name is its FormatKind value, so the order must follow the enumeration:
    // "Percent" is at 2, which is FormatKind::Percent. "Standard" at 0 gives General, the same as
    // an unknown name.
    constexpr std::array<std::wstring_view, 5> kNames{L"Standard", L"Currency", L"Percent", L"Text", L"Number"};
    const auto found = std::ranges::find(kNames, text);
    return found == kNames.end() ? FormatKind::General : static_cast<FormatKind>(found - kNames.begin());
}

// Everything in a cube belongs to the cube's provider, whatever its own attributes say.
TCube ReadCube(XmlNode node) {
    TCube cube;
    cube.name = GetNodeAttribute(node, L"name");
    cube.fullName = GetNodeAttribute(node, L"full_name");
    cube.subClass = GetNodeAttribute(node, L"subClass");
    cube.providerId = ReadProviderId(node);
    for (const XmlNode child : node.child(L"Measures").children(L"Measure")) {
        TMeasure& measure = cube.measures.emplace_back();
        measure.name = GetNodeAttribute(child, L"name");
        measure.providerId = cube.providerId;
        measure.measureType = GetNodeAttribute(child, L"type");
        measure.format = ParseFormat(GetNodeAttribute(child, L"format"));
        measure.countMode = GetNodeAttributeInt(child, L"countmode");
    }
    cube.dimensions = ReadDimensions(node.child(L"Dimensions"));
    // Has to follow ReadDimensions, which set the ids from the nodes' own attributes. Afterwards a
    // search by name and provider matches on the cube's id.
    for (TDimension& dimension : cube.dimensions) {
        dimension.providerId = cube.providerId;
        for (THierarchy& hierarchy : dimension.hierarchies) {
            hierarchy.providerId = cube.providerId;
        }
    }
    return cube;
}

}  // namespace

std::wstring TLevelCollection::GetLevelNames() const {
    return JoinNames(*this, L"$$$");
}

std::wstring TMemberProperty::ConvertMask(std::wstring_view mask) {
    std::wstring format;
    // Characters other than these four are dropped, as is a backslash at the very end. The mask
    // ##\.99 becomes 00"."##: each # is a required digit, each 9 an optional one, and the escaped
    // point is quoted. A space becomes _$, which in a number format leaves a gap as wide as the
    // dollar sign.
    for (std::size_t at = 0; at < mask.size(); ++at) {
        if (mask[at] == L' ') {
            format += L"_$";
        } else if (mask[at] == L'#') {
            format += L'0';
        } else if (mask[at] == L'9') {
            format += L'#';
        } else if (mask[at] == L'\\' && at + 1 < mask.size()) {
            // The increment steps over the escaped character, so an escaped # or 9 stays literal.
            format += {L'"', mask[++at], L'"'};
        }
    }
    return format;
}

std::wstring TMemberPropertyCollection::GetNames() const {
    return JoinNames(*this, L",");
}

const THierarchy* TDimension::GetHierarchy(std::wstring_view hierarchyName) const {
    // With an empty name and no hierarchies the search finds nothing and gives null, so front() is
    // not called on an empty list.
    return hierarchyName.empty() && !hierarchies.empty() ? &hierarchies.front() : hierarchies.FindByName(hierarchyName);
}

bool TCube::HasUsableMeasures() const {
    // all_of is true for an empty list, so a cube without measures has no usable ones.
    return !std::ranges::all_of(measures, &TMeasure::IsExcludedType);
}

bool TCube::IsUsable() const {
    // The full name is compared with the word "null" as text; an empty full name passes this test.
    return fullName != L"null" && (subClass.empty() || subClass == L"ВВОД" || subClass == L"СБОР") &&
           HasUsableMeasures();
}

bool TCube::HasHierarchy(std::wstring_view dimensionName, std::wstring_view hierarchyName) const {
    const TDimension* dimension = dimensions.FindByName(dimensionName);
    // Searches by name directly and not through GetHierarchy, so an empty name does not stand for
    // the first hierarchy.
    return dimension != nullptr && dimension->hierarchies.FindByName(hierarchyName) != nullptr;
}

void TXMLCatalog::Load(const Provider& provider) {
    if (!provider.Connected()) {
        return;
    }
    const bool answered = Attempt([&] {
        if (const auto text = provider.GetMetaData()) {
            // The catalog copies what it needs into its own strings and keeps no nodes, so the
            // parsed document need not outlive this statement.
            Load(NodeOf(ParseXML(*text)));
        } else if (!loaded_) {
            Clear();
        }
    });
    // An answer without text counts as answered and leaves a loaded catalog loaded. A failed
    // attempt marks it as not loaded, even if the old content is still there.
    loaded_ = loaded_ && answered;
}

void TXMLCatalog::Load(XmlNode metadata) {
    Clear();
    const XmlNode root = metadata.child(L"function_result");
    // Clear keeps the providers, so they are emptied here. They are replaced even when the check
    // below ends the load early.
    providers_.clear();
    for (const XmlNode node : root.child(L"Providers").children(L"Provider")) {
        TProviderInfo& info = providers_.emplace_back();
        info.providerId = ReadProviderId(node);
        info.dataSource = GetNodeAttribute(node, L"DataSource");
        info.catalog = GetNodeAttribute(node, L"Catalog");
    }
    const XmlNode shared = root.child(L"SharedDimensions");
    const XmlNode cubes = root.child(L"Cubes");
    // Both sections must be present, though either may be empty. Leaving here keeps loaded_ false,
    // as Clear set it.
    if (!shared || !cubes) {
        return;
    }
    sharedDimensions_ = ReadDimensions(shared);
    for (const XmlNode node : cubes.children(L"Cube")) {
        cubes_.push_back(ReadCube(node));
    }
    // Set last, so an exception on the way leaves the catalog marked as not loaded.
    loaded_ = true;
}

void TXMLCatalog::Clear() {
    sharedDimensions_.clear();
    cubes_.clear();
    loaded_ = false;
}

std::wstring TXMLCatalog::GetDefaultProviderId() const {
    // The first in document order. As the providers survive Clear, this can answer while nothing
    // is loaded.
    return providers_.empty() ? kFallbackProviderId : providers_.front().providerId;
}

}  // namespace qv
