/*
 * Exercises the rhinestone settings record in four ways: its defaults, comparison and copying,
 * clamping of out-of-range input, and the function tables through which other code reaches it.
 * Most tests start from a default-constructed record, change some fields, run one function and
 * read the fields back. The comparison test relies on a table with one change per field, so a
 * field added to the record needs a row there and a line among the defaults. The last test
 * installs the hooks into shared tables and calls through them rather than calling the functions
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/selection/CDV_VrimSelectionServices.h"
#include "document/fills/CDV_VrimStoneTemplates.h"

namespace rhinestone_settings_test {

namespace {

TEST(RhinestoneSettings, DefaultsOfANewRecord)
{
    // Two fields are set to wrong values first, so the checks show that InitRhinestoneSettings
    // overwrites an existing record and does not just lean on the constructor.
    CDV_VrimRhinestoneSettings s;
    s.m_dStoneSize = 9.0;
    s.m_nFillMode = 7;
    InitRhinestoneSettings(s);
    EXPECT_EQ(s.m_dStoneSize, 3.2);
    EXPECT_EQ(s.m_dSpacing, 2.0);
    EXPECT_EQ(s.m_nAdjustPercent, 50);
    EXPECT_EQ(s.m_nAdjustMode, 0);
    EXPECT_FALSE(s.m_bFill);
    EXPECT_FALSE(s.m_bAdjustSpacing);
    EXPECT_EQ(s.m_pStoneTemplate, nullptr);
    EXPECT_TRUE(s.m_bOutline);
    EXPECT_EQ(s.m_nFillMode, 3);
    EXPECT_EQ(s.m_dFillStoneSize, 3.2);
    EXPECT_EQ(s.m_dFillSpacing, 2.0);
    EXPECT_EQ(s.m_nOutlineRows, 1);
    EXPECT_EQ(s.m_dRowSpacing, 2.0);
    EXPECT_EQ(s.m_dFadeLength, 0.0);
    // Compared for exact equality, so the default must be this very double; a rounded constant
    // would fail.
    EXPECT_EQ(s.m_dFadeGap, 0.15748031496062992);
    EXPECT_EQ(s.m_nFadePercent, 30);
    EXPECT_FALSE(s.m_bStagger);
    EXPECT_EQ(s.m_dOuterWidth, 1.0);
    EXPECT_EQ(s.m_dOuterHeight, 1.0);
    EXPECT_EQ(s.m_nOuterFrame, 0);
    EXPECT_EQ(s.m_nOuterScatter, 0);
    EXPECT_EQ(s.m_dOuterExtent, 1.5);
    EXPECT_EQ(s.m_dOuterStart, 0.1);
    EXPECT_EQ(s.m_dOuterGrowth, 0.0);
    EXPECT_EQ(s.m_nOuterPercent, 50);
    EXPECT_EQ(s.m_nOuterStep, 2);
    EXPECT_EQ(s.m_dOuterRowGap, 0.1);
    EXPECT_EQ(s.m_nCentreMode, 1);
    EXPECT_EQ(s.m_dCentreX, 0.0);
    EXPECT_EQ(s.m_dCentreY, 0.0);
    EXPECT_EQ(s.m_nAngle, 0);
    EXPECT_FALSE(s.m_bCornerStones);
    EXPECT_FALSE(s.m_bFillCornerStones);
    EXPECT_TRUE(s.m_bFillAdjustSpacing);
    EXPECT_EQ(s.m_nFillAdjustPercent, 30);
    EXPECT_EQ(s.m_nFillAdjustMode, 0);
}

// Each change of one field makes two records differ, and a copy makes them equal again.
TEST(RhinestoneSettings, EveryFieldTakesPartInTheComparisonAndTheCopy)
{
    CDV_VrimStoneTemplate entry(nullptr);
    using Change = void (*)(CDV_VrimRhinestoneSettings&);
    // The table holds plain function pointers, and only lambdas without captures convert to those.
    // The one row that needs the local entry therefore reaches it through a static, which has to
    // be set before any change runs.
    static CDV_VrimStoneTemplate* s_entry = nullptr;
    s_entry = &entry;
    const Change changes[] = {
        [](CDV_VrimRhinestoneSettings& s) { s.m_dStoneSize = 4.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dSpacing = 1.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nAdjustPercent = 10; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nAdjustMode = 2; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_bFill = true; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_bAdjustSpacing = true; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_pStoneTemplate = s_entry; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_bOutline = false; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nFillMode = 5; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dFillStoneSize = 2.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dFillSpacing = 3.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nOutlineRows = 3; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dRowSpacing = -2.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dFadeLength = 1.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dFadeGap = 0.2; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nFadePercent = 60; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_bStagger = true; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dOuterWidth = 2.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dOuterHeight = 3.0; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nOuterFrame = 2; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nOuterScatter = 1; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dOuterExtent = 2.5; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dOuterStart = 0.3; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dOuterGrowth = 0.05; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nOuterPercent = 20; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nOuterStep = 4; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dOuterRowGap = 0.2; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nCentreMode = 3; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dCentreX = 0.5; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_dCentreY = 0.25; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nAngle = 45; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_bCornerStones = true; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_bFillCornerStones = true; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_bFillAdjustSpacing = false; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nFillAdjustPercent = 70; },
        [](CDV_VrimRhinestoneSettings& s) { s.m_nFillAdjustMode = 1; },
    };
    // Pins the table to the 36 fields that the defaults test also checks. Deleting a row by
    // accident fails here instead of quietly leaving a field untested.
    EXPECT_EQ(sizeof(changes) / sizeof(changes[0]), 36u);
    int i = 0;
    for (Change change : changes)
    {
        // The trace prints the zero-based row, so a failure under trace 6 belongs to the stone
        // template change.
        SCOPED_TRACE(i++);
        // Fresh records for each row: the pair is equal before the change, so a difference
        // afterwards can come only from the one field changed.
        CDV_VrimRhinestoneSettings a;
        CDV_VrimRhinestoneSettings b;
        EXPECT_TRUE(RhinestoneSettingsEqual(a, b));
        change(b);
        EXPECT_FALSE(RhinestoneSettingsEqual(a, b));
        EXPECT_TRUE(RhinestoneSettingsDiffer(a, b));
        // The target comes first and the source second. Equality would hold in either direction,
        // so it is the outline row check in the hooks test that pins which record is written.
        CopyRhinestoneSettings(a, b);
        EXPECT_TRUE(RhinestoneSettingsEqual(a, b));
        // Asked with the arguments swapped, so that the comparison is also tried the other way
        // round.
        EXPECT_FALSE(RhinestoneSettingsDiffer(b, a));
    }
}

TEST(RhinestoneSettings, DefaultsAreInRange)
{
    CDV_VrimRhinestoneSettings s;
    // The return value tells whether anything was changed. A default outside its own range would
    // give true here, and new records would then be altered by the first clamp.
    EXPECT_FALSE(ClampRhinestoneSettings(s));
    EXPECT_TRUE(RhinestoneSettingsEqual(s, CDV_VrimRhinestoneSettings()));
}

TEST(RhinestoneSettings, TinyStonesAndZeroSpacingAreRaised)
{
    CDV_VrimRhinestoneSettings s;
    s.m_dStoneSize = 0.001;
    s.m_dSpacing = 0.0;
    s.m_dFillStoneSize = 0.0;
    s.m_dFillSpacing = -5.0;
    // Stone sizes have a floor of 0.5, while spacings may go down to zero: 0.001 becomes 0.5, the
    // spacing of 0.0 stays and -5.0 becomes 0.0. The smallest pitch is then 0.5 / 25.4 * 96, about
    // 1.89 path units, so stepping along a path by the pitch makes progress.
    EXPECT_TRUE(ClampRhinestoneSettings(s));
    EXPECT_EQ(s.m_dStoneSize, 0.5);
    EXPECT_EQ(s.m_dSpacing, 0.0);
    EXPECT_EQ(s.m_dFillStoneSize, 0.5);
    EXPECT_EQ(s.m_dFillSpacing, 0.0);
    // The pitch in path units (96 per inch) is at least one unit.
    EXPECT_GE((s.m_dStoneSize + s.m_dSpacing) / 25.4 * 96.0, 1.0);
}

TEST(RhinestoneSettings, NonFiniteValuesTakeTheDefaults)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CDV_VrimRhinestoneSettings s;
    // NaN compares false with every bound, so a plain minimum and maximum test would let it
    // through. Infinities do not stop at the nearest bound either: each of these fields falls back
    // to its own default.
    s.m_dStoneSize = nan;
    s.m_dSpacing = inf;
    s.m_dRowSpacing = -inf;
    s.m_dOuterRowGap = nan;
    s.m_dCentreX = nan;
    EXPECT_TRUE(ClampRhinestoneSettings(s));
    EXPECT_EQ(s.m_dStoneSize, 3.2);
    EXPECT_EQ(s.m_dSpacing, 2.0);
    EXPECT_EQ(s.m_dRowSpacing, 2.0);
    EXPECT_EQ(s.m_dOuterRowGap, 0.1);
    EXPECT_EQ(s.m_dCentreX, 0.0);
}

TEST(RhinestoneSettings, RangesOfCountsModesAndAngles)
{
    struct Case
    {
        int64_t angleIn, angleOut;
    };
    // Angles wrap into 0 to 359 instead of being cut off: -45 + 360 gives 315, 400 - 360 gives 40,
    // and a full turn of 360 becomes 0. In C++ the remainder of a negative number is not positive,
    // so negative angles need the extra turn added.
    const Case angles[] = {{-45, 315}, {400, 40}, {360, 0}, {359, 359}, {-30, 330}};
    for (const Case& c : angles)
    {
        CDV_VrimRhinestoneSettings s;
        s.m_nAngle = c.angleIn;
        ClampRhinestoneSettings(s);
        EXPECT_EQ(s.m_nAngle, c.angleOut) << c.angleIn;
    }
    CDV_VrimRhinestoneSettings s;
    // Finite values outside a range go to the nearest bound, not to the default: 250 percent
    // becomes 100 although the default is 50. The fade percentage stops at 1, while the two
    // adjustment percentages may reach 0.
    s.m_nAdjustPercent = 250;
    s.m_nFillAdjustPercent = -3;
    s.m_nFadePercent = 0;
    s.m_nAdjustMode = 9;
    s.m_nFillMode = -1;
    s.m_nOutlineRows = 0;
    s.m_nOuterFrame = 3;
    s.m_nOuterScatter = 2;
    EXPECT_TRUE(ClampRhinestoneSettings(s));
    EXPECT_EQ(s.m_nAdjustPercent, 100);
    EXPECT_EQ(s.m_nFillAdjustPercent, 0);
    EXPECT_EQ(s.m_nFadePercent, 1);
    EXPECT_EQ(s.m_nAdjustMode, 2);
    EXPECT_EQ(s.m_nFillMode, 0);
    EXPECT_EQ(s.m_nOutlineRows, 1);
    EXPECT_EQ(s.m_nOuterFrame, 2);
    EXPECT_EQ(s.m_nOuterScatter, 1);
}

TEST(RhinestoneSettings, InstalledHooksCompareAndCopyRecords)
{
    InstallRhinestoneSettingsHooks();
    CDV_VrimSelectionServices& services = GetSelectionServices();
    // Checked before use, since the calls below go through these entries and need all three to be
    // set.
    ASSERT_TRUE(services.rhinestonesDiffer && services.copyRhinestone && services.rhinestoneHasStoneShape);
    CDV_VrimRhinestoneSettings a;
    CDV_VrimRhinestoneSettings b;
    b.m_nOutlineRows = 3;
    EXPECT_TRUE(services.rhinestonesDiffer(a, b));
    // Only b held 3 rows, so finding 3 in a shows that the second argument is the source.
    services.copyRhinestone(a, b);
    EXPECT_EQ(a.m_nOutlineRows, 3);
    EXPECT_FALSE(services.rhinestonesDiffer(a, b));
    EXPECT_FALSE(services.rhinestoneHasStoneShape(a));
    CDV_VrimStoneTemplate entry(nullptr);
    // The template pointer alone decides whether the record has a stone shape.
    a.m_pStoneTemplate = &entry;
    EXPECT_TRUE(services.rhinestoneHasStoneShape(a));

    ASSERT_TRUE(GetObjectHooks().copyRhinestoneSettings);
    // This hook returns a new record that the caller must delete. The template pointer is copied
    // as it is, so both records refer to the same entry; here that entry lives on the stack, and
    // deleting the copy must leave it alone.
    CDV_VrimRhinestoneSettings* copy = GetObjectHooks().copyRhinestoneSettings(a);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(RhinestoneSettingsEqual(*copy, a));
    EXPECT_EQ(copy->m_pStoneTemplate, &entry);
    delete copy;
}

}  // namespace

}  // namespace rhinestone_settings_test
