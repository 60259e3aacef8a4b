/*
 * Serves the provider object through COM and picks the transport behind it. Callers hold the
 * address of face_, whose first field is the method table, and Of leads from there back to the
 * object. Transports are created when first needed and live until FreeProvider or the end of the
 * object.
 */
#include "provider/uRavelink.h"

#include "platform/uComServer.h"
#include "provider/uRavelinkNew.h"
#include "provider/uRavelinkOld.h"
#include "provider/uRavelinkSlots.h"

namespace qv {

TRavelink_::TRavelink_() : face_{&kRavelinkSlots, this} {}

STDMETHODIMP TRavelink_::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr || iid != __uuidof(IRavelink)) {
        return ComObject::QueryInterface(iid, object);
    }
    // The face has no count of its own; it shares that of the whole object.
    AddRef();
    *object = &face_;
    return S_OK;
}

std::shared_ptr<TRavelinkAbstract> TRavelink_::CurrentTransport() {
    if (kind_ == Kind::None) {
        throw Error(kNotConnected);
    }
    if (kind_ == Kind::Soap && !soapTransport_) {
        soapTransport_ = std::make_shared<TRavelinkOld>();
    }
    if (kind_ == Kind::Wrapper && !wrapperTransport_) {
        wrapperTransport_ = std::make_shared<TRavelinkNew>();
    }
    return ExistingTransport();
}

std::shared_ptr<TRavelinkAbstract> TRavelink_::ExistingTransport() const {
    // Before the first choice this gives the wrapper pointer, which is still null then, because
    // CurrentTransport raises before creating anything.
    return kind_ == Kind::Soap ? soapTransport_ : wrapperTransport_;
}

void TRavelink_::FreeProvider() {
    // A call in progress keeps its own reference, so its transport lasts until it returns. The
    // chosen kind stays, and CurrentTransport can create a new one.
    soapTransport_.reset();
    wrapperTransport_.reset();
    lastError_.clear();
}

std::wstring TRavelink_::LastError() const {
    const auto transport = ExistingTransport();
    return transport ? transport->LastError() : lastError_;
}

void TRavelink_::SetLastError(std::wstring text) {
    if (const auto transport = ExistingTransport()) {
        transport->SetLastError(std::move(text));
    } else {
        lastError_ = std::move(text);
    }
}

std::span<const ComClass> ServedClasses() {
    static constexpr ComClass kClasses[]{
        {kRavelinkClass, L"Ravelink.Ravelink_", L"Ravelink Object", CreateServedObject<TRavelink_>}};
    return kClasses;
}

}  // namespace qv
