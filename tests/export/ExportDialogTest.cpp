#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/CDV_VrimExportDialog.h"
#include "ui/CDV_FileDialogPanels.h"

namespace export_dialog_test {

namespace {

// A save panel that records its request and answers a fixed path and format.
struct PanelScript
{
  std::vector<CDV_FilePanelRequest> requests;
  std::string path;
  int64_t formatIndex = 0;
};

class ScriptedPanel : public CDV_FilePanel
{
public:
  explicit ScriptedPanel(PanelScript* script) : m_pScript(script) {}
  bool Run(const CDV_FilePanelRequest& request, CDV_FilePanelAnswer& answer) override
  {
    m_pScript->requests.push_back(request);
    answer.m_bConfirmed = !m_pScript->path.empty();
    if (answer.m_bConfirmed)
      answer.m_vPaths.push_back(m_pScript->path);
    answer.m_nFormatIndex = m_pScript->formatIndex;
    return answer.m_bConfirmed;
  }

private:
  PanelScript* m_pScript;
};

class ScopedPanels
{
public:
  explicit ScopedPanels(PanelScript* script)
  {
    m_old = SetFilePanelFactory([script] { return std::make_unique<ScriptedPanel>(script); });
  }
  ~ScopedPanels() { SetFilePanelFactory(m_old); }

private:
  CDV_FilePanelFactory m_old;
};

struct Chosen
{
  CDV_VrimExportChoice choice;
  int calls = 0;
  void OnResult(CDV_FileDialog* dialog)
  {
    ++calls;
    choice = static_cast<CDV_VrimExportDialog*>(dialog)->GetChoice();
  }
};

// Runs the export panel with a command value; answers the choice.
CDV_VrimExportChoice RunPanel(PanelScript& script, int64_t value, std::vector<CDV_FilePanelFormat>* formats = nullptr)
{
  ScopedPanels panels(&script);
  Chosen chosen;
  auto* dialog = new CDV_VrimExportDialog(nullptr);
  auto* params = new CDV_FileDialogParams();
  params->m_nUserValue = value;
  EXPECT_TRUE(dialog->Show(params, nullptr, CDV_FileDialog::ResultHandler::Bind(&chosen, &Chosen::OnResult)));
  if (formats != nullptr && !script.requests.empty())
    *formats = script.requests.back().m_vFormats;
  dialog->Destroy();
  EXPECT_EQ(chosen.calls, 1);
  return chosen.choice;
}

}  // namespace

TEST(ExportDialog, NineTypesWithTheirCodesAndNoEight)
{
  const char* const patterns[] = {"*.svg", "*.bmp", "*.jpg", "*.png", "*.tiff", "*.fcm", "*.pdf", "*.plt", "*.nc"};
  const int64_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
  ASSERT_EQ(CDV_VrimExportDialog::GetFileTypeCount(), 9);
  for (int64_t i = 0; i < 9; ++i) {
    EXPECT_EQ(CDV_VrimExportDialog::CodeOfIndex(i), codes[i]);
    EXPECT_STREQ(CDV_VrimExportDialog::PatternOfCode(codes[i]), patterns[i]);
  }
  EXPECT_EQ(CDV_VrimExportDialog::CodeOfIndex(9), -1);
  EXPECT_EQ(CDV_VrimExportDialog::CodeOfIndex(-1), -1);
  EXPECT_EQ(CDV_VrimExportDialog::PatternOfCode(8), nullptr);
}

TEST(ExportDialog, SetupAnnouncesTheNameAndTheTypes)
{
  CDV_FileDialogParams params;
  CDV_VrimExportDialog::SetupFileTypes(params);
  EXPECT_EQ(params.m_nFlags & 0x284, 0x284u);
  EXPECT_STREQ(params.m_strDefaultName.GetBuffer(), "Untitled.svg");
  ASSERT_EQ(params.m_FileTypes.GetCount(), 9);
  // The file-type tables give "tif" as the first extension of "*.tiff".
  const char* const extensions[] = {"svg", "bmp", "jpg", "png", "tif", "fcm", "pdf", "plt", "nc"};
  for (int64_t i = 0; i < 9; ++i) {
    CDV_String first;
    ASSERT_TRUE(CDV_FileTypeList::GetFirstExtension(params.m_FileTypes.GetEntry(i), first)) << i;
    EXPECT_STREQ(first.GetBuffer(), extensions[i]);
  }
}

TEST(ExportDialog, ThePanelShowsTheTypesAndReportsTheCode)
{
  PanelScript script;
  script.path = "/tmp/out/cut.nc";
  script.formatIndex = 8;
  std::vector<CDV_FilePanelFormat> formats;
  const CDV_VrimExportChoice choice = RunPanel(script, 1, &formats);
  ASSERT_EQ(script.requests.size(), 1u);
  EXPECT_EQ(script.requests[0].m_Kind, CDV_FilePanelKind::Save);
  EXPECT_EQ(script.requests[0].m_strName, "Untitled.svg");
  ASSERT_EQ(formats.size(), 9u);
  EXPECT_EQ(formats[0].m_vExtensions, std::vector<std::string>{"svg"});
  EXPECT_EQ(formats[8].m_vExtensions, std::vector<std::string>{"nc"});
  EXPECT_TRUE(choice.m_bConfirmed);
  EXPECT_EQ(choice.m_nCode, 9);
  EXPECT_EQ(choice.m_Path.GetPathString(), "/tmp/out/cut.nc");
  EXPECT_EQ(choice.m_nFlags, 1);
}

// The type follows the name: an extension that names a type wins over the type chosen in the
// panel; any other name keeps the chosen type and gets its extension.
TEST(ExportDialog, TheNamesExtensionChoosesTheType)
{
  struct Case
  {
    const char* typed;
    int64_t formatIndex;  // 0 SVG, 6 PDF
    int64_t code;
    const char* path;
  };
  const Case cases[] = {
      {"/tmp/out/design.pdf", 0, kVrimExportCodePdf, "/tmp/out/design.pdf"},
      {"/tmp/out/design.PDF", 0, kVrimExportCodePdf, "/tmp/out/design.PDF"},
      {"/tmp/out/design.jpeg", 0, kVrimExportCodeJpeg, "/tmp/out/design.jpeg"},
      {"/tmp/out/design.tif", 6, kVrimExportCodeTiff, "/tmp/out/design.tif"},
      {"/tmp/out/design.plt", 0, kVrimExportCodePlt, "/tmp/out/design.plt"},
      {"/tmp/out/design", 6, kVrimExportCodePdf, "/tmp/out/design.pdf"},
      {"/tmp/out/design.v2", 0, kVrimExportCodeSvg, "/tmp/out/design.v2.svg"},
      {"/tmp/out/design.svg", 6, kVrimExportCodeSvg, "/tmp/out/design.svg"},
  };
  for (const Case& c : cases) {
    PanelScript script;
    script.path = c.typed;
    script.formatIndex = c.formatIndex;
    const CDV_VrimExportChoice choice = RunPanel(script, 0);
    EXPECT_EQ(choice.m_nCode, c.code) << c.typed;
    EXPECT_EQ(choice.m_Path.GetPathString(), c.path) << c.typed;
  }
}

TEST(ExportDialog, ACancelledPanelIsNotConfirmed)
{
  PanelScript script;
  const CDV_VrimExportChoice choice = RunPanel(script, 0);
  EXPECT_FALSE(choice.m_bConfirmed);
  EXPECT_EQ(choice.m_nCode, 0);
}

}  // namespace export_dialog_test
