#pragma once

#include <map>
#include <vector>

#include "platform/uVariant.h"

namespace qv::standin {

// The sinks that listen to one thing, whichever of its automation objects they were connected through.
class EventSource {
public:
    explicit EventSource(const IID& events) : events_(events) {}
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;
    ~EventSource();

    // Arguments in the order of the event's declaration. A sink's failure is noted among the escaped errors.
    void Fire(DISPID event, const std::vector<Variant>& arguments = {});

    // The connection point container of `owner`, which has to keep this source alive.
    ComPtr<IConnectionPointContainer> NewContainer(IDispatch& owner);

private:
    class Connection;

    IID events_;
    std::map<DWORD, ComPtr<IDispatch>> sinks_;
    DWORD lastCookie_ = 0;
};

// A Boolean argument that sinks may change, such as Cancel.
Variant ByReference(VARIANT_BOOL& flag);

}  // namespace qv::standin
