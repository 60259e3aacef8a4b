// The base of every object of an Office stand-in: an IDispatch that serves a table of members and refuses all else.
//
//     const ClassTable& VariableObject::Table() const {
//         using Self = VariableObject;
//         static const ClassTable table = TableOf<Self>(L"Word.Variable")
//             .Property(L"Name", &Self::Name)
//             .Property(L"Value", &Self::Value, &Self::SetValue)
//             .Method(L"Move", L"Start,End?", [](Self& self, const Arguments& arguments) { ... });
//         return table;
//     }
//
// Objects are thin: each call makes a new one over state that the program owns, so those that are alive are exactly
// those that a client still holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uComObject.h"
#include "standins/automation/uArguments.h"
#include "standins/automation/uInstruments.h"

namespace qv::standin {

class AutomationObject;
class EventSource;

struct ClassMember {
    std::wstring name;
    WORD invokedAs = 0;  // DISPATCH_PROPERTYGET, DISPATCH_METHOD or both
    std::vector<Parameter> parameters;
    std::function<Variant(AutomationObject&, const Arguments&)> read;
    std::function<void(AutomationObject&, const Variant&)> write;
    int sinceVersion = 0;
    bool belongsToOffice = true;  // others are neither counted nor traced
};

struct ClassTable {
    std::wstring name;
    std::vector<IID> interfaces;
    std::vector<ClassMember> members;
};

class AutomationObject : public ComObject<IDispatch> {
public:
    AutomationObject() { ++TheInstruments().liveObjects; }
    ~AutomationObject() override { --TheInstruments().liveObjects; }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT*) override;

protected:
    virtual const ClassTable& Table() const = 0;
    // Every call on an object that has been deleted raises.
    virtual bool IsDeleted() const { return false; }
    virtual EventSource* Events() { return nullptr; }

private:
    const ClassMember* FindMember(DISPID id) const;
    Variant Run(const ClassMember& member, bool isPut, const DISPPARAMS& parameters);
};

// A new object as the result of a member.
template <class Object, class... Parts>
Variant New(Parts&&... parts) {
    return static_cast<IDispatch*>(MakeComObject<Object>(std::forward<Parts>(parts)...).Get());
}

inline Variant Nothing() {
    return static_cast<IDispatch*>(nullptr);
}

// "Range,Type?" are the parameters Range and Type, the second one optional.
std::vector<Parameter> ParseParameters(std::wstring_view list);
Variant NewEnumerator(std::wstring className, std::vector<Variant> items);
[[noreturn]] void RaiseNoSuchItem();
[[noreturn]] void RaiseDeleted();

// Builds the table of a class. A reader is a member function or a lambda that takes the object, and the Arguments
// where there are parameters; it gives nothing or what a Variant can be made of. A writer also takes the Variant.
template <class Object>
class TableOf : public ClassTable {
public:
    // QueryInterface answers for the given interfaces too, with the IDispatch.
    explicit TableOf(std::wstring className, std::vector<IID> answersFor = {})
        : ClassTable{std::move(className), std::move(answersFor), {}} {}

    TableOf& Property(const wchar_t* member, auto read) { return Add(member, DISPATCH_PROPERTYGET, L"", read); }

    TableOf& Property(const wchar_t* member, auto read, auto write) {
        Property(member, read).members.back().write = [write](AutomationObject& self, const Variant& value) {
            std::invoke(write, static_cast<Object&>(self), value);
        };
        return *this;
    }

    // A property that only keeps a bool, an int or a text: `place` gives a reference to it.
    TableOf& Stored(const wchar_t* member, auto place) {
        return Property(member, place,
                        [place](Object& self, const Variant& value) { Assign(std::invoke(place, self), value); });
    }

    TableOf& IndexedProperty(const wchar_t* member, const wchar_t* parameters, auto read) {
        return Add(member, DISPATCH_PROPERTYGET, parameters, read);
    }

    TableOf& Method(const wchar_t* member, auto run) { return Method(member, L"", run); }
    TableOf& Method(const wchar_t* member, const wchar_t* parameters, auto run) {
        return Add(member, DISPATCH_METHOD, parameters, run);
    }

    // Count, Item and _NewEnum, from the object's Count(), At(index from 0) and, if it has one, Named(text).
    TableOf& Collection() {
        constexpr WORD kEither = DISPATCH_PROPERTYGET | DISPATCH_METHOD;
        Property(L"Count", [](Object& self) { return static_cast<int>(self.Count()); });
        Add(L"Item", kEither, L"Index", [](Object& self, const Arguments& arguments) -> Variant {
            if constexpr (requires { self.Named(std::wstring()); }) {
                if (arguments.At(0).Type() == VT_BSTR) {
                    return self.Named(arguments.Text(0));
                }
            }
            const int position = arguments.Int(0);
            if (position < 1 || position > static_cast<int>(self.Count())) {
                RaiseNoSuchItem();
            }
            return self.At(position - 1);
        });
        return Add(L"_NewEnum", kEither, L"", [className = name](Object& self) {
            std::vector<Variant> items;
            for (int index = 0, count = static_cast<int>(self.Count()); index < count; ++index) {
                items.push_back(self.At(index));
            }
            return NewEnumerator(className, std::move(items));
        });
    }

    // These two qualify the member added last.
    TableOf& Since2003() {
        members.back().sinceVersion = kOffice2003;
        return *this;
    }
    TableOf& ForTestsOnly() {
        members.back().belongsToOffice = false;
        return *this;
    }

private:
    static void Assign(bool& place, const Variant& value) { place = value.AsBool(); }
    static void Assign(int& place, const Variant& value) { place = value.AsInt(); }
    static void Assign(std::wstring& place, const Variant& value) { place = value.AsText(); }

    static Variant ResultOf(const auto& read, auto&... given) {
        if constexpr (std::is_void_v<decltype(std::invoke(read, given...))>) {
            std::invoke(read, given...);
            return {};
        } else {
            return std::invoke(read, given...);
        }
    }

    TableOf& Add(const wchar_t* member, WORD invokedAs, const wchar_t* parameters, auto read) {
        const auto run = [read](AutomationObject& self, [[maybe_unused]] const Arguments& arguments) {
            if constexpr (std::is_invocable_v<decltype(read), Object&>) {
                return ResultOf(read, static_cast<Object&>(self));
            } else {
                return ResultOf(read, static_cast<Object&>(self), arguments);
            }
        };
        members.push_back({member, invokedAs, ParseParameters(parameters), run, nullptr});
        return *this;
    }
};

}  // namespace qv::standin
