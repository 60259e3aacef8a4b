// Bases for the COM objects that we implement.
#pragma once

#include <atomic>
#include <type_traits>
#include <utility>

#include "platform/uComPtr.h"
#include "platform/uModule.h"

namespace qv {

// IUnknown for an object with the given interfaces. The first one is its identity, and its IDispatch if it is dual.
template <class First, class... Others>
class ComObject : public First, public Others... {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        const bool isBase = iid == IID_IUnknown || (std::is_base_of_v<IDispatch, First> && iid == IID_IDispatch);
        if (isBase || iid == __uuidof(First)) {
            *object = static_cast<First*>(this);
        }
        ((*object = iid == __uuidof(Others) ? static_cast<Others*>(this) : *object), ...);
        if (*object == nullptr) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    IUnknown* Identity() { return static_cast<First*>(this); }

private:
    std::atomic<ULONG> references_ = 1;
    ModuleLock lock_;
};

// An object whose interfaces derive from IDispatch but are called through their tables only.
template <class... Interfaces>
class TableOnlyObject : public ComObject<Interfaces...> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

template <class Object, class... Arguments>
ComPtr<Object> MakeComObject(Arguments&&... arguments) {
    ComPtr<Object> object;
    // The object is born with the one reference that the result takes over.
    *object.GetAddressOf() = new Object(std::forward<Arguments>(arguments)...);
    return object;
}

}  // namespace qv
