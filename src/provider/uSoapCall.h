// One call of the server's SOAP 1.1 web service.
#pragma once

#include <string>
#include <vector>

#include "provider/uAnswer.h"

namespace qv {

enum class ValueForm { Plain, CData };

struct SoapRequest {
    std::wstring method;
    std::vector<std::pair<const wchar_t*, std::wstring>> parameters{};
    ValueForm form = ValueForm::CData;
};

// A value as it stands in an envelope. It is pure ASCII, and so reads the same in the windows-1251 that the envelope
// declares and in the UTF-8 that the content type does.
std::wstring EncodeSoapValue(std::wstring_view value, ValueForm form);

class SoapResponse {
public:
    SoapResponse(std::wstring method, std::wstring text, int status);

    // The method's result. A fault gives its text between "Exception" tags; anything else gives only an error.
    Answer Result() const;
    std::wstring OutParameter(const wchar_t* name) const;
    // The whole envelope. Raises for a failure of any kind.
    Dom Cellset() const;

private:
    XmlNode Body() const { return NodeOf(envelope_).first_element_by_path(L"soap:Envelope/soap:Body"); }
    XmlNode Element() const { return Body().child((method_ + L"Response").c_str()); }
    XmlNode ResultElement() const { return Element().child((method_ + L"Result").c_str()); }
    std::optional<std::wstring> CellsetError() const;
    std::wstring DescribeForeignAnswer() const;

    std::wstring method_;
    std::wstring text_;
    int status_;
    XmlDocument envelope_;
};

// Raises when no answer arrives.
SoapResponse PostSoapRequest(const std::wstring& url, const std::wstring& serviceNamespace, const SoapRequest& request);

}  // namespace qv
