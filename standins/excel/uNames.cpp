// The defined names of a worksheet.
#include <algorithm>
#include <cwctype>

#include "platform/uText.h"
#include "standins/excel/uRange.h"

namespace qv::standin {
namespace {

bool IsWord(const std::wstring& text) {
    const auto isLetter = [](wchar_t c) { return IsCharAlphaW(c) || c == L'_'; };
    const auto mayFollow = [&](wchar_t c) { return isLetter(c) || std::iswdigit(c) || c == L'.'; };
    return !text.empty() && isLetter(text.front()) && std::ranges::all_of(text, mayFollow);
}

std::wstring Qualified(const Sheet& sheet, const std::wstring& reference) {
    return (IsWord(sheet.name) ? sheet.name : L"'" + ReplaceAll(sheet.name, L"'", L"''") + L"'") + L"!" + reference;
}

std::wstring FormulaOf(const Sheet& sheet, const SheetName& name) {
    return L"=" + Qualified(sheet, name.area.A1());
}

auto Is(const std::wstring& name) {
    return [name](const SheetName& each) { return EqualsIgnoringCase(each.name, name); };
}

class NameObject : public SheetPart {
public:
    NameObject(const SheetRef& sheet, std::wstring name) : SheetPart(sheet), name_(std::move(name)) {}

private:
    SheetName& Entry() const { return *std::ranges::find_if(Content().names, Is(name_)); }

    bool IsDeleted() const override {
        return SheetPart::IsDeleted() || std::ranges::none_of(Content().names, Is(name_));
    }

    const ClassTable& Table() const override {
        using Self = NameObject;
        static const ClassTable table =
            TableOf<Self>(L"Excel.Name")
                .Property(L"Name", [](Self& self) { return Qualified(self.Content(), self.name_); })
                .Property(L"Visible", [](Self& self) { return self.Entry().visible; })
                .Property(L"RefersTo", [](Self& self) { return FormulaOf(self.Content(), self.Entry()); })
                .Property(L"RefersToRange",
                          [](Self& self) { return New<RangeObject>(self.Owner(), self.Entry().area); })
                .Method(L"Delete", [](Self& self) { std::erase_if(self.Content().names, Is(self.name_)); });
        return table;
    }

    std::wstring name_;
};

Variant FindName(const SheetRef& sheet, const std::function<bool(const SheetName&)>& matches) {
    const auto found = std::ranges::find_if(sheet.Content().names, matches);
    if (found == sheet.Content().names.end()) {
        Refuse(L"Имя не найдено");
    }
    return New<NameObject>(sheet, found->name);
}

class NamesObject : public SheetPart {
public:
    using SheetPart::SheetPart;

private:
    Variant Item(const Arguments& arguments) const {
        return FindName(Owner(), [&](const SheetName& name) {
            return arguments.Has(1) ? EqualsIgnoringCase(Qualified(Content(), name.name), arguments.Text(1))
                                    : FormulaOf(Content(), name) == arguments.Text(2);
        });
    }

    Variant Enumerate() const {
        std::vector<Variant> items;
        for (const SheetName& name : Content().names) {
            items.push_back(New<NameObject>(Owner(), name.name));
        }
        return NewEnumerator(Table().name, std::move(items));
    }

    // A name that is taken moves to the new range.
    void Add(const Arguments& arguments) const {
        const std::wstring name = arguments.Text(arguments.Has(0) ? 0 : 6);
        if (!IsWord(name)) {
            Refuse(L"Недопустимое имя: " + name);
        }
        const Area area = arguments.Object<RangeObject>(1).Cells();
        std::erase_if(Content().names, Is(name));
        Content().names.push_back({name, area, arguments.Bool(2, true)});
    }

    const ClassTable& Table() const override {
        using Self = NamesObject;
        static const ClassTable table =
            TableOf<Self>(L"Excel.Names")
                .Property(L"Count", [](Self& self) { return static_cast<int>(self.Content().names.size()); })
                .Method(L"Item", L"Index?,IndexLocal?,RefersTo?", &Self::Item)
                .Method(L"_NewEnum", &Self::Enumerate)
                .Method(L"Add", L"Name?,RefersTo,Visible?,MacroType?,ShortcutKey?,Category?,NameLocal?", &Self::Add);
        return table;
    }
};

}  // namespace

Variant NewNames(const SheetRef& sheet) {
    return New<NamesObject>(sheet);
}

Variant NewNameOf(const SheetRef& sheet, const Area& area) {
    return FindName(sheet, [&](const SheetName& name) { return name.area == area; });
}

}  // namespace qv::standin
