#include "printcut/print/CDV_VrimPrintPanel.h"

#include "foundation/CDV_Path.h"
#include "foundation/CDV_String.h"
#include "printcut/print/CDV_Printer.h"
#include "printcut/print/CDV_VrimPrintDialog.h"
#include "ui/CDV_FileDialog.h"
#include "ui/CDV_UiPeerRegistry.h"

namespace {

// Texts of the orientations 1 to 4.
constexpr int kOrientationTexts[] = {1055, 1054, 11871, 11872};
constexpr int64_t kMaxCopies = 999;

class PanelPageSetupPeer : public CDV_PageSetupPeer
{
public:
  bool DoPrinterPageSetupDialog(CDV_PrintSession* session, CDV_PrintSettings& settings,
                                CDV_PrintPageFormat& format) override
  {
    return RunPrintPanel(session, settings, format, nullptr);
  }
};

}  // namespace

void CDV_VrimPrintPanel::AttachOptions()
{
  AttachControl(kVrimTagPrintOutlines, &m_pVrimPrintDialog->m_checkPrintOutlines);
  AttachControl(kVrimTagPrintRegMarks, &m_pVrimPrintDialog->m_checkPrintRegMarks);
  AttachControl(kVrimTagPrintSelection, &m_pVrimPrintDialog->m_checkPrintSelection);
  AttachControl(kVrimTagPrintCut, &m_comboPrintCut);
  m_pVrimPrintDialog->LoadSavedOptions();
}

bool CDV_VrimPrintPanel::OnOptionCommand(int64_t id)
{
  CDV_VrimPrintDialogSettings* options = m_pVrimPrintDialog ? m_pVrimPrintDialog->TakeResult(false) : nullptr;
  if (options == nullptr)
    return false;
  if (id == kVrimTagPrintOutlines)
    options->m_bPrintOutlines = m_pVrimPrintDialog->m_checkPrintOutlines.GetCheck() != 0;
  else if (id == kVrimTagPrintRegMarks)
    options->m_bPrintRegMarks = m_pVrimPrintDialog->m_checkPrintRegMarks.GetCheck() != 0;
  else if (id == kVrimTagPrintSelection)
    options->m_bPrintSelection = m_pVrimPrintDialog->m_checkPrintSelection.GetCheck() != 0;
  else
    return id == kVrimTagPrintCut;
  return true;
}

CDV_VrimPrintPanel::CDV_VrimPrintPanel(CDV_PrintSession* session, CDV_PrintSettings* settings,
                                       CDV_PrintPageFormat* format, CDV_VrimPrintDialog* printDialog)
    : m_pSession(session), m_pSettings(settings), m_pFormat(format), m_pVrimPrintDialog(printDialog)
{
}

bool CDV_VrimPrintPanel::AttachControls()
{
  AttachControl(kVrimTagPrintQueue, &m_comboQueue);
  AttachControl(kVrimTagPrintPaper, &m_comboPaper);
  AttachControl(kVrimTagPrintOrientation, &m_comboOrientation);
  if (m_pVrimPrintDialog)
    AttachControl(kVrimTagPrintCopies, &m_editCopies);
  return true;
}

void CDV_VrimPrintPanel::FillPapers(const std::string& queue, const std::string& selectName)
{
  m_vPapers.clear();
  m_comboPaper.ResetContent();
  CDV_PrinterSystem* system = m_pSession ? m_pSession->GetSystem() : nullptr;
  if (system == nullptr || queue.empty() || !system->ListMedia(queue, m_vPapers))
    m_vPapers.clear();
  int64_t chosen = m_vPapers.empty() ? -1 : 0;
  for (size_t i = 0; i < m_vPapers.size(); ++i) {
    m_comboPaper.AddString(m_vPapers[i].m_strName.c_str());
    if (m_vPapers[i].m_strName == selectName)
      chosen = static_cast<int64_t>(i);
  }
  m_comboPaper.SetCurSel(chosen);
}

bool CDV_VrimPrintPanel::InitControls()
{
  m_vQueues.clear();
  m_comboQueue.ResetContent();
  CDV_PrinterSystem* system = m_pSession ? m_pSession->GetSystem() : nullptr;
  if (system == nullptr || !system->ListQueues(m_vQueues))
    m_vQueues.clear();
  for (const std::string& queue : m_vQueues)
    m_comboQueue.AddString(queue.c_str());
  m_comboOrientation.ResetContent();
  for (int text : kOrientationTexts)
    m_comboOrientation.AddStringId(text);
  return true;
}

void CDV_VrimPrintPanel::DataToControls()
{
  std::string queue = m_pSettings && !m_pSettings->m_strPrinter.empty() ? m_pSettings->m_strPrinter
                                                                        : (m_pFormat ? m_pFormat->m_strPrinterId : "");
  int64_t queueIndex = -1;
  for (size_t i = 0; i < m_vQueues.size(); ++i)
    if (m_vQueues[i] == queue)
      queueIndex = static_cast<int64_t>(i);
  m_comboQueue.SetCurSel(queueIndex);
  FillPapers(queueIndex >= 0 ? queue : std::string(), m_pFormat ? m_pFormat->m_Media.m_strName : std::string());
  m_comboOrientation.SetCurSel(m_pFormat ? m_pFormat->m_nOrientation - 1 : 0);
  if (m_pVrimPrintDialog)
    m_editCopies.SetInt(m_pSettings ? m_pSettings->m_nCopies : 1, false);
}

bool CDV_VrimPrintPanel::ControlsToData()
{
  int64_t queueIndex = m_comboQueue.GetCurSel();
  int64_t paperIndex = m_comboPaper.GetCurSel();
  int64_t orientation = m_comboOrientation.GetCurSel();
  if (queueIndex < 0 || queueIndex >= static_cast<int64_t>(m_vQueues.size()) || paperIndex < 0 ||
      paperIndex >= static_cast<int64_t>(m_vPapers.size()))
    return false;
  int64_t copies = 1;
  if (m_pVrimPrintDialog && (!m_editCopies.GetInt(copies) || copies < 1 || copies > kMaxCopies))
    return false;
  if (m_pSettings) {
    m_pSettings->m_strPrinter = m_vQueues[static_cast<size_t>(queueIndex)];
    m_pSettings->m_nCopies = static_cast<int>(copies);
  }
  if (m_pFormat) {
    m_pFormat->m_strPrinterId = m_vQueues[static_cast<size_t>(queueIndex)];
    m_pFormat->m_Media = m_vPapers[static_cast<size_t>(paperIndex)];
    if (orientation >= 0 && orientation <= 3)
      m_pFormat->m_nOrientation = static_cast<int>(orientation) + 1;
  }
  return true;
}

bool CDV_VrimPrintPanel::ChooseOutputFile()
{
  if (m_pVrimPrintDialog == nullptr || m_pSettings == nullptr || m_pSettings->m_strPrinter != kDV_PdfFileDestination)
    return true;
  // The PDF file destination asks where the page goes; without an answer the panel stays.
  auto* params = new CDV_FileDialogParams;
  params->m_nFlags |= kDV_FileDialogFileTypes | kDV_FileDialogDefaultName;
  params->m_FileTypes.AddFilterSpec("*.pdf", false, 0, kDV_FileTypeAppend);
  INIT_SETTINGS* request = m_pVrimPrintDialog->GetRequest();
  std::string name = request && request->m_strTitle.GetBuffer() && *request->m_strTitle.GetBuffer()
                         ? request->m_strTitle.GetBuffer()
                         : "Untitled";
  params->m_strDefaultName = (CDV_Path(name).GetFileName(kDV_FileNameNoExtension) + ".pdf").c_str();
  std::string chosen;
  struct Receiver
  {
    std::string* path;
    void OnResult(CDV_FileDialog* dialog)
    {
      const CDV_FileDialogResult* result = dialog ? dialog->GetResult() : nullptr;
      if (result && result->m_bAccepted && !result->m_FirstPath.IsEmpty())
        *path = result->m_FirstPath.GetPathString();
    }
  } receiver{&chosen};
  auto* panel = new CDV_FileSaveDialog();
  panel->Show(params, GetParentHandle(), CDV_FileDialog::ResultHandler::Bind(&receiver, &Receiver::OnResult));
  panel->Destroy();
  if (chosen.empty())
    return false;
  if (CDV_Path(chosen).GetExtension().empty())
    chosen += ".pdf";
  m_pSettings->m_strOutputFile = chosen;
  return true;
}

bool CDV_VrimPrintPanel::OnInitDialog()
{
  AttachControls();
  InitControls();
  DataToControls();
  if (m_pVrimPrintDialog)
    AttachOptions();
  return true;
}

int64_t CDV_VrimPrintPanel::OnCommand(int64_t id, int64_t*)
{
  if (id == kVrimTagPrintQueue) {
    int64_t index = m_comboQueue.GetCurSel();
    if (index >= 0 && index < static_cast<int64_t>(m_vQueues.size()))
      FillPapers(m_vQueues[static_cast<size_t>(index)], m_pFormat ? m_pFormat->m_Media.m_strName : std::string());
    return 1;
  }
  if (id == kVrimTagPrintPaper || id == kVrimTagPrintOrientation)
    return 1;
  if (OnOptionCommand(id))
    return 1;
  if (id == kDV_EndOK) {
    if (!ControlsToData() || !ChooseOutputFile())
      return 1;
    if (m_pVrimPrintDialog)
      m_pVrimPrintDialog->OnDialogEnd(kDV_EndOK);
    EndDialog(kDV_EndOK);
    return 1;
  }
  if (id == kDV_EndCancel) {
    if (m_pVrimPrintDialog)
      m_pVrimPrintDialog->OnDialogEnd(kDV_EndCancel);
    EndDialog(kDV_EndCancel);
    return 1;
  }
  return 0;
}

bool CDV_VrimPrintPanel::Run(void* parent)
{
  DeclarePrintPanelControllers();
  const char* name = m_pVrimPrintDialog ? kVrimPrintPanelControllerClass : kVrimPageLayoutControllerClass;
  return DoModal(GetAppInstance(), name, parent, kVrimPrintPanelDialogId, nullptr) == kDV_EndOK;
}

bool RunPrintPanel(CDV_PrintSession* session, CDV_PrintSettings& settings, CDV_PrintPageFormat& format,
                   CDV_VrimPrintDialog* printDialog)
{
  CDV_PrintSettings chosenSettings = settings;
  CDV_PrintPageFormat chosenFormat = format;
  CDV_VrimPrintPanel panel(session, &chosenSettings, &chosenFormat, printDialog);
  if (!panel.Run(nullptr))
    return false;
  settings = chosenSettings;
  format = chosenFormat;
  return true;
}

bool DeclarePrintPanelControllers()
{
  bool declared = DeclareNativeControllerClass(kVrimPrintPanelControllerClass, CDV_ControllerKind::Window);
  return DeclareNativeControllerClass(kVrimPageLayoutControllerClass, CDV_ControllerKind::Window) && declared;
}

CDV_PageSetupPeer* NewPrintPanelPageSetupPeer()
{
  return new PanelPageSetupPeer;
}
