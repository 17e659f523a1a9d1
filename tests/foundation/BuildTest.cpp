#include "foundation/CDV_Build.h"

#include <gtest/gtest.h>
#include <string>

namespace build_test {

TEST(Build, VersionIsThreeNumbers)
{
    std::string v = GetVrimVersionString();
    int a = -1, b = -1, c = -1;
    ASSERT_EQ(std::sscanf(v.c_str(), "%d.%d.%d", &a, &b, &c), 3) << v;
    EXPECT_GE(a, 0);
}

}  // namespace build_test
