// The template commands of the workspace: "mDSe" opens the template window over the current
// document's data sources, "mDSw" the template pages window over its current page.
#include <QtWidgets/QTreeView>

#include "CommandWindowSupport.h"
#include "online/CDV_VrimTemplateDataSource.h"
#include "online/CDV_VrimTemplateDataSourceUtils.h"
#include "online/CDV_VrimTemplateDialog.h"
#include "online/CDV_VrimTemplateInstall.h"
#include "online/CDV_VrimTemplatePreviewSettingsDialog.h"
#include "ui/native/CDVNS_VrimObjectPreview.h"

namespace template_command_test {

namespace {

using namespace cmdtest;

class TemplateCommand : public CommandTest
{
protected:
  void SetUp() override
  {
    CommandTest::SetUp();
    InstallTemplateDataSources();
    DeclareTemplateWindowControllers();
    DeclareTemplatePreviewWindowController();
    RegisterObjectPreviewPeers();
    m_pDocument = AddDocument(1);
    auto* source = new CDV_VrimTemplateDataSourceCode;
    source->SetName("Serial");
    source->SetCode("A1");
    ASSERT_NE(VrimTemplateSourcesOf(m_pDocument), nullptr);
    ASSERT_TRUE(VrimTemplateSourcesOf(m_pDocument)->Add(source, false));
  }

  // Runs the command; in its window reads the rows of the data-source list, then presses OK.
  int RowsShownBy(const char* command, bool& opened)
  {
    int rows = -1;
    opened = false;
    uitest::RunModal([&] { return m_Workspace.OnCommand(CodeOf(command)) ? int64_t(1) : int64_t(0); },
                     [&] {
                       QWidget* window = uitest::ModalWindow();
                       opened = window != nullptr;
                       if (auto* list = qobject_cast<QTreeView*>(FindWidgetByTag(window, uitest::TagOf("lvDs"))))
                         rows = list->model() ? list->model()->rowCount() : -1;
                       if (auto* ok = qobject_cast<QAbstractButton*>(FindWidgetByTag(window, uitest::TagOf("ok  "))))
                         ok->click();
                     });
    uitest::Flush();
    return rows;
  }

  CDV_VrimDocument* m_pDocument = nullptr;
};

TEST_F(TemplateCommand, BothWindowsListTheDocumentsDataSources)
{
  for (const char* command : {"mDSe", "mDSw"})
  {
    bool opened = false;
    EXPECT_EQ(RowsShownBy(command, opened), 1) << command;
    EXPECT_TRUE(opened) << command;
  }
  EXPECT_EQ(m_pDocument->GetPageCount(), 1);
}

}  // namespace

}  // namespace template_command_test
