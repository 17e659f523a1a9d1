// A fixture for tests that make a design in the running program as a user does: the program
// launched with a new project, file panels answered by a script, and helpers that draw shapes
// with the shape tools, type text, select objects, run commands and confirm their windows, save
// and open the project again.
#pragma once

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QMainWindow>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "AppLaunchFixture.h"
#include "SectionsAppFixture.h"
#include "UiTestSupport.h"
#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "cutters/CDV_VrimCutterList.h"
#include "foundation/CDV_Color.h"
#include "foundation/CDV_Path.h"
#include "support/ScriptedFilePanel.h"
#include "support/TestSupport.h"
#include "image/CDV_ImagePng.h"
#include "ui/CDV_ColorPickerDialog.h"
#include "ui/native/CDVNS_Controllers.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/mat/CDV_VrimControlMatUI.h"
#include "workspace/sections/CDV_VrimPropertiesSectionUI4Appearance.h"
#include "workspace/sections/CDV_VrimPropertiesUI4.h"
#include "workspace/tools/CDV_VrimToolUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace apptest {

class DesignFixture : public LaunchFixture
{
public:
  void SetUp() override
  {
    LaunchFixture::SetUp();
    m_oldPanels = SetFilePanelFactory([this] { return std::make_unique<vrimtest::ScriptedPanel>(&m_panels); });
    LaunchWithNewProject();
  }
  void TearDown() override
  {
    SetFilePanelFactory(m_oldPanels);
    LaunchFixture::TearDown();
  }
  CDV_VrimWorkspaceDialog5* Workspace() { return m_delegate->GetViewController()->GetWorkspaceDialog(); }
  CDV_VrimPage* Page() { return Workspace()->GetDocument()->GetCurrentPage(); }
  QPoint At(double x, double y)
  {
    double px = 0, py = 0;
    Workspace()->GetMatView()->DocToView(px, py, x, y);
    return QPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
  }
  void Drag(double x0, double y0, double x1, double y1)
  {
    QTest::mouseMove(MatView(), At(x0, y0));
    QTest::mousePress(MatView(), Qt::LeftButton, Qt::NoModifier, At(x0, y0));
    QTest::mouseMove(MatView(), At((x0 + x1) / 2, (y0 + y1) / 2));
    QTest::mouseMove(MatView(), At(x1, y1));
    QTest::mouseRelease(MatView(), Qt::LeftButton, Qt::NoModifier, At(x1, y1));
    uitest::Flush();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QMainWindow* window = m_delegate->window();
    if (!window->isActiveWindow())
    {
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    MatView()->setFocus();
    QTest::keyClick(MatView(), key, modifiers);
    uitest::Flush();
  }
  void Run(const char* code)
  {
    EXPECT_TRUE(Workspace()->OnCommand(uitest::TagOf(code), static_cast<CDV_CommandSender*>(nullptr))) << code;
    uitest::Flush();
  }
  // Runs a command whose window opens modally and presses the button once it shows.
  void RunAndPress(const char* code, const char* button, std::function<void()> before = {})
  {
    uitest::RunModal(
        [&] {
          Workspace()->OnCommand(uitest::TagOf(code), static_cast<CDV_CommandSender*>(nullptr));
          return int64_t(0);
        },
        [&] {
          if (before)
            before();
          if (auto* b = qobject_cast<QAbstractButton*>(Tagged(button)))
            b->click();
        });
    uitest::Flush();
  }

  // A new page from the page menu's command, its window confirmed as it shows.
  void AddPageFromMenu()
  {
    WhenShown("CDVNS_VrimPageWindowController", [] {
      if (auto* button = qobject_cast<QAbstractButton*>(Tagged("ok  ")))
        button->click();
    });
    Run("mPgn");
  }

  // Rhinestones on the selection from their window, fill stones switched on, confirmed.
  void AddRhinestonesWithFill()
  {
    RunAndPress("mOrh", "ok  ", [] {
      if (auto* b = qobject_cast<QAbstractButton*>(Tagged("cFil")))
        if (!b->isChecked())
          b->click();
    });
  }

  // Every object class the program puts on a page, with the properties the side bar sets, on
  // two pages (the second current at the end); the pictures it uses are written into the folder.
  void BuildEverything(const std::string& folder);

  // Selects exactly these objects.
  void Select(std::initializer_list<CDV_VrimObject*> objects)
  {
    CDV_VrimSelection* selection = Page()->GetSelection();
    selection->DeselectAll();
    for (CDV_VrimObject* object : objects)
      selection->AddToList(object, false);
  }
  CDV_VrimSelection* Selection() { return Page()->GetSelection(); }
  // An object's bounds in inches.
  static CDV_Box2d Inches(CDV_VrimObject* object)
  {
    CDV_Box2d box = object->GetBounds();
    const double unit = GetUnitsPerInch();
    box.minX /= unit, box.maxX /= unit, box.minY /= unit, box.maxY /= unit;
    return box;
  }
  CDV_VrimObject* Top() { return Page()->GetRoot()->GetChild(Page()->GetRoot()->GetChildCount() - 1); }
  // A shape drawn with a shape tool; answers it.
  CDV_VrimObject* DrawShape(int32_t tool, double x0, double y0, double x1, double y1)
  {
    Workspace()->SetTool(tool, 0);
    const int64_t count = Page()->GetRoot()->GetChildCount();
    Drag(x0, y0, x1, y1);
    EXPECT_EQ(Page()->GetRoot()->GetChildCount(), count + 1) << tool;
    Workspace()->SetTool(kDV_ToolArrow, 0);
    return Top();
  }
  // The cutter manager ("mMgC") adds the brand's model (its first without one) and makes it the
  // cutter.
  void AddCutterFromManager(const char* brand, const char* model)
  {
    WhenShown("CDVNS_VrimCutterManagerWindowController", [=] {
      EXPECT_TRUE(ChooseEntry("mCmp", brand)) << brand;
      if (model != nullptr)
      {
        EXPECT_TRUE(ChooseEntry("mMod", model)) << model;
      }
      uitest::Click("bAdd");
      uitest::Click("ok  ");
    });
    ASSERT_TRUE(Choose("mMgC"));
  }
  // Text typed with a text tool after a click at the point; answers the page's top object.
  CDV_VrimObject* TypeText(int32_t tool, double x, double y, const char* text)
  {
    Workspace()->SetTool(tool, 0);
    const QPoint at = At(x, y);
    QTest::mouseMove(MatView(), at);
    QTest::mouseClick(MatView(), Qt::LeftButton, Qt::NoModifier, at);
    uitest::Flush();
    MatView()->setFocus();
    QTest::keyClicks(MatView(), text);
    uitest::Flush();
    QTest::keyClick(MatView(), Qt::Key_Escape);
    uitest::Flush();
    Workspace()->SetTool(kDV_ToolArrow, 0);
    return Top();
  }
  // The control of that tag in a section of the side bar, the section shown by a click on its icon.
  QWidget* SectionControl(CDV_VrimPropertiesSectionUI4* section, const char* tag)
  {
    ClickSectionIcon(*m_delegate, Workspace(), section);
    QWidget* view = SectionViewOf(section);
    return view ? FindWidgetByTag(view, uitest::TagOf(tag)) : nullptr;
  }
  // A click on the appearance section's fill ("bFco") or stroke ("bSco") swatch, its colour
  // window answered with the colour (packed 0xBBGGRR); true when the window took it.
  bool PickSwatchColour(const char* swatchTag, uint32_t packed)
  {
    QWidget* swatch = SectionControl(Workspace()->GetProperties()->GetAppearanceSection(), swatchTag);
    if (swatch == nullptr)
      return false;
    bool picked = false;
    WhenShown(kDV_ColorPickerWindowController, [&] {
      auto* picker = dynamic_cast<CDV_ColorPickerDialog*>(GetInnermostModalController()->m_pCPPDlg);
      if (picker == nullptr)
        return;
      picker->SetColor(Rgb(packed));
      picked = true;
      uitest::Click("ok  ");
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    uitest::Flush();
    return picked;
  }
  static CDV_Color Rgb(uint32_t rgb)
  {
    CDV_Color colour;
    colour.SetRGB(rgb);
    return colour;
  }
  // A small picture of four coloured quarters, written as a PNG file.
  static std::string WritePicture(vrimtest::TempDir& dir, const char* name, int side)
  {
    return WritePicture(dir.Str(), name, side);
  }
  static std::string WritePicture(const std::string& folder, const char* name, int side)
  {
    std::vector<uint8_t> pixels(static_cast<size_t>(side * side * 4));
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
      {
        uint8_t* p = &pixels[static_cast<size_t>((y * side + x) * 4)];
        p[0] = x < side / 2 ? 200 : 20;
        p[1] = y < side / 2 ? 180 : 40;
        p[2] = (x + y) % 7 * 30;
        p[3] = 255;
      }
    CDV_ImagePng png;
    EXPECT_TRUE(png.Create32(side, side, 32, pixels.data()));
    const std::string file = folder + "/" + name;
    EXPECT_TRUE(png.SaveFile(CDV_Path(file)));
    return file;
  }
  void SaveAs(const std::string& path, bool again = false)
  {
    m_panels.answers.push_back(path);
    if (again)
      ASSERT_TRUE(Workspace()->OnCommand(uitest::TagOf("svas"), static_cast<CDV_CommandSender*>(nullptr)));
    else
      Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(uitest::RunUntil([&] { return std::filesystem::exists(path); }, "the save of " + path));
    uitest::Flush();
  }
  void CloseAndOpen(const std::string& path)
  {
    Press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() == nullptr; }, "the project's close"));
    m_panels.answers.push_back(path);
    Press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(uitest::RunUntil([&] { return Workspace()->GetDocument() != nullptr; }, "the open of " + path));
    uitest::Flush();
  }
  vrimtest::PanelScript m_panels;
  CDV_FilePanelFactory m_oldPanels;
};

// The same with the program's message boxes handed to a presenter of the test's instead of shown
// (by default one that records their texts and answers with the first button).
template <class Presenter>
class AlertingDesignFixtureOf : public DesignFixture
{
public:
  void SetUp() override
  {
    SetAlertPresenter(&m_presenter);
    DesignFixture::SetUp();
  }
  void TearDown() override
  {
    DesignFixture::TearDown();
    SetAlertPresenter(nullptr);
  }
  Presenter m_presenter;
};
using AlertingDesignFixture = AlertingDesignFixtureOf<RecordingPresenter>;

}  // namespace apptest
