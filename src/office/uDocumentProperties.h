// The custom properties of a document.
#pragma once

#include <algorithm>
#include <string_view>

#include "office/uOfficeViews.h"

namespace qv::office {

class DocumentProperty : public Automation {
public:
    std::wstring Name() const { return Get<std::wstring>(L"Name"); }
    std::wstring Value() const { return Get<std::wstring>(L"Value"); }
    void SetValue(const std::wstring& value) const { Put(L"Value", value); }
};

class DocumentProperties : public Collection<DocumentProperty> {
public:
    // No property when none has exactly that name.
    DocumentProperty Find(std::wstring_view name) const {
        const auto properties = All();
        const auto found = std::ranges::find(properties, name, &DocumentProperty::Name);
        return found == properties.end() ? DocumentProperty() : *found;
    }
    // A text property that is not linked to the content. A name that is taken raises.
    void Add(const std::wstring& name, const std::wstring& value) const {
        Call(L"Add", name, false, kPropertyTypeString, value);
    }

private:
    static constexpr int kPropertyTypeString = 4;
};

}  // namespace qv::office
