/*
 * Packs two texts into one string behind a marker and takes them apart again at the separator.
 */
#include "shared/uGlobalOmbrinConst.h"

#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

constexpr std::wstring_view kSeparator = L"\u00A4";

}  // namespace

std::wstring MakeTag(std::wstring_view data, std::wstring_view name) {
    return std::wstring(TagMarker).append(data).append(kSeparator).append(name);
}

bool IsTag(std::wstring_view text) {
    return Contains(text, TagMarker);
}

std::optional<ActionTag> ParseTag(std::wstring_view text) {
    if (!IsTag(text)) {
        return std::nullopt;
    }
    std::wstring rest(text);
    // The marker ends with the separator, so this cut removes it: "norvel¤5¤Open" leaves "5¤Open".
    CutToken(rest, kSeparator);
    return ActionTag{CutToken(rest, kSeparator), CutToken(rest, kSeparator)};
}

}  // namespace qv
