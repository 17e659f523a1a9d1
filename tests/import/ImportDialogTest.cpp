// The import window's formats and the filters that file extensions go through.
#include <gtest/gtest.h>

#include "import/CDV_VrimImportDialog.h"

namespace import_dialog_test {

namespace {

// The 22 entries are the 21 formats and the combined one at index 0. That one holds the patterns
// in the order of the formats, from *.svg to *.xxx, so a new format or extension changes both the
// counts and the positions checked here.
TEST(ImportDialog, TwentyOneFormatsBehindAllReadableFiles)
{
  CDV_FileDialogParams params;
  // Both fields are set by hand because PrepareParams takes the option bits from m_nReserved and
  // the expected flags count from 0.
  params.m_nFlags = 0;
  params.m_nReserved = 0;
  CDV_VrimImportDialog::PrepareParams(params);
  EXPECT_EQ(params.m_nFlags, 0x88u);
  const CDV_FileTypeList& list = params.m_FileTypes;
  ASSERT_EQ(list.GetCount(), 22);
  const CDV_FileTypeEntry* all = list.GetEntry(0);
  EXPECT_EQ(all->m_strDescription, "All Readable Files");
  ASSERT_EQ(all->m_vGroups.size(), 30u);
  EXPECT_EQ(all->m_vGroups[0]->m_strPattern, "*.svg");
  EXPECT_EQ(all->m_vGroups[1]->m_strPattern, "*.svgz");
  EXPECT_EQ(all->m_vGroups[29]->m_strPattern, "*.xxx");
  // PostScript programs are offered beside EPS files.
  EXPECT_EQ(list.GetEntry(6)->m_strDescription, "EPS (*.eps, *.ps)");
  ASSERT_EQ(list.GetEntry(6)->m_vGroups.size(), 2u);
  EXPECT_EQ(list.GetEntry(6)->m_vGroups[1]->m_strPattern, "*.ps");
  EXPECT_EQ(list.GetEntry(1)->m_strDescription, "Scalable Vector Graphic (*.svg, *.svgz)");
  EXPECT_EQ(list.GetEntry(2)->m_vGroups.size(), 5u);
  EXPECT_EQ(list.GetEntry(13)->m_strDescription, "Brother (*.pec)");
  // Plot files by the names drawing programs give them.
  EXPECT_EQ(list.GetEntry(15)->m_strDescription, "HP-GL plot file (*.plt, *.hpgl, *.hpg)");
  ASSERT_EQ(list.GetEntry(15)->m_vGroups.size(), 3u);
  EXPECT_EQ(list.GetEntry(15)->m_vGroups[1]->m_strPattern, "*.hpgl");
  EXPECT_EQ(list.GetEntry(18)->m_strDescription, "Silhouette Studio (*.studio, *.studio3)");
  EXPECT_EQ(list.GetEntry(21)->m_strDescription, "Singer (*.xxx)");
}

TEST(ImportDialog, OptionBitOneAsksForSeveralFiles)
{
  CDV_FileDialogParams params;
  params.m_nFlags = 0;
  // Value 2 is bit one. It adds 0x100 to the usual flags: 0x88 + 0x100 = 0x188.
  params.m_nReserved = 2;
  CDV_VrimImportDialog::PrepareParams(params);
  EXPECT_EQ(params.m_nFlags, 0x188u);
}

TEST(ImportDialog, ExtensionsGoThroughTheirFilters)
{
  // Extensions come without a dot and in any case. Several can share a filter, as pec and pes do.
  // An empty result means that no filter imports the extension, which holds for png as well,
  // although the type table has a row for it.
  const struct
  {
    const char* extension;
    const char* filter;
  } cases[] = {
      {"svg", "*.svg"}, {"svgz", "*.svg"}, {"SVGZ", "*.svg"}, {"pec", "*.pes"}, {"pes", "*.pes"},
      {"DXF", "*.dxf"}, {"Pdf", "*.pdf"},  {"plt", "*.plt"},  {"Ai", "*.ai"},   {"xxx", "*.xxx"},
      {"studio", "*.studio"}, {"studio3", "*.studio3"},   {"ps", "*.eps"},   {"PS", "*.eps"},   {"art", ""},       {"pfx", ""},      {"png", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ImportFilterForExtension(c.extension), c.filter) << c.extension;
  // From a path just the part after the dot counts, again in any case.
  EXPECT_EQ(ImportFilterForPath(CDV_Path("/d/Logo.SvgZ")), "*.svg");
}

}  // namespace

}  // namespace import_dialog_test
