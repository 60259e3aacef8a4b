#pragma once

#include <string>

namespace qv::test {

// While it lives, the process is a user who has never run anything: HKEY_CURRENT_USER is empty, and the current
// folder and the user profile are one new, empty folder. Programs can therefore share a Wine prefix.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

private:
    std::wstring name_;
    std::wstring previousFolder_;
    std::wstring folder_;
};

// The full path of a file in the current sandbox.
std::wstring SandboxPath(const std::wstring& name);

}  // namespace qv::test
