// Our own changes to a document raise Word's events, and these must not start a second operation on the one model.
#pragma once

namespace qv {

class IdleFlag {
public:
    // Scopes nest: the add-in is idle again only when the outermost one has ended.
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

private:
    int operations_ = 0;
};

}  // namespace qv
