// The colour picker over its shipped layout: the colour set before the run and read after OK,
// Cancel keeping it, the model fields and sliders, pens picked from the swatch grid and list by
// real mouse presses, the custom colour boxes, and the custom colours kept in "ColorPicker.dat".
#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/CDV_ControlColorButton.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "ui/native/CDVNS_VrimCutLists.h"

namespace color_picker_dialog_test {

namespace {

using uitest::Click;
using uitest::Find;

// Types into a field and ends the editing, as leaving the field does.
void Type(const char* tag, const char* text)
{
  if (auto* field = Find<QLineEdit>(tag)) {
    field->setText(QString::fromUtf8(text));
    emit field->editingFinished();
  }
}

std::string Text(const char* tag)
{
  auto* field = Find<QLineEdit>(tag);
  return field != nullptr ? field->text().toStdString() : "<none>";
}

// A mouse press (or, with `move`, a movement without buttons) at the point of the view.
void MouseAt(const char* tag, int x, int y, bool move = false)
{
  QWidget* view = Find<QWidget>(tag);
  if (view == nullptr)
    return;
  const QPointF local(x, y);
  const QPointF global = view->mapToGlobal(local);
  QMouseEvent event(move ? QEvent::MouseMove : QEvent::MouseButtonPress, local, global,
                    move ? Qt::NoButton : Qt::LeftButton, move ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &event);
}

void Choose(const char* tag, int index)
{
  if (auto* combo = Find<QComboBox>(tag)) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  }
}

CDV_Color Rgb(int r, int g, int b)
{
  CDV_Color c;
  c.SetFromRgbValue(static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16));
  return c;
}

// 0x00BBGGRR of a colour.
uint32_t Packed(const CDV_Color& color)
{
  CDV_Color copy(color);
  return copy.ToARGB() & 0xFFFFFFu;
}

// Pen sets of the test: "Warm" with pens of colour (10 i, 100, 200) named "W<i>", "Cool" with
// three pens (0, 50 + i, 255) named "C<i>", "Many" with 300 pens (i mod 256, 255 - i mod 256, 7) named "M<i>".
class FakePenSet : public CDV_SwatchPenSet
{
public:
  std::vector<CDV_SwatchPen> pens;
  int64_t GetPenCount() const override { return static_cast<int64_t>(pens.size()); }
  bool GetPen(int64_t index, CDV_SwatchPen& pen) const override
  {
    if (index < 0 || index >= GetPenCount())
      return false;
    pen = pens[static_cast<size_t>(index)];
    return true;
  }
};

class FakePenSource : public CDV_ColorPickerPenSource
{
public:
  FakePenSource()
  {
    for (int i = 0; i < 12; ++i)
      warm.pens.push_back({&warm, "W" + std::to_string(i), Rgb(10 * i, 100, 200), i + 1});
    for (int i = 0; i < 3; ++i)
      cool.pens.push_back({&cool, "C" + std::to_string(i), Rgb(0, 50 + i, 255), 100 + i});
    for (int i = 0; i < 300; ++i)
      many.pens.push_back({&many, "M" + std::to_string(i), Rgb(i % 256, 255 - i % 256, 7), 200 + i});
  }
  int64_t GetSetCount() override { return 3; }
  std::string GetSetName(int64_t index) override
  {
    const char* names[] = {"Warm", "Cool", "Many"};
    return index >= 0 && index < 3 ? names[index] : "";
  }
  const CDV_SwatchPenSet* GetSet(int64_t index) override
  {
    const CDV_SwatchPenSet* sets[] = {&warm, &cool, &many};
    return index >= 0 && index < 3 ? sets[index] : nullptr;
  }
  FakePenSet warm;
  FakePenSet cool;
  FakePenSet many;
};

class ColorPickerDialogTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterCutListPeers();  // the scroll views
    DeclareColorPickerWindowController();
    CDV_ColorPickerDialog::ResetCustomColors();
    SetColorPickerPenSource(&m_source);
  }
  void TearDown() override
  {
    SetColorPickerPenSource(nullptr);
    CDV_ColorPickerDialog::ResetCustomColors();
    uitest::Flush();
  }

  int64_t Run(CDV_ColorPickerDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunModal([&] { return dialog.Run(); }, action);
  }

  FakePenSource m_source;
};

TEST_F(ColorPickerDialogTest, OkAnswersTheColourChosenInTheModelControls)
{
  CDV_ColorPickerDialog dialog;
  dialog.SetColor(Rgb(18, 52, 86));
  std::vector<std::string> shown;
  uint32_t oldBox = 0, afterSlider = 0, afterField = 0;
  const int64_t code = Run(dialog, [&] {
    for (const char* tag : {"eRed", "eGrn", "eBlu", "eHex"})
      shown.push_back(Text(tag));
    if (auto* slider = Find<QSlider>("lGrn"))
      shown.push_back(std::to_string(slider->value()));
    oldBox = Packed(static_cast<CDV_ControlColorPickerColorBox*>(
                        ControlOfView(Find<QWidget>("cOld")))->GetColor());
    // The green slider moves to 200: the fields follow.
    if (auto* slider = Find<QSlider>("lGrn"))
      slider->setValue(200);
    afterSlider = Packed(dialog.GetCurrentColor());
    shown.push_back(Text("eGrn") + " " + Text("eHex"));
    // Blue typed as 300 is taken as 255.
    Type("eBlu", "300");
    afterField = Packed(dialog.GetCurrentColor());
    shown.push_back(Text("eBlu"));
    Type("eHex", "#a0b1c2");
    shown.push_back(Text("eRed") + " " + Text("eGrn") + " " + Text("eBlu") + " " + Text("eHex"));
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(shown, (std::vector<std::string>{"18", "52", "86", "123456", "52", "200 12C856", "255",
                                             "160 177 194 A0B1C2"}));
  EXPECT_EQ(oldBox, 0x563412u);
  EXPECT_EQ(afterSlider, 0x56C812u);
  EXPECT_EQ(afterField, 0xFFC812u);
  EXPECT_EQ(Packed(dialog.GetColor()), 0xC2B1A0u);
}

TEST_F(ColorPickerDialogTest, CancelAndTheCloseButtonKeepTheColourSetBeforeTheRun)
{
  CDV_ColorPickerDialog dialog;
  dialog.SetColor(Rgb(1, 2, 3));
  const int64_t code = Run(dialog, [&] {
    Type("eHex", "FF0000");
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_EQ(Packed(dialog.GetColor()), 0x030201u);
  const int64_t closed = Run(dialog, [&] {
    Type("eRed", "99");
    uitest::ModalWindow()->close();
  });
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(Packed(dialog.GetColor()), 0x030201u);
}

TEST_F(ColorPickerDialogTest, TextThatIsNotAColourLeavesTheCurrentColour)
{
  CDV_ColorPickerDialog dialog;
  dialog.SetColor(Rgb(0x11, 0x22, 0x33));
  std::vector<std::string> shown;
  Run(dialog, [&] {
    for (const char* text : {"12345", "GGGGGG", "", "#abc"}) {
      Type("eHex", text);
      shown.push_back(Text("eHex"));
    }
    Type("eRed", "x1");
    shown.push_back(Text("eRed"));
    Click("ok  ");
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"112233", "112233", "112233", "AABBCC", "170"}));
  EXPECT_EQ(Packed(dialog.GetColor()), 0xCCBBAAu);
}

// A drag (or a release) at the point of the view.
void MouseEventAt(const char* tag, QEvent::Type type, int x, int y)
{
  QWidget* view = Find<QWidget>(tag);
  if (view == nullptr)
    return;
  const QPointF local(x, y);
  const Qt::MouseButtons held = type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton;
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, view->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(view, &event);
}

TEST_F(ColorPickerDialogTest, TheModelMapGivesHueAcrossAndSaturationDown)
{
  // The map is 180 x 121: two degrees of hue a pixel, saturation 1 at the top, 0 at the bottom.
  CDV_ColorPickerDialog dialog;
  std::vector<std::string> picked;
  uint32_t pixel = 0;
  bool draggingAfterRelease = true;
  Run(dialog, [&] {
    struct Point
    {
      int x, y;
    };
    for (Point p : {Point{0, 0}, Point{60, 0}, Point{120, 60}, Point{30, 120}, Point{-10, -5}}) {
      MouseAt("uMap", p.x, p.y);
      picked.push_back(Text("eHex"));
    }
    // Dragging keeps picking until the release.
    MouseEventAt("uMap", QEvent::MouseMove, 90, 0);
    picked.push_back(Text("eHex"));
    MouseEventAt("uMap", QEvent::MouseButtonRelease, 90, 0);
    draggingAfterRelease = dialog.GetModelMap().IsDragging();
    MouseEventAt("uMap", QEvent::MouseMove, 0, 0);
    picked.push_back(Text("eHex"));
    // The map's pixel under a point is the colour picked there.
    DV_SURFACEPIXELS pixels;
    CDV_DrawContext& canvas = dialog.GetModelMap().GetCanvas();
    canvas.Flush();
    if (canvas.GetSurfacePixels(pixels) && pixels.width > 150 && pixels.height > 100)
      pixel = *reinterpret_cast<const uint32_t*>(pixels.data + 100 * pixels.stride + 150 * 4) & 0xFFFFFFu;
    MouseAt("uMap", 150, 100);
    Click("ok  ");
  });
  EXPECT_EQ(picked, (std::vector<std::string>{"FF0000", "00FF00", "8080FF", "FFFFFF", "FF0000", "00FFFF",
                                              "00FFFF"}));
  EXPECT_FALSE(draggingAfterRelease);
  const uint32_t chosen = Packed(dialog.GetColor());
  // The surface keeps 0x00RRGGBB; the colour packs 0x00BBGGRR.
  EXPECT_EQ(pixel, ((chosen & 0xFF) << 16) | (chosen & 0xFF00) | ((chosen >> 16) & 0xFF));
  EXPECT_NE(chosen, 0u);
}

TEST_F(ColorPickerDialogTest, APressOnASwatchMakesItsPenTheCurrentColour)
{
  CDV_ColorPickerDialog dialog;
  std::vector<std::string> sets;
  bool gridInScroll = false, listHidden = false, gridHiddenAfterSwitch = false;
  uint32_t afterGrid = 0, secondRow = 0, firstOfSecondRow = 1, afterCool = 0, afterList = 0;
  int64_t gridColumns = 0;
  std::string hovered, hex, hoveredAfterSwitch = "<unset>";
  vrimtest::TempDir pictures;
  const std::string picture = uitest::PictureFolder(pictures) + "/color-picker.png";
  bool pictureSaved = false;
  const int64_t code = Run(dialog, [&] {
    auto* combo = Find<QComboBox>("mPal");
    for (int i = 0; combo != nullptr && i < combo->count(); ++i)
      sets.push_back(combo->itemText(i).toStdString());
    if (auto* scroll = qobject_cast<QScrollArea*>(Find<QWidget>("vCpl")))
      gridInScroll = scroll->widget() == Find<QWidget>("uCpl");
    listHidden = Find<QWidget>("vCll") != nullptr && Find<QWidget>("vCll")->isHidden();
    const int64_t columns = dialog.GetSwatchPane().GetGrid().GetColumns();
    // The second cell of the first row: pen W1.
    MouseAt("uCpl", 24 + 5, 5);
    afterGrid = Packed(dialog.GetCurrentColor());
    hex = Text("eHex");
    // The first cell of the second row: the pen after the first row's.
    MouseAt("uCpl", 3, 24 + 3);
    secondRow = Packed(dialog.GetCurrentColor());
    firstOfSecondRow = Packed(Rgb(static_cast<int>(10 * columns), 100, 200));
    gridColumns = columns;
    MouseAt("uCpl", 24 * 2 + 1, 1, true);
    pictureSaved = uitest::ModalWindow()->grab().save(QString::fromStdString(picture));
    hovered = dialog.GetSwatchPane().GetHoveredText();
    if (auto* label = Find<QLabel>("sCol"))
      hovered += "/" + label->text().toStdString();
    // Another set, shown as a list: row 2 is pen C2. The hovered pen's text goes.
    Choose("mPal", 1);
    if (auto* label = Find<QLabel>("sCol"))
      hoveredAfterSwitch = label->text().toStdString();
    Choose("svPl", 1);
    gridHiddenAfterSwitch = Find<QWidget>("vCpl")->isHidden() && !Find<QWidget>("vCll")->isHidden();
    MouseAt("uCpl", 3, 3);  // a hidden view's pen still shows the shown set
    afterCool = Packed(dialog.GetCurrentColor());
    MouseAt("uCll", 40, 24 * 2 + 10);
    afterList = Packed(dialog.GetCurrentColor());
    MouseAt("uCll", 40, 24 * 3 + 10);  // below the last pen: nothing
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(sets, (std::vector<std::string>{"Warm", "Cool", "Many"}));
  EXPECT_TRUE(gridInScroll);
  EXPECT_TRUE(listHidden);
  EXPECT_EQ(afterGrid, 0xC8640Au);
  EXPECT_EQ(hex, "0A64C8");
  // The grid is narrower than the 12 pens: a second row exists.
  EXPECT_GT(gridColumns, 2);
  EXPECT_LT(gridColumns, 12);
  EXPECT_EQ(secondRow, firstOfSecondRow);
  EXPECT_EQ(hovered, "W2/W2");
  EXPECT_EQ(hoveredAfterSwitch, "");
  EXPECT_TRUE(pictureSaved);
  EXPECT_TRUE(gridHiddenAfterSwitch);
  EXPECT_EQ(afterCool, 0xFF3200u);
  EXPECT_EQ(afterList, 0xFF3400u);
  EXPECT_EQ(Packed(dialog.GetColor()), 0xFF3400u);
}

TEST_F(ColorPickerDialogTest, ALargeSetScrollsAndEveryRowIsDrawnAndPressable)
{
  CDV_ColorPickerDialog dialog;
  int64_t columns = 0, documentHeight = 0, scrollMaximum = 0;
  uint32_t lastRowPixel = 0, picked = 0;
  Run(dialog, [&] {
    Choose("mPal", 2);
    uitest::Flush();
    columns = dialog.GetSwatchPane().GetGrid().GetColumns();
    if (auto* scroll = qobject_cast<QScrollArea*>(Find<QWidget>("vCpl"))) {
      documentHeight = scroll->widget()->height();
      scrollMaximum = scroll->verticalScrollBar()->maximum();
      scroll->verticalScrollBar()->setValue(scrollMaximum);
    }
    uitest::Flush();
    if (columns <= 0)
      return;
    const int64_t lastRow = (300 - 1) / columns;
    // The canvas covers the whole document: the last pen's cell holds its colour.
    const int64_t lastColumn = 299 % columns;
    DV_SURFACEPIXELS pixels;
    CDV_DrawContext& canvas = dialog.GetSwatchPane().GetGrid().GetCanvas();
    canvas.Flush();
    if (canvas.GetSurfacePixels(pixels) && pixels.height > lastRow * 24 + 12)
      lastRowPixel = *reinterpret_cast<const uint32_t*>(pixels.data + (lastRow * 24 + 12) * pixels.stride +
                                                        (lastColumn * 24 + 12) * 4) &
                     0xFFFFFFu;
    // Presses arrive in document coordinates, wherever the view is scrolled.
    MouseAt("uCpl", static_cast<int>(lastColumn * 24 + 5), static_cast<int>(lastRow * 24 + 5));
    picked = Packed(dialog.GetCurrentColor());
    Click("ok  ");
  });
  ASSERT_GT(columns, 2);
  const int64_t rows = (300 + columns - 1) / columns;
  EXPECT_GE(documentHeight, rows * 24);
  EXPECT_GT(scrollMaximum, 0);
  EXPECT_EQ(lastRowPixel, 43u << 16 | 212u << 8 | 7u);  // pen 299: (43, 212, 7) as 0x00RRGGBB
  EXPECT_EQ(picked, Packed(Rgb(43, 212, 7)));
}

TEST_F(ColorPickerDialogTest, CustomBoxesPickTheirColourAndTakeTheCurrentOne)
{
  CDV_ColorPickerDialog::SetCustomColor(2, Rgb(9, 8, 7));
  CDV_ColorPickerDialog dialog;
  dialog.SetColor(Rgb(0, 0, 0));
  std::vector<std::string> steps;
  Run(dialog, [&] {
    // Box 3 holds the custom colour of index 2.
    MouseAt("cu03", 4, 4);
    CDV_ControlColorPickerColorBoxCustom* third = dialog.GetCustomBox(3);
    steps.push_back(Text("eHex") + (third->IsSelected() ? " selected" : " plain"));
    // Another box: the third one is plain again.
    MouseAt("cu05", 4, 4);
    steps.push_back(std::string(third->IsSelected() ? "3 selected" : "3 plain") +
                    (dialog.GetCustomBox(5)->IsSelected() ? " 5 selected" : " 5 plain") + " " + Text("eHex"));
    // The current colour goes into the selected box.
    Type("eHex", "102030");
    Click("bAdC");
    steps.push_back(std::to_string(Packed(dialog.GetCustomBox(5)->GetColor())));
    Click("not!");
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"090807 selected", "3 plain 5 selected FFFFFF",
                                             std::to_string(0x302010)}));
  // The custom colours live on after the run, whatever its end.
  EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(4)), 0x302010u);
  EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(2)), 0x070809u);
  EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(-1)), 0u);
  EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(16)), 0u);
  // Without a selected box the first box takes the colour; a new dialog shows it.
  CDV_ColorPickerDialog next;
  next.SetColor(Rgb(1, 1, 1));
  std::string first;
  Run(next, [&] {
    Click("bAdC");
    first = std::to_string(Packed(next.GetCustomBox(1)->GetColor())) + " " +
            std::to_string(Packed(next.GetCustomBox(5)->GetColor()));
    Click("ok  ");
  });
  EXPECT_EQ(first, std::to_string(0x010101) + " " + std::to_string(0x302010));
  EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(0)), 0x010101u);
}

constexpr const char* kWellWindow = "CDVNS_TestColourWellWindowController";

// A window with one colour well "bCol": records the colour the well shows whenever the window
// hears of a click on it, and the change notifications.
class WellDialog : public CDV_Dialog
{
public:
  bool OnInitDialog() override
  {
    AttachControl(DV_FourCC("bCol"), &m_Well);
    m_Well.SetColor(Rgb(10, 20, 30));
    m_Well.GetChangeEvent().AddHandler(TDV_EventHandler<CDV_ControlColorButton*>::Bind(this, &WellDialog::OnChange));
    return true;
  }
  int64_t OnCommand(int64_t id, int64_t* result) override
  {
    if (id == DV_FourCC("bCol")) {
      m_Heard.push_back(Packed(m_Well.GetColor()));
      return 1;
    }
    (void)result;
    return HandleOkCancel(id);
  }
  void OnChange(CDV_ControlColorButton* button) { m_Changes.push_back(Packed(button->GetColor())); }

  CDV_ControlColorButton m_Well;
  std::vector<uint32_t> m_Heard;
  std::vector<uint32_t> m_Changes;
};

TEST_F(ColorPickerDialogTest, AColourWellRunsThePickerOnceItIsInstalled)
{
  uitest::LayoutFolder folder;
  DeclareNativeControllerClass(kWellWindow, CDV_ControllerKind::Window);
  folder.Write(kWellWindow, uitest::MakeLayout("QWidget", "Well", 200, 100,
                                               {{"CDVNS_NSColorButton", "well", "bCol", 10, 10, 60, 26, ""},
                                                {"QPushButton", "ok", "ok  ", 100, 60, 80, 26, "OK"}}));
  WellDialog dialog;
  std::string startHex;
  const int64_t code = uitest::RunDoModal(dialog, kWellWindow, [&] {
    // Without a chooser a click is only a click.
    Click("bCol");
    InstallColorButtonPicker();
    {
      // Cancel in the picker: the well keeps its colour.
      uitest::WhenShown picker("eHex", [&] {
        startHex = Text("eHex");
        Type("eHex", "FFFFFF");
        Click("not!");
      });
      Click("bCol");
    }
    {
      uitest::WhenShown picker("eHex", [&] {
        Type("eHex", "0000FF");
        Click("ok  ");
      });
      Click("bCol");
    }
    SetColorButtonChooser(nullptr);
    Click("ok  ");
  });
  SetColorButtonChooser(nullptr);
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(startHex, "0A141E");
  // The window hears every click, after the well took the picked colour.
  EXPECT_EQ(dialog.m_Heard, (std::vector<uint32_t>{0x1E140A, 0x1E140A, 0xFF0000}));
  EXPECT_EQ(dialog.m_Changes, (std::vector<uint32_t>{0xFF0000}));
}

// ---- the custom colours' file

std::string ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string GoodFile()
{
  std::string text = "ColorPicker 1\n";
  for (int i = 0; i < 16; ++i)
    text += std::to_string(i) + " " + std::to_string(16 * i) + " " + std::to_string(255 - i) + "\n";
  return text;
}

TEST_F(ColorPickerDialogTest, CustomColoursRoundTripThroughTheFile)
{
  vrimtest::TempDir dir;
  for (int i = 0; i < 16; ++i)
    CDV_ColorPickerDialog::SetCustomColor(i, Rgb(i, 16 * i, 255 - i));
  ASSERT_TRUE(CDV_ColorPickerDialog::SaveCustomColors(CDV_Path(dir.Str().c_str())));
  EXPECT_EQ(ReadAll(dir.File("ColorPicker.dat")), GoodFile());
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);

  CDV_ColorPickerDialog::ResetCustomColors();
  EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(7)), 0xFFFFFFu);
  ASSERT_TRUE(CDV_ColorPickerDialog::LoadCustomColors(CDV_Path(dir.Str().c_str())));
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(i)), Packed(Rgb(i, 16 * i, 255 - i))) << i;

  // A folder that does not exist: nothing written, false.
  EXPECT_FALSE(CDV_ColorPickerDialog::SaveCustomColors(CDV_Path(dir.File("missing").c_str())));
  EXPECT_FALSE(CDV_ColorPickerDialog::LoadCustomColors(CDV_Path(dir.File("missing").c_str())));
}

TEST_F(ColorPickerDialogTest, ADamagedFileIsNotReadAndChangesNoColour)
{
  const std::string good = GoodFile();
  const std::string lines15 = good.substr(0, good.rfind("15 240 240\n"));
  struct Case
  {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"other header", "ColorPicker 2\n" + good.substr(good.find('\n') + 1)},
      {"fifteen colours", lines15},
      {"seventeen colours", good + "1 2 3\n"},
      {"no final line feed", good.substr(0, good.size() - 1)},
      {"a value of 256", "ColorPicker 1\n256 0 0\n" + good.substr(good.find("1 16 254\n"))},
      {"a negative value", "ColorPicker 1\n-1 0 0\n" + good.substr(good.find("1 16 254\n"))},
      {"two spaces", "ColorPicker 1\n0  0 255\n" + good.substr(good.find("1 16 254\n"))},
      {"a letter", "ColorPicker 1\n0 0 25x\n" + good.substr(good.find("1 16 254\n"))},
      {"four digits", "ColorPicker 1\n0000 0 255\n" + good.substr(good.find("1 16 254\n"))},
      {"carriage returns", "ColorPicker 1\r\n" + good.substr(good.find('\n') + 1)},
      {"a zero byte", std::string("ColorPicker 1\n0 0 255\0\n", 23) + good.substr(good.find("1 16 254\n"))},
      {"very large", good + std::string(8000, '\n')},
  };
  vrimtest::TempDir dir;
  for (const Case& c : cases) {
    ASSERT_TRUE(vrimtest::WriteBytes(dir.File("ColorPicker.dat"), c.bytes));
    CDV_ColorPickerDialog::ResetCustomColors();
    CDV_ColorPickerDialog::SetCustomColor(3, Rgb(1, 2, 3));
    EXPECT_FALSE(CDV_ColorPickerDialog::LoadCustomColors(CDV_Path(dir.Str().c_str()))) << c.what;
    EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(3)), 0x030201u) << c.what;
    EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(0)), 0xFFFFFFu) << c.what;
  }
  // The good file itself is read.
  ASSERT_TRUE(vrimtest::WriteBytes(dir.File("ColorPicker.dat"), good));
  EXPECT_TRUE(CDV_ColorPickerDialog::LoadCustomColors(CDV_Path(dir.Str().c_str())));
  EXPECT_EQ(Packed(CDV_ColorPickerDialog::GetCustomColor(3)), Packed(Rgb(3, 48, 252)));
}

}  // namespace

}  // namespace color_picker_dialog_test
