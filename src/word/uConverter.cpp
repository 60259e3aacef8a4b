#include "word/uConverter.h"

#include <array>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uGlobalOmbrinConst.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "word/uStoredModel.h"
#include "word/uWordUtils.h"

namespace qv {
namespace {

using Version = std::array<int, 3>;

constexpr const wchar_t* kNoVersion = L"0.0.0";

Version ParseVersion(const std::wstring& text) {
    std::wstring rest = text;
    Version version{};
    for (int& part : version) {
        const auto number = ParseInt(CutToken(rest, L"."));
        if (!number) {
            throw Error(L"Некорректная версия документа: " + text);
        }
        part = *number;
    }
    return version;
}

std::wstring VersionOf(XmlNode innerData) {
    const std::wstring version = GetNodeAttributeDef(innerData, L"document_version", kNoVersion);
    return version == kNoVersion ? GetNodeAttributeDef(innerData, L"sheet_version", kNoVersion) : version;
}

void Convert(const word::Document& document, XmlNode innerData) {
    Version version = ParseVersion(VersionOf(innerData));
    if (version == Version{0, 0, 1} || version == Version{0, 0, 2}) {
        // These versions locked the document. One that stays locked can still be read.
        RemoveDocumentProtection(document);
        SetShadeEditableRanges(document, false);
        version = {2, 2, 2};
    }
    if (version == Version{2, 2, 2} || version == Version{2, 2, 3}) {
        SetNodeAttributeBool(innerData, L"displaycommentstructuralcell",
                             GetNodeAttributeBool(innerData, L"displaycommentcell"));
    }
    SetNodeAttribute(innerData, L"document_version", GetDocumentModelVersion());
}

}  // namespace

std::wstring GetDocumentVersion(const word::Document& document) {
    return VersionOf(StoredModel::Load(document).InnerData());
}

VersionState CompareDocumentVersion(const word::Document& document) {
    const Version stored = ParseVersion(GetDocumentVersion(document));
    const Version current = ParseVersion(GetDocumentModelVersion());
    if (stored == Version{} || stored == current) {
        return VersionState::Same;
    }
    return stored < current ? VersionState::Older : VersionState::Newer;
}

bool UpgradeDocument(const word::Document& document) {
    return ValueOr([&] {
        const auto model = StoredModel::Load(document);
        if (!model.InnerData()) {
            return false;
        }
        Convert(document, model.InnerData());
        model.Save(document);
        return true;
    });
}

}  // namespace qv
