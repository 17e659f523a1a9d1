// The Cut menu's sheet-scan entry ("VZK Quenta"), which the properties' Style section lists for the
// i-Drell's sub-model of the Vzk family from the window the brand registers, and for no other
// sub-model; with the brand's registration taken away the section lists it for none.
#include <gtest/gtest.h>

#include "CommandTestSupport.h"
#include "SectionTestSupport.h"
#include "brands/vzk/CDV_VrimVzkBrand.h"
#include "cutjob/runner/CDV_VrimCutUI.h"
#include "cutters/CDV_VrimFamilyCodes.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Style.h"

namespace vzk_sheet_scan_entry_test {

namespace {

using namespace cmdtest;

class VzkSheetScanEntry : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    sectiontest::InstallPropertySections();
    AddDocument(1);
    m_pSection = sectiontest::Loaded(m_Workspace.GetProperties()->GetStyleSection());
  }
  void TearDown() override
  {
    CloseDocuments();
    sectiontest::RemoveSectionMenuRelays();
    ASSERT_TRUE(RegisterVzkBrand());
    CommandTest::TearDown();
  }
  // The Cut menu's sheet-scan entry under a Vzk cutter of the sub-model ("": none listed).
  std::string EntryUnder(int64_t subModel)
  {
    CDV_Menu* cut = m_Workspace.GetMenuById(1006);
    EXPECT_NE(cut, nullptr);
    if (cut == nullptr)
      return "";
    FakeCutter cutter(kVrimFamilyVzk);
    cutter.m_nSubModelIndex = subModel;
    SetCurrent(&cutter);
    m_pSection->OnSectionCutterChanged();
    CDV_String text;
    const bool listed =
        cut->IndexOfCommand(kVrimSheetScanCommand) >= 0 && cut->GetItemText(text, kVrimSheetScanCommand, false);
    SetCurrent(nullptr);
    m_pSection->OnSectionCutterChanged();
    return listed && text.GetBuffer() != nullptr ? text.GetBuffer() : "";
  }
  CDV_VrimPropertiesSectionUI4Style* m_pSection = nullptr;
};

TEST_F(VzkSheetScanEntry, TheIDrellsSubModelListsTheSheetScanOnlyWithTheBrandRegistered)
{
  CDV_Menu* cut = m_Workspace.GetMenuById(1006);
  ASSERT_NE(cut, nullptr);
  BoundMenu bound(cut, {"zUvo"});
  ASSERT_TRUE(RegisterVzkBrand());
  EXPECT_EQ(EntryUnder(kVrimVzkIDrellSubModel), "VZK Quenta");
  EXPECT_EQ(EntryUnder(24), "");
  EXPECT_EQ(EntryUnder(27), "");
  // The brand's window taken away: no sub-model lists it.
  RegisterFamilyCutWindow(kVrimFamilyVzk, CDV_VrimCutDialogKind::SheetScan, {});
  EXPECT_EQ(EntryUnder(kVrimVzkIDrellSubModel), "");
  ASSERT_TRUE(RegisterVzkBrand());
  EXPECT_EQ(EntryUnder(kVrimVzkIDrellSubModel), "VZK Quenta");
}

}  // namespace

}  // namespace vzk_sheet_scan_entry_test
