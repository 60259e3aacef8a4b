// Under Wine a window or an HTTP request costs many times more than all that a small refresh does itself. For tests
// with hundreds of rounds, these take the place of both in this process. The libraries cannot tell.
#pragma once

#include <string>

#include "contracts/uTools.h"
#include "platform/uComServer.h"
#include "standins/server/uServer.h"

namespace qv::test {

// While it lives, COM asks this factory for the class and does not look into the registry.
class ClassOverride {
public:
    explicit ClassOverride(const ComClass& served);
    ClassOverride(const ClassOverride&) = delete;
    ClassOverride& operator=(const ClassOverride&) = delete;
    ~ClassOverride() { CoRevokeClassObject(cookie_); }

private:
    DWORD cookie_ = 0;
};

// "Microsoft.XMLHTTP" hands its requests straight to the server. Those for any other address fail.
class DirectLine {
public:
    explicit DirectLine(standin::Server& server);

private:
    ClassOverride override_;
};

// The process window and the operation indicator without their windows.
class UnseenTools {
public:
    UnseenTools();
    static ComPtr<IProcessForm> NewProcessForm();

    struct Process {
        std::wstring text;
        std::wstring outcome;
    };
    static inline Process process;
    // The processes and indicators that were started and have not ended.
    static inline int running = 0;

private:
    ClassOverride override_;
};

}  // namespace qv::test
