#include "ui/uStringSimilarity.h"

#include <algorithm>

#include "platform/uText.h"

namespace qv {
namespace {

struct Tally {
    long long found = 0;
    long long tried = 0;
};

// The pieces that start at one place are prefixes of each other, so the longest one that occurs tells how many do.
void CountPieces(std::wstring_view text, std::wstring_view other, std::size_t longest, Tally& tally) {
    for (std::size_t start = 0; start < text.size(); ++start) {
        const std::wstring_view piece = text.substr(start, longest);
        std::ptrdiff_t matched = 0;
        for (auto at = other.begin(); (at = std::find(at, other.end(), piece.front())) != other.end(); ++at) {
            matched =
                std::max(matched, std::mismatch(piece.begin(), piece.end(), at, other.end()).first - piece.begin());
        }
        tally.found += matched;
        tally.tried += std::ssize(piece);
    }
}

}  // namespace

int StringSimilarity(std::wstring_view first, std::wstring_view second, int longest) {
    if (longest <= 0 || first.empty() || second.empty()) {
        return 0;
    }
    const std::wstring left = ToUpper(Trim(first));
    const std::wstring right = ToUpper(Trim(second));
    if (left == right) {
        return 100;
    }
    Tally tally;
    CountPieces(left, right, longest, tally);
    CountPieces(right, left, longest, tally);
    return static_cast<int>(tally.found * 100 / tally.tried);
}

}  // namespace qv
