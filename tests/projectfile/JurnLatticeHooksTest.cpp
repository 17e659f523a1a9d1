// The "lattice" element written from and read into the object model's lattice record.
#include <gtest/gtest.h>

#include <string>

#include "JurnTestSupport.h"
#include "support/TestSupport.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "foundation/CDV_XmlReader.h"
#include "foundation/CDV_XmlWriter.h"
#include "projectfile/CDV_VrimJurnLatticeHooks.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/internal/CDV_VrimJurnV6Objects.h"

namespace jurn_lattice_hooks_test {

namespace {

using namespace vrimtest;

// The object hooks are one table shared by the whole process. The fixture copies it, installs the
// lattice functions for the test and puts the copy back afterwards.
class JurnLatticeHooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy must be taken before the installation, or TearDown would restore the lattice
        // hooks instead of the earlier state.
        m_saved = GetJurnObjectHooks();
        InstallJurnLatticeHooks();
    }
    void TearDown() override { GetJurnObjectHooks() = m_saved; }

    // The counter gives each call its own file, w0.xml, then w1.xml, so a test can write several
    // records. The writer is closed before the bytes are read, so that the text is complete.
    std::string Write(const CDV_VrimLatticeSettings& settings)
    {
        const std::string path = m_dir.File("w" + std::to_string(m_count++) + ".xml");
        CDV_FileTypeInfo info;
        InitFileTypeInfo(info);
        CDV_XmlWriter w;
        EXPECT_TRUE(w.Open(path.c_str(), info, true));
        WriteLatticeSettings(settings, w);
        EXPECT_TRUE(w.Close());
        return ReadBytes(path);
    }

    // The record a freshly initialised one becomes after reading the element.
    CDV_VrimLatticeSettings Read(const std::string& element)
    {
        // The hook creates the record on the heap and this function owns it. It copies the result
        // into a local value before deleting it, so the tests needn't care about ownership.
        CDV_VrimLatticeSettings* settings = GetJurnObjectHooks().newLattice();
        CDV_XmlReader reader;
        EXPECT_TRUE(reader.OpenMemory(element.data(), element.size()));
        CDV_XmlNode node;
        EXPECT_TRUE(reader.GetRootElement(node));
        EXPECT_TRUE(ReadLatticeSettings(*settings, node));
        CDV_VrimLatticeSettings out;
        CopyLatticeSettings(out, *settings);
        delete settings;
        return out;
    }

    CDV_VrimJurnObjectHooks m_saved;
    TempDir m_dir;
    int m_count = 0;
};

TEST_F(JurnLatticeHooks, DefaultRecordWritesTheFixedElement)
{
    CDV_VrimLatticeSettings settings;
    const std::string text = Write(settings);
    EXPECT_NE(text.find("<lattice line=\"a\" w=\"0.1\" g=\"0.3\" a=\"30\" r=\"0\" i=\"false\" />\n"),
              std::string::npos)
        << text;
    // The line kind is written as a letter, 0 as "a" and 1 as "h", and the invert flag as a word.
    // Untouched fields keep their default text.
    settings.m_nLines = 1;
    settings.m_dAngle = 12.5;
    settings.m_bInvert = 1;
    EXPECT_NE(Write(settings).find("<lattice line=\"h\" w=\"0.1\" g=\"0.3\" a=\"12.5\" r=\"0\" i=\"true\" />\n"),
              std::string::npos);
}

TEST_F(JurnLatticeHooks, ReadingFillsTheRecord)
{
    // An element without attributes must leave the record at its defaults.
    const CDV_VrimLatticeSettings none = Read("<lattice />");
    EXPECT_TRUE(LatticeSettingsEqual(none, CDV_VrimLatticeSettings()));

    // The letters map back to numbers, "v" to 2, "x" to 3 and "h" to 1, and capitals are accepted
    // for the letter as well as for "TRUE".
    const CDV_VrimLatticeSettings s = Read("<lattice line=\"v\" w=\"0.25\" g=\"0.5\" a=\"45\" r=\"90\" i=\"TRUE\" />");
    EXPECT_EQ(2, s.m_nLines);
    EXPECT_EQ(0.25, s.m_dLineWidth);
    EXPECT_EQ(0.5, s.m_dGap);
    EXPECT_EQ(45.0, s.m_dAngle);
    EXPECT_EQ(90.0, s.m_dRotation);
    EXPECT_EQ(1, s.m_bInvert);
    EXPECT_EQ(3, Read("<lattice line=\"x\" />").m_nLines);
    EXPECT_EQ(1, Read("<lattice line=\"H\" />").m_nLines);
}

// The line width has a floor of 0.001 and the gap one of 0.009. Zero, tiny and negative input is
// raised to the floor and not refused, so 1e-9 and -3 both give a width of 0.001.
TEST_F(JurnLatticeHooks, OutOfRangeValuesAreClampedOnRead)
{
    const CDV_VrimLatticeSettings tiny = Read("<lattice w=\"1e-9\" g=\"0\" />");
    EXPECT_DOUBLE_EQ(0.001, tiny.m_dLineWidth);
    EXPECT_DOUBLE_EQ(0.009, tiny.m_dGap);
    const CDV_VrimLatticeSettings negative = Read("<lattice w=\"-3\" g=\"-1\" />");
    EXPECT_DOUBLE_EQ(0.001, negative.m_dLineWidth);
    EXPECT_DOUBLE_EQ(0.009, negative.m_dGap);
}

}  // namespace

}  // namespace jurn_lattice_hooks_test
