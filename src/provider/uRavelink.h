#pragma once

#include <memory>

#include "platform/uComObject.h"
#include "provider/uRavelinkAbstract.h"

namespace qv {

// The provider object: it chooses a transport at each Connect, and keeps the other as it is.
class TRavelink_ : public ComObject<IUnknown> {
public:
    TRavelink_();
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

    // The object behind an IRavelink that it gave out.
    static TRavelink_& Of(IRavelink* face) { return *reinterpret_cast<Face*>(face)->owner; }

    bool HasChosen() const { return kind_ != Kind::None; }
    void ChooseTransport(const std::wstring& url) { kind_ = IsSoapURL(url) ? Kind::Soap : Kind::Wrapper; }
    // Created on first use; raises before the first Connect. A call holds on to it, because the host's messages run
    // while the call waits for the server, and one of them may free the provider.
    std::shared_ptr<TRavelinkAbstract> CurrentTransport();
    // The same without creating one: null when there is none.
    std::shared_ptr<TRavelinkAbstract> ExistingTransport() const;
    void FreeProvider();

    std::wstring LastError() const;
    void SetLastError(std::wstring text);

private:
    enum class Kind { None, Soap, Wrapper };

    struct Face {
        const RavelinkTable* table;
        TRavelink_* owner;
    };

    Face face_;
    Kind kind_ = Kind::None;
    std::shared_ptr<TRavelinkAbstract> soapTransport_;
    std::shared_ptr<TRavelinkAbstract> wrapperTransport_;
    // Of a call that had no transport to go to.
    std::wstring lastError_;
};

}  // namespace qv
