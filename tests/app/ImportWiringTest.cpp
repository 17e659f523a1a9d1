// The importers' start-up wiring: the PNG cut outlines get the file tracer, the DXF importer is
// registered, the workspace's DXF entry opens the DXF import window, MTC files of several pages
// open the MTC page window, and the PostScript operator table is filled.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include <string>

#include "../import/cutfiles/MtcTestFile.h"
#include "UiTestSupport.h"
#include "foundation/CDV_Path.h"
#include "import/CDV_VrimObjectImporterPngCut.h"
#include "import/dxf/CDV_VrimImportDxfDialog.h"
#include "import/dxf/CDV_VrimObjectImporterDxf.h"
#include "import/dxf/DxfFixtures.h"
#include "import/cutfiles/CDV_VrimImportMtcDialog.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"
#include "support/TestSupport.h"
#include "ui/native/CDVNS_Native.h"
#include "workspace/CDV_VrimWorkspaceImport.h"

namespace import_wiring_test {

namespace {

TEST(ImportWiring, TheTracerIsHandedToTheImporters)
{
  EXPECT_TRUE(static_cast<bool>(GetImportBitmapTracer()));
  std::unique_ptr<CDV_VrimObjectImporter> dxf = CreateObjectImporter("dxf");
  EXPECT_NE(dynamic_cast<CDV_VrimObjectImporterDxf*>(dxf.get()), nullptr);
}

TEST(ImportWiring, TheDxfEntryOpensTheDxfWindow)
{
  ASSERT_TRUE(static_cast<bool>(GetWorkspaceImportHooks().runDxfWindow));
  vrimtest::TempDir dir;
  const std::string part = dir.File("part.dxf");
  const dxftest::Groups line = {{0, "LINE"}, {8, "0"},  {10, "0"}, {20, "0"},
                                {30, "0"},   {11, "3"}, {21, "2"}, {31, "0"}};
  ASSERT_TRUE(vrimtest::WriteBytes(part, dxftest::AsciiDrawing(line, {})));
  std::string units;
  bool cancelled = false;
  uitest::RunModal(
      [&part] {
        GetWorkspaceImportHooks().runDxfWindow(CDV_Path(part));
        return int64_t(0);
      },
      [&] {
        if (auto* list = qobject_cast<QComboBox*>(FindWidgetByTag(uitest::ModalWindow(), kDV_ImportDxfUnitsTag)))
          units = list->itemText(0).toStdString();
        if (auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), kDV_EndCancel)))
        {
          cancel->click();
          cancelled = true;
        }
      });
  EXPECT_EQ(units, "Automatic");
  EXPECT_TRUE(cancelled);
}

TEST(ImportWiring, TheStartUpFillsThePostscriptOperators)
{
  EXPECT_NE(FindPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "add"), nullptr);
  EXPECT_NE(FindPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "exch"), nullptr);
  EXPECT_EQ(FindPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "nosuchoperator"), nullptr);
}

TEST(ImportWiring, MtcFilesOfSeveralPagesOpenTheMtcWindow)
{
  vrimtest::TempDir dir;
  mtctest::MtcBytes bytes;
  bytes.Header(4, 3).Page(0).Page(0).Page(0);
  const std::string file = dir.File("three.mtc");
  ASSERT_TRUE(vrimtest::WriteBytes(file, bytes.bytes));
  ASSERT_TRUE(static_cast<bool>(GetWorkspaceImportHooks().getPageCount));
  EXPECT_EQ(GetWorkspaceImportHooks().getPageCount(CDV_Path(file), kDV_PagedImportMtc), 3);
  EXPECT_EQ(GetWorkspaceImportHooks().getPageCount(CDV_Path(dir.File("none.mtc")), kDV_PagedImportMtc), 0);
  EXPECT_NE(dynamic_cast<CDV_VrimMtcDialogPageChooser*>(GetMtcPageChooser()), nullptr);
  ASSERT_TRUE(static_cast<bool>(GetWorkspaceImportHooks().runPageWindow));
  std::string title;
  bool cancelled = false;
  uitest::RunModal(
      [&] {
        GetWorkspaceImportHooks().runPageWindow(CDV_Path(file), 3, kDV_PagedImportMtc);
        return int64_t(0);
      },
      [&] {
        if (uitest::ModalWindow())
          title = uitest::ModalWindow()->windowTitle().toStdString();
        if (auto* cancel = qobject_cast<QAbstractButton*>(FindWidgetByTag(uitest::ModalWindow(), kDV_EndCancel))) {
          cancel->click();
          cancelled = true;
        }
      });
  EXPECT_EQ(title, "Import MTC");
  EXPECT_TRUE(cancelled);
}

}  // namespace

}  // namespace import_wiring_test
