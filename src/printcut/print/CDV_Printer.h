// The application's record of the chosen printer and of the page geometry in inches (paper
// size, margins, resolution, orientation), kept up to date from the page format. One instance
// lives with the workspace's document list; the page-setup command runs PageSetup and the
// workspace window's opening runs UpdateFromCurrentPrinter.
#pragma once

#include <functional>
#include <memory>

#include "cutters/regmarks/CDV_VrimRegMarksHooks.h"
#include "foundation/CDV_String.h"
#include "printcut/print/internal/CDV_PrintPageFormat.h"

// The page-layout panel: shows the page format (queue, paper, orientation) and, when the user
// confirms, writes the choice back. The panel of the program is the default; tests install
// their own.
class CDV_PageSetupPeer
{
public:
  virtual ~CDV_PageSetupPeer() = default;
  // True when the user confirmed; only then are `settings` and `format` changed.
  virtual bool DoPrinterPageSetupDialog(CDV_PrintSession* session, CDV_PrintSettings& settings,
                                        CDV_PrintPageFormat& format) = 0;
};

using CDV_PageSetupPeerFactory = std::function<CDV_PageSetupPeer*()>;
// Makes the peers of the printers made from now on (an empty function restores the program's
// panel).
void SetPageSetupPeerFactory(CDV_PageSetupPeerFactory factory);

class CDV_Printer
{
public:
  // Makes the peer; the page format is the default page format of the current printer (none
  // when the system has no printer).
  CDV_Printer();
  virtual ~CDV_Printer();
  CDV_Printer(const CDV_Printer&) = delete;
  CDV_Printer& operator=(const CDV_Printer&) = delete;

  // Runs the page-layout panel over the stored page format when it is valid; when the user
  // confirms, the new format is kept and UpdatePageInfo runs. Whether the stored format was
  // valid.
  virtual bool PageSetup();
  // The current printer's name, its default paper and, when its paper list holds a paper within
  // 2 points of that paper in both directions, that paper's format. False when a step fails
  // (the values reached so far stay).
  virtual bool UpdateFromCurrentPrinter();
  // Takes the geometry of the page format (see the steps in the source).
  virtual void UpdatePageInfo(const CDV_PrintPageFormat& format);

  // The stored page format (null when none could be made).
  const CDV_PrintPageFormat* GetPageFormat() const { return m_pPageFormat.get(); }
  // Replaces the stored page format (a copy) and takes its geometry.
  void SetPageFormat(const CDV_PrintPageFormat& format);

  std::unique_ptr<CDV_PageSetupPeer> m_pPeer;
  std::unique_ptr<CDV_PrintPageFormat> m_pPageFormat;
  CDV_String m_strPrinterName;
  double m_dResolutionX = 300.0;
  double m_dResolutionY = 300.0;
  double m_dPaperWidth = 1.0;    // inches
  double m_dPaperHeight = 1.0;
  double m_dMarginLeft = 0.0;
  double m_dMarginTop = 0.0;
  double m_dMarginRight = 0.0;
  double m_dMarginBottom = 0.0;
  int m_nOrientation = 0;        // 0 portrait, 1 landscape, 2 reverse portrait, 3 reverse landscape
};

// The printer made last that still exists (the workspace's), or null.
CDV_Printer* GetCurrentPrinter();
// The paper and its margins in inches, as the format orients them.
CDV_VrimPrinterPageFormat PrinterPageFormatOf(const CDV_PrintPageFormat& format);

// Fills the document hooks that make and delete the printer of each document list, and the
// mark sets' question for the printer's paper (the current printer's page format).
void InstallPagePrinter();
