// File-type lists: building entries, pattern expansion, matching, the filter forms, and the name
// filters and extension replacement of the panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/CDV_FileTypes.h"
#include "support/TestSupport.h"
#include "ui/CDV_FileDialogPanels.h"
#include "ui/internal/CDV_FileTypeList.h"

namespace file_type_list_test {

namespace {

std::vector<std::string> Descriptions(const CDV_FileTypeList& list)
{
  std::vector<std::string> out;
  for (int64_t i = 0; i < list.GetCount(); ++i)
    out.push_back(list.GetEntry(i)->m_strDescription);
  return out;
}

std::string FirstExtension(const CDV_FileTypeEntry* entry)
{
  CDV_String text("unchanged");
  if (!CDV_FileTypeList::GetFirstExtension(entry, text))
    return "<none>";
  return text.GetBuffer();
}

}  // namespace

TEST(FileTypeList, InsertionIndexPlacesTheNewEntry)
{
  struct Case
  {
    int64_t index;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {-1, {"new", "a", "b"}},
      {0, {"new", "a", "b"}},
      {1, {"a", "new", "b"}},
      {2, {"a", "b", "new"}},
      {kDV_FileTypeAppend, {"a", "b", "new"}},
  };
  for (const Case& c : cases) {
    CDV_FileTypeList list;
    const char* a = "*.a";
    const char* b = "*.b";
    list.AddFilterGroup("a", 1, &a, kDV_FileTypeAppend);
    list.AddFilterGroup("b", 1, &b, kDV_FileTypeAppend);
    const char* pattern = "*.n";
    list.AddFilterGroup("new", 1, &pattern, c.index);
    EXPECT_EQ(Descriptions(list), c.expected) << "index " << c.index;
  }
}

TEST(FileTypeList, FilterSpecAtMinusOneBecomesFirst)
{
  CDV_FileTypeList list;
  list.AddAllFiles(kDV_FileTypeAppend);
  list.AddFilterSpec("*.svg", true, 0, kDV_FileTypeAppend);
  list.AddFilterSpec("*.png", false, 0, -1);
  ASSERT_EQ(list.GetCount(), 3);
  std::string description;
  ASSERT_TRUE(GetFileTypeDescription("*.png", description));
  EXPECT_EQ(list.GetEntry(0)->m_strDescription, description);
  EXPECT_NE(description.find("(*.png)"), std::string::npos);
  EXPECT_EQ(FirstExtension(list.GetEntry(0)), "png");
  EXPECT_EQ(list.GetEntry(1)->m_strDescription, "All Files");
  EXPECT_EQ(list.GetEntry(2)->m_strDescription, "");  // no description asked for
  EXPECT_EQ(list.GetEntry(3), nullptr);
  EXPECT_EQ(list.GetEntry(-1), nullptr);

  // A pattern the tables do not know gets no description.
  list.AddFilterSpec("*.vrimunknown", false, 0, kDV_FileTypeAppend);
  EXPECT_EQ(list.GetEntry(3)->m_strDescription, "");
}

TEST(FileTypeList, AllFilesMatchesAnyExtension)
{
  CDV_FileTypeList list;
  list.AddAllFiles(kDV_FileTypeAppend);
  const CDV_FileTypeEntry* entry = list.GetEntry(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_strDescription, "All Files");
  ASSERT_EQ(entry->m_vGroups.size(), 1u);
  EXPECT_EQ(entry->m_vGroups[0]->m_strPattern, "*.*");
  EXPECT_EQ(entry->m_vGroups[0]->m_vExtensions, std::vector<std::string>{"*"});
  for (const char* extension : {"png", "SVG", "", "tar.gz"})
    EXPECT_TRUE(CDV_FileTypeList::EntryMatches(entry, extension)) << extension;
  EXPECT_TRUE(list.AnyEntryMatches("anything"));
}

TEST(FileTypeList, PatternsExpandIntoTheirExtensions)
{
  struct Case
  {
    const char* pattern;
    std::vector<std::string> extensions;
  };
  const Case cases[] = {
      {"*.jpg", {"jpg", "jpeg"}},     {"*.JPG", {"jpg", "jpeg"}},          {"*.aiff", {"aiff", "aif"}},
      {"*.html", {"htm", "html"}},    {"*.mpg", {"mpg", "mpeg", "mp3"}},   {"*.pct", {"pct", "pict"}},
      {"*.tiff", {"tif", "tiff"}},    {"*.tga", {"tga", "targa"}},         {"*.png", {"png"}},
      {"*.*", {"*"}},                 {"*", {""}},                         {".svg", {"svg"}},
      {"plt", {"plt"}},               {"", {""}},
  };
  for (const Case& c : cases) {
    auto group = MakeFileTypeGroup(c.pattern);
    EXPECT_EQ(group->m_vExtensions, c.extensions) << c.pattern;
    EXPECT_EQ(group->m_strPattern, c.pattern);
  }
}

TEST(FileTypeList, EntryMatchingIgnoresCase)
{
  CDV_FileTypeList list;
  const char* patterns[] = {"*.jpg", "*.png"};
  list.AddFilterGroup("Pictures", 2, patterns, kDV_FileTypeAppend);
  const CDV_FileTypeEntry* entry = list.GetEntry(0);
  EXPECT_TRUE(CDV_FileTypeList::EntryMatches(entry, "JPEG"));
  EXPECT_TRUE(CDV_FileTypeList::EntryMatches(entry, "png"));
  EXPECT_FALSE(CDV_FileTypeList::EntryMatches(entry, "svg"));
  EXPECT_FALSE(CDV_FileTypeList::EntryMatches(entry, ""));
  EXPECT_FALSE(CDV_FileTypeList::EntryMatches(nullptr, "png"));
  EXPECT_FALSE(list.AnyEntryMatches("svg"));
  EXPECT_TRUE(CDV_FileTypeList::GroupsMatchPattern(entry->m_vGroups, "*.PNG"));
  EXPECT_FALSE(CDV_FileTypeList::GroupsMatchPattern(entry->m_vGroups, "*.svg"));
  list.AddAllFiles(kDV_FileTypeAppend);
  EXPECT_TRUE(CDV_FileTypeList::GroupsMatchPattern(list.GetEntry(1)->m_vGroups, "*.svg"));
}

TEST(FileTypeList, EmptyCollectedGroupHasNoFirstExtension)
{
  CDV_FileTypeList list;
  list.BeginGroup("Nothing");
  EXPECT_TRUE(list.AddPattern(nullptr));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetEntry(0)->m_strDescription, "Nothing");
  EXPECT_TRUE(list.GetEntry(0)->m_vGroups.empty());
  EXPECT_EQ(FirstExtension(list.GetEntry(0)), "<none>");

  // Collected patterns become one appended entry.
  list.BeginGroup("Vectors");
  EXPECT_TRUE(list.AddPattern("*.svg"));
  EXPECT_TRUE(list.AddPattern("*.pdf"));
  EXPECT_EQ(list.GetPendingCount(), 2);
  list.AddPattern(nullptr);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetEntry(1)->m_strDescription, "Vectors");
  ASSERT_EQ(list.GetEntry(1)->m_vGroups.size(), 2u);
  EXPECT_EQ(FirstExtension(list.GetEntry(1)), "svg");
}

TEST(FileTypeList, LongPatternsAndLargeGroupsAreKeptWhole)
{
  // Longer than the fixed fields such lists were once built on (31-byte patterns, 512 slots of
  // 255 bytes, a 256-byte split buffer).
  const std::string longExtension(300, 'x');
  const std::string longPattern = "*." + longExtension;
  CDV_FileTypeList list;
  list.BeginGroup("Many");
  for (int i = 0; i < 600; ++i)
    list.AddPattern(i == 599 ? longPattern.c_str() : ("*.e" + std::to_string(i)).c_str());
  list.AddPattern(nullptr);
  const CDV_FileTypeEntry* entry = list.GetEntry(0);
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->m_vGroups.size(), 600u);
  EXPECT_EQ(entry->m_vGroups[599]->m_strPattern, longPattern);
  EXPECT_EQ(entry->m_vGroups[599]->m_vExtensions, std::vector<std::string>{longExtension});
  EXPECT_TRUE(CDV_FileTypeList::EntryMatches(entry, longExtension.c_str()));

  std::vector<char> buffer;
  list.BuildFilterBuffer(buffer);
  EXPECT_GT(buffer.size(), 512u);
  EXPECT_EQ(buffer.back(), '\0');
}

TEST(FileTypeList, TypeSpecs)
{
  CDV_FileTypeList list;
  CDV_FileTypeSpec empty("No patterns");
  EXPECT_FALSE(list.AddTypeSpec(empty, kDV_FileTypeAppend));
  EXPECT_EQ(list.GetCount(), 0);

  CDV_FileTypeSpec single("");
  single.AddPattern("*.pdf");
  EXPECT_TRUE(list.AddTypeSpec(single, kDV_FileTypeAppend));
  std::string description;
  ASSERT_TRUE(GetFileTypeDescription("*.pdf", description));
  EXPECT_EQ(list.GetEntry(0)->m_strDescription, description);

  CDV_FileTypeSpec named("Cut files");
  named.AddPattern("*.plt");
  EXPECT_TRUE(list.AddTypeSpec(named, -1));
  EXPECT_EQ(list.GetEntry(0)->m_strDescription, "Cut files");

  CDV_FileTypeSpec several("");
  several.AddPattern("*.svg");
  several.AddPattern("*.tiff");
  EXPECT_TRUE(list.AddTypeSpec(several, kDV_FileTypeAppend));
  const CDV_FileTypeEntry* entry = list.GetEntry(2);
  EXPECT_EQ(entry->m_strDescription, "");  // several patterns keep the type spec's own description
  ASSERT_EQ(entry->m_vGroups.size(), 2u);
  EXPECT_EQ(entry->m_vGroups[1]->m_vExtensions, (std::vector<std::string>{"tif", "tiff"}));
}

TEST(FileTypeList, AllReadableFilesGathersEveryGroup)
{
  CDV_FileTypeList list;
  list.AddFilterSpec("*.jpg", false, 0, kDV_FileTypeAppend);
  const char* patterns[] = {"*.png", "*.svg"};
  list.AddFilterGroup("Others", 2, patterns, kDV_FileTypeAppend);
  list.AddAllReadableFiles(0);
  ASSERT_EQ(list.GetCount(), 3);
  const CDV_FileTypeEntry* entry = list.GetEntry(0);
  EXPECT_EQ(entry->m_strDescription, "All Readable Files");
  ASSERT_EQ(entry->m_vGroups.size(), 3u);
  EXPECT_EQ(entry->m_vGroups[0]->m_strPattern, "*.jpg");
  EXPECT_EQ(entry->m_vGroups[0]->m_vExtensions, (std::vector<std::string>{"jpg", "jpeg"}));
  EXPECT_EQ(entry->m_vGroups[2]->m_strPattern, "*.svg");
}

TEST(FileTypeList, FilterStringAndBuffer)
{
  CDV_FileTypeList list;
  const char* patterns[] = {"*.jpg", "*.png"};
  list.AddFilterGroup("Pictures", 2, patterns, kDV_FileTypeAppend);
  list.AddAllFiles(kDV_FileTypeAppend);
  std::string text = "x";
  list.AppendFilterString(text, 0);
  const std::string expected("xPictures\0jpg;jpeg;png\0All Files\0*\0\0", 36);
  EXPECT_EQ(text, expected);

  std::vector<char> buffer;
  list.BuildFilterBuffer(buffer);
  ASSERT_EQ(buffer.size(), 512u);
  EXPECT_EQ(std::string(buffer.data(), expected.size() - 1), expected.substr(1));
  EXPECT_EQ(buffer[400], '\0');
}

TEST(FileTypeList, DescriptionsIdentifiersAndPresets)
{
  CDV_FileTypeList list;
  list.AddFilterSpec("*.png", false, 0, kDV_FileTypeAppend);
  list.AddAllFiles(kDV_FileTypeAppend);
  list.AddFilterSpec("*.vrimunknown", true, 0, kDV_FileTypeAppend);
  list.AddFilterSpec("*.pdf", true, 0, kDV_FileTypeAppend);

  std::vector<std::string> descriptions = {"old"};
  list.InsertDescriptions(descriptions);
  ASSERT_EQ(descriptions.size(), 5u);
  EXPECT_EQ(descriptions[1], "All Files");
  EXPECT_EQ(descriptions[4], "old");

  std::vector<CDV_String> identifiers = {CDV_String("stale")};
  list.CollectTypeIdentifiers(identifiers);
  ASSERT_EQ(identifiers.size(), 2u);
  EXPECT_STREQ(identifiers[0].GetBuffer(), "public.png");
  EXPECT_STREQ(identifiers[1].GetBuffer(), "com.adobe.pdf");

  CDV_FileTypeList images;
  images.AddPresetAllImages();
  ASSERT_EQ(images.GetCount(), 10);
  EXPECT_EQ(images.GetEntry(0)->m_strDescription, "All Images");
  ASSERT_EQ(images.GetEntry(0)->m_vGroups.size(), 8u);
  EXPECT_EQ(images.GetEntry(0)->m_vGroups[7]->m_strPattern, "*.tga");
  EXPECT_EQ(images.GetEntry(9)->m_strDescription, "All Files");
  CDV_FileTypeList text;
  text.AddPresetText();
  ASSERT_EQ(text.GetCount(), 2);
  EXPECT_EQ(FirstExtension(text.GetEntry(0)), "txt");
}

TEST(FileTypeList, DumpWritesEntriesGroupsAndExtensions)
{
  vrimtest::TempDir dir;
  const std::string log = dir.File("types.log");
  CDV_FileTypeList list;
  const char* pattern = "*.jpg";
  list.AddFilterGroup("Photos", 1, &pattern, kDV_FileTypeAppend);
  list.AddAllFiles(kDV_FileTypeAppend);
  list.Dump(log.c_str());
  EXPECT_EQ(vrimtest::ReadBytes(log),
            "FILTER_TYPE: Photos\nFILTER_TYPE_DATA: *.jpg\n0: jpg\n1: jpeg\n"
            "FILTER_TYPE: All Files\nFILTER_TYPE_DATA: *.*\n0: *\n");
}

// ---------------------------------------------------------------------------------------------
// What the panels make of a list
// ---------------------------------------------------------------------------------------------

TEST(FileTypeList, PanelNameFilters)
{
  CDV_FileTypeList list;
  const char* patterns[] = {"*.jpg", "*.png"};
  list.AddFilterGroup("Pictures", 2, patterns, kDV_FileTypeAppend);
  list.AddAllFiles(kDV_FileTypeAppend);
  list.BeginGroup("Empty");
  list.AddPattern(nullptr);
  list.AddFilterSpec("*.svg", true, 0, kDV_FileTypeAppend);

  auto filtersOf = [&](CDV_FilePanelKind kind) {
    std::vector<std::string> filters;
    for (const CDV_FilePanelFormat& format : MakePanelFormats(list, kind))
      filters.push_back(MakeFileNameFilter(format));
    return filters;
  };
  // A save panel allows each entry's first extension only.
  EXPECT_EQ(filtersOf(CDV_FilePanelKind::Save),
            (std::vector<std::string>{"Pictures (*.jpg)", "All Files (*)", "Empty (*)", "*.svg"}));
  EXPECT_EQ(filtersOf(CDV_FilePanelKind::Open),
            (std::vector<std::string>{"Pictures (*.jpg *.jpeg *.png)", "All Files (*)", "Empty (*)", "*.svg"}));
  const std::vector<CDV_FilePanelFormat> formats = MakePanelFormats(list, CDV_FilePanelKind::Open);
  EXPECT_FALSE(formats[0].m_bAnyType);
  EXPECT_TRUE(formats[1].m_bAnyType);
}

TEST(FileTypeList, PickingAFormatReplacesTheExtension)
{
  struct Case
  {
    const char* name;
    const char* extension;
    const char* expected;
  };
  const Case cases[] = {
      {"drawing.svg", "pdf", "drawing.pdf"},
      {"drawing", "pdf", "drawing.pdf"},
      {"my.cut.file.svg", "png", "my.cut.file.png"},
      {".hidden", "png", ".hidden.png"},
      {"dir.v2/name", "png", "dir.v2/name.png"},
      {"drawing.svg", "*", "drawing.svg"},
      {"drawing.svg", "", "drawing.svg"},
      {"", "png", ""},
      {"a.tar.gz", "zip", "a.tar.zip"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplaceFileNameExtension(c.name, c.extension), c.expected) << c.name << " + " << c.extension;
}

}  // namespace file_type_list_test
