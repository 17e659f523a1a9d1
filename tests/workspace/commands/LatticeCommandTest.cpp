// The lattice command of the workspace: "mOLt" opens the lattice window over the current page's
// selection; OK attaches the default lattice as one undo step "Lattice", Cancel attaches nothing
// and records nothing, and without a selection no window opens.
#include "CommandWindowSupport.h"
#include "document/undo/CDV_UndoAction.h"
#include "document/undo/CDV_UndoManager.h"
#include "document/objects/CDV_VrimObjectGlobals.h"
#include "document/objects/CDV_VrimObjectRoot.h"
#include "document/selection/CDV_VrimSelection.h"
#include "document/ObjectTestShapes.h"
#include "document/UndoTestFakes.h"
#include "effects/CDV_VrimLatticeDialog.h"
#include "effects/CDV_VrimObjectLattice.h"
#include "effects/CDV_VrimStyleWindows.h"
#include "ui/native/CDVNS_VrimStyleWindowControllers.h"

namespace lattice_command_test {

namespace {

using namespace cmdtest;

class LatticeCommand : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallStyleWindowControllers();
    DeclareStyleWindowControllers();
    InstallLatticeHooks();
    m_pDocument = AddDocument(1);
    m_pPage = m_pDocument->GetCurrentPage();
    const double inch = GetUnitsPerInch();
    m_pSquare = vrimtest::NewRectShape(0, 0, 2 * inch, inch);
    m_pPage->GetRoot()->AddChild(m_pSquare);
    m_pPage->GetSelection()->AddToList(m_pSquare, false);
  }

  bool RunAndPress(const char* button) { return RunCommandAndPress(m_Workspace, "mOLt", button); }

  // Documents made after this get an undo manager writing into a temporary folder.
  vrimtest::ScopedUndoFakes m_fakes;
  CDV_VrimDocument* m_pDocument = nullptr;
  CDV_VrimPage* m_pPage = nullptr;
  CDV_VrimObject* m_pSquare = nullptr;
};

TEST_F(LatticeCommand, OkAttachesTheDefaultLatticeAsOneUndoStep)
{
  const int64_t before = m_pDocument->m_pUndoManager->GetCount();
  EXPECT_TRUE(RunAndPress("ok  "));
  CDV_VrimLatticeSettings* lattice = m_pSquare->GetLatticeFill();
  ASSERT_NE(lattice, nullptr);
  CDV_VrimLatticeSettings defaults;
  InitLatticeSettings(defaults);
  EXPECT_TRUE(LatticeSettingsEqual(*lattice, defaults));
  ASSERT_EQ(m_pDocument->m_pUndoManager->GetCount(), before + 1);
  EXPECT_STREQ(m_pDocument->m_pUndoManager->GetUndoAction()->GetDescription().GetBuffer(), "Lattice");
}

TEST_F(LatticeCommand, CancelAttachesNothing)
{
  const int64_t before = m_pDocument->m_pUndoManager->GetCount();
  EXPECT_TRUE(RunAndPress("not!"));
  CDV_VrimObject* square = m_pPage->GetRoot()->GetChild(0);
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->GetLatticeFill(), nullptr);
  EXPECT_EQ(m_pDocument->m_pUndoManager->GetCount(), before);
}

TEST_F(LatticeCommand, WithoutASelectionNoWindowOpens)
{
  m_pPage->GetSelection()->DeselectAll();
  EXPECT_FALSE(RunAndPress("ok  "));
  EXPECT_EQ(m_pSquare->GetLatticeFill(), nullptr);
}

}  // namespace

}  // namespace lattice_command_test
