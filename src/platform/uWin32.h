// Win32 and COM, in the order in which their headers want to be read.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <ocidl.h>
#include <olectl.h>
