// The server's metadata: providers, shared dimensions and cubes. Every name is compared exactly.
// A pointer into the catalog holds until the next Clear or Load.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/uProvider.h"
#include "shared/uXMLUtils.h"

namespace qv {

// How a figure is shown; a measure proposes one and an indicator keeps one.
enum class FormatKind { General = 0, Currency = 1, Percent = 2, Text = 3, Number = 4 };

struct TBaseElement {
    std::wstring name;
    std::wstring providerId;
};

template <class Element>
class TBaseCollection : public std::vector<Element> {
public:
    const Element* FindByName(std::wstring_view name) const {
        return FindIf([&](const Element& element) { return element.name == name; });
    }

protected:
    const Element* Find(std::wstring_view name, std::wstring_view providerId) const {
        return FindIf([&](const Element& element) { return element.name == name && element.providerId == providerId; });
    }

private:
    template <class Predicate>
    const Element* FindIf(Predicate matches) const {
        const auto found = std::find_if(this->begin(), this->end(), matches);
        return found == this->end() ? nullptr : &*found;
    }
};

struct TDimElement : TBaseElement {
    int cardinality = 0;
};

struct TLevel : TDimElement {
    int index = 0;
};

struct TLevelCollection : TBaseCollection<TLevel> {
    // Joined by "$$$", as the provider takes them.
    std::wstring GetLevelNames() const;
};

struct TMemberProperty : TBaseElement {
    // The server's mask as a worksheet number format.
    static std::wstring ConvertMask(std::wstring_view mask);

    std::wstring mask;
};

struct TMemberPropertyCollection : TBaseCollection<TMemberProperty> {
    // Joined by ",", as the provider takes them.
    std::wstring GetNames() const;
};

struct THierarchy : TDimElement {
    TLevelCollection levels;
    std::wstring fullName;
    TMemberPropertyCollection memberProperties;
    std::wstring allMember;
    bool isShared = true;
    // The member property that is shown in front of a member's name; empty when there is none.
    std::wstring codeProperty;
    std::wstring hierarchyId;
};

using THierarchyCollection = TBaseCollection<THierarchy>;

struct TDimension : TDimElement {
    // An empty name gives the first one.
    const THierarchy* GetHierarchy(std::wstring_view hierarchyName) const;

    THierarchyCollection hierarchies;
};

struct TDimensionCollection : TBaseCollection<TDimension> {
    const TDimension* FindDimension(std::wstring_view name, std::wstring_view providerId) const {
        return Find(name, providerId);
    }
};

struct TMeasure : TBaseElement {
    bool IsExcludedType() const { return measureType == L"127"; }

    std::wstring measureType;
    FormatKind format = FormatKind::General;
    int countMode = 0;
};

using TMeasureCollection = TBaseCollection<TMeasure>;

struct TCube : TBaseElement {
    bool HasUsableMeasures() const;
    // Whether figures may be written back to it.
    bool IsUsable() const;
    bool HasHierarchy(std::wstring_view dimensionName, std::wstring_view hierarchyName) const;

    TMeasureCollection measures;
    TDimensionCollection dimensions;
    std::wstring fullName;
    std::wstring subClass;
};

struct TCubeCollection : TBaseCollection<TCube> {
    const TCube* FindCube(std::wstring_view name, std::wstring_view providerId) const { return Find(name, providerId); }
};

struct TProviderInfo : TBaseElement {
    std::wstring catalog;
    std::wstring dataSource;
};

using TProvidersCollection = TBaseCollection<TProviderInfo>;

// The provider id of whatever names none.
inline constexpr const wchar_t* kFallbackProviderId = L"0";

class TXMLCatalog {
public:
    // Reports nothing: the caller asks IsLoaded. When the provider refuses, a loaded catalog stays as it is.
    void Load(const Provider& provider);
    // Replaces the content with that of a metadata document.
    void Load(XmlNode metadata);
    // The providers stay.
    void Clear();

    bool IsLoaded() const { return loaded_; }
    bool HasSeveralProviders() const { return providers_.size() > 1; }
    std::wstring GetDefaultProviderId() const;

    const TCubeCollection& Cubes() const { return cubes_; }
    const TDimensionCollection& SharedDimensions() const { return sharedDimensions_; }
    const TProvidersCollection& Providers() const { return providers_; }

private:
    TCubeCollection cubes_;
    TDimensionCollection sharedDimensions_;
    TProvidersCollection providers_;
    bool loaded_ = false;
};

}  // namespace qv
