#pragma once

#include <optional>

#include "addin/uSession.h"

namespace qv {

// One automation interface of the add-in object, whose identity, reference count and IDispatch it shares.
template <class Interface>
class Facet : public Interface {
public:
    Facet(IDispatch& owner, std::optional<Session>& session) : owner_(owner), session_(session) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return owner_.QueryInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return owner_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return owner_.Release(); }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return owner_.GetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return owner_.GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return owner_.GetIDsOfNames(iid, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override {
        return owner_.Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
    }

protected:
    ~Facet() = default;

    // A client may hold the interface for longer than Word keeps the add-in connected; its calls then fail.
    Session& Connected() const {
        Check(session_ ? S_OK : CO_E_OBJNOTCONNECTED);
        return *session_;
    }

    // For a call that needs the one model. COM can deliver it in the middle of a command, whenever messages run.
    Session& Available() const {
        Check(Connected().workspace.model.IsBound() ? RPC_E_SERVERCALL_RETRYLATER : S_OK);
        return *session_;
    }

private:
    IDispatch& owner_;
    std::optional<Session>& session_;
};

}  // namespace qv
