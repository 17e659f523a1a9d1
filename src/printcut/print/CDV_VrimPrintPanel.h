// The program's print and page-layout panels over the printing system: the queue (only queues
// the system lists, and the PDF file destination, which asks for its file when the print panel
// is confirmed), the paper of that queue and the orientation; the print panel adds the
// number of copies and, below, the print options: the three option boxes of the print dialog
// object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "printcut/print/internal/CDV_PrintPageFormat.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_PageSetupPeer;
class CDV_VrimPrintDialog;

inline constexpr const char* kVrimPrintPanelControllerClass = "CDVNS_VrimPrintPanelWindowController";
inline constexpr const char* kVrimPageLayoutControllerClass = "CDVNS_VrimPageLayoutWindowController";
inline constexpr int64_t kVrimPrintPanelDialogId = 2990;
inline constexpr int64_t kVrimTagPrintQueue = DV_FourCC("pPrn");
inline constexpr int64_t kVrimTagPrintPaper = DV_FourCC("pPap");
inline constexpr int64_t kVrimTagPrintOrientation = DV_FourCC("pOri");
inline constexpr int64_t kVrimTagPrintCopies = DV_FourCC("eCpy");
inline constexpr int64_t kVrimTagPrintOutlines = DV_FourCC("cOut");
inline constexpr int64_t kVrimTagPrintRegMarks = DV_FourCC("cReg");
inline constexpr int64_t kVrimTagPrintSelection = DV_FourCC("cSel");
inline constexpr int64_t kVrimTagPrintCut = DV_FourCC("pCut");
class CDV_VrimPrintPanel : public CDV_Dialog
{
public:
  // `printDialog` null: the page-layout panel; else the print panel with its options pane.
  // The records are the caller's and are changed only when the user confirms.
  CDV_VrimPrintPanel(CDV_PrintSession* session, CDV_PrintSettings* settings, CDV_PrintPageFormat* format,
                     CDV_VrimPrintDialog* printDialog);

  bool AttachControls() override;
  // The queues of the system, the papers of the chosen queue and the four orientations.
  bool InitControls() override;
  void DataToControls() override;
  // False (records unchanged) without a queue or paper, or with copies outside 1..999.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  // A new queue refills the papers; an option box sets its option (the print/cut choice does
  // nothing); "ok  " and "not!" end the panel (and tell the print dialog object).
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Runs the panel modally; true when confirmed.
  bool Run(void* parent);

  CDV_ControlDropList m_comboQueue;
  CDV_ControlDropList m_comboPaper;
  CDV_ControlDropList m_comboOrientation;
  CDV_ControlEditBox m_editCopies;

  // With the PDF file destination chosen in the print panel: the save panel asks for the file,
  // which the settings take; false (the panel stays) when the user gives none.
  bool ChooseOutputFile();

private:
  void FillPapers(const std::string& queue, const std::string& selectName);
  // The print dialog object's boxes: bound here, the saved options shown.
  void AttachOptions();
  bool OnOptionCommand(int64_t id);

  CDV_PrintSession* m_pSession;
  CDV_PrintSettings* m_pSettings;
  CDV_PrintPageFormat* m_pFormat;
  CDV_VrimPrintDialog* m_pVrimPrintDialog;
  CDV_ControlDropList m_comboPrintCut;
  std::vector<std::string> m_vQueues;
  std::vector<TDV_PrintMedia> m_vPapers;
};

// Runs the print panel (with the print dialog object) or the page-layout panel (without) over
// copies of the records; only when the user confirms are the records changed. True then.
bool RunPrintPanel(CDV_PrintSession* session, CDV_PrintSettings& settings, CDV_PrintPageFormat& format,
                   CDV_VrimPrintDialog* printDialog);
// Declares the two controller classes served by their layouts.
bool DeclarePrintPanelControllers();
// The program's page-layout panel as the printer's peer.
CDV_PageSetupPeer* NewPrintPanelPageSetupPeer();
