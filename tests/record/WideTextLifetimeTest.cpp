// The texts of a record's variable-length slots outlive every record kept to the end of the process.
#include <cstdlib>

#include "record/TPrintHaigoritu.h"
#include "RecordTestSupport.h"

using WideTextLifetime = RecordTest;

// The mix design object is made before the first text of a slot and, held by a path that never frees it, is
// destroyed only when the process ends. Its slots then give their texts back to the table behind them, which must
// still be there: the process ends cleanly (under the address sanitizer, without a use of freed memory).
TEST_F(WideTextLifetime, AMixDesignObjectHeldToTheEndOfTheProcessEndsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the child starts afresh: the engine's threads are not forked
    EXPECT_EXIT(
        {
            TPrintHaigoritu &ph = PrintHaigoritu();
            ph.PData.IPrintSettei = QStringLiteral("印刷する頁の選択");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
