// The program's print and page-layout panels over the printing system: the queue (only queues
// the system lists), the paper of that queue and the orientation; the print panel adds the
// number of copies and, below, the print options pane with the three option boxes of the print
// dialog object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "printcut/print/CDV_PrintPageFormat.h"
#include "ui/CDV_ControlDropList.h"
#include "ui/CDV_ControlEditBox.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

class CDV_PageSetupPeer;
class CDV_VrimPrintDialog;

inline constexpr const char* kVrimPrintPanelControllerClass = "CDVNS_VrimPrintPanelWindowController";
inline constexpr const char* kVrimPageLayoutControllerClass = "CDVNS_VrimPageLayoutWindowController";
inline constexpr const char* kVrimPrintOptionsControllerClass = "CDVNS_VrimPrintOptionsViewController";
inline constexpr int64_t kVrimPrintPanelDialogId = 2990;
inline constexpr int64_t kVrimTagPrintQueue = DV_FourCC("pPrn");
inline constexpr int64_t kVrimTagPrintPaper = DV_FourCC("pPap");
inline constexpr int64_t kVrimTagPrintOrientation = DV_FourCC("pOri");
inline constexpr int64_t kVrimTagPrintCopies = DV_FourCC("eCpy");
inline constexpr int64_t kVrimTagPrintOutlines = DV_FourCC("cOut");
inline constexpr int64_t kVrimTagPrintRegMarks = DV_FourCC("cReg");
inline constexpr int64_t kVrimTagPrintSelection = DV_FourCC("cSel");
inline constexpr int64_t kVrimTagPrintCut = DV_FourCC("pCut");
// Where the print options pane goes in the print panel (left, top, right, bottom).
inline constexpr DV_RECT kVrimPrintOptionsFrame = {12, 150, 372, 250};

// The print options pane: binds the print dialog object's three boxes and sets the matching
// option when one is clicked; the print/cut choice does nothing.
class CDV_VrimPrintOptionsPane : public CDV_Dialog
{
public:
  explicit CDV_VrimPrintOptionsPane(CDV_VrimPrintDialog* printDialog) : m_pVrimPrintDialog(printDialog) {}
  // Attaches the boxes, copies the saved options of the request into the options and shows them.
  bool OnInitDialog() override;
  int64_t OnCommand(int64_t id, int64_t* result) override;

private:
  CDV_VrimPrintDialog* m_pVrimPrintDialog;  // not owned
  CDV_ControlDropList m_comboPrintCut;
};

class CDV_VrimPrintPanel : public CDV_Dialog
{
public:
  // `printDialog` null: the page-layout panel; else the print panel with its options pane.
  // The records are the caller's and are changed only when the user confirms.
  CDV_VrimPrintPanel(CDV_PrintSession* session, CDV_PrintSettings* settings, CDV_PrintPageFormat* format,
                     CDV_VrimPrintDialog* printDialog);
  ~CDV_VrimPrintPanel() override;

  bool AttachControls() override;
  // The queues of the system, the papers of the chosen queue and the four orientations.
  bool InitControls() override;
  void DataToControls() override;
  // False (records unchanged) without a queue or paper, or with copies outside 1..999.
  bool ControlsToData() override;
  bool OnInitDialog() override;
  // A new queue refills the papers; "ok  " and "not!" end the panel (and tell the print
  // dialog object).
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // Runs the panel modally; true when confirmed.
  bool Run(void* parent);

  CDV_ControlDropList m_comboQueue;
  CDV_ControlDropList m_comboPaper;
  CDV_ControlDropList m_comboOrientation;
  CDV_ControlEditBox m_editCopies;

private:
  void FillPapers(const std::string& queue, const std::string& selectName);

  CDV_PrintSession* m_pSession;
  CDV_PrintSettings* m_pSettings;
  CDV_PrintPageFormat* m_pFormat;
  CDV_VrimPrintDialog* m_pPrintDialog;
  std::unique_ptr<CDV_VrimPrintOptionsPane> m_pOptions;
  std::vector<std::string> m_vQueues;
  std::vector<TDV_PrintMedia> m_vPapers;
};

// Runs the print panel (with the print dialog object) or the page-layout panel (without) over
// copies of the records; only when the user confirms are the records changed. True then.
bool RunPrintPanel(CDV_PrintSession* session, CDV_PrintSettings& settings, CDV_PrintPageFormat& format,
                   CDV_VrimPrintDialog* printDialog);
// Declares the three controller classes served by their layouts.
bool DeclarePrintPanelControllers();
// The program's page-layout panel as the printer's peer.
CDV_PageSetupPeer* NewPrintPanelPageSetupPeer();
