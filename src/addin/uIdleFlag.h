#pragma once

#include <utility>

#include "platform/uGuard.h"

namespace qv {

// Tells whether some work is under way. Word's events, clicks and the calls of other programs can all arrive in the
// middle of it: whenever a dialog waits, a server is called or messages run.
class IdleFlag {
public:
    // Scopes nest: the flag is idle again only when the outermost one has ended.
    class [[nodiscard]] Busy {
    public:
        explicit Busy(IdleFlag& flag) : flag_(flag) { ++flag_.operations_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy() { --flag_.operations_; }

    private:
        IdleFlag& flag_;
    };

    bool IsIdle() const { return operations_ == 0; }
    Busy Suspend() { return Busy(*this); }

    // Whether new work may start: all that is under way, if anything, has paused for it.
    bool IsAvailable() const { return operations_ == paused_; }
    // The pause lasts for as long as the result lives.
    auto Pause() {
        return Finally([this, before = std::exchange(paused_, operations_)] { paused_ = before; });
    }

private:
    int operations_ = 0;
    int paused_ = 0;
};

}  // namespace qv
