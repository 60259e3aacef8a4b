#pragma once

#include <string>

#include "platform/uAutomation.h"

namespace qv::test {

// Measures and disturbs a stand-in of Word or Excel, all its instances at once, until this object ends.
class OfficeInstruments {
public:
    explicit OfficeInstruments(const Automation& application);
    OfficeInstruments(const OfficeInstruments&) = delete;
    OfficeInstruments& operator=(const OfficeInstruments&) = delete;
    ~OfficeInstruments();

    // Every call of an Office member so far, the test's own included, and every step of an enumerator.
    int Calls() const { return door_.Get<int>(L"Calls"); }
    // Makes the n-th call from now fail, once.
    void FailCall(int n) const { door_.Put(L"FailingCall", Calls() + n); }
    // Makes every call of a member fail; it is written as "Word.Fields.Add".
    void FailMember(const std::wstring& member) const { door_.Put(L"FailingMember", member); }
    void StopFailing() const;

    // From now on the version is "10.0", and the members that came with 2003 are unknown.
    void ActAsOffice2002() const { door_.Put(L"Version", 10); }

    // The objects that somebody holds, beyond those held when the instruments were made.
    int LiveObjects() const { return door_.Get<int>(L"LiveObjects") - objectsAtStart_; }
    int ConnectedSinks() const { return door_.Get<int>(L"ConnectedSinks"); }
    // The failures that add-ins let through to the program since the last call, one a line.
    std::wstring TakeEscapedErrors() const { return door_.Call<std::wstring>(L"TakeEscapedErrors"); }

protected:
    // For an application whose add-ins hold objects already: the caller says how many are its own.
    OfficeInstruments(const Automation& application, int ownObjects);

    const Automation& Door() const { return door_; }

private:
    Automation door_;
    int objectsAtStart_;
};

}  // namespace qv::test
