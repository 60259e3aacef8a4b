// Counted references to COM objects.
#pragma once

#include "platform/uError.h"

#include <wrl/client.h>

namespace qv {

using Microsoft::WRL::ComPtr;

// Another interface of the object; null for a null object and for one that lacks it.
template <class Interface>
ComPtr<Interface> TryQuery(IUnknown* object) {
    ComPtr<Interface> result;
    if (object != nullptr) {
        object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(result.GetAddressOf()));
    }
    return result;
}

template <class Interface, class Source>
ComPtr<Interface> TryQuery(const ComPtr<Source>& object) {
    return TryQuery<Interface>(object.Get());
}

// As TryQuery, but raises where that gives null.
template <class Interface, class Source>
ComPtr<Interface> Query(const Source& object) {
    auto result = TryQuery<Interface>(object);
    Check(result ? S_OK : E_NOINTERFACE);
    return result;
}

template <class Interface>
ComPtr<Interface> CreateInstance(const CLSID& clsid) {
    ComPtr<Interface> result;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, __uuidof(Interface),
                           reinterpret_cast<void**>(result.GetAddressOf())));
    return result;
}

template <class Interface>
ComPtr<Interface> CreateInstance(const wchar_t* progId) {
    CLSID clsid{};
    Check(CLSIDFromProgID(progId, &clsid));
    return CreateInstance<Interface>(clsid);
}

}  // namespace qv
