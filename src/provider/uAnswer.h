// What a server call gives, and the documents that the provider makes of it.
#pragma once

#include <optional>
#include <string>

#include "contracts/uMsxml.h"
#include "shared/uXMLUtils.h"

namespace qv {

using Dom = ComPtr<IXMLDOMDocument2>;

struct Answer {
    std::wstring text{};
    // Why the server gave no result; empty when it did.
    std::wstring error{};
};

// Callers take an empty error for success, so a failure without words gets some.
std::wstring ErrorText(const std::wstring& reason);

// The text of an "Exception" element right below the node.
std::optional<std::wstring> ExceptionIn(XmlNode node);

// Raises for a failed answer, for one that is no XML, and for an "Exception" document.
XmlDocument DocumentOf(const Answer& answer);

// The root element alone. Raises for what MSXML does not accept.
Dom ToDom(XmlNode document);
Dom WithDeclaration(Dom document);
Dom ExceptionDom(std::wstring message);

}  // namespace qv
