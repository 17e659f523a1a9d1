// The canvas library window, offscreen: a chosen template placed at 0, 0 with its own size and
// its views and sizes listed, sizes shown in the document's unit, a size from the list, a width
// below 0.1 inch refused, "Remove" leaving no canvas for OK, and Cancel handing nothing back.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <filesystem>
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObjectCanvas.h"
#include "document/objects/CDV_VrimObjectGroup.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "library/CDV_VrimMatsDatabase.h"
#include "ui/CDVNS_VrimMyLibraryThumbNSViewControl_Impl.h"
#include "library/CDV_VrimMyCanvasDialog.h"
#include "library/CDV_VrimMyLibraryViewManager.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"
#include "library/entries/CDV_VrimFileEntryVrimCanvas.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_CustomView.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"

void RegisterMyLibraryViewClasses();
void RegisterMyCanvasPreviewPeers();

namespace canvas_window_test {
namespace {

using uitest::Find;

// A template of two views ("Front" a 8 x 11 outline, "Side" 4 x 6) and two sizes.
class FakeTemplate : public CDV_VrimFileEntryVrimCanvas
{
public:
  FakeTemplate()
  {
    m_nKind = kDV_EntryVrimCanvas;
    m_strTitle.Assign("Tee");
    for (const char* name : {"Front", "Side"}) {
      auto item = std::make_unique<CDV_VrimFileEntryCanvasItem>();
      item->m_strName.Assign(name);
      item->m_nItem = static_cast<int64_t>(m_Items.size());
      m_Items.push_back(std::move(item));
    }
    for (auto [name, w, h] : {std::tuple{"S", 9.0, 10.0}, std::tuple{"L", 12.0, 14.0}}) {
      auto size = std::make_unique<CDV_VrimFileEntryCanvasSize>();
      size->m_strName.Assign(name);
      size->m_dWidth = w;
      size->m_dHeight = h;
      m_Sizes.push_back(std::move(size));
    }
  }
  // The view's outline, with a one-inch mark in its top left corner (it shows which way the
  // outline is turned).
  CDV_VrimObject* LoadItemObject(int64_t item) override
  {
    auto* shape = new CDV_VrimObjectShape();
    const double w = item == 0 ? 8.0 : 4.0, h = item == 0 ? 11.0 : 6.0;
    shape->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, w * kUnit, h * kUnit});
    auto* mark = new CDV_VrimObjectShape();
    mark->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, kUnit, kUnit});
    auto* outline = new CDV_VrimObjectGroup();
    outline->AddChild(shape);
    outline->AddChild(mark);
    return outline;
  }
  static double kUnit;
};
double FakeTemplate::kUnit = 1.0;

// The window with its stored-template lookup answered by the test (the pane's lookup goes
// through the collection's index) and its fields within reach.
class TestWindow : public CDV_VrimMyCanvasDialog
{
public:
  TestWindow(const SDV_CanvasWindowTarget& target, CDV_VrimFileEntry* stored, std::vector<std::string>& asked)
      : CDV_VrimMyCanvasDialog(target), m_pStored(stored), m_Asked(asked)
  {
  }
  ~TestWindow() override { m_Folder.RemoveAllChildren(kDV_EntryFiles | kDV_EntryKeepChildren); }
  // The stored template, shown in its folder of the pane after another item.
  CDV_VrimFileEntry* FindStoredEntry(const CDV_VrimObjectCanvas& canvas) override
  {
    m_Asked.push_back(std::string(canvas.m_strName.GetBuffer()) + " | " + canvas.GetTemplatePath().GetFileName());
    if (m_pStored != nullptr) {
      m_Folder.AddChild(&m_Other, kDV_EntryKeepParent);
      m_Folder.AddChild(m_pStored, kDV_EntryKeepParent);
      GetLibraryPane().GetThumbPane().SetFolder(&m_Folder);
    }
    return m_pStored;
  }
  CDV_ControlEditBoxMeasure& FieldX() { return m_editX; }
  CDV_ControlEditBoxMeasure& FieldW() { return m_editW; }
  CDV_ControlEditBox& FieldAngle() { return m_editAngle; }

private:
  CDV_VrimFileEntry* m_pStored;
  std::vector<std::string>& m_Asked;
  CDV_VrimFileEntryFolder m_Folder{"Mats"};
  CDV_VrimFileEntry m_Other;
};

// A collection without folders that counts how often its tree is built again.
class CountingCollection : public CDV_VrimMyLibraryViewManager
{
public:
  CDV_VrimFileEntry* GetFavoritesFolder() override { return nullptr; }
  CDV_VrimFileEntry* GetUserFolder() override { return nullptr; }
  bool LoadFolderItems(CDV_VrimFileEntry*) override { return false; }
  bool LoadFavorites() override { return false; }
  void ClearTree() override { ++m_nCleared; }
  bool BuildTree() override
  {
    ++m_nBuilt;
    return true;
  }
  CDV_VrimFileEntry* CreateEntry(const CDV_Path&, CDV_VrimFileEntry*) override { return nullptr; }
  CDV_VrimFileEntry* Search(const std::string&) override { return nullptr; }
  bool UpdateEntryInfo(CDV_VrimFileEntry*) override { return false; }
  bool StoreFavorite(CDV_VrimFileEntry*, bool) override { return false; }
  bool ScanSubfolders(CDV_VrimFileEntry*) override { return false; }
  int m_nCleared = 0;
  int m_nBuilt = 0;
};

class CanvasWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterCutListPeers();
    RegisterCustomViewPeers();
    RegisterLibraryThumbViews();
    RegisterMyLibraryViewClasses();
    RegisterMyCanvasPreviewPeers();
    ASSERT_TRUE(DeclareMyCanvasWindowLayout());
    ASSERT_TRUE(m_document.SetMatSize(12.0, 12.0));
    // The outline's own units: one inch of the object.
    CDV_VrimObjectShape probe;
    probe.GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 100, 100});
    FakeTemplate::kUnit = 100.0 / probe.GetWidth();
  }
  void TearDown() override { uitest::Flush(); }

  int64_t Run(const std::function<void(TestWindow&)>& action)
  {
    SDV_CanvasWindowTarget target;
    target.document = &m_document;
    target.current = m_current.get();
    target.mats = m_pMats;
    target.canvases = m_pCollection;
    TestWindow window(target, m_pStored, m_asked);
    const int64_t code = uitest::RunDoModal(window, kVrimCanvasWindowLayout, [&] {
      action(window);
      if (!window.IsEnded())
        Find<QAbstractButton>("not!")->click();
    });
    m_result = window.TakeCanvas();
    m_width = window.GetSettings().m_dWidth;
    m_height = window.GetSettings().m_dHeight;
    return code;
  }

  // The colours along the row `inchesDown` into the mat, in the preview as the window paints
  // it, and where the mat's left edge lies in it.
  // With `colours`, counts each colour of the whole preview there (the picture is kept among the
  // test pictures).
  std::vector<QRgb> PreviewRow(CDV_VrimMyCanvasDialog& window, double inchesDown, int& matLeft,
                               std::map<uint32_t, int>* colours = nullptr)
  {
    uitest::Flush();
    std::vector<QRgb> row;
    QWidget* view = FindWidgetByTag(uitest::ModalWindow(), uitest::TagOf("uPrv"));
    EXPECT_NE(view, nullptr);
    if (view == nullptr)
      return row;
    const QImage picture = view->grab().toImage();
    const CDV_VrimControlMyCanvasPreview& preview = window.GetPreview();
    const double zoom = preview.GetZoom();
    matLeft = static_cast<int>(20 + preview.GetMatRect().left * zoom);
    const int y = static_cast<int>(20 + (preview.GetMatRect().top + inchesDown * 96) * zoom);
    for (int x = 0; x < picture.width(); ++x)
      row.push_back(picture.pixel(x, y) & 0xFFFFFFu);
    if (colours != nullptr) {
      picture.save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_preview.png"));
      for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px)
          ++(*colours)[picture.pixel(px, py) & 0xFFFFFFu];
    }
    return row;
  }

  CDV_VrimDocument m_document{nullptr};
  std::unique_ptr<CDV_VrimObjectCanvas> m_current;
  // The page's canvas made from the template: its view, place and size stored.
  void StoreCanvas(const char* view, int32_t source)
  {
    m_current = std::make_unique<CDV_VrimObjectCanvas>();
    auto* outline = new CDV_VrimObjectShape();
    outline->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 2 * FakeTemplate::kUnit, 2 * FakeTemplate::kUnit});
    m_current->AddChild(outline);
    m_current->SetName("Tee");
    m_current->SetTemplateFile(CDV_Path("/library/Mats/tee.vrimmat"));
    CDV_VrimCanvasSettings stored;
    stored.m_strViewName.Assign(view);
    stored.SetSource(source);
    stored.SetX(1.5);
    stored.SetY(2.0);
    stored.SetWidth(6.0);
    stored.SetHeight(9.0);
    m_current->ApplyCanvasSettings(stored);
  }

  CDV_VrimMatsDatabaseCell* m_pMats = nullptr;
  CDV_VrimMyLibraryViewManager* m_pCollection = nullptr;
  CDV_VrimFileEntry* m_pStored = nullptr;
  std::vector<std::string> m_asked;
  FakeTemplate m_template;
  vrimtest::TempDir m_pictures;
  std::unique_ptr<CDV_VrimObjectCanvas> m_result;
  double m_width = 0, m_height = 0;
};

}  // namespace

TEST_F(CanvasWindowTest, AChosenTemplateTakesItsOwnSizeAtTheOriginAndOkHandsItBack)
{
  m_document.m_nMatUnits = 1;  // millimetres
  const int64_t code = Run([&](CDV_VrimMyCanvasDialog& window) {
    Find<QLineEdit>("eOrx")->setText("50");
    window.OnEntryChosen(&m_template);
    EXPECT_EQ(window.GetShownEntry(), &m_template);
    EXPECT_EQ(Find<QLabel>("sNam")->text().toStdString(), "Tee");
    EXPECT_EQ(Find<QLineEdit>("eOrx")->text().toStdString(), "0.000");
    EXPECT_EQ(Find<QLineEdit>("eSzW")->text().toStdString(), "203.200");
    EXPECT_EQ(Find<QLineEdit>("eSzH")->text().toStdString(), "279.400");
    auto* views = Find<QComboBox>("mViw");
    ASSERT_EQ(views->count(), 2);
    EXPECT_EQ(views->itemText(1).toStdString(), "Side");
    auto* sizes = Find<QComboBox>("mSiz");
    ASSERT_EQ(sizes->count(), 3);
    EXPECT_EQ(sizes->itemText(2).toStdString(), "L");
    ASSERT_NE(window.GetPreviewedCanvas(), nullptr);
    EXPECT_EQ(window.GetPreview().GetCanvas(), window.GetPreviewedCanvas());
    EXPECT_NE(window.GetPreview().GetNativeView(), nullptr);
    EXPECT_NE(window.GetPreview().GetSurface(), nullptr);
    EXPECT_GT(window.GetPreview().GetZoom(), 0.0);
    uitest::Flush();
    uitest::ModalWindow()->grab().save(QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_window.png"));
    // A size of the list.
    sizes->setCurrentIndex(2);
    window.OnCommand(DV_FourCC("mSiz"), nullptr);
    EXPECT_EQ(Find<QLineEdit>("eSzW")->text().toStdString(), "304.800");
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_NE(m_result, nullptr);
  EXPECT_DOUBLE_EQ(m_width, 12.0);
  EXPECT_DOUBLE_EQ(m_height, 14.0);
  EXPECT_EQ(m_result->GetCanvasSettings().m_strSizeName.GetBuffer(), std::string("L"));
  EXPECT_EQ(m_result->GetCanvasSettings().m_strViewName.GetBuffer(), std::string("Front"));
}

// The preview as the window paints it: the grey field, the white mat with its rulers, and the
// chosen template (8 x 11 inches) on the mat from its left edge.
TEST_F(CanvasWindowTest, ThePreviewPaintsTheMatAndTheChosenTemplate)
{
  std::map<uint32_t, int> colours;
  std::vector<QRgb> row;
  int matLeft = 0;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    window.OnEntryChosen(&m_template);
    row = PreviewRow(window, 5.0, matLeft, &colours);
  });
  EXPECT_GT(colours[0x777777u], 500);   // the field around the mat
  EXPECT_GT(colours[0xFFFFFFu], 5000);  // the mat
  EXPECT_GT(colours[0xDDDDDDu], 1000);  // the rulers
  // Along the row, right of the left ruler and its edge, the first pixel that is neither field,
  // mat nor grid is the template's left edge, at the mat's left edge.
  int outlineLeft = -1;
  for (size_t x = 18; x < row.size() && outlineLeft < 0; ++x)
    if (row[x] != 0x777777u && row[x] != 0xFFFFFFu && row[x] != 0xEEEEEEu)
      outlineLeft = static_cast<int>(x);
  EXPECT_NEAR(outlineLeft, matLeft, 2);
}

TEST_F(CanvasWindowTest, TheTabBarShowsTheCollectionPaneAsTheCurrentTab)
{
  Run([&](CDV_VrimMyCanvasDialog& window) {
    QWidget* bar = Find<QWidget>("uMyb");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->width(), 760);
    const QImage picture = bar->grab().toImage();
    const std::vector<int64_t> edges = window.GetTabBar().GetTabEdges();
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_GT(edges[0], 46);
    const auto grey = [&](int64_t x, int y) { return qRed(picture.pixel(static_cast<int>(x), y)); };
    EXPECT_EQ(grey(2, 3), 235);
    EXPECT_EQ(grey(edges[0] - 1, 20), 235);
    EXPECT_EQ(grey(edges[0] + 5, 3), 135);
    EXPECT_EQ(grey(edges[0] + 5, 15), 150);
    // A click on the one tab keeps its pane; the window has no other.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(edges[0] / 2), 10));
    EXPECT_TRUE(window.GetLibraryPane().IsVisible());
    EXPECT_FALSE(window.SelectPane(1));
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_window_tabs.png"));
  });
}

// The page's canvas (a black 2 x 2 inch square named "Pad") is what the window shows first.
TEST_F(CanvasWindowTest, TheWindowOpensOnThePagesCanvas)
{
  m_current = std::make_unique<CDV_VrimObjectCanvas>();
  auto* square = new CDV_VrimObjectShape();
  square->GetOwnPathList().AddRectangle(CDV_Box2d{0, 0, 2 * FakeTemplate::kUnit, 2 * FakeTemplate::kUnit});
  square->SetFillType(1);
  square->SetFillColor(CDV_Color());
  m_current->AddChild(square);
  m_current->SetName("Pad");
  std::vector<QRgb> row;
  int matLeft = 0;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    EXPECT_EQ(Find<QLabel>("sNam")->text().toStdString(), "Pad");
    ASSERT_NE(window.GetPreviewedCanvas(), nullptr);
    EXPECT_NEAR(window.GetPreviewedCanvas()->GetWidth(), 2.0, 1e-9);
    row = PreviewRow(window, 1.0, matLeft);
  });
  ASSERT_GT(row.size(), static_cast<size_t>(matLeft + 10));
  // Black under 90 %: the mat's white shows through a tenth.
  EXPECT_NEAR(static_cast<int>(row[static_cast<size_t>(matLeft + 5)] & 0xFF), 26, 2);
  EXPECT_EQ(row[static_cast<size_t>(matLeft - 3)], 0x777777u);
}

// With the template database, the size list offers the sizes it holds for the template's name
// and the chosen view ("Sneakers": "Side" has "9", 8 x 11; "Front" none).
TEST_F(CanvasWindowTest, TheSizesOfTheChosenViewComeFromTheTemplateDatabase)
{
  vrimtest::TempDir data;
  CDV_VrimMatsDatabaseCell mats;
  ASSERT_TRUE(OpenMatsDatabaseInFolder(&mats, CDV_Path(data.Str())));
  m_pMats = &mats;
  m_template.m_strTitle.Assign("Sneakers");
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              auto* sizes = Find<QComboBox>("mSiz");
              EXPECT_EQ(sizes->count(), 1);
              Find<QComboBox>("mViw")->setCurrentIndex(1);
              window.OnCommand(DV_FourCC("mViw"), nullptr);
              ASSERT_EQ(sizes->count(), 2);
              EXPECT_EQ(sizes->itemText(1).toStdString(), "9");
              sizes->setCurrentIndex(1);
              window.OnCommand(DV_FourCC("mSiz"), nullptr);
              EXPECT_EQ(Find<QLineEdit>("eSzH")->text().toStdString(), "11.000");
              Find<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  ASSERT_NE(m_result, nullptr);
  EXPECT_EQ(m_result->GetCanvasSettings().m_strViewName.GetBuffer(), std::string("Side"));
  EXPECT_EQ(m_result->GetCanvasSettings().m_strSizeName.GetBuffer(), std::string("9"));
  EXPECT_DOUBLE_EQ(m_width, 8.0);
  EXPECT_DOUBLE_EQ(m_height, 11.0);
}

// The fill-colour button: the colour chosen with it fills the previewed canvas and is kept.
TEST_F(CanvasWindowTest, TheFillColourButtonColoursTheCanvas)
{
  SetColorButtonChooser([](CDV_Color& color, void*) {
    color = CDV_Color(0.0, 0.0, 1.0);
    return true;
  });
  int fillType = -1;
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              auto* button = Find<QAbstractButton>("bCol");
              ASSERT_NE(button, nullptr);
              EXPECT_TRUE(button->isEnabled());
              button->click();
              ASSERT_NE(window.GetPreviewedCanvas(), nullptr);
              window.GetPreviewedCanvas()->GetFillType(fillType);
              Find<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  SetColorButtonChooser(nullptr);
  EXPECT_EQ(fillType, 1);
  ASSERT_NE(m_result, nullptr);
  const CDV_Color& fill = m_result->GetCanvasSettings().m_FillColor;
  EXPECT_EQ(fill.fRed, 0.0);
  EXPECT_EQ(fill.fBlue, 1.0);
}

TEST_F(CanvasWindowTest, ATooSmallWidthKeepsTheWindowOpen)
{
  const int64_t code = Run([&](CDV_VrimMyCanvasDialog& window) {
    window.OnEntryChosen(&m_template);
    Find<QLineEdit>("eSzW")->setText("0.05");
    Find<QAbstractButton>("ok  ")->click();
    EXPECT_FALSE(window.IsEnded());
    Find<QLineEdit>("eSzW")->setText("0.1");
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_DOUBLE_EQ(m_width, 0.1);
}

TEST_F(CanvasWindowTest, RemoveThenOkLeavesNoCanvasAndCancelHandsNothingBack)
{
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              Find<QAbstractButton>("bRem")->click();
              EXPECT_EQ(window.GetPreviewedCanvas(), nullptr);
              EXPECT_FALSE(Find<QLineEdit>("eSzW")->isEnabled());
              Find<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  EXPECT_EQ(m_result, nullptr);
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) { window.OnEntryChosen(&m_template); }), kDV_EndCancel);
}

// Opened on a page whose canvas came from the collection, the window shows that template with
// the stored view (its first view when the template has none of that name), place and size.
struct StoredViewCase
{
  const char* stored;
  int32_t source;
  const char* asked;   // what the collection was asked for ("" when not asked)
  const char* shown;   // the view shown ("" when the page's own canvas is shown)
};

class CanvasWindowStoredTest : public CanvasWindowTest, public ::testing::WithParamInterface<StoredViewCase>
{
};

TEST_P(CanvasWindowStoredTest, TheWindowOpensOnTheStoredTemplate)
{
  const StoredViewCase& c = GetParam();
  StoreCanvas(c.stored, c.source);
  m_pStored = &m_template;
  m_document.m_nMatUnits = 1;  // millimetres
  std::string view, x, width, height, name;
  double canvasWidth = 0, canvasLeft = -1;
  CDV_VrimFileEntry* shown = nullptr;
  int64_t marked = -2;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    shown = window.GetShownEntry();
    marked = window.GetLibraryPane().GetThumbPane().GetCollectionGrid().GetMarkedIndex();
    if (QWidget* grid = AsWidget(window.GetLibraryPane().GetThumbPane().GetCollectionGrid().GetNativeView()))
      grid->grab().save(
          QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_grid_marked_" + c.stored + ".png"));
    uitest::Flush();
    uitest::ModalWindow()->grab().save(
        QString::fromStdString(uitest::PictureFolder(m_pictures) + "/canvas_window_marked_" + c.stored + ".png"));
    view = Find<QComboBox>("mViw")->currentText().toStdString();
    x = Find<QLineEdit>("eOrx")->text().toStdString();
    width = Find<QLineEdit>("eSzW")->text().toStdString();
    height = Find<QLineEdit>("eSzH")->text().toStdString();
    name = Find<QLabel>("sNam")->text().toStdString();
    ASSERT_NE(window.GetPreviewedCanvas(), nullptr);
    canvasWidth = window.GetPreviewedCanvas()->GetWidth();
    canvasLeft = window.GetPreviewedCanvas()->GetLeft();
  });
  EXPECT_EQ(m_asked.empty() ? std::string() : m_asked[0], c.asked);
  EXPECT_EQ(shown, *c.shown != '\0' ? static_cast<CDV_VrimFileEntry*>(&m_template) : nullptr);
  // The template's item (the second of its folder) is marked in the grid.
  EXPECT_EQ(marked, *c.shown != '\0' ? 1 : -1);
  EXPECT_EQ(view, c.shown);
  EXPECT_EQ(x, "38.100");
  EXPECT_EQ(width, "152.400");
  EXPECT_EQ(height, "228.600");
  EXPECT_EQ(name, "Tee");
  EXPECT_NEAR(canvasWidth, 6.0, 1e-9);
  EXPECT_NEAR(canvasLeft, 1.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Views, CanvasWindowStoredTest,
                         ::testing::Values(StoredViewCase{"Side", kDV_CanvasSourceLibrary, "Tee | tee.vrimmat", "Side"},
                                           StoredViewCase{"Back", kDV_CanvasSourceLibrary, "Tee | tee.vrimmat", "Front"},
                                           StoredViewCase{"side", kDV_CanvasSourceLibrary, "Tee | tee.vrimmat", "Front"},
                                           // From a file: not looked for; the page's canvas stays.
                                           StoredViewCase{"Side", kDV_CanvasSourceFile, "", ""}));

// With keep-ratio, a typed width takes the height along and the size list goes to the custom
// item; a width below 0.1 inch is refused and the field shows the stored one again.
TEST_F(CanvasWindowTest, AWidthEditWithKeepRatioTakesTheHeightAlong)
{
  std::vector<std::string> seen;
  int64_t sizeIndex = -1;
  double previewWidth = 0;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    window.OnEntryChosen(&m_template);
    auto* sizes = Find<QComboBox>("mSiz");
    sizes->setCurrentIndex(2);  // "L", 12 x 14
    window.OnCommand(DV_FourCC("mSiz"), nullptr);
    Find<QAbstractButton>("cRat")->click();
    auto* w = Find<QLineEdit>("eSzW");
    for (const char* typed : {"6", "0.05"}) {
      w->setText(typed);
      emit w->editingFinished();
      seen.push_back(w->text().toStdString() + " x " + Find<QLineEdit>("eSzH")->text().toStdString());
    }
    sizeIndex = sizes->currentIndex();
    previewWidth = window.GetPreviewedCanvas()->GetWidth();
    Find<QAbstractButton>("ok  ")->click();
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"6 x 7.000", "6.000 x 7.000"}));
  EXPECT_EQ(sizeIndex, 0);
  EXPECT_NEAR(previewWidth, 6.0, 1e-9);
  EXPECT_DOUBLE_EQ(m_width, 6.0);
  EXPECT_DOUBLE_EQ(m_height, 7.0);
}

// A drag in the preview of a millimetre document: 96 pixels at zoom 1 move the canvas one inch,
// 48 pixels down half an inch, and the position fields show millimetres.
TEST_F(CanvasWindowTest, ADragInAMillimetreDocumentShowsMillimetres)
{
  m_document.m_nMatUnits = 1;
  std::string x, y;
  double left = 0, top = 0;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    window.OnEntryChosen(&m_template);
    CDV_VrimControlMyCanvasPreview& preview = window.GetPreview();
    preview.SetZoom(1.0);
    preview.OnViewMouseDown(10, 10, 0);
    preview.OnViewMouseDragged(106, 58, 0);
    preview.OnViewMouseUp(106, 58, 0);
    x = Find<QLineEdit>("eOrx")->text().toStdString();
    y = Find<QLineEdit>("eOry")->text().toStdString();
    left = window.GetPreviewedCanvas()->GetLeft();
    top = window.GetPreviewedCanvas()->GetTop();
  });
  EXPECT_EQ(x, "25.400");
  EXPECT_EQ(y, "12.700");
  EXPECT_NEAR(left, 1.0, 1e-9);
  EXPECT_NEAR(top, 0.5, 1e-9);
}

// The fields' unit and the factor by the document's unit code; another code shows inches and
// keeps the factor it had. Spin ranges follow the unit: 200 inches, 2000 mm or cm.
TEST_F(CanvasWindowTest, UnitsAndRangesFollowTheDocument)
{
  struct Step
  {
    int64_t unit;
    int64_t fieldUnit;
    double factor;
  };
  const Step steps[] = {{1, kDV_MeasureMillimetres, 25.4}, {7, kDV_MeasureInches, 25.4}, {2, kDV_MeasureCentimetres, 2.54},
                        {-1, kDV_MeasureInches, 2.54},     {0, kDV_MeasureInches, 1.0}};
  for (int64_t documentUnit : {0, 1, 2}) {
    m_document.m_nMatUnits = documentUnit;
    Run([&](TestWindow& window) {
      const double d = documentUnit == 0 ? 200.0 : 2000.0;
      EXPECT_EQ(window.FieldX().GetMinimum(), -d / 2);
      EXPECT_EQ(window.FieldX().GetMaximum(), d / 2);
      EXPECT_EQ(window.FieldW().GetMinimum(), 0.01);
      EXPECT_EQ(window.FieldW().GetMaximum(), d);
      EXPECT_EQ(window.FieldAngle().GetMaximum(), 360.0);
      EXPECT_EQ(window.FieldX().GetDisplayOption(), 5);
      EXPECT_EQ(window.FieldW().GetDisplayOption(), 6);
      EXPECT_EQ(window.GetSettingsTop(), 100);
      if (documentUnit != 0)
        return;
      for (const Step& step : steps) {
        window.SetUnits(step.unit);
        EXPECT_EQ(window.FieldX().GetUnit(), step.fieldUnit) << step.unit;
        EXPECT_EQ(window.GetUnitFactor(), step.factor) << step.unit;
      }
    });
  }
}

// Mirroring: "cMir" and "cMrv" turn the previewed canvas over and are kept with it on OK.
TEST_F(CanvasWindowTest, TheMirrorBoxesTurnTheCanvasOver)
{
  std::vector<int> sides;
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              for (const char* box : {"cMir", "cMrv"}) {
                Find<QAbstractButton>(box)->click();
                // The corner the mark ends in: left (0) or right (1), top (0) or bottom (1).
                CDV_VrimObject* mark = window.GetPreviewedCanvas()->GetChild(0)->GetChild(1);
                sides.push_back((mark->GetLeft() > 4.0 ? 10 : 0) + (mark->GetTop() > 5.5 ? 1 : 0));
              }
              Find<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  EXPECT_EQ(sides, (std::vector<int>{10, 11}));
  ASSERT_NE(m_result, nullptr);
  EXPECT_TRUE(m_result->GetCanvasSettings().m_bFlipHorizontal);
  EXPECT_TRUE(m_result->GetCanvasSettings().m_bFlipVertical);
}

// The tab menu button offers the collection's reload, which builds the collection's folders
// again.
TEST_F(CanvasWindowTest, TheTabMenuReloadsTheCollection)
{
  CountingCollection collection;
  m_pCollection = &collection;
  QStringList items;
  int builtBefore = -1;
  Run([&](CDV_VrimMyCanvasDialog& window) {
    builtBefore = collection.m_nBuilt;
    uitest::WhenMenuPops([&](QMenu* menu) {
      for (QAction* action : menu->actions())
        items << action->text();
      menu->actions().first()->trigger();
    });
    Find<QAbstractButton>("bMym")->click();
    (void)window;
  });
  EXPECT_EQ(items, QStringList{"Reload Library"});
  EXPECT_EQ(collection.m_nBuilt, builtBefore + 1);
}

// The pane reads a folder's entries again (deleting the old ones) each time the folder is chosen:
// the window keeps what it took from the template, so views and sizes still work once the entry
// it showed has been emptied.
TEST_F(CanvasWindowTest, ViewsAndSizesOutliveTheShownEntry)
{
  std::string name;
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              m_template.m_Items.clear();
              m_template.m_Sizes.clear();
              m_template.m_strTitle.Assign("Gone");
              Find<QComboBox>("mViw")->setCurrentIndex(1);
              window.OnCommand(DV_FourCC("mViw"), nullptr);
              Find<QComboBox>("mSiz")->setCurrentIndex(2);
              window.OnCommand(DV_FourCC("mSiz"), nullptr);
              name = Find<QLabel>("sNam")->text().toStdString();
              Find<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  ASSERT_NE(m_result, nullptr);
  EXPECT_EQ(name, "Tee");
  EXPECT_STREQ(m_result->m_strName.GetBuffer(), "Tee");
  EXPECT_STREQ(m_result->GetCanvasSettings().m_strViewName.GetBuffer(), "Side");
  EXPECT_STREQ(m_result->GetCanvasSettings().m_strSizeName.GetBuffer(), "L");
  EXPECT_NEAR(m_result->GetWidth(), 12.0, 1e-9);
  EXPECT_NEAR(m_result->GetHeight(), 14.0, 1e-9);
}

// Showing the stored settings again in a millimetre document writes millimetres, which read back
// as the same inches.
TEST_F(CanvasWindowTest, StoredSettingsShowInTheDocumentsUnit)
{
  m_document.m_nMatUnits = 1;
  std::string width;
  EXPECT_EQ(Run([&](CDV_VrimMyCanvasDialog& window) {
              window.OnEntryChosen(&m_template);
              window.ShowStoredSettings();
              width = Find<QLineEdit>("eSzW")->text().toStdString();
              Find<QAbstractButton>("ok  ")->click();
            }),
            kDV_EndOK);
  EXPECT_EQ(width, "203.200");
  EXPECT_DOUBLE_EQ(m_width, 8.0);
}

}  // namespace canvas_window_test

namespace canvas_window_test {
namespace {

// A collection whose user folder is a folder on the disk.
class DiskCollection : public CountingCollection
{
public:
  explicit DiskCollection(const std::string& folder)
  {
    m_user.m_nFolderKind = kDV_FolderPlain;
    m_user.m_Path = CDV_Path(folder);
  }
  CDV_VrimFileEntry* GetUserFolder() override { return &m_user; }
  CDV_VrimFileEntryFolder m_user{"My Mats"};
};

}  // namespace

// Canvas files and vector files dropped on the window go into the collection's folder; pattern
// files and others do not.
TEST_F(CanvasWindowTest, DroppedCanvasFilesGoIntoTheCollection)
{
  vrimtest::TempDir library, drops;
  DiskCollection collection(library.Path().string());
  m_pCollection = &collection;
  for (const char* name : {"Tee.VRIMMAT", "Dots.vrimpat", "notes.txt"})
    ASSERT_TRUE(vrimtest::WriteBytes(drops.File(name), name));
  Run([&](CDV_VrimMyCanvasDialog& window) {
    for (const char* name : {"Tee.VRIMMAT", "Dots.vrimpat", "notes.txt"})
      window.OnDropFile(CDV_Path(drops.File(name)));
  });
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(library.Path()))
    names.push_back(item.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Tee.VRIMMAT"});
  EXPECT_EQ(vrimtest::ReadBytes(library.File("Tee.VRIMMAT")), "Tee.VRIMMAT");
}

}  // namespace canvas_window_test
