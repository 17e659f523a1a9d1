/*
 * Follows the six lengths of a rectangle (x, y, width, height, rx, ry) from their initial state
 * through copying to the Rect callback. Describe turns an array into one string, so a wrong value,
 * unit, axis or order fails the same comparison. RectCatcher is the receiving end, both when
 * EmitSvgRect is called directly and when a whole SVG text is parsed.
 */
#include "import/svg/internal/CDV_SvgRectLengths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SvgRecorder.h"

namespace svg_rect_lengths_test {

namespace {

// Each length becomes value, "u" and unit, "a" and axis, then a space, so expected strings end
// with a space. 2 mm on the vertical axis reads "2u4a1".
std::string Describe(const CDV_SvgLength (&lengths)[6])
{
    std::string out;
    for (const CDV_SvgLength& l : lengths)
        out += SvgRecorder::N(l.m_dValue) + "u" + std::to_string(l.m_nUnit) + "a" + std::to_string(l.m_nAxis) + " ";
    return out;
}

// Keeps the six lengths the rectangle callback received.
class RectCatcher : public CDV_SvgCallbacks
{
public:
    void Rect(const CDV_SvgLength& x, const CDV_SvgLength& y, const CDV_SvgLength& width,
              const CDV_SvgLength& height, const CDV_SvgLength& rx, const CDV_SvgLength& ry) override
    {
        const CDV_SvgLength* all[6] = {&x, &y, &width, &height, &rx, &ry};
        for (int i = 0; i < 6; ++i)
            m_got[i] = *all[i];
        ++m_nCalls;
        // m_got is overwritten by the next call, while m_calls keeps a line for each.
        m_calls.push_back(Describe(m_got));
    }
    std::vector<std::string> m_calls;
    CDV_SvgLength m_got[6];
    int m_nCalls = 0;
};


TEST(SvgRectLengths, InitGivesSixZeroPlainNumbersWithTheirAxes)
{
    CDV_SvgRectLengths rect;
    // Other values go in first, so the zeros expected below can only come from InitSvgRectLengths.
    for (CDV_SvgLength& l : rect)
        l.Set(7.5, kDV_SvgUnitMm, kDV_SvgAxisNone);
    EXPECT_EQ(InitSvgRectLengths(rect), 0);
    EXPECT_EQ(Describe(rect), "0u8a0 0u8a1 0u8a0 0u8a1 0u8a0 0u8a1 ");

    RectCatcher consumer;
    EXPECT_EQ(EmitSvgRect(rect, consumer), 0);
    EXPECT_EQ(consumer.m_nCalls, 1);
    EXPECT_EQ(Describe(consumer.m_got), "0u8a0 0u8a1 0u8a0 0u8a1 0u8a0 0u8a1 ");
}

TEST(SvgRectLengths, CopyAndEmitKeepValuesUnitsAxesAndOrder)
{
    CDV_SvgRectLengths source;
    InitSvgRectLengths(source);
    source[0].Set(1.0, kDV_SvgUnitIn, kDV_SvgAxisHorizontal);
    source[1].Set(2.0, kDV_SvgUnitMm, kDV_SvgAxisVertical);
    source[2].Set(30.0, kDV_SvgUnitPercent, kDV_SvgAxisHorizontal);
    source[3].Set(4.0, kDV_SvgUnitPt, kDV_SvgAxisVertical);
    source[4].Set(5.0, kDV_SvgUnitCm, kDV_SvgAxisHorizontal);
    // The odd axis at a vertical position shows that the copy keeps the axis it finds ("6u5a2")
    // and does not derive it from the index.
    source[5].Set(6.0, kDV_SvgUnitPc, kDV_SvgAxisNone);
    CDV_SvgRectLengths copy;
    EXPECT_EQ(CopySvgRectLengths(copy, source), 0);
    EXPECT_EQ(Describe(copy), "1u3a0 2u4a1 30u6a0 4u7a1 5u0a0 6u5a2 ");

    RectCatcher consumer;
    EmitSvgRect(copy, consumer);
    EXPECT_EQ(Describe(consumer.m_got), "1u3a0 2u4a1 30u6a0 4u7a1 5u0a0 6u5a2 ");
}

TEST(SvgRectLengths, ARectWithoutGeometryReachesTheConsumerAsSixZeroLengths)
{
    RectCatcher consumer;
    CDV_SvgParser parser;
    parser.SetCallbacks(&consumer);
    // The rect inside defs makes no call of its own, so two entries are expected: the bare rect,
    // then the one drawn by use.
    const std::string text = "<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\"><defs><rect id=\"r\" rx=\"2mm\"/></defs>"
                             "<rect/><use xlink:href=\"#r\"/></svg>";
    parser.ParseMemory(text.data(), text.size());
    // The second comes through the copy that `use` makes; ry takes rx's value with its own axis.
    EXPECT_EQ(consumer.m_calls, (std::vector<std::string>{"0u8a0 0u8a1 0u8a0 0u8a1 0u8a0 0u8a1 ",
                                                          "0u8a0 0u8a1 0u8a0 0u8a1 2u4a0 2u4a1 "}));
}

}  // namespace

}  // namespace svg_rect_lengths_test
