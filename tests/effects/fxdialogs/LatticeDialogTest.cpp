// The lattice window over its layout: units, sliders and fields, angle wrapping, the preview,
// "Preview" with Cancel restoring the selection, OK as one undo step "Lattice", and records
// brought into range.
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <cstring>
#include <functional>
#include <memory>

#include "UtilityDialogTestSupport.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObject.h"
#include "effects/CDV_VrimLatticeDialog.h"
#include "effects/CDV_VrimObjectLattice.h"
#include "foundation/CDV_NumberText.h"
#include "foundation/CDV_Platform.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace lattice_dialog_test {

namespace {

using namespace utiltest;

// Types the text into the field and ends editing there.
void TypeAndEnd(const char* tag, const char* text)
{
  auto* field = Find<QLineEdit>(tag);
  ASSERT_NE(field, nullptr) << tag;
  field->setText(text);
  emit field->editingFinished();
}

void MoveSlider(const char* tag, int value)
{
  auto* slider = Find<QSlider>(tag);
  ASSERT_NE(slider, nullptr) << tag;
  slider->setValue(value);
}

void ChooseEntry(const char* tag, int index)
{
  auto* combo = Find<QComboBox>(tag);
  ASSERT_NE(combo, nullptr) << tag;
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

int SliderValue(const char* tag)
{
  auto* slider = Find<QSlider>(tag);
  return slider ? slider->value() : -1;
}

// The workspace of the window: the undo manager takes the finished action as it is.
class LatticeWorkspace : public PageWorkspace
{
public:
  using PageWorkspace::PageWorkspace;
  // Past the page workspace, which would commit the action first.
  bool AddUndoAction(CDV_UndoAction_Vrim* action) override
  {
    return FakeFxWorkspace::AddUndoAction(action);  // NOLINT(bugprone-parent-virtual-call)
  }
};

class LatticeDialogTest : public PageFixture
{
protected:
  void SetUp() override
  {
    PageFixture::SetUp();
    InstallLatticeHooks();
    InstallStyleWindowControllers();
    DeclareStyleWindowControllers();
    m_lattice.m_pPage = m_pPage;
  }

  int64_t Run(CDV_VrimLatticeDialog& dialog, const std::function<void()>& action)
  {
    return uitest::RunDoModal(dialog, kLatticeWindowController, action);
  }

  CDV_VrimObject* Star() const { return m_pPage->FindObjectById(m_nStarId); }
  CDV_UndoManager* Undo() const { return m_document.m_pUndoManager; }

  LatticeWorkspace m_lattice{&m_document, nullptr};
};

TEST_F(LatticeDialogTest, MillimetresShowTheWidthInMillimetresAndTheSliderInTenthsOfAnInch)
{
  m_document.m_nMatUnits = 1;
  CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
  std::string shown, afterSlider, unit;
  int slider = -1;
  Run(dialog, [&] {
    shown = Text("eSzw");
    slider = SliderValue("lSzw");
    unit = Find<QLabel>("sSzw") ? Find<QLabel>("sSzw")->text().toStdString() : "<none>";
    MoveSlider("lSzw", 3);
    afterSlider = Text("eSzw");
    Click("not!");
  });
  EXPECT_EQ(shown, "2.54");
  EXPECT_EQ(slider, 1);
  EXPECT_EQ(unit, "inch");
  EXPECT_DOUBLE_EQ(dialog.GetSettings().m_dLineWidth, 0.3);
  EXPECT_EQ(afterSlider, "7.62");
  EXPECT_DOUBLE_EQ(dialog.GetUnitFactor(), 25.4);
}

// Typed degrees within the fields' range (a turn either way) wrap into one turn; a number beyond
// it is refused with the field's name and range and changes nothing.
TEST_F(LatticeDialogTest, TypedDegreesWrapIntoOneTurn)
{
  struct Case
  {
    const char* typed;
    double stored;
    const char* said;  // empty: taken
  };
  const Case cases[] = {{"-30", 330.0, ""},
                        {"725", -1.0, "Angle: 725 is out of range. Enter a number from -360 to 360."},
                        {"360", 0.0, ""},
                        {"45", 45.0, ""}};
  for (const Case& c : cases)
  {
    CDV_HeadlessDesktopServices alerts;
    CDV_DesktopServices* previous = &GetDesktopServices();
    SetDesktopServices(&alerts);
    CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
    const double angleBefore = dialog.GetSettings().m_dAngle;
    int angleSlider = -1, rotationSlider = -1;
    std::string angleText, angleShown;
    Run(dialog, [&] {
      angleShown = Text("eAng");
      TypeAndEnd("eAng", c.typed);
      TypeAndEnd("eRot", c.typed);
      angleSlider = SliderValue("lAng");
      rotationSlider = SliderValue("lRot");
      angleText = Text("eAng");
      Click("not!");
    });
    SetDesktopServices(previous);
    if (std::string(c.said).empty())
    {
      EXPECT_TRUE(alerts.GetAlerts().empty()) << c.typed;
      EXPECT_EQ(dialog.GetSettings().m_dAngle, c.stored) << c.typed;
      EXPECT_EQ(dialog.GetSettings().m_dRotation, c.stored) << c.typed;
      EXPECT_EQ(angleSlider, static_cast<int>(c.stored)) << c.typed;
      EXPECT_EQ(rotationSlider, static_cast<int>(c.stored)) << c.typed;
      EXPECT_EQ(angleText, std::to_string(static_cast<int>(c.stored))) << c.typed;
      continue;
    }
    ASSERT_EQ(alerts.GetAlerts().size(), 2u) << c.typed;
    EXPECT_EQ(alerts.GetAlerts()[0].message, c.said);
    EXPECT_EQ(dialog.GetSettings().m_dAngle, angleBefore) << c.typed;
    EXPECT_EQ(angleText, angleShown) << c.typed;
  }
}

TEST_F(LatticeDialogTest, CancelAfterThePreviewButtonRestoresTheSelection)
{
  ASSERT_EQ(Star()->GetLatticeFill(), nullptr);
  CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
  bool appliedWhileOpen = false;
  double widthWhileOpen = 0.0;
  const int64_t code = Run(dialog, [&] {
    TypeAndEnd("eSzw", "0.2");
    Click("bPrv");
    CDV_VrimLatticeSettings* applied = Star()->GetLatticeFill();
    appliedWhileOpen = applied != nullptr;
    widthWhileOpen = applied ? applied->m_dLineWidth : 0.0;
    Click("not!");
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(appliedWhileOpen);
  EXPECT_DOUBLE_EQ(widthWhileOpen, 0.2);
  ASSERT_NE(Star(), nullptr);
  EXPECT_EQ(Star()->GetLatticeFill(), nullptr);
  EXPECT_EQ(Undo()->GetCount(), 0);
  EXPECT_EQ(m_lattice.m_nUndoAdded, 0);
}

TEST_F(LatticeDialogTest, ClosingTheWindowAfterThePreviewButtonRestoresTheSelectionToo)
{
  CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
  bool applied = false;
  const int64_t code = Run(dialog, [&] {
    Click("bPrv");
    applied = Star()->GetLatticeFill() != nullptr;
    uitest::ModalWindow()->close();
  });
  EXPECT_TRUE(applied);
  EXPECT_EQ(code, kDV_EndCancel);
  ASSERT_NE(Star(), nullptr);
  EXPECT_EQ(Star()->GetLatticeFill(), nullptr);
  EXPECT_EQ(Undo()->GetCount(), 0);
}

TEST_F(LatticeDialogTest, OkAttachesTheRecordAsOneUndoStepNamedLattice)
{
  CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
  const int64_t code = Run(dialog, [&] {
    ChooseEntry("mLin", 1);
    TypeAndEnd("eGap", "0.5");
    TypeAndEnd("eAng", "-45");
    Find<QAbstractButton>("cInv")->click();
    Click("ok  ");
  });
  EXPECT_EQ(code, kDV_EndOK);
  ASSERT_EQ(m_lattice.m_undoNames.size(), 1u);
  EXPECT_EQ(m_lattice.m_undoNames[0], "Lattice");
  ASSERT_EQ(Undo()->GetCount(), 1);
  EXPECT_STREQ(Undo()->GetAction(0)->GetDescription().GetBuffer(), "Lattice");
  CDV_VrimLatticeSettings* lattice = Star()->GetLatticeFill();
  ASSERT_NE(lattice, nullptr);
  EXPECT_EQ(lattice->m_nLines, 1);
  EXPECT_DOUBLE_EQ(lattice->m_dLineWidth, 0.1);
  EXPECT_DOUBLE_EQ(lattice->m_dGap, 0.5);
  EXPECT_EQ(lattice->m_dAngle, 315.0);
  EXPECT_EQ(lattice->m_dRotation, 0.0);
  EXPECT_EQ(lattice->m_bInvert, 1);

  Undo()->Undo();
  ASSERT_NE(Star(), nullptr);
  EXPECT_EQ(Star()->GetLatticeFill(), nullptr);
}

// A width or gap within the fields' range but too small to cut is brought up to the least that
// cuts; one below the range, or no number, is refused with the field's range and changes
// nothing.
TEST_F(LatticeDialogTest, UnusableWidthsAndGapsAreBroughtIntoRange)
{
  struct Case
  {
    const char* width;
    const char* gap;
    double storedWidth, storedGap;
    size_t refusals;
  };
  const Case cases[] = {
      {"0.0001", "0.3", 0.001, 0.3, 0},
      {"0", "-5", 0.001, 0.3, 1},
      {"0.005", "0", 0.005, 0.005, 0},
      {"0.1", "abc", 0.1, 0.3, 1},
  };
  for (const Case& c : cases)
  {
    CDV_HeadlessDesktopServices alerts;
    CDV_DesktopServices* previous = &GetDesktopServices();
    SetDesktopServices(&alerts);
    CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
    std::string widthShown;
    Run(dialog, [&] {
      TypeAndEnd("eSzw", c.width);
      TypeAndEnd("eGap", c.gap);
      widthShown = Text("eSzw");
      Click("not!");
    });
    SetDesktopServices(previous);
    EXPECT_NEAR(dialog.GetSettings().m_dLineWidth, c.storedWidth, 1e-12) << c.width;
    EXPECT_NEAR(dialog.GetSettings().m_dGap, c.storedGap, 1e-12) << c.gap;
    EXPECT_NEAR(CStringToDouble(widthShown.c_str()), c.storedWidth, 1e-9) << c.width;
    ASSERT_EQ(alerts.GetAlerts().size(), c.refusals) << c.gap;
    if (c.refusals > 0)
      EXPECT_NE(alerts.GetAlerts()[0].message.find(std::string(c.gap) + " is"), std::string::npos)
          << alerts.GetAlerts()[0].message;
  }
}

TEST_F(LatticeDialogTest, TheSelectionsLatticeFillsTheFieldsAndACraftedOneIsClamped)
{
  CDV_VrimLatticeSettings crafted;
  InitLatticeSettings(crafted);
  crafted.m_dLineWidth = 1e-9;
  crafted.m_dGap = 0.25;
  crafted.m_dAngle = -30.0;
  crafted.m_dRotation = 10.0;
  crafted.m_nLines = 2;
  ASSERT_TRUE(Star()->SetLatticeFill(&crafted, false));
  CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
  std::string width, gap, angle, rotation;
  int angleSlider = -1, entry = -1, gapSlider = -1;
  Run(dialog, [&] {
    width = Text("eSzw");
    gap = Text("eGap");
    angle = Text("eAng");
    rotation = Text("eRot");
    angleSlider = SliderValue("lAng");
    gapSlider = SliderValue("lGap");
    entry = Find<QComboBox>("mLin")->currentIndex();
    Click("not!");
  });
  EXPECT_EQ(width, "0.00");
  EXPECT_NEAR(CStringToDouble(gap.c_str()), 0.25, 1e-12);
  EXPECT_EQ(angle, "-30");
  EXPECT_EQ(rotation, "10");
  EXPECT_EQ(angleSlider, 330);
  EXPECT_EQ(gapSlider, 3);
  EXPECT_EQ(entry, 2);
  EXPECT_DOUBLE_EQ(dialog.GetSettings().m_dLineWidth, 0.001);
  EXPECT_EQ(dialog.GetSettings().m_nLines, 2);
}

TEST_F(LatticeDialogTest, OkWithoutTypingKeepsWidthsTheFieldsShowRounded)
{
  m_document.m_nMatUnits = 1;
  CDV_VrimLatticeSettings existing;
  InitLatticeSettings(existing);
  existing.m_dLineWidth = 0.125;
  existing.m_dGap = 0.33333;
  ASSERT_TRUE(Star()->SetLatticeFill(&existing, false));
  CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
  std::string width, gap;
  Run(dialog, [&] {
    width = Text("eSzw");
    gap = Text("eGap");
    // Leaving the fields without a change keeps the values too.
    emit Find<QLineEdit>("eSzw")->editingFinished();
    emit Find<QLineEdit>("eGap")->editingFinished();
    Click("ok  ");
  });
  EXPECT_EQ(width, "3.17");
  EXPECT_EQ(gap, "8.467");
  CDV_VrimLatticeSettings* lattice = Star()->GetLatticeFill();
  ASSERT_NE(lattice, nullptr);
  EXPECT_EQ(lattice->m_dLineWidth, 0.125);
  EXPECT_EQ(lattice->m_dGap, 0.33333);
}

TEST_F(LatticeDialogTest, ThePreviewShowsOneBarSetPerDirectionAndInvertsItsBackground)
{
  CDV_VrimLatticeDialog dialog(&m_lattice, m_pPage->GetSelection());
  size_t both = 0, horizontal = 0;
  int64_t width = 0, height = 0;
  uint32_t plainGap = 0, invertedGap = 0, plainBar = 0;
  // With angle 0 the 300 x 140 sample gets four horizontal bars 9.6 pixels high every 38.4
  // pixels, 124.8 pixels in all, centred in the 15-pixel margins: the first from y 7.6 to 17.2.
  auto pixel = [&](int x, int y) {
    DV_SURFACEPIXELS pixels;
    uint32_t value = 0;
    if (dialog.GetPreview().GetSurface().GetSurfacePixels(pixels) && pixels.data)
      std::memcpy(&value, pixels.data + y * pixels.stride + x * 4, sizeof value);
    return value & 0xFFFFFFu;
  };
  Run(dialog, [&] {
    both = dialog.GetPreviewLines().size();
    width = dialog.GetPreview().GetSurfaceWidth();
    height = dialog.GetPreview().GetSurfaceHeight();
    ChooseEntry("mLin", 1);
    TypeAndEnd("eAng", "0");
    horizontal = dialog.GetPreviewLines().size();
    plainGap = pixel(150, 30);
    plainBar = pixel(150, 12);
    Find<QAbstractButton>("cInv")->click();
    invertedGap = pixel(150, 30);
    Click("not!");
  });
  EXPECT_EQ(both, 2u);
  EXPECT_EQ(horizontal, 1u);
  EXPECT_EQ(width, 300);
  EXPECT_EQ(height, 140);
  // Cairo's RGB24 pixels are 0x00RRGGBB: white, a dark red bar, then dark blue.
  EXPECT_EQ(plainGap, 0xFFFFFFu);
  EXPECT_EQ(plainBar, 0x880000u);
  EXPECT_EQ(invertedGap, 0x000088u);
}

}  // namespace

}  // namespace lattice_dialog_test
