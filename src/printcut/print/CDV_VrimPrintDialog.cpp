#include "printcut/print/CDV_VrimPrintDialog.h"

#include <mutex>

#include "printcut/print/CDV_VrimPrintPanel.h"
#include "ui/CDV_UiTypes.h"

namespace {

std::mutex g_factoryMutex;
CDV_VrimPrintDialogPeerFactory g_factory;

CDVNS_VrimPrintDialog_Impl* MakePeer(CDV_VrimPrintDialog* dialog)
{
  CDV_VrimPrintDialogPeerFactory factory;
  {
    std::lock_guard<std::mutex> lock(g_factoryMutex);
    factory = g_factory;
  }
  return factory ? factory(dialog) : new CDVNS_VrimPrintDialog_Impl(dialog);
}

}  // namespace

void SetPrintDialogPeerFactory(CDV_VrimPrintDialogPeerFactory factory)
{
  std::lock_guard<std::mutex> lock(g_factoryMutex);
  g_factory = std::move(factory);
}

CDV_VrimPrintDialogSettings::~CDV_VrimPrintDialogSettings()
{
  delete m_pSession;
  delete m_pSettings;
}

CDV_PrintSession* CDVNS_VrimPrintDialog_Impl::DoPrinterDialog(CDV_PrintSession* session, CDV_PrintSettings& settings,
                                                              CDV_PrintPageFormat& format)
{
  return RunPrintPanel(session, settings, format, m_pDialog) ? session : nullptr;
}

CDV_VrimPrintDialog::CDV_VrimPrintDialog(CDV_VrimWorkspaceUI* workspace, INIT_SETTINGS* request)
    : m_pResult(std::make_unique<CDV_VrimPrintDialogSettings>()), m_pWorkspace(workspace), m_pRequest(request)
{
  m_pImpl.reset(MakePeer(this));
}

CDV_VrimPrintDialog::~CDV_VrimPrintDialog()
{
  m_pResult.reset();
  m_pImpl.reset();
}

bool CDV_VrimPrintDialog::Run()
{
  auto session = std::make_unique<CDV_PrintSession>();
  auto settings = std::make_unique<CDV_PrintSettings>();
  m_pResult = std::make_unique<CDV_VrimPrintDialogSettings>();
  if (!m_pImpl || !session->GetSystem() || !m_pRequest || !m_pRequest->m_pPageFormat ||
      !m_pRequest->m_pPageFormat->IsValid())
    return false;
  CDV_PrintPageFormat& format = *m_pRequest->m_pPageFormat;
  settings->m_strPrinter = format.m_strPrinterId;
  if (!session->GetSystem()->IsKnownQueue(settings->m_strPrinter))
    settings->m_strPrinter = session->CurrentPrinter();
  if (settings->m_strPrinter.empty())
    return false;
  settings->m_nFirstPage = 1;
  settings->m_nLastPage = 1;
  CDV_PrintSession* answered = m_pImpl->DoPrinterDialog(session.get(), *settings, format);
  if (answered != session.get()) {
    // A cancelled panel: the options read back on the way out are dropped with the result.
    m_pResult = std::make_unique<CDV_VrimPrintDialogSettings>();
    return false;
  }
  m_pResult->m_pSession = session.release();
  m_pResult->m_pSettings = settings.release();
  return true;
}

void CDV_VrimPrintDialog::SetControls()
{
  if (!m_pResult)
    return;
  m_checkPrintOutlines.SetCheck(m_pResult->m_bPrintOutlines != 0);
  m_checkPrintRegMarks.SetCheck(m_pResult->m_bPrintRegMarks != 0);
  m_checkPrintSelection.SetCheck(m_pResult->m_bPrintSelection != 0);
}

void CDV_VrimPrintDialog::GetControls()
{
  if (!m_pResult)
    return;
  m_pResult->m_bPrintOutlines = m_checkPrintOutlines.GetCheck() != 0;
  m_pResult->m_bPrintRegMarks = m_checkPrintRegMarks.GetCheck() != 0;
  m_pResult->m_bPrintSelection = m_checkPrintSelection.GetCheck() != 0;
}

bool CDV_VrimPrintDialog::OnDialogEnd(int64_t code)
{
  if (code == kDV_EndCancel)
    return true;
  if (code == kDV_EndOK) {
    GetControls();
    return true;
  }
  return false;
}

CDV_VrimPrintDialogSettings* CDV_VrimPrintDialog::TakeResult(bool detach)
{
  if (detach)
    return m_pResult.release();
  return m_pResult.get();
}

void CDV_VrimPrintDialog::LoadSavedOptions()
{
  if (!m_pResult || !m_pRequest)
    return;
  m_pResult->m_bPrintOutlines = m_pRequest->m_bPrintOutlines;
  m_pResult->m_bPrintRegMarks = m_pRequest->m_bPrintRegMarks;
  m_pResult->m_bPrintSelection = m_pRequest->m_bPrintSelection;
  SetControls();
}
