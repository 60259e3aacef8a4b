// IRavelink, the interface of the data provider, as both add-ins call it.
//
// No method gives an HRESULT, and one that gives a text or a document takes the address of the caller's result
// variable ahead of the interface pointer. Virtual methods cannot say that, so the table is laid out by hand.
// A method releases what a result or in-out variable held before it stores something that the caller then owns.
#pragma once

#include "contracts/uMsxml.h"

struct IRavelink : IUnknown {};
__CRT_UUID_DECL(IRavelink, 0x5E942C57, 0xE865, 0x4237, 0xAE, 0xC8, 0xBE, 0xA7, 0x03, 0x89, 0x0F, 0x27)

namespace qv {

// {0326AF68-B98D-4076-B7ED-565FC78711B8}
inline constexpr CLSID kRavelinkClass{0x0326AF68, 0xB98D, 0x4076, {0xB7, 0xED, 0x56, 0x5F, 0xC7, 0x87, 0x11, 0xB8}};

enum class AuthType { Windows = 1, Password = 2 };

struct RavelinkTable {
    HRESULT(WINAPI* QueryInterface)(IRavelink* self, REFIID iid, void** object);
    ULONG(WINAPI* AddRef)(IRavelink* self);
    ULONG(WINAPI* Release)(IRavelink* self);

    void(WINAPI* URL)(BSTR* result, IRavelink* self);
    void(WINAPI* Scheme)(BSTR* result, IRavelink* self);
    void(WINAPI* LastError)(BSTR* result, IRavelink* self);
    void(WINAPI* LastWarning)(BSTR* result, IRavelink* self);
    VARIANT_BOOL(WINAPI* Connected)(IRavelink* self);
    void(WINAPI* ClearCache)(IRavelink* self);
    void(WINAPI* FreeProvider)(IRavelink* self);
    VARIANT_BOOL(WINAPI* Connect)
    (IRavelink* self, BSTR url, BSTR login, BSTR password, INT authType, BSTR* schemeName,
     VARIANT_BOOL withinTaskContext);
    void(WINAPI* Disconnect)(IRavelink* self);
    void(WINAPI* GetMetadataDate)(BSTR* result, IRavelink* self);
    VARIANT_BOOL(WINAPI* GetMetaData)(IRavelink* self, IXMLDOMDocument2** document);
    void(WINAPI* Writeback)(BSTR* result, IRavelink* self, BSTR data);
    VARIANT_BOOL(WINAPI* ClientSessionIsAlive)(IRavelink* self);
    void(WINAPI* GetMemberList)(IXMLDOMDocument2** result, IRavelink* self, BSTR providerId, BSTR cube, BSTR dimension,
                                BSTR hierarchy, BSTR levelNames, BSTR propertyNames);
    VARIANT_BOOL(WINAPI* GetRecordsetData)(IRavelink* self, BSTR providerId, BSTR query, IXMLDOMDocument2** data);
    VARIANT_BOOL(WINAPI* GetCellsetData)
    (IRavelink* self, BSTR providerId, BSTR query, IXMLDOMDocument2** data, BSTR* errorText);
    VARIANT_BOOL(WINAPI* UpdateMemberList)
    (IRavelink* self, BSTR providerId, IXMLDOMDocument2* source, IXMLDOMDocument2** destination, BSTR cube,
     BSTR dimension, BSTR hierarchy, BSTR levelNames, BSTR propertyNames);
    void(WINAPI* GetTaskContext)(BSTR* result, IRavelink* self, INT taskId);
    void(WINAPI* UpdateTaskParams)(BSTR* result, IRavelink* self, INT taskId, BSTR text, BSTR sectionDivider,
                                   BSTR valuesDivider);
    void(WINAPI* UpdateTaskConsts)(BSTR* result, IRavelink* self, INT taskId, BSTR text, BSTR sectionDivider,
                                   BSTR valuesDivider);
};

inline const RavelinkTable& TableOf(IRavelink* object) {
    return **reinterpret_cast<const RavelinkTable* const*>(object);
}

}  // namespace qv
