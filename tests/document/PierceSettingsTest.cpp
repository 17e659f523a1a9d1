// The pierce settings record: its default spacing, equality by spacing, and the check that a
// spacing read from outside must pass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/fills/CDV_VrimFillSettings.h"

namespace pierce_settings_test {

TEST(PierceSettings, DefaultsToOneTwentiethInch)
{
    CDV_VrimPierceSettings s;
    EXPECT_EQ(s.m_dSpacing, 0.05);
}

TEST(PierceSettings, EqualWhenTheSpacingsAre)
{
    CDV_VrimPierceSettings a, b;
    EXPECT_TRUE(a == b);
    b.m_dSpacing = 0.3;
    EXPECT_TRUE(a != b);
    a.m_dSpacing = 0.3;
    EXPECT_TRUE(a == b);
}

TEST(PierceSettings, OnlyPositiveSpacingsAreUsable)
{
    struct Case { double in; double out; };
    const Case cases[] = {
        {0.3, 0.3}, {1.0e-3, 1.0e-3}, {0.0, 0.05}, {-0.2, 0.05}, {-0.0, 0.05},
        {std::numeric_limits<double>::quiet_NaN(), 0.05}, {std::numeric_limits<double>::infinity(), 0.05},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDV_VrimPierceSettings::UsableSpacingOr(c.in), c.out) << c.in;
}

}  // namespace pierce_settings_test
