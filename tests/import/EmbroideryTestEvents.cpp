/*
 * Compares recorded events with the expected ones field by field; the size check returns early, so
 * indexing stays in range, and each failure prints its index.
 */
#include <gtest/gtest.h>

#include "EmbroideryTestFiles.h"

namespace embroiderytest {

void ExpectEvents(const std::vector<Event>& got, const std::vector<Event>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
    {
        EXPECT_EQ(got[i].kind, want[i].kind) << i;
        EXPECT_EQ(got[i].colour, want[i].colour) << i;
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << i;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << i;
    }
}

}  // namespace embroiderytest
