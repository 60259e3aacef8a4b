// What has happened in a process, line by line.
#pragma once

#include <string>
#include <vector>

namespace qv::standin {

// The first three are the states of an operation, the others the kinds of message.
enum class LineState { Running, Done, Failed, Info, Warning, Error };

struct ProcessLine {
    std::wstring text;
    int depth;
    LineState state;
};

// Callers do not close what has failed, so an error ends the innermost step, and the end of a process ends whatever is
// still open in it. A process inside another adds its lines to the outer one's.
class ProcessLog {
public:
    const std::vector<ProcessLine>& Lines() const { return lines_; }
    bool IsOpen() const { return !processStarts_.empty(); }
    bool Has(LineState state) const;

    // The outermost process starts with no lines.
    void OpenProcess();
    void CloseProcess();

    // Outside a process these do nothing. A group goes on after an error; a step does not.
    void OpenOperation(std::wstring text, bool isGroup);
    void CloseOperation();
    void Post(std::wstring text, LineState kind);

private:
    struct Operation {
        size_t line;
        bool isGroup;
        bool failed = false;
    };

    bool HasOwnOperation() const { return IsOpen() && operations_.size() > processStarts_.back(); }

    std::vector<ProcessLine> lines_;
    std::vector<Operation> operations_;
    // For each open process, how many operations were open when it began.
    std::vector<size_t> processStarts_;
};

}  // namespace qv::standin
