// The pattern and canvas tags windows over the shared tags layout: the file name as the source,
// every check before anything is stored, the edited description kept, SVG files rewritten with
// the pane told, other kinds changed in memory only, Escape.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "library/internal/CDV_VrimMyCanvasTagsDialog.h"
#include "library/internal/CDV_VrimMyPatternsTagsDialog.h"
#include "library/entries/CDV_VrimFileEntrySvg.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"

namespace collection_tags_dialog_test {

namespace {

using uitest::Find;

// Each call becomes one string, title|category|keywords, so a single comparison checks values and
// order. An empty list proves the window never told its owner.
class RecordingPane : public CDV_VrimMyLibraryTagsOwner
{
public:
  void OnEntryTagsSaved(CDV_VrimFileEntry*, const std::string& title, const std::string& category,
                        const std::string& keywords) override
  {
    calls.push_back(title + "|" + category + "|" + keywords);
  }
  std::vector<std::string> calls;
};

// The ampersand in the category is escaped here, so the entry must read back as "Arts & Crafts".
// The refusal test also compares the file with this text byte for byte.
const std::string kSvg =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"4\" height=\"4\"/>"
    "<vrim_meta title=\"Rose\" artist=\"Ann\" category=\"Arts &amp; Crafts\" description=\"Old\">"
    "<keywords><kw val=\"one\"/></keywords></vrim_meta></svg>\n";

// The values typed before OK.
struct Typed
{
  // The defaults pass every check, so a test overrides just the value it wants refused.
  std::string title = "Tulip";
  std::string artist = "Bo";
  int category = 3;  // "Animals"
  // The gaps are deliberate: empty fields must be skipped, leaving "two" and "four" as the stored
  // keywords.
  std::string keywords[4] = {"", "two", "", "four"};
  std::string description = "Red tulips.";
};

// Title and message are joined by a bar, the form Messages() builds.
const std::string kNoCategory = "Invalid value|Please choose a category.";
const std::string kBadTitle = "Invalid value|Please enter a title of 1 to 64 bytes.";
const std::string kBadArtist = "Invalid value|Please enter the artist (1 to 64 bytes).";
const std::string kBadDescription = "Invalid value|Please enter a description (1 to 255 bytes).";

class CollectionTagsDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareMyLibraryTagsWindow();
    // The previous services are kept before the assertion below can fail, because TearDown runs
    // even then and puts them back.
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    ASSERT_TRUE(vrimtest::WriteBytes(m_dir.File("rose.svg"), kSvg));
    m_svg.SetFromFile(CDV_Path(m_dir.File("rose.svg")), 1);
  }
  void TearDown() override
  {
    // m_alerts dies with the fixture, so the global services must stop pointing at it before the
    // next test.
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass(kDV_MyLibraryTagsLayout);
    uitest::Flush();
  }

  // Records what the window shows, types each set of values with OK, then Cancel when still
  // open; the end code.
  int64_t Run(CDV_VrimMyCollectionTagsDialog& dialog, const std::vector<Typed>& typed)
  {
    return uitest::RunDoModal(dialog, kDV_MyLibraryTagsLayout, [&] {
      auto* category = Find<QComboBox>("mCat");
      auto* ok = Find<QAbstractButton>("ok  ");
      if (!category || !ok)
      {
        // A missing control ends the window with a code of its own; otherwise the modal run would
        // wait for a click that never comes.
        dialog.EndDialog(-3);
        return;
      }
      // One test calls Run twice, so the values of the earlier window have to go first.
      m_shown.clear();
      for (const char* tag : {"eTit", "eArt", "eKy1", "eKy2", "eKy3", "eKy4", "eDes"})
        m_shown.push_back(Find<QLineEdit>(tag)->text().toStdString());
      m_shownSource = Find<QLabel>("sSrc")->text().toStdString();
      m_shownCategory = category->currentIndex();
      // Read before any typing, so it describes the window as it opened for this entry.
      m_allEnabled = ok->isEnabled() && category->isEnabled() && Find<QLineEdit>("eTit")->isEnabled() &&
                     Find<QLineEdit>("eDes")->isEnabled() && Find<QLineEdit>("eKy4")->isEnabled();
      // Every set overwrites all the fields, so nothing typed in a refused set leaks into the next
      // one.
      for (const Typed& values : typed)
      {
        Find<QLineEdit>("eTit")->setText(QString::fromStdString(values.title));
        Find<QLineEdit>("eArt")->setText(QString::fromStdString(values.artist));
        category->setCurrentIndex(values.category);
        const char* keywordTags[4] = {"eKy1", "eKy2", "eKy3", "eKy4"};
        for (int i = 0; i < 4; ++i)
          Find<QLineEdit>(keywordTags[i])->setText(QString::fromStdString(values.keywords[i]));
        Find<QLineEdit>("eDes")->setText(QString::fromStdString(values.description));
        ok->click();
        // An accepted set ends the window, and the remaining sets must not be typed into it.
        if (dialog.IsEnded())
          return;
      }
      // Reached only when no set was accepted, so a cancel code from Run means every OK was
      // refused.
      Find<QAbstractButton>("not!")->click();
    });
  }

  std::vector<std::string> Messages() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_alerts.GetAlerts())
      out.push_back(alert.title + "|" + alert.message);
    return out;
  }

  // Flattens an entry to title|artist|category|description|keywords, with commas between keywords.
  // The SVG above gives "Rose|Ann|Arts & Crafts|Old|one". A null buffer in the first four counts
  // as empty text.
  static std::string EntryText(const CDV_VrimFileEntry& entry)
  {
    std::string keywords;
    for (const CDV_String* k : entry.m_Keywords)
      keywords += std::string(keywords.empty() ? "" : ",") + k->GetBuffer();
    auto text = [](const CDV_String& s) { return std::string(s.GetBuffer() ? s.GetBuffer() : ""); };
    return text(entry.m_strTitle) + "|" + text(entry.m_strArtist) + "|" + text(entry.m_strCategory) + "|" +
           text(entry.m_strDescription) + "|" + keywords;
  }

  vrimtest::TempDir m_dir;
  CDV_VrimFileEntrySvg m_svg;
  RecordingPane m_pane;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
  std::vector<std::string> m_shown;
  std::string m_shownSource;
  // No item of a combo box has index -1, so this value shows that Run recorded nothing.
  int m_shownCategory = -1;
  bool m_allEnabled = false;
};

}  // namespace

TEST_F(CollectionTagsDialogTest, PatternSvgShowsItsFileNameAndGetsTheTagsWritten)
{
  CDV_VrimMyPatternsTagsDialog dialog(&m_pane, &m_svg);
  EXPECT_STREQ(dialog.GetTraits().m_szCollection, "Patterns");
  // The window opens at category 0, the index the next test sees refused; OK succeeds here because
  // Typed picks index 3.
  EXPECT_EQ(Run(dialog, {Typed()}), kDV_EndOK);
  EXPECT_EQ(m_shownSource, "rose.svg");
  EXPECT_EQ(m_shownCategory, 0);  // "Arts & Crafts" is not a category of the tags list
  EXPECT_EQ(m_shown, (std::vector<std::string>{"Rose", "Ann", "one", "", "", "", "Old"}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(EntryText(m_svg), "Tulip|Bo|Animals|Red tulips.|two,four");
  // The owner gets the keywords as one string separated by spaces; the commas in the entry's text
  // come from EntryText.
  EXPECT_EQ(m_pane.calls, std::vector<std::string>{"Tulip|Animals|two four"});
  // A second entry loaded from the same path shows that the tags reached the file and not just
  // m_svg.
  CDV_VrimFileEntrySvg again;
  again.SetFromFile(CDV_Path(m_dir.File("rose.svg")), 1);
  EXPECT_EQ(EntryText(again), "Tulip|Bo|Animals|Red tulips.|two,four");
}

TEST_F(CollectionTagsDialogTest, EveryCheckComesBeforeAnythingIsStored)
{
  Typed noCategory;
  noCategory.category = 0;
  // The title is wrong too, yet only the category message is expected: the category is checked
  // first and one OK reports one problem.
  noCategory.title = "";
  Typed noTitle;
  noTitle.title = "";
  Typed noArtist;
  noArtist.artist = "";
  Typed longDescription;
  // One byte over the limit of 255 named in the message.
  longDescription.description = std::string(256, 'd');
  const std::string before = EntryText(m_svg);
  CDV_VrimMyPatternsTagsDialog dialog(&m_pane, &m_svg);
  // Four refusals leave the window open each time, and the final Cancel gives the end code.
  EXPECT_EQ(Run(dialog, {noCategory, noTitle, noArtist, longDescription}), kDV_EndCancel);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kNoCategory, kBadTitle, kBadArtist, kBadDescription}));
  EXPECT_EQ(EntryText(m_svg), before);
  EXPECT_EQ(vrimtest::ReadBytes(m_dir.File("rose.svg")), kSvg);
  EXPECT_TRUE(m_pane.calls.empty());
}

TEST_F(CollectionTagsDialogTest, CanvasTemplateTagsChangeInMemoryOnlyAndNothingIsReadOnly)
{
  struct Case
  {
    int32_t kind;
    const char* description;
  };
  // The second kind also leaves the description empty, which must still end with OK and raise no
  // message.
  for (const Case& c : {Case{kDV_EntryVrimCanvas, "A shoe."}, Case{kDV_EntryVrim, ""}})
  {
    m_pane.calls.clear();
    // Only the path is set and no file is written, so the existence check below would catch a
    // save.
    CDV_VrimFileEntry entry;
    entry.m_nKind = c.kind;
    entry.m_Path.SetPath(m_dir.File("shoe.vrimmat"));
    entry.SetTitle("Shoe");
    entry.SetCategory("Animals");
    CDV_VrimMyCanvasTagsDialog dialog(&m_pane, &entry);
    EXPECT_STREQ(dialog.GetTraits().m_szCollection, "Mats");
    Typed typed;
    typed.description = c.description;
    EXPECT_EQ(Run(dialog, {typed}), kDV_EndOK) << c.kind;
    EXPECT_TRUE(m_allEnabled) << c.kind;
    EXPECT_EQ(m_shownSource, "shoe.vrimmat");
    EXPECT_EQ(m_shownCategory, 3);
    EXPECT_EQ(EntryText(entry), "Tulip|Bo|Animals|" + std::string(c.description) + "|two,four") << c.kind;
    // Unlike the SVG case, the owner is not told about a change made in memory only.
    EXPECT_TRUE(m_pane.calls.empty()) << c.kind;
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("shoe.vrimmat")));
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(CollectionTagsDialogTest, EscapeCancels)
{
  CDV_VrimMyCanvasTagsDialog dialog(&m_pane, &m_svg);
  const int64_t code = uitest::RunDoModal(dialog, kDV_MyLibraryTagsLayout, [&] {
    QCoreApplication::processEvents();
    // The title is edited first, so a window that stored its fields on Escape would fail the last
    // check.
    Find<QLineEdit>("eTit")->setText("Changed");
    QTest::keyClick(uitest::ModalWindow()->windowHandle(), Qt::Key_Escape);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(std::string(m_svg.m_strTitle.GetBuffer()), "Rose");
}

TEST_F(CollectionTagsDialogTest, WindowPicture)
{
  vrimtest::TempDir fallback;
  const std::string folder = uitest::PictureFolder(fallback);
  CDV_VrimMyPatternsTagsDialog dialog(&m_pane, &m_svg);
  bool saved = false;
  // The start values fail their checks: if the callback never runs, or the fourth keyword is not
  // empty, emptyInk stays -1 instead of 0.
  int64_t fileInk = 0, titleInk = 0, emptyInk = -1;
  uitest::RunDoModal(dialog, kDV_MyLibraryTagsLayout, [&] {
    QWidget* window = uitest::ModalWindow();
    const QImage picture = window->grab().toImage();
    saved = picture.save(QString::fromStdString(folder + "/pattern_tags.png"));
    // The picture shows the pattern's file name and title; a field left empty shows nothing.
    fileInk = uitest::InkIn(picture, window, Find<QLabel>("sSrc"));
    titleInk = uitest::InkIn(picture, window, Find<QLineEdit>("eTit"));
    if (Find<QLineEdit>("eKy4")->text().isEmpty())
      emptyInk = uitest::InkIn(picture, window, Find<QLineEdit>("eKy4"));
    // The window has to be closed here, or the modal run would not return.
    Find<QAbstractButton>("not!")->click();
  });
  EXPECT_TRUE(saved);
  EXPECT_GT(fileInk, 20);
  EXPECT_GT(titleInk, 20);
  EXPECT_EQ(emptyInk, 0);
}

}  // namespace collection_tags_dialog_test
