// The project's "regmark" element: written from the current cutter's mark set right after the
// body's start tag, and handed back to that set on reading without changing it.
#include <gtest/gtest.h>

#include <string>

#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/CDV_VrimPage.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_XmlReader.h"
#include "printcut/regmarks/CDV_VrimPrintCutRegMarks.h"
#include "printcut/regmarks/CDV_VrimRegMarks.h"
#include "projectfile/CDV_VrimJurn.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace project_reg_mark_element_test {

namespace {

// A standard set that counts the elements handed to it.
class CountingMarks : public CDV_VrimRegMarks
{
public:
    // Counts the call, then runs the base version, so reading behaves exactly as it does for a
    // standard set. The counter is what lets a test tell "handed over once" from "never handed
    // over".
    void ReadProjectAttributes(const CDV_XmlNode& element) override
    {
        ++m_nRead;
        CDV_VrimRegMarks::ReadProjectAttributes(element);
    }
    int m_nRead = 0;
};

// Routes the document hooks to members of the fixture. The lambdas capture this, so they must be
// gone before the fixture is destroyed.
class ProjectRegMarkElementTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InstallPrintCutRegMarks();
        CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
        // 0x40 is only a non-null token with no cutter object behind it. It works because the
        // settings hook below tests the pointer for null and nothing else; code run by these tests
        // must not dereference it.
        hooks.getCurrentCutter = [this] { return m_bCutter ? reinterpret_cast<CDV_VrimCutter*>(0x40) : nullptr; };
        // The cutter flag is read when the hook is called, so a test can clear m_bCutter after
        // SetUp and the next write finds neither cutter nor set.
        hooks.getRegMarkSettings = [this](CDV_VrimCutter* cutter) -> CDV_VrimRegMarksBase* {
            return cutter ? &m_Marks : nullptr;
        };
        m_Document.AddPage(new CDV_VrimPage(&m_Document));
    }
    // The hook objects outlive a single test. Leaving a lambda in place would leave a pointer to a
    // destroyed fixture for the next test that writes a document.
    void TearDown() override
    {
        GetDocumentHooks().getCurrentCutter = nullptr;
        GetDocumentHooks().getRegMarkSettings = nullptr;
        CDV_VrimJurnObjectHooks& jurn = GetJurnObjectHooks();
        jurn.hasRegMarkSet = nullptr;
        jurn.writeRegMarkAttributes = nullptr;
        jurn.readRegMarkElement = nullptr;
        ClearRegMarksClasses();
        GetRegMarksHooks() = CDV_VrimRegMarksHooks();
    }
    std::string Write()
    {
        const std::string file = m_Dir.File("marks.jurn6");
        CDV_VrimJurnV6 writer;
        // EXPECT rather than ASSERT, because ASSERT macros need a function returning void. After a
        // failed write the path is still returned and the test goes on.
        EXPECT_TRUE(writer.Write(CDV_Path(file), &m_Document, kVrimJurnWriteNoPreview));
        return file;
    }

    vrimtest::TempDir m_Dir;
    CDV_VrimDocument m_Document{nullptr};
    CountingMarks m_Marks;
    bool m_bCutter = true;
};

TEST_F(ProjectRegMarkElementTest, TheSetsAttributesFollowTheBodyTagOnOneLine)
{
    m_Marks.SetSize(20.0);
    const std::string text = vrimtest::ReadBytes(Write());
    const size_t start = text.find("<regmark ty=\"o\" mg=\"");
    ASSERT_NE(start, std::string::npos);
    // Right after the body's start tag, closed at once and followed by the pages.
    EXPECT_EQ(text.substr(start - 3, 3), " >\n");
    // The pattern starts with the closing quote of the last attribute, so the extracted element
    // stops just before that quote.
    const size_t end = text.find("\" ></regmark><pages ", start);
    ASSERT_NE(end, std::string::npos);
    const std::string element = text.substr(start, end - start);
    EXPECT_NE(element.find(" sz=\"20\" "), std::string::npos) << element;
    // The value of bc is left open on purpose: only its first character is checked.
    EXPECT_NE(element.find(" ubc=\"false\" bc=\"0"), std::string::npos) << element;
    EXPECT_EQ(element.find('\n'), std::string::npos);
}

TEST_F(ProjectRegMarkElementTest, WithoutAMarkSetThereIsNoElement)
{
    m_bCutter = false;
    const std::string text = vrimtest::ReadBytes(Write());
    EXPECT_EQ(text.find("<regmark"), std::string::npos);
    // Without the element the body's start tag runs straight into the pages.
    EXPECT_NE(text.find(" >\n<pages "), std::string::npos);
}

TEST_F(ProjectRegMarkElementTest, ReadingHandsTheElementToTheSetWhichKeepsItsSettings)
{
    m_Marks.SetSize(20.0);
    const std::string file = Write();
    // The file now holds 20 and the set 30. If reading applied the attributes, the size would fall
    // back to 20, so a final 30 shows that nothing was taken over.
    m_Marks.SetSize(30.0);
    CDV_VrimDocument read(nullptr);
    CDV_VrimJurnV6 reader;
    ASSERT_TRUE(reader.Read(CDV_Path(file), &read, 0));
    EXPECT_EQ(m_Marks.m_nRead, 1);
    EXPECT_EQ(m_Marks.GetSize(), 30.0);
    EXPECT_EQ(read.GetPageCount(), 1);
}

}  // namespace

}  // namespace project_reg_mark_element_test
