// The provider as a caller meets it who has none of our headers: slots by number, and arguments as machine words.
#include <gmock/gmock.h>

#include <array>
#include <cstdint>

#include "platform/uBstr.h"
#include "platform/uRegistry.h"
#include "shared/uXMLUtils.h"
#include "support/uSampleServer.h"

namespace qv::test {
namespace {

using testing::HasSubstr;
using Word = std::uintptr_t;

GUID Guid(const wchar_t* text) {
    GUID guid{};
    Check(IIDFromString(text, &guid));
    return guid;
}

constexpr const wchar_t* kClass = L"{0326AF68-B98D-4076-B7ED-565FC78711B8}";
constexpr const wchar_t* kInterface = L"{5E942C57-E865-4237-AEC8-BEA703890F27}";

// bytesLeftOnStack is zero when the callee popped exactly what was pushed. Pushing three words and
// popping two would give 4; popping too many gives a negative number.
struct Returned {
    Word value;
    int bytesLeftOnStack;
};

// count has to lie between 1 and 9: the i386 loop lowers its counter before testing it, so 0 would
// wrap round and go on pushing. Other builds pass all nine words.
Returned CallWithWords(void* function, std::array<Word, 9> words, [[maybe_unused]] std::size_t count) {
#ifdef __i386__
    auto value = reinterpret_cast<Word>(function);
    int left = 0;
    // Words are pushed from the last to the first, so words[0] ends on top as the first argument;
    // for a count of 3 the offsets are 8, 4 and 0. A callee must preserve ebx, so the old stack
    // pointer kept there gives the difference and restores the stack even after an unbalanced
    // call.
    asm volatile(
        "mov %%esp, %%ebx\n"
        "1: pushl -4(%%esi, %%ecx, 4)\n"
        "loop 1b\n"
        "call *%%eax\n"
        "mov %%ebx, %%edx\n"
        "sub %%esp, %%edx\n"
        "mov %%ebx, %%esp\n"
        : "+a"(value), "+c"(count), "=d"(left)
        : "S"(words.data())
        : "ebx", "memory", "cc");
    return {value, left};
#else
    // Here the caller owns the stack, and surplus arguments do no harm.
    using Function = Word (*)(Word, Word, Word, Word, Word, Word, Word, Word, Word);
    // Nothing is measured here, so Slot's stack check can fail only in an i386 build.
    return {std::apply(reinterpret_cast<Function>(function), words), 0};
#endif
}

// self is a bare pointer with one reference from CoCreateInstance. Nothing in the fixture releases
// it: the test does that through slot 2 and checks the counts on the way.
class CallingForm : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CoCreateInstance(Guid(kClass), nullptr, CLSCTX_INPROC_SERVER, Guid(kInterface), &self), S_OK);
    }

    // Gives the low 16 bits of the result.
    template <class... Arguments>
    short Slot(int slot, Arguments... arguments) {
        // The object starts with a pointer to its function table, hence the double indirection.
        // Pointers and integers alike become one word each, and unused words are zero.
        const Returned returned =
            CallWithWords((*static_cast<void***>(self))[slot], {(Word)arguments...}, sizeof...(arguments));
        EXPECT_EQ(returned.bytesLeftOnStack, 0) << "slot " << slot;
        called.insert(slot);
        // A 16-bit result leaves the upper part of the register undefined, so it is dropped;
        // 0xFFFF becomes -1, which is COM's true.
        return static_cast<short>(returned.value);
    }

    // The address of the result variable goes in front of self. The variable starts with a text,
    // so a slot that never sets it cannot pass for one that returns an empty string.
    template <class... Arguments>
    std::wstring TextSlot(int slot, Arguments... arguments) {
        Bstr result(L"the caller's earlier text");
        Slot(slot, result.InOut(), self, arguments...);
        return result.Text();
    }

    // texts owns the string until the fixture ends, so the bare BSTR can be passed to several
    // calls, as zero and query are.
    BSTR Text(const std::wstring& text) { return texts.emplace_back(text).Get(); }

    SampleServer server;
    void* self = nullptr;
    std::set<int> called;
    std::vector<Bstr> texts;
};

TEST_F(CallingForm, EverySlotTakesItsArgumentsInOrderAndLeavesTheStackBalanced) {
    const auto lastCall = [&] { return server.Calls().back().parameters; };
    using Parameters = decltype(lastCall());
    const BSTR zero = Text(L"0");
    const BSTR query = Text(L"SELECT {[MEASURES].[План]} on Axis(0) FROM [Исполнение бюджета]");
    ComPtr<IXMLDOMDocument2> document;
    ComPtr<IXMLDOMDocument2> renewed;
    Bstr scheme(L"old");
    Bstr error;

    EXPECT_EQ(Slot(7, self), 0);
    EXPECT_EQ(Slot(10, self, Text(server.URL()), Text(L"user"), Text(L"word"), 1, scheme.InOut(), 0xFFFF), -1);
    EXPECT_EQ(server.Calls(L"Connect").at(0).parameters, (Parameters{{L"withinTaskContext", L"true"},
                                                                     {L"authType", L"atWindows"},
                                                                     {L"login", L"user"},
                                                                     {L"pwd", L"word"},
                                                                     {L"errStr", L""}}));
    EXPECT_EQ(scheme.Text(), sample::kScheme);
    EXPECT_EQ(TextSlot(3), server.URL());
    EXPECT_EQ(TextSlot(4), sample::kScheme);
    EXPECT_EQ(Slot(7, self), -1);
    EXPECT_EQ(Slot(15, self), -1);
    EXPECT_EQ(TextSlot(12), server.Data().date);

    EXPECT_EQ(Slot(13, self, document.GetAddressOf()), -1);
    EXPECT_THAT(DomText(document.Get()), HasSubstr(L"SharedDimensions"));

    // A second reference keeps the old document alive while slot 16 overwrites the variable. The
    // count should go from 2 to 1 there, leaving the final Release to return 0.
    ComPtr<IXMLDOMDocument2> earlier = document;
    Slot(16, document.GetAddressOf(), self, zero, Text(L"Куб"), Text(L"Территории"), Text(L"Районы"), Text(L"Округ"),
         Text(L"Код"));
    EXPECT_EQ(earlier.Detach()->Release(), 0u) << "the variable's reference was to be released";
    // Округ does not travel: levelNames is empty, and the narrowing to that level shows only in
    // the returned document, which has Южный округ but not Маяк.
    EXPECT_EQ(lastCall(), (Parameters{{L"schemeName", sample::kScheme},
                                      {L"providerId", L"0"},
                                      {L"cubeName", L"Куб"},
                                      {L"dimensionName", L"Территории"},
                                      {L"hierarchyName", L"Районы"},
                                      {L"levelNames", L""},
                                      {L"memberPropertiesNames", L"Код"}}));
    EXPECT_THAT(XMLText(NodeOf(ParseXML(DomText(document.Get())))),
                testing::AllOf(HasSubstr(L"Южный округ"), Not(HasSubstr(L"Маяк"))));

    // Given the current document, the call returns 0 and leaves renewed null. Once slot 8 has run,
    // the same call gives -1 and a document of equal text.
    const auto update = [&] {
        return Slot(19, self, zero, document.Get(), renewed.GetAddressOf(), Text(L"Куб"), Text(L"Территории"),
                    Text(L"Районы"), Text(L"Округ"), Text(L"Код"));
    };
    EXPECT_EQ(update(), 0);
    EXPECT_EQ(renewed.Get(), nullptr);
    Slot(8, self);
    EXPECT_EQ(update(), -1);
    EXPECT_EQ(DomText(renewed.Get()), DomText(document.Get()));

    EXPECT_EQ(Slot(18, self, zero, query, document.GetAddressOf(), error.Put()), -1);
    EXPECT_THAT(DomText(document.Get()), HasSubstr(L"GetCellsetData2Result"));
    EXPECT_EQ(error.Text(), L"");
    EXPECT_EQ(Slot(17, self, zero, query, document.GetAddressOf()), -1);
    EXPECT_THAT(DomText(document.Get()), HasSubstr(L"<row "));
    EXPECT_EQ(Slot(17, self, zero, Text(L"DROP"), document.GetAddressOf()), 0);
    EXPECT_THAT(DomText(document.Get()), testing::StartsWith(L"<Exception>"));
    EXPECT_THAT(TextSlot(5), HasSubstr(L"MDX"));
    EXPECT_EQ(TextSlot(6), L"");

    EXPECT_THAT(TextSlot(14, Text(L"cells")), HasSubstr(L"WriteBack2"));
    EXPECT_EQ(lastCall(), (Parameters{{L"data", L"cells"}}));
    EXPECT_THAT(TextSlot(20, -7), HasSubstr(L"GetTaskContext"));
    EXPECT_EQ(lastCall(), (Parameters{{L"taskId", L"-7"}}));
    for (const auto& [slot, name] : {std::pair(21, L"paramsText"), std::pair(22, L"constsText")}) {
        EXPECT_THAT(TextSlot(slot, 12, Text(L"text"), Text(L";"), Text(L"|")), HasSubstr(L"UpdateTask"));
        EXPECT_EQ(
            lastCall(),
            (Parameters{{L"taskId", L"12"}, {name, L"text"}, {L"sectionDivider", L";"}, {L"valuesDivider", L"|"}}));
    }

    Slot(11, self);
    EXPECT_EQ(server.Calls().back().method, L"CloseSession");
    Slot(9, self);

    void* same = nullptr;
    const GUID iid = Guid(kInterface);
    // IUnknown's slots come last because they use up the object. Creation and slot 0 make two
    // references, slot 1 makes three, and the releases count down to 0, which would fail had an
    // earlier call kept one.
    EXPECT_EQ(Slot(0, self, &iid, &same), S_OK);
    EXPECT_EQ(same, self);
    EXPECT_EQ(Slot(1, self), 3);
    EXPECT_EQ(Slot(2, self), 2);
    EXPECT_EQ(Slot(2, self), 1);
    EXPECT_EQ(Slot(2, self), 0);
    // Repeats count once, so 23 means that slots 0 to 22 were all reached.
    EXPECT_EQ(called.size(), 23u);
}

TEST(Registration, NamesTheClassAndDescribesItsTable) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(L"Ravelink.Ravelink_", &clsid), S_OK);
    EXPECT_TRUE(clsid == Guid(kClass));
    const auto server = RegistryKey::Open(HKEY_CLASSES_ROOT, L"CLSID\\" + std::wstring(kClass) + L"\\InprocServer32");
    EXPECT_EQ(server.value().ReadString(L"ThreadingModel"), L"Apartment");

    ComPtr<ITypeLib> library;
    ComPtr<ITypeInfo> type;
    ASSERT_EQ(LoadRegTypeLib(Guid(L"{5FD3EBE4-F952-4377-90CD-081C708DECF2}"), 1, 0, 0, &library), S_OK);
    ASSERT_EQ(library->GetTypeInfoOfGuid(Guid(kInterface), &type), S_OK);
    FUNCDESC* last = nullptr;
    // Type information leaves out the three inherited IUnknown functions, so index 19 sits in slot
    // 22. oVft is a byte offset, 88 with 4-byte pointers, hence the division below.
    ASSERT_EQ(type->GetFuncDesc(19, &last), S_OK);
    EXPECT_EQ(last->memid, 22);
    EXPECT_EQ(last->oVft / sizeof(void*), 22u);
    type->ReleaseFuncDesc(last);
}

}  // namespace
}  // namespace qv::test
