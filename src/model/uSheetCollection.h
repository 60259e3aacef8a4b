// The base of every collection of elements.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/uSheetElement.h"

namespace qv {

// Owns its elements, whose addresses hold until they are deleted.
class TSheetCollection {
public:
    TSheetCollection(const TSheetCollection&) = delete;
    TSheetCollection& operator=(const TSheetCollection&) = delete;
    virtual ~TSheetCollection();

    TSheetInterface& GetSheet() const { return sheet_; }
    int Count() const { return static_cast<int>(elements_.size()); }
    bool IsEmpty() const { return elements_.empty(); }
    // -1 when there is none.
    int IndexOfId(std::wstring_view id) const;
    int IndexOf(const TSheetElement& element) const;
    // These two raise for an index that is out of range.
    TSheetElement& GetElement(int index) const;
    void Delete(int index);
    virtual void Clear();
    // Lets a dying element skip what only makes sense when it is deleted by itself.
    bool IsClearing() const { return clearing_; }

    // The name of the node that the collection is stored in.
    virtual std::wstring GetXmlName() const = 0;
    // A null node makes both do nothing. Reading deletes the present elements first.
    virtual void ReadXml(XmlNode node);
    virtual void WriteXml(XmlNode node);
    // Failures go to the process window.
    virtual bool Validate() const = 0;
    virtual bool Refresh(bool full) = 0;

    virtual std::wstring GetStyleCaption(StyleKind kind) const = 0;
    virtual std::wstring GetDefaultStyleName(StyleKind kind) const = 0;
    virtual void ResetStyles();

    TElementStyles styles;
    bool useStylesForChildren = false;
    bool permitEditing = false;

protected:
    using Elements = std::vector<std::unique_ptr<TSheetElement>>;

    explicit TSheetCollection(TSheetInterface& sheet) : sheet_(sheet) {}

    const Elements& GetElements() const { return elements_; }
    // The new element gets its default styles and the collection's permitEditing.
    TSheetElement& AppendElement(std::unique_ptr<TSheetElement> element);
    // One child of that name for each element.
    void WriteElements(XmlNode node, const wchar_t* childName);
    // Under an operation with that caption, posts "- <description>: <message>;" for each element that fails.
    bool ValidateElements(const std::wstring& caption,
                          const std::function<std::wstring(const TSheetElement&)>& describe) const;

private:
    TSheetInterface& sheet_;
    Elements elements_;
    bool clearing_ = false;
};

// Gives a collection's elements as their own class. It may be laid over a base that knows a more general one.
template <class Element, class Base = TSheetCollection>
class CollectionOf : public Base {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Element;
        using difference_type = std::ptrdiff_t;
        using Position = typename Base::Elements::const_iterator;

        Iterator() = default;
        explicit Iterator(Position position) : position_(position) {}

        Element& operator*() const { return static_cast<Element&>(**position_); }
        Iterator& operator++() { return *this = Iterator(position_ + 1); }
        Iterator operator++(int) { return Iterator(position_++); }
        bool operator==(const Iterator&) const = default;

    private:
        Position position_;
    };

    Iterator begin() const { return Iterator(this->GetElements().begin()); }
    Iterator end() const { return Iterator(this->GetElements().end()); }
    Element& GetItem(int index) const { return static_cast<Element&>(this->GetElement(index)); }

    // The first element that matches; null when there is none.
    template <class Predicate>
    Element* FindIf(Predicate matches) const {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? nullptr : &*found;
    }
    Element* FindById(std::wstring_view id) const {
        return FindIf([&](const Element& element) { return element.Id() == id; });
    }
    Element* FindByAlias(std::wstring_view alias) const {
        return FindIf([&](const Element& element) { return element.GetAlias() == alias; });
    }

protected:
    explicit CollectionOf(TSheetInterface& sheet) : Base(sheet) {}

    Element& Append(std::unique_ptr<Element> element) {
        return static_cast<Element&>(this->AppendElement(std::move(element)));
    }
};

}  // namespace qv
