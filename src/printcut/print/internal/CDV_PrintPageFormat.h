// The records of one print: the page format (paper, margins, orientation and scale of one
// queue), the print settings (queue, copies, page range) and the print session (the error state
// of one print).
//
// A page format answers its rectangles as the system's page formats do: top, left, bottom,
// right, with the origin at the top-left corner of the printable page. The unadjusted
// rectangles are in points; the adjusted ones in device units of the format's resolution (at
// 100 % scale a point is a unit).
#pragma once

#include <string>

#include "printcut/print/CDV_PrinterSystem.h"

struct TDV_PrintRect
{
  double top = 0.0;
  double left = 0.0;
  double bottom = 0.0;
  double right = 0.0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// System orientations of a page format.
enum : int
{
  kDV_PrintPortrait = 1,
  kDV_PrintLandscape = 2,
  kDV_PrintReversePortrait = 3,
  kDV_PrintReverseLandscape = 4,
};

class CDV_PrintPageFormat
{
public:
  std::string m_strPrinterId;          // the queue the format was made for; " " for none
  TDV_PrintMedia m_Media;              // the paper in portrait
  int m_nOrientation = kDV_PrintPortrait;
  double m_dScale = 100.0;             // percent
  double m_dResolution = 72.0;         // device units of the adjusted rectangles per inch, at 100 %

  // A format for the paper of a queue.
  static CDV_PrintPageFormat For(const std::string& queue, const TDV_PrintMedia& media, int orientation = kDV_PrintPortrait);

  // Sizes and margins are finite, the paper has a size, the margins leave a printable page, the
  // orientation is 1 to 4 and the scale and resolution are above 0.
  bool IsValid() const;
  bool IsLandscape() const { return m_nOrientation == kDV_PrintLandscape || m_nOrientation == kDV_PrintReverseLandscape; }

  // The paper as oriented (points) and its margins as oriented (left, top, right, bottom).
  void GetOrientedPaper(double& width, double& height) const;
  void GetOrientedMargins(double& left, double& top, double& right, double& bottom) const;

  TDV_PrintRect GetUnadjustedPaperRect() const;
  TDV_PrintRect GetUnadjustedPageRect() const;
  TDV_PrintRect GetAdjustedPaperRect() const;
  TDV_PrintRect GetAdjustedPageRect() const;
};

class CDV_PrintSettings
{
public:
  std::string m_strPrinter;   // the queue
  std::string m_strOutputFile;  // the file of the PDF file destination
  int m_nCopies = 1;
  int m_nFirstPage = 0;       // 0: not given
  int m_nLastPage = 0;        // 0: not given
};

class CDV_PrintSession
{
public:
  explicit CDV_PrintSession(CDV_PrinterSystem* system = GetPrinterSystem()) : m_pSystem(system) {}
  CDV_PrinterSystem* GetSystem() const { return m_pSystem; }
  int GetError() const { return m_nError; }
  void SetError(int error)
  {
    if (m_nError == 0)
      m_nError = error;
  }

  // The queue the program prints to when the user has not chosen one: the remembered printer
  // while the system still lists it, else the system's default; empty when there is none.
  std::string CurrentPrinter();
  // The format of the queue's default paper (the remembered paper when the queue offers it);
  // false when the queue reports no paper.
  bool DefaultPageFormat(const std::string& queue, CDV_PrintPageFormat& format);

private:
  CDV_PrinterSystem* m_pSystem;
  int m_nError = 0;
};

// The printer and paper the user chose last, kept in the program's settings ("print_printer",
// "print_paper"); the system's default printer is never changed.
std::string GetRememberedPrinter();
void RememberPrinter(const std::string& queue);
std::string GetRememberedPaper();
void RememberPaper(const std::string& paper);
