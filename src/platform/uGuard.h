// Guards that stop exceptions: at the border of a DLL, and where a failure is not worth reporting.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/uError.h"

namespace qv {

// Inside a catch block: leaves the error's text as the thread's COM error information and gives its code.
HRESULT ReportCurrentError() noexcept;

// The frame of every COM method. The body gives a status, or nothing for S_OK.
template <class Body>
HRESULT ComGuard(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return ReportCurrentError();
    }
}

// Runs the body; false when it raised.
template <class Body>
bool Attempt(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}

// The body's result, or the fallback when it raised.
template <class Body, class Result = std::invoke_result_t<Body>>
Result ValueOr(Body&& body, std::type_identity_t<Result> fallback = Result()) {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

// A step that runs when its scope ends, however it ends. Its own failure is dropped, so that later steps still run.
template <class Step>
class [[nodiscard]] Finally {
public:
    explicit Finally(Step step) : step_(std::move(step)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { Attempt(step_); }

private:
    Step step_;
};

// The variable behind an out argument of a COM method.
template <class T>
T& Out(T* argument) {
    if (argument == nullptr) {
        throw Error(StatusText(E_POINTER), E_POINTER);
    }
    return *argument;
}

}  // namespace qv
