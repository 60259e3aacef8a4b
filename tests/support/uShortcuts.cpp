#include "support/uShortcuts.h"

#include <algorithm>
#include <array>

#include "platform/uBstr.h"
#include "platform/uCodePage.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "platform/uVariant.h"

namespace qv::test {
namespace {

class DirectRequest : public TableOnlyObject<IDispatch> {
public:
    static inline standin::Server* server = nullptr;

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        const auto found = std::ranges::find(kMembers, names[0]);
        *id = static_cast<DISPID>(found - kMembers.begin());
        return found == kMembers.end() ? DISP_E_UNKNOWNNAME : S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* given, VARIANT* result, EXCEPINFO*, UINT*) override {
        const auto text = [&](UINT index) { return Variant::CopyOf(given->rgvarg[given->cArgs - 1 - index]).AsText(); };
        return ComGuard([&] {
            const std::wstring_view member = kMembers.at(id);
            if (member == L"open") {
                Check(text(1) == server->URL() ? S_OK : E_FAIL);
                request_.verb = Encode(text(0), CP_UTF8);
            } else if (member == L"setRequestHeader") {
                request_.headers[Encode(ToLower(text(0)), CP_UTF8)] = Encode(text(1), CP_UTF8);
            } else if (member == L"send") {
                Send(text(0));
            } else {
                *result = (member == L"status" ? Variant(response_.status) : Decode(response_.body, CP_UTF8)).Detach();
            }
        });
    }

private:
    static constexpr std::array<std::wstring_view, 5> kMembers{L"open", L"setRequestHeader", L"send", L"status",
                                                               L"responseText"};

    void Send(const std::wstring& body) {
        static std::string cookie;
        request_.headers["cookie"] = cookie;
        request_.body = Encode(body, CP_UTF8);
        response_ = server->Handle(request_);
        if (!response_.cookie.empty()) {
            cookie = response_.cookie;
        }
    }

    standin::HttpRequest request_;
    standin::HttpResponse response_;
};

class UnseenProcessForm : public TableOnlyObject<IProcessForm> {
public:
    STDMETHODIMP OpenProcess(LONG, BSTR, BSTR successText, BSTR errorText) override {
        ++UnseenTools::running;
        if (++depth_ == 1) {
            UnseenTools::process = {.text = L"", .outcome = TextOf(successText)};
            errorText_ = TextOf(errorText);
        }
        return S_OK;
    }
    STDMETHODIMP CloseProcess() override {
        --UnseenTools::running;
        --depth_;
        return S_OK;
    }
    STDMETHODIMP ContinueProcess() override { return S_OK; }
    STDMETHODIMP SetProcessFlag(LONG) override { return S_OK; }
    STDMETHODIMP OpenOperation(BSTR, VARIANT_BOOL, VARIANT_BOOL, LONG) override { return S_OK; }
    STDMETHODIMP CloseOperation() override { return S_OK; }
    STDMETHODIMP PostInfo(BSTR text) override {
        UnseenTools::process.text += TextOf(text) + L"\n";
        return S_OK;
    }
    STDMETHODIMP PostWarning(BSTR text) override { return PostInfo(text); }
    STDMETHODIMP PostError(BSTR text) override {
        UnseenTools::process.outcome = errorText_;
        return PostInfo(text);
    }
    STDMETHODIMP SetProgress(LONG, LONG) override { return S_OK; }
    STDMETHODIMP Get_Showing(VARIANT_BOOL* showing) override {
        *showing = ToVariantBool(depth_ > 0);
        return S_OK;
    }

private:
    int depth_ = 0;
    std::wstring errorText_;
};

class UnseenOperation : public TableOnlyObject<IOperation> {
public:
    STDMETHODIMP Start(LONG) override {
        ++UnseenTools::running;
        return S_OK;
    }
    STDMETHODIMP Stop() override {
        --UnseenTools::running;
        return S_OK;
    }
    STDMETHODIMP SetCaption(BSTR) override { return S_OK; }
};

// {ED8C108E-4349-11D2-91A4-00C04F7969E8}
constexpr CLSID kHttpRequestClass{0xED8C108E, 0x4349, 0x11D2, {0x91, 0xA4, 0x00, 0xC0, 0x4F, 0x79, 0x69, 0xE8}};
constexpr ComClass kDirectRequest{kHttpRequestClass, nullptr, nullptr, CreateServedObject<DirectRequest>};
constexpr ComClass kUnseenOperation{kOperationClass, nullptr, nullptr, CreateServedObject<UnseenOperation>};

}  // namespace

ClassOverride::ClassOverride(const ComClass& served) {
    ComPtr<IUnknown> factory;
    Check(GetClassObject({&served, 1}, served.clsid, IID_IUnknown, &factory));
    Check(CoRegisterClassObject(served.clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
}

DirectLine::DirectLine(standin::Server& server) : override_(kDirectRequest) {
    DirectRequest::server = &server;
}

UnseenTools::UnseenTools() : override_(kUnseenOperation) {
    running = 0;
}

ComPtr<IProcessForm> UnseenTools::NewProcessForm() {
    return MakeComObject<UnseenProcessForm>();
}

}  // namespace qv::test
