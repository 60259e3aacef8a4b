/*
 * Records operations and messages as lines, with one stack of open operations shared by nested
 * processes. Each process remembers the height of the stack when it began and closes only what
 * lies above that, so an inner process cannot end the operations of an outer one.
 */
#include "standins/tools/uProcessLog.h"

#include <algorithm>

namespace qv::standin {

bool ProcessLog::Has(LineState state) const {
    return std::ranges::find(lines_, state, &ProcessLine::state) != lines_.end();
}

void ProcessLog::OpenProcess() {
    if (!IsOpen()) {
        lines_.clear();
    }
    processStarts_.push_back(operations_.size());
}

void ProcessLog::CloseProcess() {
    while (HasOwnOperation()) {
        CloseOperation();
    }
    if (IsOpen()) {
        processStarts_.pop_back();
    }
}

void ProcessLog::OpenOperation(std::wstring text, bool isGroup) {
    if (IsOpen()) {
        lines_.push_back({std::move(text), static_cast<int>(operations_.size()), LineState::Running});
        operations_.push_back({lines_.size() - 1, isGroup});
    }
}

void ProcessLog::CloseOperation() {
    if (HasOwnOperation()) {
        lines_[operations_.back().line].state = operations_.back().failed ? LineState::Failed : LineState::Done;
        operations_.pop_back();
    }
}

void ProcessLog::Post(std::wstring text, LineState kind) {
    if (!IsOpen()) {
        return;
    }
    lines_.push_back({std::move(text), static_cast<int>(operations_.size()), kind});
    if (kind == LineState::Error) {
        // Outer groups and the operations of outer processes are marked too, so they end as Failed
        // even if later steps succeed.
        for (Operation& operation : operations_) {
            operation.failed = true;
        }
        if (HasOwnOperation() && !operations_.back().isGroup) {
            CloseOperation();
        }
    }
}

}  // namespace qv::standin
