// The print command's dialog object: the workspace fills a request, runs the dialog, takes the
// result (print session, print settings and the three option flags: print outlines, print
// registration marks, print the selection only) and prints with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/CDV_String.h"
#include "printcut/print/internal/CDV_PrintPageFormat.h"
#include "ui/CDV_ControlCheckBox.h"

class CDV_VrimPrintDialog;
class CDV_VrimWorkspaceUI;

// The request the workspace fills before printing: the three saved option flags (outlines,
// registration marks, selection only; the second is set when the page's mark set has marks to
// print), the job's title and the page format (not owned).
struct INIT_SETTINGS
{
  uint8_t m_bPrintOutlines = 0;
  uint8_t m_bPrintRegMarks = 0;
  uint8_t m_bPrintSelection = 0;
  CDV_String m_strTitle;
  CDV_PrintPageFormat* m_pPageFormat = nullptr;
};

// The result: owns the session and the settings.
struct CDV_VrimPrintDialogSettings
{
  CDV_VrimPrintDialogSettings() = default;
  ~CDV_VrimPrintDialogSettings();
  CDV_VrimPrintDialogSettings(const CDV_VrimPrintDialogSettings&) = delete;
  CDV_VrimPrintDialogSettings& operator=(const CDV_VrimPrintDialogSettings&) = delete;

  CDV_PrintSession* m_pSession = nullptr;
  CDV_PrintSettings* m_pSettings = nullptr;
  uint8_t m_bPrintOutlines = 0;
  uint8_t m_bPrintRegMarks = 0;
  uint8_t m_bPrintSelection = 0;
};

// The panel side of the print dialog object: shows the print panel with the session, settings
// and page format and answers the session when the user chose to print, else null. The session
// passed in is the caller's; the answer, when not null, is that same session.
class CDVNS_VrimPrintDialog_Impl
{
public:
  explicit CDVNS_VrimPrintDialog_Impl(CDV_VrimPrintDialog* dialog) : m_pDialog(dialog) {}
  virtual ~CDVNS_VrimPrintDialog_Impl() = default;
  virtual CDV_PrintSession* DoPrinterDialog(CDV_PrintSession* session, CDV_PrintSettings& settings,
                                            CDV_PrintPageFormat& format);

protected:
  CDV_VrimPrintDialog* m_pDialog;
};

using CDV_VrimPrintDialogPeerFactory = std::function<CDVNS_VrimPrintDialog_Impl*(CDV_VrimPrintDialog* dialog)>;
// Makes the peers of the dialogs made from now on (an empty function restores the panel).
void SetPrintDialogPeerFactory(CDV_VrimPrintDialogPeerFactory factory);

class CDV_VrimPrintDialog
{
public:
  CDV_VrimPrintDialog(CDV_VrimWorkspaceUI* workspace, INIT_SETTINGS* request);
  virtual ~CDV_VrimPrintDialog();
  CDV_VrimPrintDialog(const CDV_VrimPrintDialog&) = delete;
  CDV_VrimPrintDialog& operator=(const CDV_VrimPrintDialog&) = delete;

  // Shows the print panel for page 1 only; true when the user confirmed (the result then holds
  // the session and settings). False, with a cleared result, when the request has no valid page
  // format, no printer is known, or the user cancelled.
  virtual bool Run();
  // Each box from its option flag (outlines, registration marks, selection only).
  virtual void SetControls();
  // The three boxes back into the option flags.
  virtual void GetControls();
  // "not!": true without reading; "ok  ": reads the boxes, true; other codes false.
  virtual bool OnDialogEnd(int64_t code);
  // The result; with `detach` the caller owns it from now on (null afterwards).
  CDV_VrimPrintDialogSettings* TakeResult(bool detach);

  // The saved flags of the request copied into the options and shown (the options pane calls
  // this when it loads).
  void LoadSavedOptions();
  INIT_SETTINGS* GetRequest() const { return m_pRequest; }

  std::unique_ptr<CDV_VrimPrintDialogSettings> m_pResult;
  std::unique_ptr<CDVNS_VrimPrintDialog_Impl> m_pImpl;
  CDV_ControlCheckBox m_checkPrintOutlines;
  CDV_ControlCheckBox m_checkPrintRegMarks;
  CDV_ControlCheckBox m_checkPrintSelection;
  CDV_VrimWorkspaceUI* m_pWorkspace;  // not owned
  INIT_SETTINGS* m_pRequest;          // not owned
};
