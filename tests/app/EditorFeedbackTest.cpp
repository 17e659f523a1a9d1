// What the main window tells while a user edits, driven through its own keys and clicks: the
// layers list, the status bar's selection size and the zoom box follow every change at once.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DesignFixture.h"
#include "JobHold.h"
#include "support/EntityBomb.h"
#include "UiTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "image/CDV_ImagePng.h"
#include "settings/CDV_VrimApplicationSettings.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimToolViews.h"
#include "workspace/sections/CDV_VrimControlLayers.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimPropertiesParentView.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Layers.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"
#include "workspace/tools/CDV_VrimWorkspaceTextHooks.h"

namespace editor_feedback_test {

namespace {

class EditorFeedback : public apptest::DesignFixture
{
protected:
  // The rows the layers list last laid out (as the side bar shows them until it refreshes).
  int ShownRows()
  {
    return static_cast<int>(Workspace()->GetLayersSection()->GetList().GetContentHeight() / kVrimLayerRowHeight);
  }
  std::string SelectionText()
  {
    return Workspace()->GetStatusBar()->GetText(kVrimSelectionStatusField).GetBuffer();
  }
  std::string ExpectedSelectionText()
  {
    return FormatSelectionStatus(Selection(), Workspace()->GetDocument()->m_nMatUnits);
  }
  std::string ZoomBoxText()
  {
    QWidget* bar = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uStb"));
    auto* box = qobject_cast<QComboBox*>(FindWidgetByTag(bar, uitest::TagOf("mZmm")));
    return box ? box->currentText().toStdString() : std::string("no zoom box");
  }
  static std::string Percent(double zoom) { return std::to_string(static_cast<int>(zoom * 100.0)) + "%"; }
};

TEST_F(EditorFeedback, CopiesMadeWithCtrlDShowInLayersAndTheStatusBarAtOnce)
{
  CDV_VrimObject* square = DrawShape(kDV_ToolShapeRect, 1.0, 1.0, 2.0, 2.0);
  ClickAt(1.5, 1.5);
  ASSERT_EQ(Selection()->GetCount(), 1);
  ASSERT_EQ(ShownRows(), 1);
  const std::string before = SelectionText();
  ASSERT_FALSE(before.empty());

  // Ctrl+D: the duplicate window; three columns, OK.
  uitest::WhenShown duplicateWindow("eCol", [] {
    if (auto* columns = qobject_cast<QLineEdit*>(Tagged("eCol")))
      columns->setText("3");
    uitest::Click("ok  ");
  });
  Press(Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 3);
  (void)square;
  // No click needed: the list has its three rows, the status bar tells the selection as it is.
  EXPECT_EQ(ShownRows(), 3);
  EXPECT_EQ(SelectionText(), ExpectedSelectionText());

  // Ctrl+Z takes the copies away again, and the read-outs follow.
  Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(ShownRows(), 1);
  EXPECT_EQ(SelectionText(), ExpectedSelectionText());
}

TEST_F(EditorFeedback, TheZoomBoxFollowsTheZoomToolAndTheKeys)
{
  CDV_VrimControlMatUI* mat = Workspace()->GetMatView();
  EXPECT_EQ(ZoomBoxText(), Percent(mat->GetZoom()));
  // A click with the zoom tool zooms in about the point.
  const double zoom = mat->GetZoom();
  Workspace()->SetTool(kDV_ToolZoom, 0);
  ClickAt(3.0, 3.0);
  ASSERT_GT(mat->GetZoom(), zoom);
  EXPECT_EQ(ZoomBoxText(), Percent(mat->GetZoom()));
  Workspace()->SetTool(kDV_ToolArrow, 0);
  // Ctrl+0 fits the mat again.
  Press(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(ZoomBoxText(), Percent(mat->GetZoom()));
}

// The characters of the page's top text.
std::string TextOf(apptest::DesignFixture& f, CDV_VrimObject* text)
{
  (void)f;
  std::u32string characters;
  CDV_VrimWorkspaceTextHooks& hooks = GetWorkspaceTextHooks();
  if (!text || !hooks.getCharacters || !hooks.getCharacters(text, characters))
    return "<none>";
  std::string utf8;
  for (char32_t c : characters)
    utf8 += c < 0x80 ? static_cast<char>(c) : '?';
  return utf8;
}

TEST_F(EditorFeedback, OneTypingRunIsOneUndoStep)
{
  CDV_UndoManager* undo = Workspace()->GetDocument()->m_pUndoManager;
  const int64_t steps = undo->GetCount();
  CDV_VrimObject* text = TypeText(kDV_ToolText, 2.0, 3.0, "Hello");
  ASSERT_EQ(TextOf(*this, text), "Hello");
  EXPECT_EQ(undo->GetCount(), steps + 1);
  // A second run at the end of the same text is a step of its own.
  Workspace()->SetTool(kDV_ToolText, 0);
  double x = 0, y = 0;
  CDV_Box2d box = text->GetBounds();
  x = (box.maxX - 2) / 96.0, y = (box.minY + box.maxY) / 2 / 96.0;
  ClickAt(x, y);
  MatView()->setFocus();
  QTest::keyClicks(MatView(), " you");
  uitest::Flush();
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  ASSERT_EQ(TextOf(*this, Top()), "Hello you");
  EXPECT_EQ(undo->GetCount(), steps + 2);
  QTest::keyClick(MatView(), Qt::Key_Escape);
  uitest::Flush();
  Workspace()->SetTool(kDV_ToolArrow, 0);

  // Ctrl+Z takes back " you" at once, then "Hello" at once; Ctrl+Y brings "Hello" back whole.
  Press(Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(TextOf(*this, Top()), "Hello");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 0);
  Press(Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 1);
  EXPECT_EQ(TextOf(*this, Top()), "Hello");
}

namespace {

// A PNG whose header claims `side` x `side` pixels, its rows a few deflated bytes; with `text`, a
// tEXt chunk after the header whose length field claims 1.9 GB of the few bytes it holds.
std::string ClaimingPng(uint32_t side = 60000, bool text = false)
{
  auto be32 = [](std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
      out.push_back(static_cast<char>(v >> shift));
  };
  auto chunk = [&be32](std::string& out, const char* type, const std::string& data, uint32_t claimed = 0) {
    be32(out, claimed ? claimed : static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    be32(out, static_cast<uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
  };
  std::string header;
  be32(header, side);
  be32(header, side);
  header += std::string("\x08\x02\0\0\0", 5);
  const uint8_t rows[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  uLongf packed = compressBound(sizeof(rows));
  std::string deflated(packed, '\0');
  compress2(reinterpret_cast<Bytef*>(deflated.data()), &packed, rows, sizeof(rows), 9);
  deflated.resize(packed);
  std::string png = "\x89PNG\r\n\x1a\n";
  chunk(png, "IHDR", header);
  if (text)
    chunk(png, "tEXt", std::string("Title\0x", 7), 1900000000u);
  chunk(png, "IDAT", deflated);
  chunk(png, "IEND", "");
  return png;
}

// Bytes that are no file of any kind.
std::string Noise()
{
  std::string bytes(4096, '\0');
  uint32_t state = 7;
  for (char& c : bytes)
  {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

// The process's peak resident memory in kB since the last reset (the kernel's VmHWM).
int64_t PeakKilobytes()
{
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0)
      return std::atoll(line.c_str() + 6);
  return -1;
}
// Sets the peak back to what the process holds now.
void ResetPeak()
{
  std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace

// File > Import of files that are not what their names say, or that claim more than they hold:
// the message names the file and the reason, and nothing lands on the page.
TEST_F(EditorFeedback, AFileThatDoesNotImportIsNamedWithTheReason)
{
  vrimtest::TempDir dir;
  const struct
  {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"photo.svg", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "The file \"photo.svg\" could not be imported: it is not an SVG file (its content is not XML text)."},
      {"cut.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1in\" height=\"1in\">\n<rect width=\"1\"\n",
       "The file \"cut.svg\" could not be imported: it is damaged at line 2, column 1 (unclosed token)."},
      {"notes.svg", "<?xml version=\"1.0\"?>\n<notes><note>x</note></notes>\n",
       "The file \"notes.svg\" could not be imported: it is not an SVG file (its root element is \"notes\")."},
      {"empty.svg", "", "The file \"empty.svg\" could not be imported: it is empty."},
      {"laughs.svg", vrimtest::EntityBombSvg(),
       "The file \"laughs.svg\" could not be imported: its entity declarations expand to many times the file's "
       "own size, as a file made to exhaust the memory does."},
      {"claims.png", ClaimingPng(),
       "The file \"claims.png\" could not be imported: its picture of 60000 × 60000 pixels is larger than the "
       "program opens (100 million pixels at most)."},
      {"chunk.png", ClaimingPng(3, true),
       "The file \"chunk.png\" could not be imported: it is damaged: its picture of 3 × 3 pixels needs more data "
       "than the file holds."},
      {"noise.pdf", Noise(),
       "The file \"noise.pdf\" could not be imported: it is not a PDF file (its first kilobyte holds no \"%PDF-\" "
       "header)."},
      {"noise.dxf", Noise(),
       "The file \"noise.dxf\" could not be imported: it is not a DXF drawing: its line 1 holds what is no text, "
       "where a DXF drawing begins with a line that holds only a number (0)."},
  };
  for (const auto& c : cases)
  {
    const std::string file = dir.File(c.name);
    ASSERT_TRUE(vrimtest::WriteBytes(file, c.bytes)) << c.name;
    apptest::AnsweredMessages messages;
    const std::vector<std::string>& shown = messages.Texts();
    m_panels.answers.push_back(file);
    apptest::JobBound bound(std::string("the import of ") + c.name, 10000);
    ASSERT_TRUE(Choose("mImp")) << c.name;
    ASSERT_TRUE(uitest::RunUntil([&] { return !shown.empty(); }, std::string("the message about ") + c.name));
    ASSERT_EQ(shown.size(), 1u) << c.name;
    EXPECT_NE(shown[0].find(c.message), std::string::npos) << shown[0];
    EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 0) << c.name;
  }
  EXPECT_EQ(ClaimingPng().size(), 74u);
}

// The entity bomb is refused with its message while the program's memory grows by less than
// 100 MB: the reading stops at its bound on entities instead of laying out a megabyte of text.
TEST_F(EditorFeedback, AnEntityBombIsRefusedWithoutClaimingMemory)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("laughs.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(file, vrimtest::EntityBombSvg()));
  apptest::AnsweredMessages messages;
  const std::vector<std::string>& shown = messages.Texts();
  m_panels.answers.push_back(file);
  ResetPeak();
  const int64_t before = PeakKilobytes();
  ASSERT_GT(before, 0);
  // An import still running ten seconds on is no refusal: the test ends there.
  apptest::JobBound bound("the import of laughs.svg", 10000);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return !shown.empty(); }, "the message about laughs.svg"));
  EXPECT_LT(PeakKilobytes() - before, 100 * 1024);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("\"laughs.svg\" could not be imported: its entity declarations"), std::string::npos)
      << shown[0];
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 0);
}

// A PNG of some 90 bytes whose text chunk claims 1.9 GB is refused with its message while the
// program's memory grows by less than 100 MB: the chunk is refused before libpng allocates for it.
TEST_F(EditorFeedback, APngWhoseChunkClaimsGigabytesIsRefusedWithoutClaimingMemory)
{
  vrimtest::TempDir dir;
  const std::string file = dir.File("chunk.png");
  ASSERT_TRUE(vrimtest::WriteBytes(file, ClaimingPng(3, true)));
  apptest::AnsweredMessages messages;
  const std::vector<std::string>& shown = messages.Texts();
  m_panels.answers.push_back(file);
  ResetPeak();
  const int64_t before = PeakKilobytes();
  ASSERT_GT(before, 0);
  apptest::JobBound bound("the import of chunk.png", 10000);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return !shown.empty(); }, "the message about chunk.png"));
  EXPECT_LT(PeakKilobytes() - before, 100 * 1024);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("\"chunk.png\" could not be imported: it is damaged: its picture of 3 × 3 pixels"),
            std::string::npos)
      << shown[0];
  EXPECT_EQ(Page()->GetRoot()->GetChildCount(), 0);
}

// File > Trace Bitmap with a picture selected: the window takes the picture at once.
TEST_F(EditorFeedback, TheTraceWindowTakesTheSelectedPicture)
{
  vrimtest::TempDir dir;
  const std::string picture = WritePicture(dir, "quarters.png", 64);
  m_panels.answers.push_back(picture);
  ASSERT_TRUE(Choose("mImg"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == 1; }));
  const CDV_Box2d box = Top()->GetBounds();
  ClickAt((box.minX + box.maxX) / 2 / 96.0, (box.minY + box.maxY) / 2 / 96.0);
  ASSERT_EQ(Selection()->GetCount(), 1);
  std::string label;
  uitest::WhenShown traceWindow("sAui", [&] {
    if (auto* text = qobject_cast<QLabel*>(Tagged("sAui")))
      label = text->text().toStdString();
    uitest::Click("not!");
  });
  ASSERT_TRUE(Choose("mTbm"));
  EXPECT_EQ(label, "(selection)");
}

// The first picture below an object (the object itself when it is one).
CDV_VrimObject* PictureIn(CDV_VrimObject* object)
{
  if (object == nullptr || object->m_nKind == kVrimKindImage)
    return object;
  for (int64_t i = 0; i < object->GetChildCount(); ++i)
    if (CDV_VrimObject* found = PictureIn(object->GetChild(i)))
      return found;
  return nullptr;
}

// File > Import of a picture makes a group of the picture and its cut outline. With that group
// selected, File > Trace Bitmap traces its picture, and the traced shape lies over the dark
// pixels it traces, not at the picture's corner.
TEST_F(EditorFeedback, TracingAnImportedPictureLandsOverTheTracedPixels)
{
  vrimtest::TempDir dir;
  constexpr int kWidth = 120, kHeight = 90;
  constexpr int kLeft = 30, kTop = 20, kRight = 90, kBottom = 60;  // the dark rectangle
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth * kHeight * 4), 255);
  for (int y = kTop; y < kBottom; ++y)
    for (int x = kLeft; x < kRight; ++x)
      std::fill_n(&pixels[static_cast<size_t>((y * kWidth + x) * 4)], 3, uint8_t(0));
  CDV_ImagePng png;
  ASSERT_TRUE(png.Create32(kWidth, kHeight, 32, pixels.data()));
  const std::string file = dir.File("shape.png");
  ASSERT_TRUE(png.SaveFile(CDV_Path(file)));
  m_panels.answers.push_back(file);
  ASSERT_TRUE(Choose("mImp"));
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == 1; }));
  CDV_VrimObject* imported = Top();
  CDV_VrimObject* picture = PictureIn(imported);
  ASSERT_NE(picture, nullptr);
  const CDV_Box2d box = imported->GetBounds();
  ClickAt((box.minX + box.maxX) / 2 / 96.0, (box.minY + box.maxY) / 2 / 96.0);
  ASSERT_EQ(Selection()->GetCount(), 1);
  ASSERT_EQ(Selection()->GetObject(0), imported);

  std::string label;
  bool okEnabled = false;
  uitest::WhenShown traceWindow("sAui", [&] {
    if (auto* text = qobject_cast<QLabel*>(Tagged("sAui")))
      label = text->text().toStdString();
    okEnabled = Tagged("ok  ") && Tagged("ok  ")->isEnabled();
    if (okEnabled)
      uitest::Click("ok  ");
    else if (QWidget* window = QApplication::activeModalWidget())
      window->close();  // a window with nothing to trace
  });
  ASSERT_TRUE(Choose("mTbm"));
  EXPECT_EQ(label, "(selection)");
  EXPECT_TRUE(okEnabled);
  ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == 2; }));
  const CDV_Box2d traced = Top()->GetBounds();
  const CDV_Box2d shown = picture->GetBounds();
  const double pixelX = (shown.maxX - shown.minX) / kWidth, pixelY = (shown.maxY - shown.minY) / kHeight;
  EXPECT_NEAR(traced.minX, shown.minX + kLeft * pixelX, pixelX);
  EXPECT_NEAR(traced.minY, shown.minY + kTop * pixelY, pixelY);
  EXPECT_NEAR(traced.maxX, shown.minX + kRight * pixelX, pixelX);
  EXPECT_NEAR(traced.maxY, shown.minY + kBottom * pixelY, pixelY);
}

// View > Snap > Snap to Grid: a rectangle drawn near grid lines lands on them, and one moved with
// the mouse lands with its corner on them, also where the lines fall between two of the
// document's pixels (a 50 mm grid in 5 parts: lines every 10 mm).
TEST_F(EditorFeedback, SnapToGridPutsDrawnAndMovedShapesOnTheGridLines)
{
  CDV_VrimApplicationSettings& settings = ApplicationSettings();
  settings.SetDouble("user_grid_hdistance", 50.0 / 25.4);
  settings.SetInt("user_grid_hsubdivisions", 5);
  settings.SetBool("snap_obj", false);
  settings.SetBool("snap_guide", false);
  settings.SetBool("snap_grid", false);
  ASSERT_TRUE(Choose("mVSg"));
  ASSERT_TRUE(settings.GetBool("snap_grid"));
  auto millimetres = [](double units) { return units / 96.0 * 25.4; };
  constexpr double mm = 1.0 / 25.4;
  CDV_VrimObject* rect = DrawShape(kDV_ToolShapeRect, 249.767 * mm, 30.6 * mm, 279.6 * mm, 59.7 * mm);
  const CDV_Box2d drawn = rect->GetBounds();
  EXPECT_NEAR(millimetres(drawn.minX), 250.0, 1e-6);
  EXPECT_NEAR(millimetres(drawn.minY), 30.0, 1e-6);
  EXPECT_NEAR(millimetres(drawn.maxX), 280.0, 1e-6);
  EXPECT_NEAR(millimetres(drawn.maxY), 60.0, 1e-6);
  // Moved about 40 mm left and 21 mm down from inside it: its corner lands on the lines.
  Drag(265.0 * mm, 45.0 * mm, 224.6 * mm, 65.8 * mm);
  const CDV_Box2d moved = rect->GetBounds();
  EXPECT_NEAR(millimetres(moved.minX), 210.0, 1e-6);
  EXPECT_NEAR(millimetres(moved.minY), 50.0, 1e-6);
  EXPECT_NEAR(millimetres(moved.maxX - moved.minX), 30.0, 1e-6);
}

// Imported designs do not hide one another: each further import of the same file lands a
// quarter inch right of and below the last; a QR code made with Effects > QR Code lands where
// imports land in the view (and beyond them), not at the mat's corner.
TEST_F(EditorFeedback, ImportsStepAwayFromTheLastAndCodesComeIntoView)
{
  vrimtest::TempDir dir;
  const std::string svg = dir.File("square.svg");
  ASSERT_TRUE(vrimtest::WriteBytes(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"2in\" "
                                        "viewBox=\"0 0 2 2\"><rect x=\"0.5\" y=\"0.5\" width=\"1\" height=\"1\"/></svg>"));
  std::vector<CDV_Box2d> boxes;
  for (int i = 0; i < 3; ++i)
  {
    m_panels.answers.push_back(svg);
    ASSERT_TRUE(Choose("mImp"));
    ASSERT_TRUE(uitest::RunUntil([&] { return Page()->GetRoot()->GetChildCount() == i + 1; }));
    boxes.push_back(Top()->GetBounds());
  }
  for (int i = 1; i < 3; ++i)
  {
    EXPECT_NEAR(boxes[i].minX - boxes[i - 1].minX, 24.0, 1e-6) << i;
    EXPECT_NEAR(boxes[i].minY - boxes[i - 1].minY, 24.0, 1e-6) << i;
  }
  double x = 0, y = 0;
  Workspace()->GetMatView()->GetPlacementPoint(x, y);
  EXPECT_NEAR(boxes[0].minX, x * 96.0, 1e-6);
  EXPECT_NEAR(boxes[0].minY, y * 96.0, 1e-6);

  // The QR code's OK puts it at the same point, a step beyond the three squares.
  Press(Qt::Key_A, Qt::ControlModifier);
  uitest::WhenShown qrWindow("eVl1", [] {
    if (auto* text = qobject_cast<QLineEdit*>(Tagged("eVl1")))
      text->setText("https://example.org/");
    uitest::Click("ok  ");
  });
  ASSERT_TRUE(Choose("mOQR"));
  ASSERT_EQ(Page()->GetRoot()->GetChildCount(), 4);
  const CDV_Box2d code = Top()->GetBounds();
  EXPECT_NEAR(code.minX, x * 96.0 + 3 * 24.0, 1e-6);
  EXPECT_NEAR(code.minY, y * 96.0 + 3 * 24.0, 1e-6);
}

// At 800 x 600 the tools panel is shorter than its buttons: it scrolls, and the last tools (the
// hand among them) come within reach through its lower arrow.
TEST_F(EditorFeedback, InASmallWindowTheToolsPanelScrollsToItsLastTools)
{
  QMainWindow* window = m_delegate->window();
  window->resize(800, 600);
  uitest::Flush();
  QWidget* root = m_delegate->GetViewController()->GetNativeControl(uitest::TagOf("uTlp"));
  auto* panel = qobject_cast<CDVNS_VrimToolsPanelNSView*>(root);
  ASSERT_NE(panel, nullptr);
  QWidget* hand = FindWidgetByTag(panel, uitest::TagOf("bHnd"));
  ASSERT_NE(hand, nullptr);
  ASSERT_GT(panel->GetScrollRange(), 0) << "panel " << panel->height();
  auto* down = panel->findChild<QAbstractButton*>(QStringLiteral("m_buttonToolsScrollDown"));
  ASSERT_NE(down, nullptr);
  ASSERT_TRUE(down->isVisible());
  // The hand lies below the panel's visible height until the arrow is pressed often enough.
  EXPECT_GT(hand->geometry().bottom(), panel->height() - 14);
  for (int i = 0; i < 20 && hand->geometry().bottom() > panel->height() - 14; ++i)
  {
    ASSERT_TRUE(uitest::ClickOn(down)) << "the arrow is covered";
    uitest::Flush();
  }
  EXPECT_LE(hand->geometry().bottom(), panel->height() - 14);
  EXPECT_TRUE(uitest::ClickOn(hand));
  uitest::Flush();
  EXPECT_EQ(Workspace()->GetDocument()->m_toolData.GetKind(), kDV_ToolHand);
  // Back at the window's own size everything fits and nothing is scrolled.
  window->resize(1200, 900);
  uitest::Flush();
  EXPECT_EQ(panel->GetScrollRange(), 0);
  EXPECT_EQ(panel->GetScrollOffset(), 0);
  EXPECT_FALSE(down->isVisible());
}

// At 800 x 600 the side bar gives room first: the property panel narrows (its sections scroll
// sideways so that every control stays in reach) and the mat keeps five eighths of the width; at
// 1600 x 1000 the panel is back at its own width with nothing to scroll.
TEST_F(EditorFeedback, InASmallWindowTheSideBarGivesRoomToTheMatFirst)
{
  QMainWindow* window = m_delegate->window();
  auto view = [this](const char* tag) { return m_delegate->GetViewController()->GetNativeControl(uitest::TagOf(tag)); };
  const int usual = view("vhPr")->width();
  ASSERT_EQ(usual, 253);
  auto sideways = [&] {
    int range = 0;
    for (QScrollArea* scroll : view("vhPr")->findChildren<QScrollArea*>(QStringLiteral("m_scrollSection")))
      if (scroll->isVisible())
        range = std::max(range, scroll->horizontalScrollBar()->maximum());
    return range;
  };
  window->resize(800, 600);
  uitest::Flush();
  const QRect mat = view("uPgs")->geometry();
  EXPECT_GE(mat.width() * 8, window->width() * 5) << mat.width() << " of " << window->width();
  EXPECT_EQ(view("vhPr")->width(), kVrimPropPanelLeastWidth);
  EXPECT_EQ(mat.right() + 1, view("uPsp")->x());
  EXPECT_EQ(view("uPsp")->geometry().right() + 1, view("vhPr")->x());
  EXPECT_EQ(view("vhPr")->geometry().right() + 1, view("uPrb")->x());
  EXPECT_EQ(view("uPrb")->geometry().right() + 1, window->width());
  EXPECT_EQ(view("uPjb")->geometry().right(), mat.right());
  EXPECT_GT(sideways(), 0);
  vrimtest::TempDir fallback;
  EXPECT_TRUE(window->grab().save(QString::fromStdString(uitest::PictureFolder(fallback) + "/side-bar-800.png")));

  window->resize(1600, 1000);
  uitest::Flush();
  EXPECT_EQ(view("vhPr")->width(), usual);
  EXPECT_EQ(view("vhPr")->geometry().right() + 1, view("uPrb")->x());
  EXPECT_EQ(view("uPgs")->geometry().right() + 1, view("uPsp")->x());
  EXPECT_EQ(sideways(), 0);

  // A width the user drags the panel to is the one it comes back to.
  CDV_VrimControlPropertiesSplitBar* bar = Workspace()->GetPropSplitBar();
  ASSERT_NE(bar, nullptr);
  const int from = view("uPsp")->x() + 2;
  bar->BeginDrag(from, 100);
  bar->Drag(from + 40, 100, 0);
  bar->EndDrag(from + 40, 100, 0);
  ASSERT_EQ(view("vhPr")->width(), usual - 40);
  window->resize(800, 600);
  uitest::Flush();
  EXPECT_EQ(view("vhPr")->width(), kVrimPropPanelLeastWidth);
  window->resize(1600, 1000);
  uitest::Flush();
  EXPECT_EQ(view("vhPr")->width(), usual - 40);
  EXPECT_EQ(view("vhPr")->geometry().right() + 1, view("uPrb")->x());
}

}  // namespace

}  // namespace editor_feedback_test
