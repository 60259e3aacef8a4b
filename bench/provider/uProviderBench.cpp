// What the provider adds to the work that MSXML must do anyway.
#include "bench/support/uBench.h"
#include "platform/uBstr.h"
#include "shared/uXMLUtils.h"
#include "support/uSampleServer.h"

namespace qv::bench {
namespace {

void CachedMemberList(Report& report) {
    test::SampleServer server;
    // 100 top members, 100 × 27 = 2,700 below them and 2,700 × 36 = 97,200 leaves make exactly
    // 100,000.
    server.Data().dimensions.push_back(standin::GenerateDimension(L"Получатели", {100, 27, 36}));
    const auto raw = CreateInstance<IRavelink>(kRavelinkClass);
    const Provider provider(raw);
    Require(provider.Connect(server.Login()).has_value(), L"no connection");
    // This fetch fills the cache that the timed calls read, and gives the text that MSXML loads
    // for comparison.
    const XmlDocument fetched = ParseXML(provider.GetMemberList({.providerId = L"0", .dimension = L"Получатели"}));
    const Bstr text(XMLText(NodeOf(fetched)));
    Require(SelectNodeList(NodeOf(fetched), L"//Member").size() == 100'000, L"not the list to measure");

    // The add-ins name every level, which makes the filter walk the list.
    ComPtr<IXMLDOMDocument2> list;
    const auto get = [&] {
        TableOf(raw.Get()).GetMemberList(list.GetAddressOf(), raw.Get(), Bstr(L"0").Get(), nullptr,
                                         Bstr(L"Получатели").Get(), nullptr,
                                         Bstr(L"Уровень 1$$$Уровень 2$$$Уровень 3").Get(), nullptr);
    };
    // GetAddressOf does not release what the pointer holds, so without this each call would leak
    // the list before it. As the untimed step it also keeps the freeing of a large document out of
    // both figures.
    const auto release = [&] { list.Reset(); };
    const double load = Seconds([&] { list = ParseDom(text.Get()); }, release, 3);
    const double cached = Seconds(get, release, 3);
    // One request at the server, the one made above, proves that no timed call went past the
    // cache.
    Require(provider.LastError().empty() && server.Calls(L"GetMembers2").size() == 1, L"not from the cache");
    report.Line("GetMemberList of 100,000 cached members / MSXML loading them", cached / load, 1.5);
}

void CurrentMemberList(Report& report) {
    test::SampleServer server;
    for (int i = 0; i < 14'000; ++i) {
        server.Data().dimensions.push_back(standin::GenerateDimension(L"Измерение " + std::to_wstring(i), {1, 1, 1}));
    }
    const Provider provider = server.Connect();
    const std::wstring metadata = provider.GetMetaData().value();
    Require(metadata.size() >= 5'000'000, L"not the metadata to measure");

    // The server's own address and date, so every list asked for below counts as current and
    // UpdateMemberList has nothing to fetch.
    const MemberListStamp stamp{server.URL(), server.Data().date};
    const auto update = [&] {
        for (int i = 0; i < 1000; ++i) {
            // Steps of 14 spread the 1,000 requests over the whole metadata, from dimension 0 to
            // 13,986, so that a search from the start cannot profit from early hits.
            const MemberRequest request{.providerId = L"0", .dimension = L"Измерение " + std::to_wstring(i * 14)};
            Require(!provider.UpdateMemberList(request, stamp), L"not current");
        }
    };
    // Fresh metadata before each run, so that the one reading of it is counted.
    const auto refetch = [&] {
        provider.ClearCache();
        provider.GetMetaData();
    };
    // If each call parsed the metadata again, the ratio would be near 1,000.
    report.Line("1,000 UpdateMemberList of current lists / one parse of 5 MB of metadata",
                Seconds(update, refetch, 3) / Seconds([&] { ParseXML(metadata); }), 20);
}

}  // namespace

void Run(Report& report) {
    CachedMemberList(report);
    CurrentMemberList(report);
}

}  // namespace qv::bench
