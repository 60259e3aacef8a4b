// MSXML 3 documents, which is how XML crosses IRavelink.
#pragma once

#include <string>

#include "platform/uComPtr.h"

#include <msxml2.h>

namespace qv {

// Null for a text that is not well-formed.
ComPtr<IXMLDOMDocument2> ParseDom(BSTR markup);

// The markup of the root element, in which any character may be a reference; empty when there is none.
std::wstring DomText(IXMLDOMDocument2* document);

}  // namespace qv
