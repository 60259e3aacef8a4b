// Class factories and self-registration of an in-process COM server.
#pragma once

#include <span>

#include "platform/uComObject.h"

namespace qv {

// A creatable class: apartment-threaded, one object for each request.
struct ComClass {
    CLSID clsid;
    const wchar_t* progId;
    const wchar_t* description;
    ComPtr<IUnknown> (*create)();
};

template <class Object>
ComPtr<IUnknown> CreateServedObject() {
    return MakeComObject<Object>()->Identity();
}

// Each COM library defines this; its exports (dll/uDllExports.cpp) serve and register what it gives.
std::span<const ComClass> ServedClasses();

HRESULT GetClassObject(std::span<const ComClass> classes, REFCLSID clsid, REFIID iid, void** object);

// The classes, and the module's type library when it has one.
void RegisterServer(std::span<const ComClass> classes);
void UnregisterServer(std::span<const ComClass> classes);

// The type library in the module's resources; null when it has none.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

}  // namespace qv
