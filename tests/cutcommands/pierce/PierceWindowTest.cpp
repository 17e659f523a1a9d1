// The pierce window: its layout with the controls found by tag, the spacing in the document's
// unit, previews undone by Cancel and one undo step left by OK.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "cutcommands/pierce/internal/CDV_VrimObjectPierce.h"
#include "cutcommands/pierce/CDV_VrimPierceDialog.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/CDV_VrimDocument.h"
#include "document/CDV_VrimDocumentHooks.h"
#include "document/objects/CDV_VrimObjectHooks.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/objects/CDV_VrimObjectShape.h"
#include "document/CDV_VrimPage.h"
#include "document/selection/CDV_VrimSelection.h"
#include "projectfile/CDV_VrimJurnUndoIO.h"
#include "ui/CDV_UiPeerRegistry.h"
#include "ui/native/CDVNS_Native.h"
#include "support/FakeEditingHost.h"
#include "support/TestSupport.h"

namespace pierce_window_test {

namespace {

// The real undo files inside a private cache folder.
class ScopedUndo
{
public:
  // Members are set up in the order of their declaration: the folder exists before the environment
  // points to it, and the current hooks are copied before the body installs others over them.
  ScopedUndo() : m_env("XDG_CACHE_HOME", m_dir.Str()), m_documentHooks(GetDocumentHooks())
  {
    InstallSelectionHooks();
    InstallUndoHooks();
    InstallJurnUndoIO();
  }
  // The hooks and the factory are global, so they are put back here for the next test. The
  // environment variable is restored after this body, and the folder goes last.
  ~ScopedUndo()
  {
    SetUndoElementIOFactory(nullptr);
    GetDocumentHooks() = m_documentHooks;
  }

private:
  // This has to stay above m_env, whose initialiser uses its path.
  vrimtest::TempDir m_dir;
  vrimtest::ScopedEnv m_env;
  CDV_VrimDocumentHooks m_documentHooks;
};

// The main window as the pierce window sees it, over one document.
class FakeHost : public vrimtest::FakeEditingHost, public CDV_VrimPierceHost
{
public:
  // The undo names and the counters that the tests read are all inherited; this class only joins
  // the two bases.
  explicit FakeHost(CDV_VrimDocument* document) : FakeEditingHost(document) {}
};

// A line one inch long, from x = 1 in to 2 in, at the height y in inches. It is returned as a
// plain pointer because the page takes it over, and the fixture does not delete it.
CDV_VrimObjectShape* NewLine(double y)
{
  auto* shape = new CDV_VrimObjectShape();
  shape->m_pathList.MoveTo(0, 96.0, y * 96.0);
  shape->m_pathList.LineTo(192.0, y * 96.0);
  shape->m_pathList.EndSubpath(0);
  shape->RecomputeBoundsFromPaths();
  return shape;
}

using uitest::ClickOrFail;
using uitest::Find;

// Two lines on one page, both selected and without pierce settings at the start, so that each test
// sees whether a change reaches the whole selection.
class PierceWindowTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The controller class has to be declared before a test runs the window by that name. TearDown
    // removes it again, so each test starts with a fresh declaration.
    DeclarePierceWindowController();
    m_pPage = new CDV_VrimPage(&m_document);
    m_document.AddPage(m_pPage);
    m_pA = NewLine(1.0);
    m_pB = NewLine(2.0);
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use m_pA and
    // m_pB without checking them.
    ASSERT_TRUE(m_pPage->AddObject(m_pA, 0, nullptr));
    ASSERT_TRUE(m_pPage->AddObject(m_pB, 0, nullptr));
    // The order counts: m_pA is added first, and the window shows the spacing of the first
    // selected object.
    m_pPage->GetSelection()->AddObject(m_pA, false, true);
    m_pPage->GetSelection()->AddObject(m_pB, false, true);
  }
  void TearDown() override
  {
    ForgetNativeControllerClass(kVrimPierceControllerClass);
    uitest::Flush();
  }

  // setText replaces the text without key events and without ending the edit, so a preview or OK
  // that follows has to read the field itself.
  static void Type(const char* text)
  {
    auto* edit = Find<QLineEdit>(kVrimPierceSpacingTag);
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(text));
  }

  ScopedUndo m_scope;  // first: the document is made after the hooks and gone before them
  CDV_VrimDocument m_document{nullptr};
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimObject* m_pA = nullptr;
  CDV_VrimObject* m_pB = nullptr;
};

// Spacings are kept in inches whatever the document's unit is; only the field converts. 0.05 in is
// shown as 1.270 mm, and 1 mm typed in is stored as 1 / 25.4 in.
TEST_F(PierceWindowTest, MillimetreDocumentShowsAndStoresInItsUnit)
{
  // The unit is set before the window is made, so the window opens with it.
  m_document.SetMatUnits(1);
  FakeHost host(&m_document);
  CDV_VrimPierceDialog dialog(&host, m_pPage->GetSelection());
  std::string shown, unit, normalised;
  // The function passed in runs while the window is open, and the result is the code the window
  // was closed with. Everything read from the controls has to be copied out inside it.
  const int64_t code = uitest::RunDoModal(dialog, kVrimPierceControllerClass, [&] {
    auto* edit = Find<QLineEdit>(kVrimPierceSpacingTag);
    auto* label = Find<QLabel>(kVrimPierceUnitTag);
    // The window must be closed on this path too, or the modal run would go on. The strings stay
    // empty, so the checks below then fail.
    if (!edit || !label) {
      dialog.EndDialog(-3);
      return;
    }
    shown = edit->text().toStdString();
    unit = label->text().toStdString();
    edit->setText("1");
    // Setting the text does not end the edit, so the handler is called by hand. It rewrites "1"
    // with three decimals.
    dialog.OnEditEnd(dialog.GetSpacingField().GetNativePeer());
    normalised = edit->text().toStdString();
    ClickOrFail(kDV_EndOK);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(shown, "1.270");  // 0.05 in
  EXPECT_EQ(unit, "mm");
  EXPECT_EQ(normalised, "1.000");
  EXPECT_DOUBLE_EQ(dialog.GetSpacing().m_dSpacing, 1.0 / 25.4);
  ASSERT_NE(m_pA->GetPierce(), nullptr);
  EXPECT_DOUBLE_EQ(m_pA->GetPierce()->m_dSpacing, 1.0 / 25.4);
  // OK applies to every selected object, so the second line must have built points as well.
  EXPECT_NE(dynamic_cast<CDV_VrimObjectPierce*>(m_pB->Rare().m_pPierceObject), nullptr);
}

// The window applies the spacing on each preview and again on OK, yet the user must get a single
// step to undo, holding the last value typed.
TEST_F(PierceWindowTest, OkAfterPreviewsLeavesOneUndoStep)
{
  FakeHost host(&m_document);
  // Only the difference matters, so the test does not depend on what the manager already holds.
  const int64_t before = m_document.m_pUndoManager->GetCount();
  CDV_VrimPierceDialog dialog(&host, m_pPage->GetSelection());
  const int64_t code = uitest::RunDoModal(dialog, kVrimPierceControllerClass, [&] {
    Type("0.3");
    ClickOrFail(kVrimPiercePreviewTag);
    Type("0.25");
    ClickOrFail(kVrimPiercePreviewTag);
    ClickOrFail(kDV_EndOK);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(host.m_undoNames, std::vector<std::string>{"Pierce"});
  EXPECT_EQ(host.m_nUndoAdded, 1);
  EXPECT_EQ(m_document.m_pUndoManager->GetCount(), before + 1);
  // After OK the window no longer holds the action; the undo manager has the step.
  EXPECT_EQ(dialog.GetUndoAction(), nullptr);
  EXPECT_EQ(host.m_nPanelRefreshes, 1);
  ASSERT_NE(m_pA->GetPierce(), nullptr);
  EXPECT_EQ(m_pA->GetPierce()->m_dSpacing, 0.25);
  // Undoing the step takes the pierce points away again.
  m_document.m_pUndoManager->Undo();
  CDV_VrimObject* a = m_pPage->FindObjectById(m_pA->m_nId);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetPierce(), nullptr);
}

// A preview changes the real objects, so Cancel has to take the change back and leave no trace in
// the undo list.
TEST_F(PierceWindowTest, CancelAfterPreviewsRestoresTheObjects)
{
  FakeHost host(&m_document);
  const int64_t before = m_document.m_pUndoManager->GetCount();
  CDV_VrimPierceDialog dialog(&host, m_pPage->GetSelection());
  bool previewed = false;
  const int64_t code = uitest::RunDoModal(dialog, kVrimPierceControllerClass, [&] {
    Type("0.3");
    ClickOrFail(kVrimPiercePreviewTag);
    // This is read before Cancel. Without it the test would also pass if the preview did nothing.
    previewed = m_pA->GetPierce() != nullptr;
    ClickOrFail(kDV_EndCancel);
  });
  EXPECT_EQ(code, kDV_EndCancel);
  EXPECT_TRUE(previewed);
  EXPECT_EQ(host.m_nUndoAdded, 0);
  EXPECT_EQ(m_document.m_pUndoManager->GetCount(), before);
  // The page's own children are checked, so the result holds for whichever objects the restore
  // leaves there.
  for (CDV_VrimObject* object : m_pPage->GetRoot()->m_vecChildren)
    EXPECT_EQ(object->GetPierce(), nullptr);
}

// Both results start as the opposite of what is expected, so the test fails if the function below
// never gets to them.
TEST_F(PierceWindowTest, EmptyFieldKeepsTheSpacingAndZeroIsRefused)
{
  FakeHost host(&m_document);
  CDV_VrimPierceDialog dialog(&host, m_pPage->GetSelection());
  bool zeroApplied = true, emptyApplied = false;
  const int64_t code = uitest::RunDoModal(dialog, kVrimPierceControllerClass, [&] {
    Type("0");
    // Apply is called directly because its return value is what tells a refused spacing from an
    // accepted one.
    zeroApplied = dialog.Apply();
    Type("");
    emptyApplied = dialog.Apply();
    ClickOrFail(kDV_EndOK);
  });
  EXPECT_EQ(code, kDV_EndOK);
  EXPECT_EQ(dialog.GetSpacingField().GetDisplayOption(), 6);  // digits and the point
  EXPECT_EQ(dialog.GetSpacingField().GetMinimum(), 0.001);
  EXPECT_EQ(dialog.GetSpacingField().GetMaximum(), 99.0);
  EXPECT_EQ(dialog.GetSpacingField().GetStep(), 0.1);
  EXPECT_FALSE(zeroApplied);
  EXPECT_TRUE(emptyApplied);
  ASSERT_NE(m_pA->GetPierce(), nullptr);
  // Neither the refused zero nor the empty field changed the spacing, so OK stores the 0.05 in
  // that the window opened with.
  EXPECT_EQ(m_pA->GetPierce()->m_dSpacing, 0.05);
}

// The two objects differ, so a window that took the last object or a default would show another
// text. The value 0.125 fits the three decimals of the field exactly.
TEST_F(PierceWindowTest, ShowsTheFirstSelectedObjectsSpacing)
{
  CDV_VrimPierceSettings first, second;
  first.m_dSpacing = 0.125;
  second.m_dSpacing = 0.5;
  m_pA->SetPierce(&first, true);
  m_pB->SetPierce(&second, true);
  FakeHost host(&m_document);
  CDV_VrimPierceDialog dialog(&host, m_pPage->GetSelection());
  std::string shown;
  uitest::RunDoModal(dialog, kVrimPierceControllerClass, [&] {
    if (auto* edit = Find<QLineEdit>(kVrimPierceSpacingTag))
      shown = edit->text().toStdString();
    ClickOrFail(kDV_EndCancel);
  });
  EXPECT_EQ(shown, "0.125");
}

}  // namespace

namespace {

// The first selected object supplies the value, and the flag only says that some other object has
// a different one.
TEST_F(PierceWindowTest, SelectionReportsTheFirstSpacingAndWhetherOthersDiffer)
{
  CDV_VrimPierceSettings first, second, shown;
  first.m_dSpacing = 0.125;
  second.m_dSpacing = 0.5;
  m_pA->SetPierce(&first, false);
  m_pB->SetPierce(&second, false);
  bool differs = false;
  m_pPage->GetSelection()->GetPierceValue(shown, differs);
  EXPECT_EQ(shown.m_dSpacing, 0.125);
  EXPECT_TRUE(differs);
  ASSERT_TRUE(m_pPage->GetSelection()->SetPierceAll(first));
  // The flag is set to the wrong answer before each call, false above and true here, which proves
  // that the call writes it in both cases.
  differs = true;
  m_pPage->GetSelection()->GetPierceValue(shown, differs);
  EXPECT_FALSE(differs);
  EXPECT_EQ(m_pB->GetPierce()->m_dSpacing, 0.125);
  EXPECT_NE(m_pB->Rare().m_pPierceObject, nullptr);  // set with the points built
}

}  // namespace

}  // namespace pierce_window_test
