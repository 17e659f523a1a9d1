// The link to the system's page-setup dialog, used by the page printer of print-and-cut.
//
// CDVNS_Printer keeps the application's shared print information (one printer record for the
// whole program) and runs the page-setup dialog over it. CDVNS_Printer_Impl is the plain holder
// that the rest of the program uses: it makes one CDVNS_Printer and forwards to it.
#pragma once

#include <QtCore/QObject>

#include <functional>
#include <string>

class QPrinter;

// The paper as oriented and its margins, in points (1/72 inch), top-left origin.
struct TDV_PageFormat
{
  double m_fPaperWidth = 612.0;
  double m_fPaperHeight = 792.0;
  double m_fMarginLeft = 0.0;
  double m_fMarginTop = 0.0;
  double m_fMarginRight = 0.0;
  double m_fMarginBottom = 0.0;
  bool m_bLandscape = false;
  std::string m_PaperName;
};

// The printer and the number of copies.
struct TDV_PrintSettings
{
  std::string m_PrinterName;
  int m_nCopies = 1;
};

class CDVNS_Printer : public QObject
{
  Q_OBJECT

public:
  explicit CDVNS_Printer(QObject* parent = nullptr);
  ~CDVNS_Printer() override;

  // The print settings of the shared print information.
  TDV_PrintSettings GetPMPrintSettings() const;
  // Copies the page format and the print settings into the shared print information, runs the
  // page-setup dialog modally over it and, when the user confirms, copies the shared page format
  // back into `pageFormat`. The printing handle is not used. Answers whether the user confirmed.
  bool DoPrinterPageSetupDialog(void* printing, TDV_PrintSettings& printSettings, TDV_PageFormat& pageFormat);
  // The shared page format.
  TDV_PageFormat GetPageFormat() const;

  // The shared print information of the program.
  static QPrinter& SharedPrinter();
};

// Runs the page-setup dialog over a printer; answers QDialog's result (1 confirmed). Tests
// replace it (an empty function restores the system dialog).
using TDV_PageSetupRunner = std::function<int(QPrinter& printer)>;
void SetPageSetupRunner(TDV_PageSetupRunner runner);

class CDVNS_Printer_Impl
{
public:
  CDVNS_Printer_Impl();
  ~CDVNS_Printer_Impl();
  CDVNS_Printer_Impl(const CDVNS_Printer_Impl&) = delete;
  CDVNS_Printer_Impl& operator=(const CDVNS_Printer_Impl&) = delete;

  TDV_PrintSettings GetPMPrintSettings() const;
  bool DoPrinterPageSetupDialog(void* printing, TDV_PrintSettings& printSettings, TDV_PageFormat& pageFormat);
  // The shared paper size, bottom margin and paper name; true. Changes nothing.
  bool GetPaperInfo(double& width, double& height, double& bottomMargin, std::string& paperName) const;

private:
  CDVNS_Printer* m_pPrinter;
};
