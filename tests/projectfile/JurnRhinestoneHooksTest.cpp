#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "JurnTestSupport.h"
#include "document/fills/CDV_VrimFillSettings.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/fills/CDV_VrimRhinestoneHooks.h"
#include "document/fills/CDV_VrimStoneTemplates.h"
#include "foundation/CDV_XmlReader.h"
#include "projectfile/CDV_VrimJurnObjectHooks.h"
#include "projectfile/CDV_VrimJurnRhinestoneHooks.h"
#include "projectfile/CDV_VrimJurnV6.h"
#include "support/TestSupport.h"

namespace jurn_rhinestone_hooks_test {

namespace {

CDV_VrimStoneTemplate* NewStone(const char* name)
{
    auto* drawing = new CDV_VrimObject();
    drawing->SetName(name);
    return new CDV_VrimStoneTemplate(drawing);
}

class JurnRhinestones : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedObjectHooks = GetObjectHooks();
        m_savedJurnHooks = GetJurnObjectHooks();
        ClearStoneTemplates();
        m_pList = RegisterStoneTemplates(nullptr);
        AddStoneTemplate(m_pList, NewStone("Stone Sq.svg"));
        AddStoneTemplate(m_pList, NewStone("Stone Round.svg"));
        m_pList->m_pDefault = m_pList->m_vEntries[1];
        InstallRhinestoneSettingsHooks();
        InstallJurnRhinestoneHooks();
    }
    void TearDown() override
    {
        ClearStoneTemplates();
        GetObjectHooks() = m_savedObjectHooks;
        GetJurnObjectHooks() = m_savedJurnHooks;
    }

    std::unique_ptr<CDV_VrimObjectGroup> Read(const std::string& path)
    {
        auto holder = std::make_unique<CDV_VrimObjectGroup>();
        holder->m_nKind = kVrimKindRoot;
        CDV_XmlReader reader;
        EXPECT_TRUE(reader.OpenFile(path.c_str()));
        CDV_XmlNode root, objects;
        EXPECT_TRUE(reader.GetRootElement(root));
        CDV_XmlNodeList list;
        root.GetChildren(list);
        if (list.GetItem(0, objects))
            m_jurn.ReadObjects(holder.get(), objects);
        return holder;
    }
    CDV_VrimRhinestoneSettings* ReadElement(const std::string& element)
    {
        const std::string path = m_dir.File("r" + std::to_string(m_count++) + ".xml");
        EXPECT_TRUE(vrimtest::WriteBytes(
            path, "<xml version=\"1.0\" encoding=\"UTF-8\">\n<objects>\n<shape>" + element + "</shape>\n</objects>\n</xml>\n"));
        m_read = Read(path);
        if (m_read->GetChildCount() != 1)
            return nullptr;
        return m_read->GetChild(0)->Rare().m_pRhinestoneSettings;
    }

    CDV_VrimObjectHooks m_savedObjectHooks;
    CDV_VrimJurnObjectHooks m_savedJurnHooks;
    CDV_VrimStoneTemplateList* m_pList = nullptr;
    CDV_VrimJurnV6 m_jurn;
    vrimtest::TempDir m_dir;
    std::unique_ptr<CDV_VrimObjectGroup> m_read;
    int m_count = 0;
};

TEST_F(JurnRhinestones, ARecordKeepsItsValuesAndStoneNameThroughWriteAndRead)
{
    CDV_VrimRhinestoneSettings s;
    s.m_pStoneTemplate = m_pList->m_vEntries[0];
    s.m_dStoneSize = 2.8;
    s.m_dSpacing = 1.5;
    s.m_bAdjustSpacing = true;
    s.m_bCornerStones = true;
    s.m_nAdjustMode = 2;
    s.m_nAdjustPercent = 40;
    s.m_nOutlineRows = 3;
    s.m_dRowSpacing = -2.0;
    s.m_bFill = true;
    s.m_dFillStoneSize = 4.0;
    s.m_dFillSpacing = 1.0;
    s.m_bFillAdjustSpacing = false;
    s.m_nFillAdjustMode = 1;
    s.m_nFillAdjustPercent = 20;
    s.m_nFillMode = 5;
    s.m_nAngle = 15;
    s.m_dFadeLength = 2.5;
    s.m_dFadeGap = 0.25;  // the file keeps six significant digits
    s.m_nFadePercent = 60;
    s.m_nCentreMode = 3;
    s.m_dCentreX = 0.5;
    s.m_dCentreY = 0.25;
    CDV_VrimObjectShape shape;
    ASSERT_TRUE(shape.SetRhinestoneFill(&s, false));
    const std::string path = m_dir.File("w.xml");
    const std::string written = jurntest::WriteObjectFile(m_jurn, &shape, path);
    EXPECT_NE(written.find("name=\"Stone Sq.svg\""), std::string::npos) << written;
    auto back = Read(path);
    ASSERT_EQ(back->GetChildCount(), 1);
    CDV_VrimRhinestoneSettings* r = back->GetChild(0)->Rare().m_pRhinestoneSettings;
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(RhinestoneSettingsEqual(*r, s));
    EXPECT_EQ(r->m_pStoneTemplate, m_pList->m_vEntries[0]);
}

TEST_F(JurnRhinestones, UnknownNamesTakeTheDefaultStone)
{
    CDV_VrimRhinestoneSettings* r = ReadElement("<rhinestone name=\"Heart\" sizemm=\"5\" />");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_pStoneTemplate, m_pList->m_pDefault);
    EXPECT_EQ(r->m_dStoneSize, 5.0);
    r = ReadElement("<rhinestone name=\"STONE SQ.SVG\" />");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_pStoneTemplate, m_pList->m_vEntries[0]);
}

// Stored values are outside input: tiny stones, zero spacing and odd angles are brought into range.
TEST_F(JurnRhinestones, OutOfRangeValuesAreClampedOnRead)
{
    CDV_VrimRhinestoneSettings* r = ReadElement(
        "<rhinestone name=\"Stone Round.svg\" sizemm=\"0.001\" spacingmm=\"0\" sizemm_f=\"nan\" spacingmm_f=\"-4\" "
        "aat=\"400\" out_sz=\"0\" ang_f=\"-45\" fade_a=\"0\" />");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_dStoneSize, 0.5);
    EXPECT_EQ(r->m_dSpacing, 0.0);
    EXPECT_EQ(r->m_dFillStoneSize, 3.2);
    EXPECT_EQ(r->m_dFillSpacing, 0.0);
    EXPECT_EQ(r->m_nAdjustPercent, 100);
    EXPECT_EQ(r->m_nOutlineRows, 1);
    EXPECT_EQ(r->m_nAngle, 315);
    EXPECT_EQ(r->m_nFadePercent, 1);
}

TEST_F(JurnRhinestones, FindStoneAnswersByTheList)
{
    CDV_VrimJurnObjectHooks& hooks = GetJurnObjectHooks();
    std::string shape;
    EXPECT_EQ(hooks.findStone("stone round.svg", shape), 1);
    EXPECT_EQ(shape, "Stone Round.svg");
    EXPECT_EQ(hooks.findStone("Heart", shape), 2);
    EXPECT_EQ(shape, "Stone Round.svg");
    ClearStoneTemplates();
    EXPECT_EQ(hooks.findStone("Heart", shape), 0);
    CDV_VrimRhinestoneSettings* fresh = hooks.newRhinestone();
    EXPECT_EQ(fresh->m_pStoneTemplate, nullptr);
    delete fresh;
}

TEST_F(JurnRhinestones, OutlineAndFillFlags)
{
    CDV_VrimRhinestoneSettings s;
    GetJurnObjectHooks().setRhinestoneOutlineFill(s, false, true);
    EXPECT_FALSE(s.m_bOutline);
    EXPECT_TRUE(s.m_bFill);
    CDV_VrimRhinestoneSettings* fresh = GetJurnObjectHooks().newRhinestone();
    EXPECT_EQ(fresh->m_pStoneTemplate, m_pList->m_pDefault);
    delete fresh;
}

}  // namespace

}  // namespace jurn_rhinestone_hooks_test
