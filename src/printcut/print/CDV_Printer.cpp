#include "printcut/print/CDV_Printer.h"

#include <cmath>
#include <mutex>
#include <vector>

#include "document/CDV_VrimDocumentHooks.h"
#include "foundation/CDV_LogFile.h"
#include "printcut/print/CDV_VrimPrintPanel.h"

namespace {

std::mutex g_peerMutex;
CDV_PageSetupPeerFactory g_peerFactory;

CDV_PageSetupPeer* MakePeer()
{
  CDV_PageSetupPeerFactory factory;
  {
    std::lock_guard<std::mutex> lock(g_peerMutex);
    factory = g_peerFactory;
  }
  return factory ? factory() : NewPrintPanelPageSetupPeer();
}

void Log(const char* text)
{
  if (CDV_ProgramLog* log = GetProgramLog())
    WriteProgramLog(log, "%s", text);
}

// Papers closer than this in both directions are the same paper (points).
constexpr double kSamePaperPoints = 2.0;

std::mutex g_currentMutex;
CDV_Printer* g_pCurrentPrinter = nullptr;

}  // namespace

void SetPageSetupPeerFactory(CDV_PageSetupPeerFactory factory)
{
  std::lock_guard<std::mutex> lock(g_peerMutex);
  g_peerFactory = std::move(factory);
}

CDV_Printer::CDV_Printer() : m_pPeer(MakePeer())
{
  CDV_PrintSession session;
  CDV_PrintPageFormat format;
  std::string queue = session.CurrentPrinter();
  if (!queue.empty() && session.DefaultPageFormat(queue, format))
    m_pPageFormat = std::make_unique<CDV_PrintPageFormat>(format);
  std::lock_guard<std::mutex> lock(g_currentMutex);
  g_pCurrentPrinter = this;
}

CDV_Printer::~CDV_Printer()
{
  std::lock_guard<std::mutex> lock(g_currentMutex);
  if (g_pCurrentPrinter == this)
    g_pCurrentPrinter = nullptr;
}

CDV_Printer* GetCurrentPrinter()
{
  std::lock_guard<std::mutex> lock(g_currentMutex);
  return g_pCurrentPrinter;
}

CDV_VrimPrinterPageFormat PrinterPageFormatOf(const CDV_PrintPageFormat& format)
{
  double width = 0.0, height = 0.0, left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  format.GetOrientedPaper(width, height);
  format.GetOrientedMargins(left, top, right, bottom);
  CDV_VrimPrinterPageFormat out;
  out.m_dWidth = width / kDV_PointsPerInch;
  out.m_dHeight = height / kDV_PointsPerInch;
  out.m_dMarginLeft = left / kDV_PointsPerInch;
  out.m_dMarginTop = top / kDV_PointsPerInch;
  out.m_dMarginRight = right / kDV_PointsPerInch;
  out.m_dMarginBottom = bottom / kDV_PointsPerInch;
  return out;
}

void CDV_Printer::SetPageFormat(const CDV_PrintPageFormat& format)
{
  m_pPageFormat = std::make_unique<CDV_PrintPageFormat>(format);
  UpdatePageInfo(format);
}

bool CDV_Printer::PageSetup()
{
  CDV_PrintSession session;
  CDV_PrintSettings settings;
  settings.m_strPrinter = m_strPrinterName.GetBuffer();
  if (!m_pPageFormat || !m_pPageFormat->IsValid())
    return false;
  CDV_PrintPageFormat format = *m_pPageFormat;
  if (m_pPeer && m_pPeer->DoPrinterPageSetupDialog(&session, settings, format) && format.IsValid()) {
    *m_pPageFormat = format;
    if (!format.m_Media.m_strName.empty())
      RememberPaper(format.m_Media.m_strName);
    UpdatePageInfo(format);
  }
  return true;
}

void CDV_Printer::UpdatePageInfo(const CDV_PrintPageFormat& format)
{
  Log("PM GetAdjPageRect");
  TDV_PrintRect page = format.GetAdjustedPageRect();
  Log("PM GetAdjPapRect");
  TDV_PrintRect paper = format.GetAdjustedPaperRect();
  Log("PM Orientation");
  int orientation = format.m_nOrientation;
  Log("PM Scale");
  Log("PM UnadjPage");
  Log("PM UnajPaper");
  TDV_PrintRect unadjustedPaper = format.GetUnadjustedPaperRect();
  Log("PM ID");
  const std::string& id = format.m_strPrinterId;
  if (!id.empty() && id != " ") {
    CDV_PrinterSystem* system = GetPrinterSystem();
    Log("PM CreateFromID");
    // Only a queue the system lists is taken; it becomes the program's printer (the system's
    // default printer stays as it is).
    if (system && system->IsKnownQueue(id)) {
      Log("PM IsDefault");
      Log("PM Name");
      if (id != CDV_PrintSession(system).CurrentPrinter()) {
        Log("PM SetDefault");
        RememberPrinter(id);
      }
      m_strPrinterName.Assign(id.c_str());
      Log("PM Compare done");
    }
    Log("PM GetID Done");
  }
  const double unadjustedWidth = unadjustedPaper.Width() / kDV_PointsPerInch;
  const double unadjustedHeight = unadjustedPaper.Height() / kDV_PointsPerInch;
  if (!(unadjustedWidth > 0.0) || !(unadjustedHeight > 0.0) || !(paper.Width() > 0.0) || !(paper.Height() > 0.0))
    return;
  m_dResolutionX = paper.Width() / unadjustedWidth;
  m_dResolutionY = paper.Height() / unadjustedHeight;
  m_dPaperWidth = paper.Width() / m_dResolutionX;
  m_dPaperHeight = paper.Height() / m_dResolutionY;
  m_dMarginLeft = (page.left - paper.left) / m_dResolutionX;
  m_dMarginTop = (page.top - paper.top) / m_dResolutionY;
  m_dMarginRight = (paper.right - page.right) / m_dResolutionX;
  m_dMarginBottom = (paper.bottom - page.bottom) / m_dResolutionY;
  if (orientation - 1 >= 0 && orientation - 1 <= 3)
    m_nOrientation = orientation - 1;
}

bool CDV_Printer::UpdateFromCurrentPrinter()
{
  Log("PM Session");
  CDV_PrintSession session;
  if (!session.GetSystem())
    return false;
  Log("PM Current");
  std::string queue = session.CurrentPrinter();
  if (queue.empty())
    return false;
  Log("PM IsDefault");
  Log("PM GetName");
  m_strPrinterName.Assign(queue.c_str());
  Log("PM Format");
  CDV_PrintPageFormat defaultFormat;
  Log("PM Default Format");
  if (!session.DefaultPageFormat(queue, defaultFormat))
    return false;
  UpdatePageInfo(defaultFormat);
  if (!m_pPageFormat)
    m_pPageFormat = std::make_unique<CDV_PrintPageFormat>(defaultFormat);
  std::vector<TDV_PrintMedia> papers;
  if (session.GetSystem()->ListMedia(queue, papers)) {
    for (const TDV_PrintMedia& paper : papers) {
      if (std::fabs(paper.m_dWidth - defaultFormat.m_Media.m_dWidth) < kSamePaperPoints &&
          std::fabs(paper.m_dHeight - defaultFormat.m_Media.m_dHeight) < kSamePaperPoints) {
        CDV_PrintPageFormat format = CDV_PrintPageFormat::For(queue, paper);
        if (format.IsValid()) {
          Log("PM Update");
          UpdatePageInfo(format);
          *m_pPageFormat = format;
        }
        break;
      }
    }
  }
  Log("PM Done");
  return true;
}

void InstallPagePrinter()
{
  CDV_VrimDocumentHooks& hooks = GetDocumentHooks();
  hooks.newPrinter = [] { return new CDV_Printer; };
  hooks.deletePrinter = [](CDV_Printer* printer) { delete printer; };
  GetRegMarksHooks().getPrinterPageFormat = [] {
    CDV_Printer* printer = GetCurrentPrinter();
    const CDV_PrintPageFormat* format = printer ? printer->GetPageFormat() : nullptr;
    return format && format->IsValid() ? PrinterPageFormatOf(*format) : CDV_VrimPrinterPageFormat();
  };
}
