/*
 * Imports small SVG texts and checks which line style each path ends up with, from a suffix in its
 * id or from stroke-dasharray. An import gives shapes pending styles and leaves the shared list as
 * it is; RegisterPendingLineStyles then points the shapes at entries of that list, adding the ones
 * it lacks. The fixture rebuilds the list for each test, because the tests rely on its exact count
 * and indexes.
 */
#include "import/svg/CDV_VrimObjectImporterSvg.h"

#include "document/CDV_VrimLineStyle.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/CDV_VrimPendingLineStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace svg_line_style_test {

namespace {

std::unique_ptr<CDV_VrimObject> Import(const std::string& text)
{
    CDV_VrimObjectImporterSvg importer;
    return std::unique_ptr<CDV_VrimObject>(importer.ImportFromMemory(text.data(), text.size(), 0));
}

// A null style gives an empty vector, so a missing style shows up as a failed comparison and not
// as a crash.
std::vector<double> Lengths(const CDV_VrimLineStyle* style)
{
    std::vector<double> out;
    for (int64_t i = 0; style && i < style->m_nCount; ++i)
        out.push_back(style->m_dLengths[i]);
    return out;
}

class SvgLineStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drops a list left from earlier, so that the count starts from the defaults alone.
        DestroyLineStyleList(nullptr);
        m_pRegistry = CreateLineStyleList(nullptr);
        m_pRegistry->AddDefaults();
    }
    void TearDown() override { DestroyLineStyleList(nullptr); }
    CDV_VrimLineStyleList* m_pRegistry = nullptr;
};

TEST_F(SvgLineStyles, NamesAndDashArraysGiveDashPatterns)
{
    // The PERF lengths agree with a scale of 4/3 rounded to whole numbers: 7 gives 9.33, so 9, and
    // 5 gives 6.67, so 7. A missing or zero number gives 4/4. An odd dash array is repeated to an
    // even count, and 0.5 becomes 1. The name is the id up to its first dot.
    const struct
    {
        const char* element;
        std::vector<double> lengths;
        uint8_t custom;
        const char* name;
    } cases[] = {
        {"<path id=\"cut.PERF.3.6\" d=\"M0 0 L9 0\"/>", {4, 8}, 0, "cut"},
        {"<path id=\"cut.PERF.3\" d=\"M0 0 L9 0\"/>", {4, 4}, 0, "cut"},
        {"<path id=\"cut.PERF.0.6\" d=\"M0 0 L9 0\"/>", {4, 4}, 0, "cut"},
        {"<path id=\"cut.PERF.7.5\" d=\"M0 0 L9 0\"/>", {9, 7}, 0, "cut"},
        {"<path id=\"s.SCORE\" d=\"M0 0 L9 0\"/>", {4, 4}, 0, "s"},
        {"<path stroke=\"red\" stroke-dasharray=\"0.5 3\" d=\"M0 0 L9 0\"/>", {1, 3}, 1, ""},
        {"<path stroke=\"red\" stroke-dasharray=\"5 3 2\" d=\"M0 0 L9 0\"/>", {5, 3, 2, 5, 3, 2}, 1, ""},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CDV_VrimObject> r = Import(std::string("<svg>") + c.element + "</svg>");
        ASSERT_NE(r, nullptr) << c.element;
        ASSERT_EQ(r->GetChildCount(), 1) << c.element;
        CDV_VrimObject* shape = r->GetChild(0);
        const CDV_VrimLineStyle* style = shape->GetCustomStroke();
        ASSERT_NE(style, nullptr) << c.element;
        EXPECT_EQ(Lengths(style), c.lengths) << c.element;
        EXPECT_EQ(style->m_bCustom, c.custom) << c.element;
        EXPECT_NE(shape->GetDash(false), nullptr) << c.element;
        // GetBuffer can be null for an empty name, and a std::string must not be built from null.
        EXPECT_EQ(shape->m_strName.GetBuffer() ? std::string(shape->m_strName.GetBuffer()) : std::string(),
                  c.name);
    }
    std::unique_ptr<CDV_VrimObject> plain = Import("<svg><path d=\"M0 0 L9 0\"/></svg>");
    EXPECT_EQ(plain->GetChild(0)->GetCustomStroke(), nullptr);
}

TEST_F(SvgLineStyles, TheRegistryChangesOnlyWhenTheMainThreadRegisters)
{
    const std::string text = "<svg><path id=\"a.SCORE\" d=\"M0 0 L9 0\"/>"
                             "<path stroke=\"red\" stroke-dasharray=\"7 2\" d=\"M0 0 L9 0\"/>"
                             "<path stroke=\"red\" stroke-dasharray=\"7,2\" d=\"M0 0 L9 9\"/></svg>";
    std::unique_ptr<CDV_VrimObject> first;
    // The join comes before the main thread reads the result, so the two threads never touch it at
    // once.
    std::thread worker([&] { first = Import(text); });
    worker.join();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetChildCount(), 3);
    EXPECT_EQ(m_pRegistry->GetCount(), 6);
    // The two equal dash arrays of one import share one record.
    EXPECT_EQ(first->GetChild(1)->GetCustomStroke(), first->GetChild(2)->GetCustomStroke());
    EXPECT_TRUE(IsPendingLineStyle(first->GetChild(0)->GetCustomStroke()));

    // Three shapes add just one style: 4/4 matches a default, and both 7/2 shapes share a record.
    // The count goes from 6 to 7 and the new style gets index 6.
    EXPECT_EQ(RegisterPendingLineStyles(first.get()), 1);
    ASSERT_EQ(m_pRegistry->GetCount(), 7);
    EXPECT_EQ(first->GetChild(0)->GetCustomStroke(), m_pRegistry->GetStyle(4));   // the built-in 4/4
    EXPECT_EQ(first->GetChild(1)->GetCustomStroke(), m_pRegistry->GetStyle(6));
    EXPECT_EQ(first->GetChild(2)->GetCustomStroke(), m_pRegistry->GetStyle(6));
    EXPECT_EQ(Lengths(m_pRegistry->GetStyle(6)), (std::vector<double>{7, 2}));
    EXPECT_FALSE(IsPendingLineStyle(m_pRegistry->GetStyle(6)));

    // A second import of the same dashes reuses the registered style.
    std::unique_ptr<CDV_VrimObject> second = Import(text);
    EXPECT_NE(second->GetChild(1)->GetCustomStroke(), m_pRegistry->GetStyle(6));
    // Returns 0 as nothing is added, yet the shapes are still moved to the registered style.
    EXPECT_EQ(RegisterPendingLineStyles(second.get()), 0);
    EXPECT_EQ(m_pRegistry->GetCount(), 7);
    EXPECT_EQ(second->GetChild(1)->GetCustomStroke(), m_pRegistry->GetStyle(6));
}

TEST_F(SvgLineStyles, WithoutARegistryNothingIsRegistered)
{
    // From here m_pRegistry dangles and must not be used; TearDown destroys again with no list
    // present.
    DestroyLineStyleList(nullptr);
    std::unique_ptr<CDV_VrimObject> r = Import("<svg><path id=\"a.SCORE\" d=\"M0 0 L9 0\"/></svg>");
    EXPECT_EQ(RegisterPendingLineStyles(r.get()), 0);
    EXPECT_TRUE(IsPendingLineStyle(r->GetChild(0)->GetCustomStroke()));
    EXPECT_EQ(Lengths(r->GetChild(0)->GetCustomStroke()), (std::vector<double>{4, 4}));
}

}  // namespace

}  // namespace svg_line_style_test
