#include "platform/uComServer.h"

#include "platform/uGuard.h"
#include "platform/uRegistry.h"
#include "platform/uTypeLibraryRegistry.h"

namespace qv {
namespace {

class ClassFactory : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const ComClass& served) : served_(served) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        return ComGuard([&] {
            Out(object) = nullptr;
            return outer != nullptr ? CLASS_E_NOAGGREGATION : served_.create()->QueryInterface(iid, object);
        });
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? ModuleLock::Acquire() : ModuleLock::Release();
        return S_OK;
    }

private:
    ComClass served_;
};

void WriteClassValue(const std::wstring& key, const std::wstring& value, const wchar_t* name = L"") {
    RegistryKey::Create(HKEY_CLASSES_ROOT, key).WriteString(name, value);
}

}  // namespace

HRESULT GetClassObject(std::span<const ComClass> classes, REFCLSID clsid, REFIID iid, void** object) {
    Out(object) = nullptr;
    for (const ComClass& served : classes) {
        if (served.clsid == clsid) {
            return MakeComObject<ClassFactory>(served)->QueryInterface(iid, object);
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

void RegisterServer(std::span<const ComClass> classes) {
    const std::wstring path = ModulePath();
    const auto library = LoadOwnTypeLibrary();
    if (library) {
        RegisterTypeLibrary(*library.Get(), path);
    }
    for (const ComClass& served : classes) {
        const std::wstring clsid = GuidText(served.clsid);
        const std::wstring key = L"CLSID\\" + clsid;
        WriteClassValue(key, served.description);
        WriteClassValue(key + L"\\InprocServer32", path);
        WriteClassValue(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
        WriteClassValue(key + L"\\ProgID", served.progId);
        if (library) {
            WriteClassValue(key + L"\\TypeLib", GuidText(AttributesOf(*library.Get()).guid));
        }
        WriteClassValue(served.progId, served.description);
        WriteClassValue(served.progId + std::wstring(L"\\CLSID"), clsid);
    }
}

void UnregisterServer(std::span<const ComClass> classes) {
    for (const ComClass& served : classes) {
        DeleteRegistryTree(HKEY_CLASSES_ROOT, L"CLSID\\" + GuidText(served.clsid));
        DeleteRegistryTree(HKEY_CLASSES_ROOT, served.progId);
    }
    if (const auto library = LoadOwnTypeLibrary()) {
        UnregisterTypeLibrary(*library.Get());
    }
}

ComPtr<ITypeLib> LoadOwnTypeLibrary() {
    ComPtr<ITypeLib> library;
    if (FindResourceW(ModuleHandle(), MAKEINTRESOURCEW(1), L"TYPELIB") != nullptr) {
        Check(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &library));
    }
    return library;
}

}  // namespace qv
