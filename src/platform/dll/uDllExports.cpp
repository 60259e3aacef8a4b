// The entry points of every COM library that we build.
#include "platform/uComServer.h"
#include "platform/uGuard.h"
#include "platform/uModule.h"

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return qv::ComGuard([&] { return qv::GetClassObject(qv::ServedClasses(), clsid, iid, object); });
}

STDAPI DllCanUnloadNow() {
    return qv::ModuleLock::IsHeld() ? S_FALSE : S_OK;
}

STDAPI DllRegisterServer() {
    return qv::ComGuard([] { qv::RegisterServer(qv::ServedClasses()); });
}

STDAPI DllUnregisterServer() {
    return qv::ComGuard([] { qv::UnregisterServer(qv::ServedClasses()); });
}
