// The named values of a document: its variables and its custom properties.
#include "platform/uText.h"
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

// It stands for a name, so it can be had before the variable exists: setting the value creates that.
class VariableObject : public DocumentPart {
public:
    // The key in lower case finds the variable whatever the case of the name; the name as given is
    // used only if setting the value creates the variable.
    VariableObject(DocumentPtr owner, const std::wstring& name)
        : DocumentPart(std::move(owner)), name_(name), key_(ToLower(name)) {}

    void SetValue(const Variant& value) const {
        const std::wstring text = value.AsText();
        // Both checks come before the map is touched, so a refused value neither creates a
        // variable nor changes one.
        if (text.empty() || name_.empty()) {
            Raise(4120, L"Переменная документа не может быть пустой.");
        }
        // Nothing is added when the key is there already, so a variable keeps its first spelling:
        // setting TOTAL after Total changes the text, and the name stays Total.
        document->data.variables.try_emplace(key_, name_).first->second.text = text;
        document->saved = false;
    }

private:
    // The lookup is made at each access, because the variable may have been deleted through
    // another object. If the same name is set again later, this object works again.
    const NamedText& Existing() const {
        const auto found = document->data.variables.find(key_);
        if (found == document->data.variables.end()) {
            RaiseDeleted();
        }
        return found->second;
    }

    std::wstring Value() const { return Existing().text; }

    void Delete() const {
        // Called only for its error: erasing a missing key would pass in silence.
        Existing();
        document->data.variables.erase(key_);
        document->saved = false;
    }

    const ClassTable& Table() const override {
        using Self = VariableObject;
        static const ClassTable table = TableOf<Self>(L"Word.Variable")
                                            .Property(L"Name", [](Self& self) { return self.Existing().name; })
                                            .Property(L"Value", &Self::Value, &Self::SetValue)
                                            .Method(L"Delete", &Self::Delete);
        return table;
    }

    std::wstring name_;
    std::wstring key_;
};

class VariablesObject : public DocumentPart {
public:
    using DocumentPart::DocumentPart;

    std::size_t Count() const { return document->data.variables.size(); }
    // The index follows the order of the map and can mean another variable after one is added or
    // deleted. The object made here holds the name, so it stays with its variable.
    Variant At(int index) const { return Named(std::next(document->data.variables.begin(), index)->second.name); }
    // A name that is not there raises nothing yet; reading the value of the new object does.
    Variant Named(const std::wstring& name) const { return New<VariableObject>(document, name); }

private:
    Variant Add(const Arguments& arguments) const {
        const std::wstring name = arguments.Text(0);
        if (document->data.variables.contains(ToLower(name))) {
            Raise(5903, L"Переменная с таким именем уже существует.");
        }
        // Going through SetValue applies its checks here too, so an empty value raises and adds
        // nothing.
        VariableObject(document, name).SetValue(arguments.Text(1));
        return Named(name);
    }

    const ClassTable& Table() const override {
        using Self = VariablesObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Variables").Collection().Method(L"Add", L"Name,Value?", &Self::Add);
        return table;
    }
};

// Office cuts a longer text off without a word.
constexpr std::size_t kLongestProperty = 255;

class PropertyObject : public DocumentPart {
public:
    // The index stays right while properties are only added at the end, as they are here; a
    // reference could be lost when the list grows. Removing a property would make the objects
    // behind it point to the wrong one.
    PropertyObject(DocumentPtr owner, std::size_t index) : DocumentPart(std::move(owner)), index_(index) {}

private:
    NamedText& Own() const { return document->data.properties[index_]; }
    std::wstring Value() const { return Own().text; }

    // As in Word, a property alone does not make the document count as changed.
    void SetValue(const Variant& value) const { Own().text = value.AsText().substr(0, kLongestProperty); }

    const ClassTable& Table() const override {
        using Self = PropertyObject;
        static const ClassTable table = TableOf<Self>(L"Office.DocumentProperty")
                                            .Property(L"Name", [](Self& self) { return self.Own().name; })
                                            .Property(L"Value", &Self::Value, &Self::SetValue);
        return table;
    }

    std::size_t index_;
};

class PropertiesObject : public DocumentPart {
public:
    using DocumentPart::DocumentPart;

    std::size_t Count() const { return document->data.properties.size(); }
    Variant At(std::size_t index) const { return New<PropertyObject>(document, index); }

    Variant Named(const std::wstring& name) const {
        // IndexOf gives Count() when no property has the name.
        if (IndexOf(name) == Count()) {
            RaiseNoSuchItem();
        }
        return At(IndexOf(name));
    }

private:
    // Names are compared without regard to case, so Add refuses OWNER when Owner exists.
    std::size_t IndexOf(const std::wstring& name) const {
        const auto& all = document->data.properties;
        return std::ranges::find_if(all, [&](const auto& each) { return EqualsIgnoringCase(each.name, name); }) -
               all.begin();
    }

    Variant Add(const Arguments& arguments) const {
        if (IndexOf(arguments.Text(0)) != Count()) {
            Raise(4198, L"Свойство с таким именем уже существует.");
        }
        // Argument 0 is Name and 3 is Value. LinkToContent and Type are not read, so the value is
        // kept as text whatever type was asked for. Of 300 characters the first 255 remain, as in
        // SetValue.
        document->data.properties.push_back({arguments.Text(0), arguments.Text(3).substr(0, kLongestProperty)});
        // The new property is the last one, so its index is one less than the count.
        return At(Count() - 1);
    }

    const ClassTable& Table() const override {
        using Self = PropertiesObject;
        static const ClassTable table = TableOf<Self>(L"Office.DocumentProperties")
                                            .Collection()
                                            .Method(L"Add", L"Name,LinkToContent,Type,Value", &Self::Add);
        return table;
    }
};

}  // namespace

Variant NewVariables(DocumentPtr document) {
    return New<VariablesObject>(std::move(document));
}

Variant NewDocumentProperties(DocumentPtr document) {
    return New<PropertiesObject>(std::move(document));
}

}  // namespace qv::standin
