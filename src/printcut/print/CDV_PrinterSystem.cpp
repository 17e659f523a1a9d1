#include "printcut/print/CDV_PrinterSystem.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>

#include "foundation/CDV_FileReplacement.h"
#include "printcut/print/CDV_CupsPrinterSystem.h"

namespace {

std::atomic<CDV_PrinterSystem*> g_installed{nullptr};

CDV_PrinterSystem* BaseSystem()
{
  if (CDV_PrinterSystem* system = g_installed.load())
    return system;
  static CDV_CupsPrinterSystem machine;
  return &machine;
}

// The papers of the PDF file destination in portrait, with a quarter-inch margin all round (the
// page prints as it will on an ordinary printer).
std::vector<TDV_PrintMedia> PdfFileMedia()
{
  constexpr double kMargin = 18.0;
  const struct
  {
    const char* name;
    double width, height;
  } papers[] = {
      {"Letter", 612.0, 792.0}, {"Legal", 612.0, 1008.0}, {"Tabloid", 792.0, 1224.0},
      {"A4", 595.28, 841.89},   {"A3", 841.89, 1190.55},
  };
  std::vector<TDV_PrintMedia> media;
  for (const auto& paper : papers) {
    TDV_PrintMedia entry;
    entry.m_strName = paper.name;
    entry.m_dWidth = paper.width;
    entry.m_dHeight = paper.height;
    entry.m_dMarginLeft = entry.m_dMarginTop = entry.m_dMarginRight = entry.m_dMarginBottom = kMargin;
    media.push_back(entry);
  }
  return media;
}

// Copies the finished PDF to the chosen file: written beside it under a temporary name and
// renamed into place, so that a failed copy leaves the earlier file as it was (and a copy cut
// short by a kill leaves a file the next start-up knows as a leftover).
int SavePdfFile(const std::string& from, const std::string& to)
{
  if (to.empty())
    return kDV_PrintErrOutputFile;
  std::ifstream in(from, std::ios::binary);
  if (!in)
    return kDV_PrintErrNoFile;
  CDV_FileReplacement file;
  if (!file.Begin(to))
    return kDV_PrintErrOutputFile;
  char buffer[65536];
  while (in)
  {
    in.read(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    if (got > 0 && !file.Write(buffer, static_cast<size_t>(got)))
      return kDV_PrintErrOutputFile;
  }
  if (in.bad())
    return kDV_PrintErrOutputFile;
  return file.Commit(true) ? 0 : kDV_PrintErrOutputFile;
}

class CDV_PrinterSystemWithPdfFile : public CDV_PrinterSystem
{
public:
  bool ListQueues(std::vector<std::string>& queues) override
  {
    if (!BaseSystem()->ListQueues(queues))
      queues.clear();
    queues.push_back(kDV_PdfFileDestination);
    return true;
  }
  bool GetDefaultQueue(std::string& queue) override
  {
    if (BaseSystem()->GetDefaultQueue(queue) && !queue.empty())
      return true;
    queue = kDV_PdfFileDestination;
    return true;
  }
  bool ListMedia(const std::string& queue, std::vector<TDV_PrintMedia>& media) override
  {
    if (queue != kDV_PdfFileDestination)
      return BaseSystem()->ListMedia(queue, media);
    media = PdfFileMedia();
    return true;
  }
  bool GetDefaultMedia(const std::string& queue, TDV_PrintMedia& media) override
  {
    if (queue != kDV_PdfFileDestination)
      return BaseSystem()->GetDefaultMedia(queue, media);
    media = PdfFileMedia().front();
    return true;
  }
  bool GetMediaByName(const std::string& queue, const std::string& name, TDV_PrintMedia& media) override
  {
    if (queue != kDV_PdfFileDestination)
      return BaseSystem()->GetMediaByName(queue, name, media);
    for (const TDV_PrintMedia& paper : PdfFileMedia())
      if (paper.m_strName == name) {
        media = paper;
        return true;
      }
    return false;
  }
  bool GetResolution(const std::string& queue, double& x, double& y) override
  {
    if (queue != kDV_PdfFileDestination)
      return BaseSystem()->GetResolution(queue, x, y);
    x = y = kDV_PdfFileResolution;
    return true;
  }
  int SubmitJob(const TDV_PrintJobRequest& request, std::string& requestId) override
  {
    if (request.m_strQueue != kDV_PdfFileDestination)
      return BaseSystem()->SubmitJob(request, requestId);
    requestId.clear();
    return SavePdfFile(request.m_strFile, request.m_strOutputFile);
  }
};

}  // namespace

bool CDV_PrinterSystem::GetResolution(const std::string&, double&, double&)
{
  return false;
}

bool CDV_PrinterSystem::IsKnownQueue(const std::string& queue)
{
  std::vector<std::string> queues;
  if (queue.empty() || !ListQueues(queues))
    return false;
  return std::find(queues.begin(), queues.end(), queue) != queues.end();
}

CDV_PrinterSystem* GetPrinterSystem()
{
  static CDV_PrinterSystemWithPdfFile system;
  return &system;
}

void SetPrinterSystem(CDV_PrinterSystem* system)
{
  g_installed.store(system);
}

double HundredthsMmToPoints(int value)
{
  return value / 100.0 / 25.4 * kDV_PointsPerInch;
}
