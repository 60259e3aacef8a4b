/*
 * Names an open document and hands out its text for changes, refusing while it is protected.
 */
#include "standins/word/uDocumentState.h"

#include <filesystem>

#include "standins/automation/uInstruments.h"

namespace qv::standin {

DocumentState::DocumentState(std::shared_ptr<WordState> owner, std::wstring name, StoryContent content,
                             DocumentData kept)
    : word(std::move(owner)), fullName(std::move(name)), story(std::move(content)), data(std::move(kept)) {}

std::wstring DocumentState::Name() const {
    return std::filesystem::path(fullName).filename();
}

Story& DocumentState::Edit() {
    if (data.protection != kNoProtection) {
        Raise(6124, L"Изменение выделенного фрагмента запрещено, так как он защищен.");
    }
    // Both flags are set before the caller changes anything, so code that only reads must use
    // story directly.
    saved = false;
    canUndo = true;
    return story;
}

}  // namespace qv::standin
