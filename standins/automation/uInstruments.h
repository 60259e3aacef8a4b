// What tests measure and disturb. One set serves the whole library, so that it also covers the instances of a
// program that somebody else starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::standin {

inline constexpr int kOffice2002 = 10;
inline constexpr int kOffice2003 = 11;

struct Instruments {
    int version = kOffice2003;
    int calls = 0;
    int liveObjects = 0;
    int connectedSinks = 0;

    // The call that brings `calls` to this number fails.
    int failingCall = 0;
    // So does every call of this member, written as "Word.Fields.Add".
    std::wstring failingMember;
    // Failures that an add-in let through to the program, which Office would drop without a word.
    std::vector<std::wstring> escapedErrors;

    // Raises when the call is one that has to fail.
    void CountCall(std::wstring_view className, std::wstring_view member);
};

Instruments& TheInstruments();

// Appends a line to the file that OFFICE_CALL_TRACE names, if it names one.
void TraceCall(std::wstring_view className, std::wstring_view member, std::wstring_view use, unsigned positional,
               const std::vector<std::wstring>& named);

// One of Office's run-time errors.
[[noreturn]] void Raise(int number, const std::wstring& description);

}  // namespace qv::standin
