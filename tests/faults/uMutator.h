// Damages XML texts. The same seed does the same damage on every machine.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "shared/uXMLUtils.h"
#include "standins/server/uSoap.h"

namespace qv::test {

class Mutator {
public:
    explicit Mutator(unsigned seed) : seed_(seed), random_(seed) {}
    unsigned Seed() const { return seed_; }

    // Three times in four the result is still well-formed, and so gets past the parser to the code behind it.
    std::wstring Mutate(const std::wstring& xml);
    // The result inside the envelope, the envelope, or its bytes.
    standin::HttpResponse MutateAnswer(const standin::Call& call, standin::HttpResponse response);

    // From 0 to count - 1.
    std::size_t Below(std::size_t count) { return random_() % count; }

private:
    template <class Items>
    auto Pick(const Items& items) {
        return items[Below(std::size(items))];
    }

    // Damage that knows nothing of XML, to characters or to bytes.
    template <class Text>
    Text Garble(Text text);
    void ChangeNode(XmlNode node, XmlNode other);
    void ChangeAttribute(XmlNode node, XmlNode other);
    std::wstring ExtremeValue();

    unsigned seed_;
    std::mt19937 random_;
};

}  // namespace qv::test
