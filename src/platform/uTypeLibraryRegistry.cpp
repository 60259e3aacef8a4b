#include "platform/uTypeLibraryRegistry.h"

#include <array>
#include <cwchar>
#include <filesystem>
#include <vector>

#include "platform/uBstr.h"
#include "platform/uComPtr.h"
#include "platform/uError.h"
#include "platform/uRegistry.h"
#include "platform/uText.h"

namespace qv {
namespace {

// The system's marshalers: one reads an interface's layout from its type library, the other carries IDispatch only.
constexpr const wchar_t* kTypeLibraryMarshaler = L"{00020424-0000-0000-C000-000000000046}";
constexpr const wchar_t* kDispatchMarshaler = L"{00020420-0000-0000-C000-000000000046}";

struct MarshalledInterface {
    GUID iid;
    std::wstring name;
    const wchar_t* marshaler;
};

std::wstring Hex(unsigned value) {
    std::array<wchar_t, 16> text{};
    std::swprintf(text.data(), text.size(), L"%x", value);
    return text.data();
}

std::wstring VersionOf(const TLIBATTR& about) {
    return Hex(about.wMajorVerNum) + L'.' + Hex(about.wMinorVerNum);
}

std::wstring LibraryKey(const TLIBATTR& about) {
    return L"TypeLib\\" + GuidText(about.guid);
}

std::wstring InterfaceKey(const GUID& iid) {
    return L"Interface\\" + GuidText(iid);
}

void WriteDefault(const std::wstring& key, const std::wstring& value) {
    RegistryKey::Create(HKEY_CLASSES_ROOT, key).WriteString(L"", value);
}

// The interfaces that the system's registration gives keys: automation interfaces, and dispatch ones, dual or not.
std::vector<MarshalledInterface> MarshalledInterfaces(ITypeLib& library) {
    std::vector<MarshalledInterface> found;
    for (UINT index = 0, count = library.GetTypeInfoCount(); index < count; ++index) {
        ComPtr<ITypeInfo> info;
        Check(library.GetTypeInfo(index, &info));
        TYPEATTR* attributes = nullptr;
        Check(info->GetTypeAttr(&attributes));
        const TYPEATTR about = *attributes;
        info->ReleaseTypeAttr(attributes);

        const bool dispatch = about.typekind == TKIND_DISPATCH;
        if (dispatch || (about.typekind == TKIND_INTERFACE && (about.wTypeFlags & TYPEFLAG_FOLEAUTOMATION) != 0)) {
            Bstr name;
            Check(info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr));
            const bool dual = (about.wTypeFlags & TYPEFLAG_FDUAL) != 0;
            found.push_back({about.guid, name.Text(), dispatch && !dual ? kDispatchMarshaler : kTypeLibraryMarshaler});
        }
    }
    return found;
}

enum class Owner { Nobody, Us, Another };

// An interface key that names no type library belongs to another component too, such as a proxy library.
Owner OwnerOf(const GUID& iid, const std::wstring& libraryId) {
    const std::wstring key = InterfaceKey(iid);
    if (!RegistryKey::Open(HKEY_CLASSES_ROOT, key)) {
        return Owner::Nobody;
    }
    const auto library = RegistryKey::Open(HKEY_CLASSES_ROOT, key + L"\\TypeLib");
    const bool named = library && library->TypeOf(L"") == REG_SZ;
    const bool ours = named && EqualsIgnoringCase(library->ReadString(L"").value_or(L""), libraryId);
    return ours ? Owner::Us : Owner::Another;
}

}  // namespace

std::wstring GuidText(const GUID& guid) {
    std::array<wchar_t, 39> text{};
    StringFromGUID2(guid, text.data(), text.size());
    return text.data();
}

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* attributes = nullptr;
    Check(library.GetLibAttr(&attributes));
    const TLIBATTR copy = *attributes;
    library.ReleaseTLibAttr(attributes);
    return copy;
}

void RegisterTypeLibrary(ITypeLib& library, const std::wstring& path) {
    const TLIBATTR about = AttributesOf(library);
    const std::wstring id = GuidText(about.guid);
    const std::wstring version = VersionOf(about);
    const std::wstring key = LibraryKey(about) + L'\\' + version;

    Bstr name;
    Bstr description;
    constexpr INT kLibraryItself = -1;
    Check(library.GetDocumentation(kLibraryItself, name.Put(), description.Put(), nullptr, nullptr));
    WriteDefault(key, description.Text().empty() ? name.Text() : description.Text());
    WriteDefault(key + L'\\' + Hex(about.lcid) + (about.syskind == SYS_WIN64 ? L"\\win64" : L"\\win32"), path);
    WriteDefault(key + L"\\FLAGS", std::to_wstring(about.wLibFlags));
    WriteDefault(key + L"\\HELPDIR", std::filesystem::path(path).parent_path().wstring());

    for (const auto& [iid, interfaceName, marshaler] : MarshalledInterfaces(library)) {
        if (OwnerOf(iid, id) == Owner::Another) {
            continue;
        }
        const std::wstring at = InterfaceKey(iid);
        WriteDefault(at, interfaceName);
        WriteDefault(at + L"\\ProxyStubClsid", marshaler);
        WriteDefault(at + L"\\ProxyStubClsid32", marshaler);
        const auto named = RegistryKey::Create(HKEY_CLASSES_ROOT, at + L"\\TypeLib");
        named.WriteString(L"", id);
        named.WriteString(L"Version", version);
    }
}

void UnregisterTypeLibrary(ITypeLib& library) {
    const TLIBATTR about = AttributesOf(library);
    const std::wstring id = GuidText(about.guid);
    for (const MarshalledInterface& described : MarshalledInterfaces(library)) {
        if (OwnerOf(described.iid, id) == Owner::Us) {
            DeleteRegistryTree(HKEY_CLASSES_ROOT, InterfaceKey(described.iid));
        }
    }

    const std::wstring key = LibraryKey(about);
    DeleteRegistryTree(HKEY_CLASSES_ROOT, key + L'\\' + VersionOf(about));
    if (const auto rest = RegistryKey::Open(HKEY_CLASSES_ROOT, key); rest && rest->SubkeyNames().empty()) {
        DeleteRegistryTree(HKEY_CLASSES_ROOT, key);
    }
}

}  // namespace qv
