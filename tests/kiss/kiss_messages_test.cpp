// Every message of the set's files converts to CP932 without loss.
#include "kiss/kiss_messages.h"

#include "kiss_test_support.h"
#include "platform/catalog/catalog.h"

namespace quillon::test {
namespace {

TEST(KissMessages, EveryTextConvertsExactly) {
    const auto table = kissMsgUtf8();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(KissMsg::count));
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::string out;
        EXPECT_TRUE(cp932::fromUtf8Exact(table[i], out)) << table[i];
        EXPECT_EQ(kissMsg(Catalog(), static_cast<KissMsg>(i)), out);
        EXPECT_EQ(cp932::toUtf8(out), table[i]);
    }
}

}  // namespace
}  // namespace quillon::test
