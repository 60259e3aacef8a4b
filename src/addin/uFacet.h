#pragma once

#include <memory>

#include "addin/uSession.h"

namespace qv {

// The session is there for as long as this lives.
class [[nodiscard]] SessionInUse {
public:
    explicit SessionInUse(Session& session) : session_(session), call_(session.workspace.calls) {}
    Session* operator->() const { return &session_; }

private:
    Session& session_;
    IdleFlag::Busy call_;
};

// One automation interface of the add-in object, whose identity, reference count and IDispatch it shares.
template <class Interface>
class Facet : public Interface {
public:
    Facet(IDispatch& owner, const std::shared_ptr<Session>& session) : owner_(owner), session_(session) {}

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
    SessionInUse Connected() const {
        Check(session_ ? S_OK : CO_E_OBJNOTCONNECTED);
        return SessionInUse(*session_);
    }

    // For a call that needs the one model or the connection. COM can deliver it in the middle of a command.
    SessionInUse Available() const {
        Check(Connected()->workspace.idle.IsAvailable() ? S_OK : RPC_E_SERVERCALL_RETRYLATER);
        return Connected();
    }

private:
    IDispatch& owner_;
    const std::shared_ptr<Session>& session_;
};

}  // namespace qv
