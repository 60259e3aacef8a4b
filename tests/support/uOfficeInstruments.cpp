/*
 * Remembers how many objects were alive at the start, so that later counts are relative, and takes
 * back its disturbances when it ends.
 */
#include "support/uOfficeInstruments.h"

#include "platform/uGuard.h"

namespace qv::test {

OfficeInstruments::OfficeInstruments(const Automation& application)
    : door_(application.Get<Automation>(L"SideDoor")), objectsAtStart_(door_.Get<int>(L"LiveObjects")) {}

OfficeInstruments::OfficeInstruments(const Automation& application, int ownObjects)
    : door_(application.Get<Automation>(L"SideDoor")), objectsAtStart_(ownObjects) {}

OfficeInstruments::~OfficeInstruments() {
    Attempt([&] {
        StopFailing();
        TakeEscapedErrors();
        // Undoes ActAsOffice2002, which would otherwise last beyond this object.
        door_.Put(L"Version", 11);
    });
}

void OfficeInstruments::StopFailing() const {
    door_.Put(L"FailingCall", 0);
    FailMember(L"");
}

}  // namespace qv::test
