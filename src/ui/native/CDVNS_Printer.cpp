/*
 * Runs the page setup dialog on one QPrinter shared by the whole process and translates between
 * its page layout and the portable page format. The caller's format goes into the printer, the
 * dialog or an installed runner changes it there, and an accepted result is read back.
 * CDVNS_Printer_Impl forwards to a CDVNS_Printer that it owns.
 */
#include "ui/native/CDVNS_Printer.h"

#include <QtCore/QMarginsF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrinter>

#include <mutex>

namespace {

// Guards g_runner, which is replaced and copied only under this lock.
std::mutex g_runnerMutex;
TDV_PageSetupRunner g_runner;

int RunSystemPageSetup(QPrinter& printer)
{
  QPageSetupDialog dialog(&printer);
  return dialog.exec();
}

QPageLayout LayoutOf(const TDV_PageFormat& format)
{
  QSizeF size(format.m_fPaperWidth, format.m_fPaperHeight);
  // The format holds the size as oriented, but QPageSize expects the upright sheet, so a landscape
  // size is swapped back: 842 x 595 becomes 595 x 842 with the orientation Landscape.
  if (format.m_bLandscape)
    size.transpose();
  // With fuzzy matching, a size that differs slightly from a standard paper, for instance through
  // rounding, still counts as that paper.
  QPageSize pageSize(size, QPageSize::Point, QString::fromStdString(format.m_PaperName), QPageSize::FuzzyMatch);
  return QPageLayout(pageSize, format.m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(format.m_fMarginLeft, format.m_fMarginTop, format.m_fMarginRight, format.m_fMarginBottom),
                     QPageLayout::Point);
}

TDV_PageFormat FormatOf(const QPageLayout& layout)
{
  TDV_PageFormat format;
  // The full rectangle already has width and height exchanged for landscape, so no swap is needed
  // and LayoutOf can take the result as it is.
  QSizeF size = layout.fullRect(QPageLayout::Point).size();  // as oriented
  format.m_bLandscape = layout.orientation() == QPageLayout::Landscape;
  format.m_fPaperWidth = size.width();
  format.m_fPaperHeight = size.height();
  QMarginsF margins = layout.margins(QPageLayout::Point);
  format.m_fMarginLeft = margins.left();
  format.m_fMarginTop = margins.top();
  format.m_fMarginRight = margins.right();
  format.m_fMarginBottom = margins.bottom();
  format.m_PaperName = layout.pageSize().name().toStdString();
  return format;
}

}  // namespace

void SetPageSetupRunner(TDV_PageSetupRunner runner)
{
  std::lock_guard<std::mutex> lock(g_runnerMutex);
  // An empty runner brings the system dialog back.
  g_runner = std::move(runner);
}

CDVNS_Printer::CDVNS_Printer(QObject* parent) : QObject(parent) {}

CDVNS_Printer::~CDVNS_Printer() = default;

QPrinter& CDVNS_Printer::SharedPrinter()
{
  // Created on first use and deliberately never deleted, so no printer is destroyed during static
  // cleanup, after the Qt application has ended.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

TDV_PrintSettings CDVNS_Printer::GetPMPrintSettings() const
{
  TDV_PrintSettings settings;
  settings.m_PrinterName = SharedPrinter().printerName().toStdString();
  settings.m_nCopies = SharedPrinter().copyCount();
  return settings;
}

TDV_PageFormat CDVNS_Printer::GetPageFormat() const
{
  return FormatOf(SharedPrinter().pageLayout());
}

bool CDVNS_Printer::DoPrinterPageSetupDialog(void*, TDV_PrintSettings& printSettings, TDV_PageFormat& pageFormat)
{
  QPrinter& printer = SharedPrinter();
  printer.setPageLayout(LayoutOf(pageFormat));
  // An empty name keeps the printer's current one, and a copy count of 0 or less becomes 1.
  if (!printSettings.m_PrinterName.empty())
    printer.setPrinterName(QString::fromStdString(printSettings.m_PrinterName));
  printer.setCopyCount(printSettings.m_nCopies > 0 ? printSettings.m_nCopies : 1);
  TDV_PageSetupRunner runner;
  {
    // The runner is copied under the lock but called outside it: the dialog may stay open for
    // long, and a runner that calls SetPageSetupRunner itself would otherwise deadlock.
    std::lock_guard<std::mutex> lock(g_runnerMutex);
    runner = g_runner;
  }
  int answer = runner ? runner(printer) : RunSystemPageSetup(printer);
  // 1 is QDialog::Accepted, and an installed runner must answer the same way. After any other
  // answer the caller's pageFormat is unchanged.
  if (answer != 1)
    return false;
  pageFormat = FormatOf(printer.pageLayout());
  return true;
}

CDVNS_Printer_Impl::CDVNS_Printer_Impl() : m_pPrinter(new CDVNS_Printer) {}

CDVNS_Printer_Impl::~CDVNS_Printer_Impl()
{
  delete m_pPrinter;
}

TDV_PrintSettings CDVNS_Printer_Impl::GetPMPrintSettings() const
{
  return m_pPrinter->GetPMPrintSettings();
}

bool CDVNS_Printer_Impl::DoPrinterPageSetupDialog(void* printing, TDV_PrintSettings& printSettings,
                                                  TDV_PageFormat& pageFormat)
{
  return m_pPrinter->DoPrinterPageSetupDialog(printing, printSettings, pageFormat);
}

// Width and height are as oriented and, like the margin, in points; the values come from the
// shared printer, so an earlier page setup shows here.
bool CDVNS_Printer_Impl::GetPaperInfo(double& width, double& height, double& bottomMargin,
                                      std::string& paperName) const
{
  TDV_PageFormat format = m_pPrinter->GetPageFormat();
  width = format.m_fPaperWidth;
  height = format.m_fPaperHeight;
  bottomMargin = format.m_fMarginBottom;
  paperName = format.m_PaperName;
  return true;
}
