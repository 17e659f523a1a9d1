/*
 * Checks that Init overwrites fields that already hold other values, and that the tolerance
 * follows the precision.
 */
#include <gtest/gtest.h>

#include "effects/internal/CDV_VrimObjectUtilsOptions.h"

namespace object_utils_options_test {

TEST(ObjectUtilsOptions, InitGivesTwentyAndThreeSetFlags)
{
    CDV_VrimObjectUtilsOptions options;
    options.m_nPrecision = 7;
    options.m_bFirstFlag = options.m_bDeleteSources = options.m_bAddResults = 0;
    CDV_VrimObjectUtilsOptions::Init(options);
    EXPECT_EQ(options.m_nPrecision, 20);
    EXPECT_EQ(options.m_bFirstFlag, 1);
    EXPECT_EQ(options.m_bDeleteSources, 1);
    EXPECT_EQ(options.m_bAddResults, 1);
    EXPECT_DOUBLE_EQ(options.GetTolerance(), 0.2);
    // The workspace overwrites the precision; the divide flags keep their defaults.
    options.m_nPrecision = static_cast<int64_t>(35.9);
    // The cast drops the fraction, so 35.9 is stored as 35, and the tolerance is a hundredth of
    // that.
    EXPECT_DOUBLE_EQ(options.GetTolerance(), 0.35);
    EXPECT_EQ(options.m_bDeleteSources, 1);
}

}  // namespace object_utils_options_test
