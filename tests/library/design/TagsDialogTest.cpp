// The category lists and the design tags window over its shipped layout: the checks before
// anything is stored, the SVG rewrite with one "vrim_meta", the owner told for the index row,
// the read-only view of the program's own designs, Escape.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "library/CDV_VrimMyLibraryCategories.h"
#include "library/CDV_VrimMyLibraryTagsDialog.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace tags_dialog_test {

namespace {

using uitest::Find;

// Copies the names into strings, so the result does not depend on the CDV_String objects the list
// points to.
std::vector<std::string> Names(const CDV_VrimCategoryList& list)
{
  std::vector<std::string> names;
  for (const CDV_String* name : list)
    names.push_back(name->GetBuffer());
  return names;
}

// The search moves on by one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(CategoryLists, HoldTheirNamesInTheirOrder)
{
  CDV_VrimCategoryList tags, publish;
  BuildTagsCategoryList(tags);
  BuildPublishCategoryList(publish);
  const std::vector<std::string> tagNames = Names(tags), publishNames = Names(publish);
  ASSERT_EQ(tagNames.size(), 47u);
  ASSERT_EQ(publishNames.size(), 66u);
  // Capacity, not size: the list reserves room for at least 100 names although it holds 47.
  EXPECT_GE(tags.capacity(), 100u);
  EXPECT_EQ(tagNames[0], "<Select a Category>");
  EXPECT_EQ(publishNames[0], "<Select a Category>");
  EXPECT_EQ(tagNames[7], "Boxes & Bags");
  EXPECT_EQ(tagNames[8], "Borders & Frames");
  EXPECT_EQ(tagNames[36], "Seasons");
  EXPECT_EQ(tagNames[37], "School");
  EXPECT_EQ(tagNames[46], "Wedding");
  EXPECT_EQ(publishNames[65], "Work");
  // The publish list holds the tags list in the same order plus 19 names.
  std::vector<std::string> extra;
  // Index of the tags name expected next. It moves only on a match, so reaching 47 at the end
  // proves that the tags names all occur in the publish list in the same order; the other 66 - 47
  // = 19 names land in extra.
  size_t next = 0;
  for (const std::string& name : publishNames) {
    if (next < tagNames.size() && name == tagNames[next])
      ++next;
    else
      extra.push_back(name);
  }
  EXPECT_EQ(next, tagNames.size());
  EXPECT_EQ(extra, (std::vector<std::string>{"Arts & Crafts", "Astronomy", "Computer", "Electronics", "Family",
                                             "Games", "Garden", "Geography", "Medical", "Money", "Party",
                                             "Photography", "Plants", "Sci Fi", "Science", "Signs", "Symbols",
                                             "Wearables", "Work"}));
  EXPECT_EQ(FindCategoryIndex(tags, "Animals"), 3);
  // The comparison is case-sensitive. An unknown name gives 0, the index of the placeholder, so a
  // failed search selects "<Select a Category>"; a null name gives the same.
  EXPECT_EQ(FindCategoryIndex(tags, "animals"), 0);
  EXPECT_EQ(FindCategoryIndex(tags, "Work"), 0);
  EXPECT_EQ(FindCategoryIndex(publish, "Work"), 65);
  EXPECT_EQ(FindCategoryIndex(tags, nullptr), 0);
  // The lists hold pointers, so their names are released through this call, which also leaves the
  // list empty.
  FreeCategoryList(tags);
  FreeCategoryList(publish);
  EXPECT_TRUE(tags.empty());
}

TEST(CheckTagValues, RefusesByBytes)
{
  // The values stand in the order title, artist, category, description, keywords. Each refused
  // case below breaks one field only, so its code belongs to that field: 3111 title, 3108
  // category, 3110 artist, 3140 description. 0 means accepted. Lengths count bytes: 63 letters and
  // one two-byte character are 64 characters but 65 bytes, and are refused.
  const CDV_VrimTagValues good{"Star", "Ann", "Animals", "A star.", {}};
  const struct
  {
    const char* what;
    CDV_VrimTagValues values;
    int expected;
  } cases[] = {
      {"good", good, 0},
      {"title 64", {std::string(64, 't'), "Ann", "Animals", "d", {}}, 0},
      {"title 65", {std::string(65, 't'), "Ann", "Animals", "d", {}}, 3111},
      {"title 63 + two-byte character", {std::string(63, 't') + "\xC3\xA9", "Ann", "Animals", "d", {}}, 3111},
      {"empty title", {"", "Ann", "Animals", "d", {}}, 3111},
      {"placeholder", {"Star", "Ann", "<Select a Category>", "d", {}}, 3108},
      {"empty artist", {"Star", "", "Animals", "d", {}}, 3110},
      {"artist 65", {"Star", std::string(65, 'a'), "Animals", "d", {}}, 3110},
      {"empty description", {"Star", "Ann", "Animals", "", {}}, 3140},
      {"description 255", {"Star", "Ann", "Animals", std::string(255, 'd'), {}}, 0},
      {"description 256", {"Star", "Ann", "Animals", std::string(256, 'd'), {}}, 3140},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckTagValues(c.values), c.expected) << c.what;
  }
}

// Keeps each report of saved tags as "title|category|keywords". An empty list after a run shows
// that the window told its owner nothing.
class RecordingOwner : public CDV_VrimMyLibraryTagsOwner
{
public:
  void OnEntryTagsSaved(CDV_VrimFileEntry* entry, const std::string& title, const std::string& category,
                        const std::string& keywords) override
  {
    calls.push_back(title + "|" + category + "|" + keywords);
    (void)entry;
  }
  std::vector<std::string> calls;
};

// A design with parts the rewrite has to leave alone (desc, rect and an element of a foreign
// namespace) and an existing vrim_meta it has to replace. The category "Unknown" is deliberately
// absent from the tags list.
const std::string kSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:x=\"urn:x\" width=\"10\" height=\"10\">"
    "<desc>kept</desc><rect id=\"r\" width=\"4\" height=\"4\"/><x:extra x:a=\"1\"/>"
    "<vrim_meta title=\"Star\" artist=\"Ann\" category=\"Unknown\" description=\"Old\">"
    "<keywords><kw val=\"one\"/></keywords></vrim_meta></svg>\n";

// The values typed into the window before OK.
struct Typed
{
  // The defaults pass all checks, so a test changes just the field it wants refused. Keywords one
  // and three are empty to show that gaps are dropped: "two" and "four" are stored as two
  // keywords, not four.
  std::string title = "Moon";
  std::string artist = "Bo";
  int category = 3;  // "Animals"
  std::string keywords[4] = {"", "two", "", "four"};
  std::string description = "A moon.";
};

// Each test opens the window on an entry, mostly through Run, which leaves what the window showed
// in the m_shown members. The checks then compare those, the recorded alerts, the owner's calls,
// the entry and the file on disk.
class TagsDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareMyLibraryTagsWindow();
    // The previous services are kept for TearDown. Until then alerts go to m_alerts, where
    // Messages reads them.
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("star.svg"), kSvg));
    m_entry.SetFromFile(CDV_Path(m_dir.File("star.svg")), 1);
  }
  void TearDown() override
  {
    // Restored before the members are destroyed, otherwise the global services would still point
    // at m_alerts.
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass(kDV_MyLibraryTagsLayout);
    uitest::Flush();
  }

  // Shows the entry, records what the window shows, types each set of values with OK, then
  // Cancel when still open; the end code.
  int64_t Run(CDV_VrimFileEntry& entry, const std::vector<Typed>& typed)
  {
    // The callback drives the window while it is open, so it may refer to the dialog and to the
    // typed values, which outlive the modal run.
    CDV_VrimMyLibraryTagsDialog dialog(&m_owner, &entry);
    return uitest::RunDoModal(dialog, kDV_MyLibraryTagsLayout, [&] {
      auto* category = Find<QComboBox>("mCat");
      auto* ok = Find<QAbstractButton>("ok  ");
      if (!category || !ok)
      {
        // No test expects -3, so a missing control shows up as a failed end code and the window
        // does not stay open.
        dialog.EndDialog(-3);
        return;
      }
      // Read before anything is typed. The tags fix the positions in m_shown: 0 title, 1 artist, 2
      // to 5 the keywords, 6 the description.
      m_shown.clear();
      for (const char* tag : {"eTit", "eArt", "eKy1", "eKy2", "eKy3", "eKy4", "eDes"})
        m_shown.push_back(Find<QLineEdit>(tag)->text().toStdString());
      m_shownSource = Find<QLabel>("sSrc")->text().toStdString();
      m_shownCategory = category->currentIndex();
      m_categoryCount = category->count();
      m_okEnabled = ok->isEnabled();
      m_titleEnabled = Find<QLineEdit>("eTit")->isEnabled();
      for (const Typed& values : typed)
      {
        // setText also changes a disabled field, so for a read-only entry the values do get typed;
        // the click on the disabled OK button then does nothing.
        Find<QLineEdit>("eTit")->setText(QString::fromStdString(values.title));
        Find<QLineEdit>("eArt")->setText(QString::fromStdString(values.artist));
        category->setCurrentIndex(values.category);
        const char* keywordTags[4] = {"eKy1", "eKy2", "eKy3", "eKy4"};
        for (int i = 0; i < 4; ++i)
          Find<QLineEdit>(keywordTags[i])->setText(QString::fromStdString(values.keywords[i]));
        Find<QLineEdit>("eDes")->setText(QString::fromStdString(values.description));
        ok->click();
        // An accepted OK ends the dialog and the run stops here. A refused one leaves the window
        // open, and the next set of values is typed over the last.
        if (dialog.IsEnded())
          return;
      }
      Find<QAbstractButton>("not!")->click();
    });
  }

  // The alerts as "title|message" in the order they were raised, the form of the message constants
  // below.
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_alerts.GetAlerts())
      out.push_back(alert.title + "|" + alert.message);
    return out;
  }

  // Joins the entry's tags for comparison. Keywords are separated by commas here, so a single
  // keyword "two four" would differ from the two keywords "two" and "four".
  std::string EntryText(const CDV_VrimFileEntry& entry) const
  {
    std::string keywords;
    for (const CDV_String* k : entry.m_Keywords)
      keywords += std::string(keywords.empty() ? "" : ",") + k->GetBuffer();
    return std::string(entry.m_strTitle.GetBuffer()) + "|" + entry.m_strArtist.GetBuffer() + "|" +
           entry.m_strCategory.GetBuffer() + "|" + entry.m_strDescription.GetBuffer() + "|" + keywords;
  }

  vrimtest::TempDir m_dir;
  CDV_VrimFileEntrySvg m_entry;
  RecordingOwner m_owner;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  std::vector<std::string> m_shown;
  std::string m_shownSource;
  // Starts at -1, since 0 is a real index, that of the placeholder.
  int m_shownCategory = -1, m_categoryCount = 0;
  bool m_okEnabled = false, m_titleEnabled = false;
};

const std::string kNoCategory = "Invalid value|Please choose a category.";
const std::string kBadTitle = "Invalid value|Please enter a title of 1 to 64 bytes.";
const std::string kBadArtist = "Invalid value|Please enter the artist (1 to 64 bytes).";
const std::string kBadDescription = "Invalid value|Please enter a description (1 to 255 bytes).";
const std::string kWriteFailed = "Vrim|The tags could not be written into the design file.";

TEST_F(TagsDialogTest, ShowsTheTagsAndWritesThemIntoTheSvg)
{
  EXPECT_EQ(Run(m_entry, {Typed()}), kDV_EndOK);
  // The file holds one keyword, so the other three keyword fields stay empty.
  EXPECT_EQ(m_shown, (std::vector<std::string>{"Star", "Ann", "one", "", "", "", "Old"}));
  EXPECT_EQ(m_shownSource, m_dir.File("star.svg"));
  EXPECT_EQ(m_categoryCount, 47);
  EXPECT_EQ(m_shownCategory, 0);  // "Unknown" is not a category of the list
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(EntryText(m_entry), "Moon|Bo|Animals|A moon.|two,four");
  // The owner gets the keywords as one string with spaces between them, while the entry keeps them
  // apart.
  EXPECT_EQ(m_owner.calls, std::vector<std::string>{"Moon|Animals|two four"});

  const std::string file = vrimtest::ReadBytes(m_dir.File("star.svg"));
  // The old vrim_meta was replaced; a second one was not added beside it.
  EXPECT_EQ(Count(file, "<vrim_meta"), 1u);
  EXPECT_NE(file.find("<desc>kept</desc>"), std::string::npos);
  EXPECT_NE(file.find("<rect id=\"r\" width=\"4\" height=\"4\"/>"), std::string::npos);
  EXPECT_NE(file.find("<x:extra x:a=\"1\"/>"), std::string::npos);
  EXPECT_NE(file.find("title=\"Moon\" artist=\"Bo\" category=\"Animals\" description=\"A moon.\""), std::string::npos);
  EXPECT_NE(file.find("<kw val=\"two\"/><kw val=\"four\"/>"), std::string::npos);
  // Read back, the file gives the stored tags.
  CDV_VrimFileEntrySvg again;
  // A fresh entry has only the file to read from, so equal texts show that the tags reached the
  // disk and not just m_entry.
  again.SetFromFile(CDV_Path(m_dir.File("star.svg")), 1);
  EXPECT_EQ(EntryText(again), "Moon|Bo|Animals|A moon.|two,four");
}

TEST_F(TagsDialogTest, RefusedOkLeavesEntryAndFileUnchanged)
{
  Typed noCategory;
  noCategory.category = 0;
  Typed longTitle;
  longTitle.title = std::string(65, 't');
  Typed noArtist;
  noArtist.artist = "";
  Typed noDescription;
  noDescription.description = "";
  const std::string before = EntryText(m_entry);
  // One run with four refused OKs. The window stays open after each, so the alerts come in the
  // order of the sets, and Cancel ends it.
  EXPECT_EQ(Run(m_entry, {noCategory, longTitle, noArtist, noDescription}), kDV_EndCancel);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoCategory, kBadTitle, kBadArtist, kBadDescription}));
  EXPECT_EQ(EntryText(m_entry), before);
  // Compared byte for byte: a refused OK must not even reformat the file.
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("star.svg")), kSvg);
  EXPECT_TRUE(m_owner.calls.empty());
}

TEST_F(TagsDialogTest, TitleOfSixtyFourBytesPasses)
{
  Typed exact;
  // 62 letters and a two-byte character make exactly 64 bytes, the longest title allowed.
  exact.title = std::string(62, 't') + "\xC3\xA9";
  EXPECT_EQ(Run(m_entry, {exact}), kDV_EndOK);
  EXPECT_EQ(std::string(m_entry.m_strTitle.GetBuffer()), exact.title);
}

TEST_F(TagsDialogTest, FileThatCannotBeRewrittenKeepsTheEntryAndTheWindow)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("broken.svg"), "not xml <"));
  CDV_VrimFileEntrySvg broken;
  broken.SetFromFile(CDV_Path(m_dir.File("broken.svg")), 0);
  const std::string before = EntryText(broken);
  // The typed values are valid, so the checks pass and the rewrite itself fails, because the file
  // is not XML. The window stays open until Run presses Cancel, and neither the entry nor the
  // owner has received the new tags.
  EXPECT_EQ(Run(broken, {Typed()}), kDV_EndCancel);
  EXPECT_EQ(Messages(), std::vector<std::string>{kWriteFailed});
  EXPECT_EQ(EntryText(broken), before);
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("broken.svg")), "not xml <");
  EXPECT_TRUE(m_owner.calls.empty());
}

TEST_F(TagsDialogTest, OwnDesignFormatIsShownReadOnly)
{
  // The kind alone makes the window read-only here; cat.vrim is never written to disk.
  CDV_VrimFileEntry design;
  design.m_nKind = kDV_EntryVrim;
  design.m_Path.SetPath(m_dir.File("cat.vrim"));
  design.SetTitle("Cat");
  design.SetCategory("Animals");
  // The values are typed but OK is disabled, so the run ends with Cancel and the title stays
  // "Cat".
  EXPECT_EQ(Run(design, {Typed()}), kDV_EndCancel);
  EXPECT_FALSE(m_okEnabled);
  EXPECT_FALSE(m_titleEnabled);
  EXPECT_EQ(m_shown[0], "Cat");
  EXPECT_EQ(m_shownCategory, 3);
  EXPECT_EQ(std::string(design.m_strTitle.GetBuffer()), "Cat");
}

TEST_F(TagsDialogTest, EscapeCancels)
{
  CDV_VrimMyLibraryTagsDialog dialog(&m_owner, &m_entry);
  const int64_t code = uitest::RunDoModal(dialog, kDV_MyLibraryTagsLayout, [&] {
    // Events are processed first so that the window is up before it gets a key.
    QCoreApplication::processEvents();
    Find<QLineEdit>("eTit")->setText("Changed");
    // The key goes to the window, not to the edit field, and so takes Qt's usual way to whichever
    // widget has the focus.
    QTest::keyClick(uitest::ModalWindow()->windowHandle(), Qt::Key_Escape);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(std::string(m_entry.m_strTitle.GetBuffer()), "Star");
}

TEST_F(TagsDialogTest, WindowPicture)
{
  vrimtest::TempDir fallback;
  const std::string folder = uitest::PictureFolder(fallback);
  CDV_VrimMyLibraryTagsDialog dialog(&m_owner, &m_entry);
  bool saved = false;
  // The -1 makes the final check for 0 fail if the fourth keyword field was not empty and its ink
  // was never measured.
  int64_t fileInk = 0, titleInk = 0, emptyInk = -1;
  uitest::RunDoModal(dialog, kDV_MyLibraryTagsLayout, [&] {
    QWidget* window = uitest::ModalWindow();
    const QImage picture = window->grab().toImage();
    saved = picture.save(QString::fromStdString(folder + "/library_tags.png"));
    // The picture shows the file's name and its title, and the fields left empty are empty.
    fileInk = uitest::InkIn(picture, window, Find<QLabel>("sSrc"));
    titleInk = uitest::InkIn(picture, window, Find<QLineEdit>("eTit"));
    if (Find<QLineEdit>("eKy4")->text().isEmpty())
      emptyInk = uitest::InkIn(picture, window, Find<QLineEdit>("eKy4"));
    Find<QAbstractButton>("not!")->click();
  });
  EXPECT_TRUE(saved);
  EXPECT_GT(fileInk, 20);
  EXPECT_GT(titleInk, 20);
  EXPECT_EQ(emptyInk, 0);
}

}  // namespace

}  // namespace tags_dialog_test
