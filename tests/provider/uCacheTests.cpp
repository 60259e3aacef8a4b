// The disk cache and the level filter.
#include "platform/uCodePage.h"
#include "platform/uFiles.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "provider/uProviderFixture.h"

namespace qv::test {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::wstring kMetadataFile = L"METADATA.xml";
// A list's file name is made of the provider id, the dimension, the hierarchy and the processing
// date. Characters that a file name can't hold are written as their hexadecimal code, so each
// colon of 10:20:30 becomes &3a;.
const std::wstring kTerritoriesFile = L"0_Территории@Районы@01.02.2008 10&3a;20&3a;30.xml";

// "a(b c)" for a with the children b and c.
std::wstring Outline(XmlNode parent) {
    std::vector<std::wstring> parts;
    for (const XmlNode child : parent.children()) {
        // An element without a name attribute appears under its tag, which is how AliasInfo gets
        // into the outlines.
        parts.push_back(GetNodeAttributeDef(child, L"name", child.name()) +
                        (child.first_child() ? L"(" + Outline(child) + L")" : L""));
    }
    return Join(parts, L" ");
}

// "levels: members"
std::wstring Outline(const std::wstring& list) {
    const XmlDocument document = ParseXML(list);
    return Outline(GetLevelsNode(NodeOf(document))) + L": " + Outline(GetMembersNode(NodeOf(document)));
}

// The server and the processing date together tell whether a list is current. Either of them may
// differ while the other is equal, so a stamp needs both.
MemberListStamp StampOf(const std::wstring& list) {
    return {ValueAt(list, L"function_result", L"URL"), ValueAt(list, L"function_result/Dimension", L"processing_date")};
}

// While the result lives, the file can be read, but neither replaced nor deleted.
auto HoldOpen(const std::filesystem::path& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    return Finally([file] { CloseHandle(file); });
}

using Cache = ProviderFixture;

TEST_F(Cache, MetadataIsFetchedOncePerServerAndStamped) {
    Connect();
    const std::wstring metadata = provider.GetMetaData().value();
    // The second call asks the server for the date alone and takes the metadata from the file,
    // hence one full request and one date request.
    EXPECT_EQ(provider.GetMetaData(), metadata);
    EXPECT_THAT(TakeCalls(), ElementsAre(L"GetMetaData2", L"GetMetaDataDate2"));
    EXPECT_EQ(ValueAt(metadata, L"function_result", L"URL"), server.URL());
    EXPECT_THAT(
        Decode(ReadFileBytes(CachePath(kMetadataFile)), kWindows1251),
        testing::AllOf(testing::StartsWith(L"<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<function_result"),
                       HasSubstr(L"scheme=\"Бюджет области\"")));

    // The new connection must not be given the metadata that was cached for the first one, so it
    // is fetched again.
    Connect(Via::Wrapper);
    EXPECT_THAT(provider.GetMetaData().value(), HasSubstr(L"scheme=\"\""));
    EXPECT_THAT(TakeCalls(), ElementsAre(L"GetMetaData2"));
}

TEST_F(Cache, MetadataIsFetchedAgainWhenItsDateIsEarlierOrInDoubt) {
    // Each row has the cached date, the server's date and whether a second fetch is due. Dates are
    // compared as dates: 02.01.2000 is earlier than 01.02.2000, although as text it is later. The
    // word null counts as earlier than a real date and equal to itself, and a date that can't be
    // read on either side leads to a fetch.
    const std::tuple<const wchar_t*, const wchar_t*, bool> cases[]{
        {L"31.12.1999 23:59:59", L"01.01.2000 00:00:00", true},
        {L"01.01.2000 00:00:00", L"31.12.1999 23:59:59", false},
        {L"02.01.2000 00:00:00", L"01.02.2000 00:00:00", true},
        {L"01.01.2000 9:00:09", L"01.01.2000 09:00:10", true},
        {L"1.1.2000 9:00:00", L"01.01.2000 09:00:00", false},
        {L"null", L"01.01.2000 00:00:00", true},
        {L"01.01.2000 00:00:00", L"null", false},
        {L"null", L"null", false},
        {L"", L"01.01.2000 00:00:00", true},
        {L"01.01.2000 00:00:00", L"вчера", true},
        {L"01.01.2001 xx:00:00", L"01.01.2000 00:00:00", true},
        {L"", L"", true}};
    Connect();
    for (const auto& [cached, current, fetches] : cases) {
        provider.ClearCache();
        server.Data().date = cached;
        provider.GetMetaData();
        server.Data().date = current;
        EXPECT_EQ(ValueAt(provider.GetMetaData().value(), L"function_result", L"date"), fetches ? current : cached);
        // One request fills the emptied cache, so a count of 2 means that the second call fetched
        // again.
        EXPECT_EQ(std::ranges::count(TakeCalls(), L"GetMetaData2"), fetches ? 2 : 1) << cached << " / " << current;
    }

    // When the date request fails, the caller still gets metadata, and the failure doesn't remain
    // as the last error.
    server.Once(L"GetMetaDataDate2", SoapFault(L"Сбой"));
    EXPECT_TRUE(provider.GetMetaData());
    EXPECT_EQ(provider.LastError(), L"");
}

TEST_F(Cache, OneFileServesEveryChoiceOfLevels) {
    Connect();
    // A key at the start of a name is cut off, so 12a with key 12 becomes a, but b with key b
    // stays b. The character 漢 has no code in windows-1251 and must survive the cache all the
    // same.
    server.Once(L"GetMembers2",
                Result(L"<function_result><Dimension name='Территории' processing_date='null'/>"
                       L"<Hierarchy name='Районы'/>"
                       L"<Levels><Level name='A'/><Level name='B'/><Level name='C'/></Levels><Members>"
                       L"<Member name='12a' pk_id='12'>"
                       L"<Member name='b' pk_id='b'><Member name='c' pk_id=''><AliasInfo/></Member></Member>"
                       L"<Member name='d' pk_id='x'><Member name='7e' pk_id='7'/><Member name='f'/></Member>"
                       L"</Member><Member name='g'><Member name='漢'/></Member>"
                       L"</Members></function_result>"));
    // Members of a level that wasn't asked for drop out and their children move up: without B, the
    // members c, e and f come directly under a, and 漢 disappears. The order of the names doesn't
    // matter, their case does, and an empty name ends the list, so C is ignored after it.
    const std::pair<const wchar_t*, const wchar_t*> cases[]{{L"A$$$C", L"A C: a(c(AliasInfo) e f) g"},
                                                            {L"", L"A B C: a(b(c(AliasInfo)) d(e f)) g(漢)"},
                                                            {L"C$$$B$$$A", L"A B C: a(b(c(AliasInfo)) d(e f)) g(漢)"},
                                                            {L"B", L"B: b d 漢"},
                                                            {L"C", L"C: c(AliasInfo) e f"},
                                                            {L"A$$$$$$C", L"A: a g"},
                                                            {L"a", L": "}};
    for (const auto& [levels, outline] : cases) {
        EXPECT_EQ(Outline(provider.GetMemberList(Territories(levels))), outline);
    }
    // One request for seven choices proves that the file holds the full list and that the levels
    // are filtered on reading.
    EXPECT_THAT(TakeCalls(), ElementsAre(L"GetMembers2"));
}

TEST_F(Cache, AListThatTheWrapperFetchedForSomeLevelsAnswersForNoOthers) {
    Connect(Via::Wrapper);
    // Returns the levels that the server was asked for, or "cached" if it wasn't asked at all. An
    // empty result is therefore a request for every level, not a missing answer.
    const auto fetchedFor = [&](const std::wstring& levels) {
        server.ForgetCalls();
        const std::wstring outline = Outline(provider.GetMemberList(Territories(levels)));
        EXPECT_THAT(outline, testing::StartsWith(levels.empty() ? L"Округ Район Поселение:"
                                                                : ReplaceAll(levels, L"$$$", L" ") + L":"));
        return server.Calls().empty() ? L"cached" : server.Calls()[0].parameters.at(L"levelNames");
    };
    EXPECT_EQ(fetchedFor(L"Округ"), L"Округ");
    EXPECT_EQ(fetchedFor(L""), L"") << "without metadata nobody knows which levels are all";

    provider.ClearCache();
    provider.GetMetaData();
    // The stored list has two levels, so it can answer for "Поселение" by itself but not for
    // "Район". Once the full list has been fetched, with the metadata there to name the levels,
    // the same question is answered from the cache.
    EXPECT_EQ(fetchedFor(L"Округ$$$Поселение"), L"Округ$$$Поселение");
    EXPECT_EQ(fetchedFor(L"Поселение"), L"cached");
    EXPECT_EQ(fetchedFor(L"Район"), L"Район");
    EXPECT_EQ(fetchedFor(L""), L"");
    EXPECT_EQ(fetchedFor(L""), L"cached");
}

TEST_F(Cache, AStoredListIsRenewedOnlyWhenTheCachedMetadataIsNewer) {
    Connect();
    const MemberListStamp stamp = StampOf(provider.GetMemberList(Territories()));
    // An empty result means that the caller's list is current; otherwise the new list comes back.
    // Without metadata nothing can confirm the stamp, so the list is returned even though it
    // hasn't changed.
    EXPECT_TRUE(provider.UpdateMemberList(Territories(), stamp)) << "there is no metadata to go by";
    provider.GetMetaData();
    EXPECT_TRUE(provider.UpdateMemberList(Territories(), {L"http://elsewhere/", stamp.processingDate}));
    server.ForgetCalls();
    EXPECT_FALSE(provider.UpdateMemberList(Territories(), stamp));
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // The Excel add-in's provider is the one that learns of the change.
    server.Data().FindDimension(sample::kTerritory).Find(L"Маяк")->name = L"Причал";
    // The sibling uses the same cache folder, so its newer metadata is what this provider compares
    // the stamp with. The provider itself hasn't asked for metadata since the change.
    server.Data().Reprocess(sample::kTerritory);
    server.Data().FindCube(sample::kTaxCube).name = L"Налоги";
    const Provider sibling = server.Connect();
    sibling.GetMetaData();
    const std::wstring renewed = provider.UpdateMemberList(Territories(), stamp).value();
    EXPECT_THAT(Outline(renewed), HasSubstr(L"Причал"));
    EXPECT_FALSE(provider.UpdateMemberList(Territories(), StampOf(renewed)));

    // The old stamp leads to a request even though the file was just renewed. The failure comes
    // back as the text of the list and as the last error, and the list's file is gone afterwards,
    // so the failure can't be served from the cache later.
    server.Once(L"GetMembers2", ExceptionResult(L"Сбой"));
    EXPECT_THAT(provider.UpdateMemberList(Territories(), stamp).value(), HasSubstr(L"<Exception>"));
    EXPECT_EQ(provider.LastError(), L"Сбой");
    EXPECT_THAT(CachedFiles(), ElementsAre(kMetadataFile));
}

TEST_F(Cache, AListOfAnotherServerIsNeitherServedNorCurrent) {
    Connect();
    SampleServer elsewhere;
    elsewhere.Data().FindDimension(sample::kTerritory).Find(L"Маяк")->name = L"Причал";
    const Provider sibling = elsewhere.Connect();
    sibling.GetMetaData();
    // Both servers write to the same folder, and the sibling's list lies there under the name that
    // this provider would use. The address inside the file is what shows that it belongs to
    // another server.
    const MemberListStamp foreign = StampOf(sibling.GetMemberList(Territories()));

    EXPECT_THAT(Outline(provider.GetMemberList(Territories())), HasSubstr(L"Маяк"));
    EXPECT_THAT(Outline(provider.UpdateMemberList(Territories(), foreign).value_or(L"")), HasSubstr(L"Маяк"));

    provider.Disconnect();
    EXPECT_THAT(Outline(provider.GetMemberList(Territories())), HasSubstr(L"Маяк")) << "the cache needs no connection";
}

TEST_F(Cache, NewMetadataRemovesTheListsThatItOutdates) {
    Warehouse& data = server.Data();
    // The first name tests the escaping of quotes beside an @ that is kept. The second ends in the
    // name of another dimension and shares its hierarchy, so removing its file must not take the
    // other file with it.
    for (const wchar_t* name : {L"a_b@\"c\"", L"x_Территории"}) {
        data.dimensions.push_back(GenerateDimension(name, {1}));
    }
    data.dimensions.back().hierarchy = sample::kTerritoryHierarchy;
    Connect();
    for (const Dimension& dimension : data.dimensions) {
        provider.GetMemberList({.providerId = L"0", .dimension = dimension.name, .hierarchy = dimension.hierarchy});
    }
    // Metadata hasn't been requested yet, so these five files are the lists of the five
    // dimensions.
    ASSERT_EQ(CachedFiles().size(), 5u);

    // One dimension disappears and two get a new processing date, so the lists of these three are
    // out of date. Fetching the metadata is what removes them; the two untouched lists stay. An
    // empty hierarchy leaves two @ signs together in the name.
    data.dimensions.pop_back();
    data.Reprocess(sample::kPeriod);
    data.Reprocess(sample::kItem);
    provider.GetMetaData();
    EXPECT_THAT(CachedFiles(), UnorderedElementsAre(kMetadataFile, kTerritoriesFile,
                                                    L"0_a_b@&22;c&22;@@01.02.2008 10&3a;20&3a;30.xml"));
    EXPECT_EQ(provider.LastWarning(), L"");
}

TEST_F(Cache, AProviderIdIsNeitherAPathNorAWildcard) {
    Connect();
    // The server has to answer for ids that it doesn't know, since it is the file names that
    // matter here. The star and the backslash are escaped, so the three ids give three files in
    // the same folder.
    server.Always(L"GetMembers2", Result(server.MemberList(sample::kTerritory)));
    for (const wchar_t* id : {L"0", L"*", L"..\\0"}) {
        MemberRequest request = Territories();
        request.providerId = id;
        provider.GetMemberList(request);
    }
    const std::wstring rest = kTerritoriesFile.substr(1);
    EXPECT_THAT(CachedFiles(), UnorderedElementsAre(L"0" + rest, L"&2a;" + rest, L"..&5c;0" + rest));
}

TEST_F(Cache, ADamagedFileIsReportedOnceAndReplaced) {
    Connect();
    const std::wstring metadata = provider.GetMetaData().value();
    const std::wstring list = provider.GetMemberList(Territories());
    // The date and the address are the right ones, so a file that begins like this looks current
    // until the damage is reached.
    const std::string head =
        "<function_result date=\"01.02.2008 10:20:30\" URL=\"" + Encode(server.URL(), CP_UTF8) + "\"";
    // The four cases are an empty file, one that breaks off inside a tag, well-formed text with
    // the wrong root, and a character that XML doesn't allow.
    for (const std::string& damaged : {std::string(), head + "><Mem", std::string("<html/>"), head + " a=\"\x01\"/>"}) {
        SCOPED_TRACE(damaged);
        WriteFileBytes(CachePath(kMetadataFile), damaged);
        EXPECT_EQ(provider.GetMetaData(), metadata);
        EXPECT_TRUE(provider.Connected() && provider.ClientSessionIsAlive());
        EXPECT_EQ(provider.LastWarning(), L"При получении метаданных из клиентского кэша произошла ошибка.");

        WriteFileBytes(CachePath(kTerritoriesFile), damaged);
        EXPECT_EQ(provider.GetMemberList(Territories()), list);
        // Error and warning are joined to show that the error is empty and the warning is the
        // single message. The next call gives no warning, because the damaged file has been
        // replaced.
        EXPECT_EQ(provider.LastError() + provider.LastWarning(),
                  L"При получении измерения \"Территории.Районы\" из клиентского кэша произошла ошибка.");
        EXPECT_EQ(provider.GetMemberList(Territories()), list);
        EXPECT_EQ(provider.LastWarning(), L"");
    }
}

TEST_F(Cache, AFolderThatCannotBeMadeCostsOnlyWarnings) {
    // A file with the folder's name keeps the cache folder from being made. The data still
    // arrives, and each failed save leaves a warning but no error.
    WriteFileBytes(SandboxPath(L"Application Data"), "in the way");
    Connect();
    EXPECT_TRUE(provider.GetMetaData());
    EXPECT_EQ(provider.LastWarning(), L"При сохранении метаданных в клиентский кэш произошла ошибка.");
    EXPECT_THAT(Outline(provider.GetMemberList({.providerId = L"0", .dimension = sample::kPeriod})),
                HasSubstr(L"Январь 2008"));
    EXPECT_EQ(provider.LastError() + provider.LastWarning(),
              L"При сохранении измерения \"Период\" в клиентский кэш произошла ошибка.");
}

TEST_F(Cache, AFileThatCannotBeDeletedIsReportedAndNeverPassesForTheRenewedList) {
    Connect();
    const MemberListStamp stamp = StampOf(provider.GetMemberList(Territories()));
    // The handle is tied to this variable and stays open until the test ends, so the file survives
    // both the removal of outdated lists and ClearCache.
    const auto held = HoldOpen(CachePath(kTerritoriesFile));
    server.Data().Reprocess(sample::kTerritory);
    EXPECT_TRUE(provider.GetMetaData());
    EXPECT_EQ(provider.LastWarning(), L"При удалении устаревшего измерения из клиентского кэша произошла ошибка.");
    // The old list is still on disk, so the date proves that the answer came from the server and
    // not from the file that couldn't be removed.
    EXPECT_EQ(StampOf(provider.UpdateMemberList(Territories(), stamp).value()).processingDate, server.Data().date);

    provider.ClearCache();
    EXPECT_EQ(provider.LastWarning(), L"При очищении кэша произошла ошибка.");
    EXPECT_THAT(CachedFiles(), ElementsAre(kTerritoriesFile));
}

}  // namespace
}  // namespace qv::test
