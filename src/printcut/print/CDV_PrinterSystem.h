// The printing system of the machine as the page printer sees it: the queues, the default queue,
// each queue's paper sizes with their printable margins, and the submission of a finished PDF.
//
// The program never changes the system's default printer; the printer and paper the user chose
// are kept in the program's own settings. Queue names handed to a submission must be names the
// system listed. Tests install a fake with SetPrinterSystem.
#pragma once

#include <string>
#include <vector>

// One paper size of a queue, as the paper lies in portrait: sizes and margins in points.
struct TDV_PrintMedia
{
  std::string m_strName;
  double m_dWidth = 0.0;
  double m_dHeight = 0.0;
  double m_dMarginLeft = 0.0;
  double m_dMarginTop = 0.0;
  double m_dMarginRight = 0.0;
  double m_dMarginBottom = 0.0;
};

// What one submission asks for.
struct TDV_PrintJobRequest
{
  std::string m_strQueue;
  std::string m_strFile;     // the PDF to print
  std::string m_strOutputFile;  // the PDF file destination: where the page is saved
  std::string m_strTitle;
  std::string m_strMedia;    // empty: the queue's default
  int m_nOrientation = 1;    // 1 portrait, 2 landscape, 3 reverse portrait, 4 reverse landscape
  int m_nCopies = 1;
};

// Errors of a submission (besides a non-zero exit status of the print tool, which is returned
// as it is).
enum : int
{
  kDV_PrintErrNoQueue = -9001,      // the queue is not one the system lists
  kDV_PrintErrNoTool = -9002,       // the print tool could not be started
  kDV_PrintErrNoFile = -9003,       // the file to print is missing
  kDV_PrintErrRender = -9004,       // the page could not be drawn
  kDV_PrintErrNoPrinter = -9005,    // no printer is known
  kDV_PrintErrCancelled = -9006,    // the user did not confirm printing
  kDV_PrintErrOutputFile = -9007,   // the PDF file could not be written where the user chose
};

// The destination that saves the page as a PDF file instead of printing it: offered beside the
// system's queues, with the common papers, whether the system has printers or none. Its name
// holds a blank, which no queue name of the printing system can hold.
inline constexpr const char* kDV_PdfFileDestination = "PDF File";
// The resolution the page is drawn at for the file (dots per inch).
inline constexpr double kDV_PdfFileResolution = 300.0;

class CDV_PrinterSystem
{
public:
  virtual ~CDV_PrinterSystem() = default;

  // The names of the queues that accept jobs; false when the system cannot be asked.
  virtual bool ListQueues(std::vector<std::string>& queues) = 0;
  // The system's default queue; false when there is none.
  virtual bool GetDefaultQueue(std::string& queue) = 0;
  // The paper sizes of the queue in the system's order; false when unknown.
  virtual bool ListMedia(const std::string& queue, std::vector<TDV_PrintMedia>& media) = 0;
  // The queue's default paper; false when unknown.
  virtual bool GetDefaultMedia(const std::string& queue, TDV_PrintMedia& media) = 0;
  // The paper of that name; false when the queue has none.
  virtual bool GetMediaByName(const std::string& queue, const std::string& name, TDV_PrintMedia& media) = 0;
  // The queue's output resolution in dots per inch; false when it reports none.
  virtual bool GetResolution(const std::string& queue, double& x, double& y);
  // Hands the file to the queue: 0 on success, the print tool's exit status, or a
  // kDV_PrintErr… code. `requestId` receives the job's id when the system reports one.
  virtual int SubmitJob(const TDV_PrintJobRequest& request, std::string& requestId) = 0;

  // Whether the queue is one of ListQueues.
  bool IsKnownQueue(const std::string& queue);
};

// The printing system in force: the installed one, else the machine's (CUPS), with the PDF
// file destination added: listed after the queues, the default when the system has none, and
// answered by writing the page's PDF to the request's output file (through a temporary name in
// its folder, renamed into place).
CDV_PrinterSystem* GetPrinterSystem();
// Installs a printing system (not owned; null restores the machine's).
void SetPrinterSystem(CDV_PrinterSystem* system);

// Points per inch, and the hundredths of a millimetre the system measures paper in.
constexpr double kDV_PointsPerInch = 72.0;
double HundredthsMmToPoints(int value);
