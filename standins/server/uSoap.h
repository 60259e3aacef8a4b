// The server's side of SOAP 1.1.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "standins/server/uHttpServer.h"

namespace qv::standin {

inline constexpr const wchar_t* kDefaultNamespace = L"http://tempuri.org/";
inline constexpr const wchar_t* kEnvelopeNamespace = L"http://schemas.xmlsoap.org/soap/envelope/";
// The server's client wrapper comes in by a door of its own.
inline constexpr const char* kWrapperPath = "/wrapper/";

struct Call {
    std::wstring method;
    std::map<std::wstring, std::wstring> parameters;
    HttpRequest http;
};

// Raises for whatever a real service would refuse: wrong headers, namespaces, method or parameters.
Call ReadCall(const HttpRequest& request, const std::wstring& serviceNamespace);

// `errStr` is the out-parameter of "Connect".
HttpResponse ResultResponse(const std::wstring& method, const std::wstring& result,
                            const std::optional<std::wstring>& errStr = std::nullopt);
HttpResponse FaultResponse(const std::wstring& message);

}  // namespace qv::standin
