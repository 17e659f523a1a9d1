/*
 * Runs the PDF page window for MTC files in two ways. RunImportMtcDialog leaves OK to the base
 * window, while the page chooser runs a subclass whose OK only records the page and closes. Both
 * declare the window before DoModal.
 */
#include "import/cutfiles/CDV_VrimImportMtcDialog.h"

#include "import/cutfiles/CDV_VrimObjectImporterMtc.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// The window as a chooser: OK ends it with the page field's page, nothing imported.
class ChoiceDialog : public CDV_VrimImportMtcDialog
{
public:
  ChoiceDialog(const CDV_Path& path, int64_t pageCount, const char* title)
      : CDV_VrimImportMtcDialog(nullptr, path, pageCount), m_pTitle(title)
  {
  }
  bool OnInitDialog() override
  {
    // The base call sets the standard MTC title, so the caller's title has to follow it; a null
    // title keeps the standard one.
    const bool done = CDV_VrimImportMtcDialog::OnInitDialog();
    if (m_pTitle)
      SetTitle(m_pTitle);
    return done;
  }
  // The base OnOK is not called, which is what keeps this window from importing.
  void OnOK() override
  {
    m_nCurrentPage = ReadPageField();
    CloseWithCode(kDV_EndOK);
  }

private:
  // Borrowed, not copied: the string must outlive the dialog.
  const char* m_pTitle;
};

}  // namespace

CDV_VrimImportMtcDialog::CDV_VrimImportMtcDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path,
                                                 int64_t pageCount)
    : CDV_VrimImportPdfDialog(owner, path, pageCount, false)
{
}

bool CDV_VrimImportMtcDialog::OnInitDialog()
{
  const bool done = CDV_VrimImportPdfDialog::OnInitDialog();
  SetTitle(kDV_ImportMtcTitle);
  return done;
}

std::unique_ptr<CDV_VrimObjectImporter> CDV_VrimImportMtcDialog::CreateImporter()
{
  return std::make_unique<CDV_VrimObjectImporterMtc>();
}

int64_t RunImportMtcDialog(CDV_VrimImportPdfOwner* owner, const CDV_Path& path, int64_t pageCount)
{
  DeclareImportPdfWindow();
  CDV_VrimImportMtcDialog dialog(owner, path, pageCount);
  return dialog.DoModal(GetAppInstance(), kDV_ImportPdfControllerClass, owner ? owner->GetWindow() : nullptr,
                        kDV_ImportPdfDialogId, nullptr);
}

bool CDV_VrimMtcDialogPageChooser::ChoosePage(const CDV_Path& path, int64_t pageCount, const char* title,
                                              int64_t& page)
{
  DeclareImportPdfWindow();
  ChoiceDialog dialog(path, pageCount, title);
  const int64_t code =
      dialog.DoModal(GetAppInstance(), kDV_ImportPdfControllerClass, nullptr, kDV_ImportPdfDialogId, nullptr);
  // Any other end code leaves the caller's page value untouched.
  if (code != kDV_EndOK)
    return false;
  // The window counts pages from 1 and the caller from 0, so page 3 comes back as 2.
  page = dialog.m_nCurrentPage - 1;
  return true;
}

bool InstallMtcPageChooser()
{
  SetMtcPageChooser(std::make_unique<CDV_VrimMtcDialogPageChooser>());
  return true;
}
