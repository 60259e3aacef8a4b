// The registration of a COM library's type library.
#pragma once

#include <string>

#include "platform/uWin32.h"

namespace qv {

std::wstring GuidText(const GUID& guid);
TLIBATTR AttributesOf(ITypeLib& library);

// Our libraries describe interfaces that others own, such as the host's add-in interface and the planning system's.
// The system's own registration would take their keys over and delete them again, so this one writes an interface's
// key only where none is there yet or where it names this library already.
void RegisterTypeLibrary(ITypeLib& library, const std::wstring& path);

// Removes the library's key, and the keys of the interfaces that name it; another library's keys stay.
void UnregisterTypeLibrary(ITypeLib& library);

}  // namespace qv
