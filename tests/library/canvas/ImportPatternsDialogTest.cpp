// The pattern import window over the real publish job: image files become pattern items, titles
// alike in all but case are refused, an existing pattern is replaced only when the user agrees,
// files go in under a temporary name and are renamed into place, and titles stay in the folder.
#include <gtest/gtest.h>

#include <cairo.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "foundation/CDV_VrimAppFolders.h"
#include "../LibraryGridTestSupport.h"
#include "library/CDV_VrimControlMyCollectionThumbnails.h"
#include "library/CDV_VrimImportPatternsDialog.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/CDV_VrimMyPatternsDialog.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "ui/native/CDVNS_VrimCutLists.h"
#include "document/objects/CDV_VrimObjectImageHooks.h"
#include "projectfile/digi/CDV_VrimDigiHooks.h"
#include "library/entries/CDV_VrimFileEntryPattern.h"
#include "image/CDV_Image.h"
#include "online/CDV_VrimPublishData.h"
#include "online/CDV_VrimPublishItem.h"
#include "online/CDV_VrimPublishProgressDialog.h"
#include "online/CDV_VrimPublishReplaceDialog.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"

void RegisterMyLibraryViewClasses();

namespace import_patterns_dialog_test {

namespace {

using uitest::Find;

// A small picture file: PNG through cairo, other types through Qt.
void WritePicture(const std::string& file)
{
  // Only a lower-case ".png" ending takes the cairo branch. The length test comes first because
  // size() is unsigned: for a name of under four characters size() - 4 would wrap around and
  // substr would throw.
  if (file.size() > 4 && file.substr(file.size() - 4) == ".png")
  {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 8, 8);
    ASSERT_EQ(cairo_surface_write_to_png(surface, file.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    return;
  }
  // QImage::save picks the format from the file's extension, so "rose.jpg" becomes a JPEG. The
  // ASSERT macros return from this helper alone, which is why it is void; the calling test goes on
  // after a failure.
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(file)));
}

// Builds the expected alert from two string resources, joined in the same "title|message" form as
// Alerts(), so a test compares ids and does not repeat the wording.
std::string Message(int titleId, int messageId)
{
  CDV_String title, message;
  title.LoadString(titleId);
  message.LoadString(messageId);
  return std::string(title.GetBuffer()) + "|" + message.GetBuffer();
}

std::vector<std::string> FolderNames(const std::string& folder)
{
  // directory_iterator gives no fixed order, hence the sort before callers compare with a literal
  // list. Every entry is listed whatever its extension, so an equality check also shows that no
  // temporary file stayed behind in the folder.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `action` once inside the first modal window of the class, from a timer.
void WhenShown(const char* windowClass, std::function<void()> action)
{
  uitest::WhenWindowShown(windowClass, std::move(action));
}

// Sends the dialog's reads, writes and alerts to places the test owns: pictures come from
// m_images, finished patterns land in m_patterns, the publish job works in m_temp, and alerts
// collect in m_alerts.
class ImportPatternsDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    DeclareImportPatternsWindow();
    InstallPublishWindows();
    // The address of the current services is kept before they are replaced; TearDown must put them
    // back before m_alerts is destroyed with the fixture, or the global would point at a dead
    // object.
    m_pPrevious = &GetDesktopServices();
    SetDesktopServices(&m_alerts);
    // Whatever an earlier test registered is dropped before this test's folders go in, and
    // TearDown drops them again so that later tests don't see a deleted temporary folder.
    ResetAppFoldersForTesting();
    auto* folders = new CDV_VrimAppFolders;
    folders->GetFolder(kDV_AppFolderMyPatterns).SetPath(m_patterns.Str().c_str());
    RegisterAppFolders(folders, nullptr);
    CDV_VrimPublishData::SetTempFolderForTesting(CDV_Path(m_temp.Str()));
    // The three names differ even on a file system that ignores case, thanks to the extensions,
    // while the titles taken from "Rose.png" and "rose.jpg" differ in case alone.
    for (const char* name : {"Rose.png", "rose.jpg", "Tulip.png"})
      WritePicture(m_images.File(name));
  }
  void TearDown() override
  {
    ResetAppFoldersForTesting();
    SetDesktopServices(m_pPrevious);
    ForgetNativeControllerClass(kDV_ImportPatternsLayout);
    uitest::Flush();
  }

  // Opens the dialog modally, runs the action inside its event loop and gives back the end code.
  // When the action leaves the window open, the "not!" button is clicked for it, since the modal
  // loop would otherwise go on. A test that pressed OK and gets kDV_EndCancel therefore knows that
  // OK did not end the window with success.
  int64_t Run(const std::function<void(CDV_VrimImportPatternsDialog&)>& action)
  {
    CDV_VrimImportPatternsDialog dialog(nullptr);
    return uitest::RunDoModal(dialog, kDV_ImportPatternsLayout, [&] {
      action(dialog);
      // A failed ASSERT inside the action returns from that lambda only, so this check still runs
      // and closes the window.
      if (!dialog.IsEnded())
        Find<QAbstractButton>("not!")->click();
    });
  }

  // Selects rows of the list as the user does.
  static void SelectRows(const std::vector<int>& rows)
  {
    auto* tree = Find<QTreeView>("lvFl");
    ASSERT_NE(tree, nullptr);
    // Select adds to what is already selected, so the old selection goes first and the result is
    // exactly the given rows. Rows widens each index to its full row.
    tree->selectionModel()->clearSelection();
    for (int row : rows)
      tree->selectionModel()->select(tree->model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  // Gives the single selected item a title and a category as the user does.
  static void Type(const char* title, int category)
  {
    Find<QLineEdit>("eTit")->setText(title);
    Find<QComboBox>("mCat")->setCurrentIndex(category);
  }

  std::vector<std::string> Alerts() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_alerts.GetAlerts())
      out.push_back(alert.title + "|" + alert.message);
    return out;
  }

  vrimtest::TempDir m_images, m_patterns, m_temp;
  CDV_HeadlessDesktopServices m_alerts;
  CDV_DesktopServices* m_pPrevious = nullptr;
};

}  // namespace

TEST_F(ImportPatternsDialogTest, TitlesAlikeButForCaseAreRefusedAndNothingIsWritten)
{
  std::vector<std::string> cells;
  int categories = 0;
  const int64_t code = Run([&](CDV_VrimImportPatternsDialog& dialog) {
    // Added in the order "rose", "Rose", yet the cells expected below come as "Rose", "rose": the
    // list keeps its own title order, upper case first here. "notes.txt" is never created and
    // yields no item, which leaves two of three paths.
    dialog.AddPaths({m_images.File("rose.jpg"), m_images.File("Rose.png"), m_images.File("notes.txt")});
    categories = Find<QComboBox>("mCat")->count();
    ASSERT_EQ(dialog.GetBatch()->GetItemCount(), 2);
    for (int64_t i = 0; i < 2; ++i) {
      SDV_PublishItemFields fields;
      dialog.GetBatch()->GetItemFields(i, fields);
      cells.push_back(fields.m_strTitle + "/" + CDV_VrimImportShapesDialog::CutTypeWord(fields.m_nCutType) + "/" +
                      CDV_VrimImportShapesDialog::PriceText(fields.m_nPrice));
    }
    SelectRows({0, 1});
    Find<QComboBox>("mCat")->setCurrentIndex(3);
    // Both items have a category by now, so the titles remain as the ground for refusing. OK
    // raises one alert and leaves the window open, and Run then cancels it.
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(categories, 47);
  EXPECT_EQ(cells, (std::vector<std::string>{"Rose/Pattern/Free", "rose/Pattern/Free"}));
  EXPECT_EQ(Alerts(), std::vector<std::string>{Message(10001, 3103)});
  EXPECT_TRUE(FolderNames(m_patterns.Str()).empty());
}

TEST_F(ImportPatternsDialogTest, ACategoryChosenForTwoItemsShowsInTheirRowsAndKeepsThemSelected)
{
  std::vector<std::string> categories, cells;
  std::vector<int64_t> selected;
  std::string source, chosen;
  bool removeAll = false;
  Run([&](CDV_VrimImportPatternsDialog& dialog) {
    dialog.AddPaths({m_images.File("rose.jpg"), m_images.File("Rose.png")});
    SelectRows({0, 1});
    auto* list = Find<QComboBox>("mCat");
    list->setCurrentIndex(3);
    chosen = list->itemText(3).toStdString();
    dialog.OnCommand(kDV_ImportShapesCategoryTag, nullptr);
    for (int64_t i = 0; i < 2; ++i) {
      SDV_PublishItemFields fields;
      dialog.GetBatch()->GetItemFields(i, fields);
      categories.push_back(fields.m_strCategory);
      cells.push_back(Find<QTreeView>("lvFl")->model()->index(static_cast<int>(i), 2).data().toString().toStdString());
    }
    selected = dialog.m_FileList.GetSelectedRows();
    source = Find<QLabel>("sSrc")->text().toStdString();
    dialog.RefreshKeepingSelection();
    EXPECT_EQ(dialog.m_FileList.GetSelectedRows(), selected);
    removeAll = Find<QAbstractButton>("bRma")->isEnabled();
  });
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(categories, (std::vector<std::string>{chosen, chosen}));
  EXPECT_EQ(cells, categories);
  EXPECT_EQ(selected, (std::vector<int64_t>{0, 1}));
  EXPECT_EQ(source, "<Multiple Items>");
  EXPECT_TRUE(removeAll);
}

TEST_F(ImportPatternsDialogTest, AnExistingPatternAsksAndCancellingWritesNothing)
{
  ASSERT_TRUE(vrimtest::WriteBytes(m_patterns.File("Rose.vrimpat"), "old"));
  bool asked = false;
  const int64_t code = Run([&](CDV_VrimImportPatternsDialog& dialog) {
    dialog.AddPaths({m_images.File("Rose.png")});
    Type("Rose", 3);
    // Armed before OK is clicked: that click opens the replace window modally and returns only
    // after it closed, so nothing after it could answer the question.
    WhenShown(kVrimPublishReplaceWindowClass, [&] {
      asked = true;
      Find<QAbstractButton>("not!")->click();
    });
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(vrimtest::ReadBytes(m_patterns.File("Rose.vrimpat")), "old");
  EXPECT_EQ(FolderNames(m_patterns.Str()), std::vector<std::string>{"Rose.vrimpat"});
}

TEST_F(ImportPatternsDialogTest, ConfirmedItemsAreWrittenIntoThePatternFolder)
{
  const int64_t code = Run([&](CDV_VrimImportPatternsDialog& dialog) {
    dialog.AddPaths({m_images.File("Tulip.png"), m_images.File("Rose.png")});
    // Row 0 is "Rose" although "Tulip" was added first, because rows follow the titles. "Rose
    // Garden" still sorts before "Tulip", so row 1 is the other item after the first edit too.
    SelectRows({0});
    Type("Rose Garden", 3);
    SelectRows({1});
    Type("Tulip", 5);
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_TRUE(Alerts().empty());
  EXPECT_EQ(FolderNames(m_patterns.Str()), (std::vector<std::string>{"Rose Garden.vrimpat", "Tulip.vrimpat"}));
  EXPECT_GT(std::filesystem::file_size(m_patterns.File("Tulip.vrimpat")), 0u);
}

TEST_F(ImportPatternsDialogTest, TitlesThatWouldLeaveOrHideInTheFolderAreRefused)
{
  size_t seen = 0;
  for (const char* title : {"../evil", "a/b", ".hidden", ".."})
  {
    const int64_t code = Run([&](CDV_VrimImportPatternsDialog& dialog) {
      dialog.AddPaths({m_images.File("Rose.png")});
      Type(title, 3);
      Find<QAbstractButton>("ok  ")->click();
    });
    EXPECT_EQ(code, kDV_EndCancel) << title;
    const std::vector<std::string> alerts = Alerts();
    // Alerts() holds those of the earlier titles as well, so only the part from `seen` on is
    // compared: on the second title the list has two entries, seen is 1 and the slice holds one.
    // min keeps the start within the list should it ever be shorter.
    EXPECT_EQ(std::vector<std::string>(alerts.begin() + static_cast<long>(std::min(seen, alerts.size())), alerts.end()),
              std::vector<std::string>{Message(10001, 3103)})
        << title;
    seen = alerts.size();
  }
  EXPECT_TRUE(FolderNames(m_patterns.Str()).empty());
  // "../evil" joined to the pattern folder would end up one level higher, where FolderNames cannot
  // see it, so the parent is checked as well.
  EXPECT_FALSE(std::filesystem::exists(m_patterns.Path().parent_path() / "evil.vrimpat"));
}

TEST(PublishDataItems, MixedFieldsStayUnlessEditedAndThePlaceholderIsNoCategory)
{
  CDV_VrimPublishDataItems items;
  CDV_VrimPublishData& job = items.GetJob();
  for (const char* title : {"A", "B"}) {
    auto item = std::make_unique<CDV_VrimPublishItem>(kPublishItemIndividual, &job);
    item->SetTitle(CDV_String(title));
    item->SetCategory(CDV_String("Animals"));
    item->SetKeyword1(CDV_String(title));
    item->SetDescription(CDV_String("Same"));
    job.m_vecItems.push_back(std::move(item));
  }
  items.SelectItems({0, 1});
  items.SetKeyword(1, "");             // mixed, shown empty: not edited
  items.SetDescription("");            // alike: cleared on purpose
  items.SetCategory(kDV_CategoryPlaceholder);
  items.SetKeyword(2, "both");
  SDV_PublishItemFields a, b;
  items.GetItemFields(0, a);
  items.GetItemFields(1, b);
  // Joining the two values checks both items at once: "AB" means that each kept its own first
  // keyword, where an edit with the empty text would have left nothing.
  EXPECT_EQ(a.m_strKeywords[0] + b.m_strKeywords[0], "AB");
  EXPECT_EQ(a.m_strKeywords[1] + b.m_strKeywords[1], "bothboth");
  EXPECT_EQ(a.m_strDescription + b.m_strDescription, "");
  EXPECT_EQ(a.m_strCategory, "Animals");
  struct Case
  {
    const char* title;
    bool safe;
  };
  // Refused are the empty title, a leading dot in several forms, a path separator and a control
  // character, while "Rose Garden 2" shows that spaces and digits pass.
  for (const Case& c : {Case{"Rose", true}, Case{"Rose Garden 2", true}, Case{"", false}, Case{".", false},
                        Case{"..", false}, Case{".x", false}, Case{"a/b", false}, Case{"a\tb", false}})
    EXPECT_EQ(CDV_VrimPublishDataItems::IsSafeTitle(c.title), c.safe) << c.title;
}

}  // namespace import_patterns_dialog_test

namespace import_patterns_dialog_test {

TEST_F(ImportPatternsDialogTest, WindowPicture)
{
  vrimtest::TempDir fallback;
  const std::string folder = uitest::PictureFolder(fallback);
  bool saved = false;
  // belowInk starts at -1 so that the final check for 0 fails if the action never reached the
  // measurement; the other two start at 0 and fail their lower bound of 20 in the same case.
  int64_t firstRowInk = 0, secondRowInk = 0, belowInk = -1;
  Run([&](CDV_VrimImportPatternsDialog& dialog) {
    dialog.AddPaths({m_images.File("Tulip.png"), m_images.File("Rose.png")});
    QCoreApplication::processEvents();
    QWidget* window = uitest::ModalWindow();
    const QImage picture = window->grab().toImage();
    saved = picture.save(QString::fromStdString(folder + "/import_patterns.png"));
    // The list shows its two pictures' rows and nothing under them.
    auto* list = Find<QTreeView>("lvFl");
    const QRect first = list->visualRect(list->model()->index(0, 0));
    const QRect second = list->visualRect(list->model()->index(1, 0));
    firstRowInk = uitest::InkIn(picture, window, list->viewport(),
                                QRect(0, first.top(), list->viewport()->width(), first.height()));
    secondRowInk = uitest::InkIn(picture, window, list->viewport(),
                                 QRect(0, second.top(), list->viewport()->width(), second.height()));
    belowInk = uitest::InkIn(picture, window, list->viewport(),
                             QRect(0, second.bottom() + 1, list->viewport()->width(), 2 * second.height()));
  });
  EXPECT_TRUE(saved);
  EXPECT_GT(firstRowInk, 20);
  EXPECT_GT(secondRowInk, 20);
  EXPECT_EQ(belowInk, 0);
}

}  // namespace import_patterns_dialog_test

namespace import_patterns_dialog_test {

namespace {

// Pictures read through the toolkit with their own pixels, as the program's loaders do.
bool ReadPictureFile(const CDV_Path& path, CDV_Image& image, int bits, int* resolutionX, int* resolutionY)
{
  const QImage read(QString::fromStdString(path.GetPathString()));
  if (read.isNull())
    return false;
  std::vector<uint8_t> px;
  for (int y = 0; y < read.height(); ++y)
    for (int x = 0; x < read.width(); ++x) {
      const QRgb c = read.pixel(x, y);
      // Pixels are gathered top row first as blue, green, red and a full fourth byte. The buffer
      // keeps four bytes per pixel even when a 24-bit image is asked for; `bits` only picks the
      // depth of the image created, and anything but 24 means 32.
      px.insert(px.end(), {static_cast<uint8_t>(qBlue(c)), static_cast<uint8_t>(qGreen(c)),
                           static_cast<uint8_t>(qRed(c)), 0xFF});
    }
  if (resolutionX)
    *resolutionX = 72;
  if (resolutionY)
    *resolutionY = 72;
  return image.Create(read.width(), read.height(), bits == 24 ? 24 : 32, px.data(), true);
}

// 64 x 64 white with two blue 12-pixel squares, centred on (16, 16) and (48, 48).
void WriteDots(const std::string& file)
{
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 10; y < 22; ++y)
    for (int x = 10; x < 22; ++x) {
      picture.setPixel(x, y, qRgb(0, 0, 255));
      // Columns and rows 10 to 21 make 12 pixels with their middle at 16; adding 32 gives 42 to 53
      // around 48. The other diagonal stays white, so a picture mirrored in one direction shows up
      // as blue at (48, 16).
      picture.setPixel(x + 32, y + 32, qRgb(0, 0, 255));
    }
  ASSERT_TRUE(picture.save(QString::fromStdString(file)));
}

// The user's import of the small picture "dots.png" as "dots" into My Patterns.
class ImportedDotsTest : public ImportPatternsDialogTest
{
protected:
  // The base comes first because Run needs its folders and window. The picture hook is in place
  // before the import runs. A fatal failure here skips the test body, but TearDown still runs.
  void SetUp() override
  {
    ImportPatternsDialogTest::SetUp();
    m_saved = GetDigiHooks();
    GetDigiHooks().loadPatternPicture = &ReadPictureFile;
    WriteDots(m_images.File("dots.png"));
    const int64_t code = Run([&](CDV_VrimImportPatternsDialog& dialog) {
      dialog.AddPaths({m_images.File("dots.png")});
      SelectRows({0});
      Type("dots", 3);
      Find<QAbstractButton>("ok  ")->click();
    });
    ASSERT_EQ(code, kDV_EndOK);
    ASSERT_EQ(FolderNames(m_patterns.Str()), std::vector<std::string>{"dots.vrimpat"});
  }
  void TearDown() override
  {
    GetDigiHooks() = m_saved;
    GetImageHooks() = m_savedImage;
    ImportPatternsDialogTest::TearDown();
  }
  CDV_VrimDigiHooks m_saved;
  // Copied when the fixture is constructed, before a test body can change the image hooks;
  // TearDown writes it back.
  CDV_VrimImageHooks m_savedImage = GetImageHooks();
};

// The user's pattern folder read as the collection reads it: an entry for each pattern file.
class MyPatternsOnDisk : public CDV_VrimMyLibraryViewManager
{
public:
  explicit MyPatternsOnDisk(const std::string& folder)
  {
    m_user.m_nFolderKind = kDV_FolderMyPatterns;
    m_user.m_Path = CDV_Path(folder);
  }
  ~MyPatternsOnDisk() override { m_user.RemoveAllChildren(kDV_EntryFiles); }
  CDV_VrimFileEntry* GetFavoritesFolder() override { return nullptr; }
  CDV_VrimFileEntry* GetUserFolder() override { return &m_user; }
  bool LoadFolderItems(CDV_VrimFileEntry* folder) override
  {
    // The old entries go first, so reading the folder again does not list a pattern twice. Files
    // that CreateEntry cannot read give null and are skipped.
    folder->RemoveAllChildren(kDV_EntryFiles);
    for (const std::string& name : FolderNames(folder->m_Path.GetPathString()))
      if (CDV_VrimFileEntry* entry = CreateEntry(CDV_Path(folder->m_Path.GetPathString() + "/" + name), folder))
        folder->AddChild(entry, 0);
    return true;
  }
  bool LoadFavorites() override { return true; }
  void ClearTree() override {}
  bool BuildTree() override { return true; }
  CDV_VrimFileEntry* CreateEntry(const CDV_Path& path, CDV_VrimFileEntry*) override
  {
    auto entry = std::make_unique<CDV_VrimFileEntryVrimPattern>();
    // release() hands the entry to the caller only when the file was read; otherwise the
    // unique_ptr deletes it and null goes back.
    return entry->SetFromContentPath(path, kDV_EntryReadTexts) ? entry.release() : nullptr;
  }
  CDV_VrimFileEntry* Search(const std::string&) override { return nullptr; }
  bool UpdateEntryInfo(CDV_VrimFileEntry*) override { return true; }
  bool StoreFavorite(CDV_VrimFileEntry*, bool) override { return true; }
  bool ScanSubfolders(CDV_VrimFileEntry*) override { return true; }

  CDV_VrimFileEntryFolder m_user{"My Patterns"};
};

}  // namespace

// A small picture is stored without a thumbnail of its own; the pattern imported from it still
// shows its picture in the pattern grid, also after the entry let its file go.
TEST_F(ImportedDotsTest, APatternImportedFromASmallPictureShowsItInTheGrid)
{
  // The entry as the collection makes it for the folder's file.
  CDV_VrimFileEntryFolder folder("My Patterns");
  folder.m_Path = CDV_Path(m_patterns.Str());
  auto* entry = new CDV_VrimFileEntryVrimPattern;
  ASSERT_TRUE(entry->SetFromContentPath(CDV_Path(m_patterns.File("dots.vrimpat")), kDV_EntryReadTexts));
  EXPECT_EQ(std::string(entry->m_strTitle.GetBuffer()), "dots");
  folder.AddChild(entry, 0);

  // The picture sits centred in the cell's 80-pixel square, 8 pixels in: picture (x, y) at
  // (x + 16, y + 16) of the display.
  struct Probe
  {
    int64_t x, y;
    uint32_t rgb;
  };
  // The first two probes are the square centres (16, 16) and (48, 48) moved by 16; the last two
  // are the white points (48, 16) and (16, 48), which would turn blue in a mirrored picture.
  const Probe probes[] = {{32, 32, 0x0000FF}, {64, 64, 0x0000FF}, {64, 32, 0xFFFFFF}, {32, 64, 0xFFFFFF}};
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "read" : "after the file was let go");
    if (pass == 1) {
      // The second pass starts from an entry without its preview, and a new grid is built each
      // time, so the preview has to be loaded again rather than drawn from what the first pass
      // left.
      ASSERT_TRUE(entry->UnloadPreview());
      EXPECT_FALSE(entry->IsPreviewLoaded());
    }
    CDV_VrimControlMyCollectionThumbnails grid(nullptr, kVrimPatternsTraits);
    grid.GetThumbScrollView().SetDetachedVisibleSize(400, 300);
    ASSERT_TRUE(grid.OnInit());
    grid.SetFolder(&folder);
    ASSERT_EQ(grid.GetRenderedCount(), 1);
    for (const Probe& p : probes)
      EXPECT_EQ(gridtest::PixelAt(grid.GetDisplaySurface(), p.x, p.y), p.rgb) << p.x << "," << p.y;
    EXPECT_TRUE(entry->IsPreviewLoaded());
  }
  folder.RemoveAllChildren(kDV_EntryFiles);
}

// In the pattern library window the imported pattern's cell and preview show its picture, and OK
// hands back a fill with that picture.
TEST_F(ImportedDotsTest, ThePatternWindowShowsAndAppliesTheImportedPicture)
{
  // Pattern files read as the program reads them, with its content key.
  static const int programKey = 0;
  GetImageHooks().loadDigitalPattern = &LoadPatternFilePicture;
  GetImageHooks().getGlobalContentKey = [] { return reinterpret_cast<const CDV_ContentKey*>(&programKey); };
  RegisterCutListPeers();
  RegisterLibraryThumbViews();
  RegisterMyLibraryViewClasses();
  ASSERT_TRUE(DeclareMyPatternsWindowLayout());
  // The target holds plain pointers to the collection and to the start fill, so both are declared
  // before the window and outlive it.
  MyPatternsOnDisk collection(m_patterns.Str());
  SDV_PatternWindowTarget target;
  target.patterns = &collection;
  CDV_VrimPatternFill start;
  start.SetWidth(1.0);
  start.SetHeight(1.0);
  target.initial = &start;
  CDV_VrimMyPatternsDialog window(std::move(target));
  QImage preview;
  std::string name, width, height;
  const int64_t code = uitest::RunDoModal(window, kVrimPatternsWindowLayout, [&] {
    window.GetLibraryPane().SelectFolder(collection.GetUserFolder());
    uitest::Flush();
    CDV_VrimControlMyCollectionThumbnails& grid = window.GetLibraryPane().GetThumbPane().GetCollectionGrid();
    ASSERT_EQ(grid.GetItemCount(), 1);
    // The cell's picture as rendered before scaling: (x, y) of the picture at (x + 16, y + 16).
    EXPECT_EQ(gridtest::PixelAt(grid.GetAtlasSurface(), 32, 32), 0x0000FFu);
    EXPECT_EQ(gridtest::PixelAt(grid.GetAtlasSurface(), 64, 64), 0x0000FFu);
    EXPECT_EQ(gridtest::PixelAt(grid.GetAtlasSurface(), 64, 32), 0xFFFFFFu);
    grid.OnViewMouseDown(25, 25, 0);
    uitest::Flush();
    ASSERT_NE(window.GetChosenEntry(), nullptr);
    // The widgets exist only while the window is open, so their texts and the preview are copied
    // out before OK and compared after the modal loop.
    name = Find<QLabel>("sNam")->text().toStdString();
    preview = Find<QLabel>("uPrv")->pixmap().toImage();
    width = Find<QLineEdit>("eSzw")->text().toStdString();
    height = Find<QLineEdit>("eSzh")->text().toStdString();
    vrimtest::TempDir fallback;
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(fallback) + "/patterns_window_imported.png"));
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(name, "dots");
  // The fill keeps its own size; the picture is shown, not measured.
  EXPECT_EQ(width, "1.000");
  EXPECT_EQ(height, "1.000");
  // The 64-pixel picture centred in the 128-pixel preview: (x, y) at (x + 32, y + 32).
  ASSERT_EQ(preview.width(), 128);
  EXPECT_EQ(preview.pixel(48, 48) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(preview.pixel(80, 80) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(preview.pixel(80, 48) & 0xFFFFFF, 0xFFFFFFu);
  // The fill OK hands back draws the imported picture.
  const CDV_VrimPatternFill& fill = window.GetSettings();
  EXPECT_EQ(fill.m_nSourceType, 2);
  CDV_Image picture;
  // LoadImage is not const, while GetSettings gives a const reference; the window still exists
  // here, so the reference is valid.
  ASSERT_TRUE(const_cast<CDV_VrimPatternFill&>(fill).LoadImage(picture, nullptr));
  ASSERT_EQ(picture.GetWidth(), 64);
  ASSERT_EQ(picture.GetHeight(), 64);
  uint32_t packed = 0;
  ASSERT_TRUE(picture.GetPixelColor(16, 16, packed));
  EXPECT_EQ(packed & 0xFFFFFF, 0xFF0000u);  // 0x00BBGGRR: blue
  ASSERT_TRUE(picture.GetPixelColor(48, 16, packed));
  EXPECT_EQ(packed & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace import_patterns_dialog_test
