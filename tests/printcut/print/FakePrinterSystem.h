// A printing system of the tests: fixed queues and papers, submissions recorded, and the
// answer of the print tool chosen by the test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "printcut/print/CDV_PrinterSystem.h"
#include "support/TestSupport.h"

// Stands in for the machine's printing system with answers read straight from public fields, which
// a test fills before the code under test asks. Submitted jobs are recorded rather than printed,
// and ScopedPrinterSystem makes an instance the current system for the length of a scope.
class FakePrinterSystem : public CDV_PrinterSystem
{
public:
  bool ListQueues(std::vector<std::string>& queues) override
  {
    queues = m_vQueues;
    return m_bAnswers;
  }
  bool GetDefaultQueue(std::string& queue) override
  {
    queue = m_strDefault;
    // An empty default counts as having none, yet the caller's string has been overwritten by
    // then.
    return m_bAnswers && !m_strDefault.empty();
  }
  bool ListMedia(const std::string& queue, std::vector<TDV_PrintMedia>& media) override
  {
    auto it = m_Media.find(queue);
    if (it == m_Media.end())
      return false;
    media = it->second;
    return true;
  }
  bool GetDefaultMedia(const std::string& queue, TDV_PrintMedia& media) override
  {
    // Defaults are kept apart from m_Media, so a test that needs both must fill both.
    auto it = m_Defaults.find(queue);
    if (it == m_Defaults.end())
      return false;
    media = it->second;
    return true;
  }
  bool GetMediaByName(const std::string& queue, const std::string& name, TDV_PrintMedia& media) override
  {
    auto it = m_Media.find(queue);
    if (it == m_Media.end())
      return false;
    for (const TDV_PrintMedia& entry : it->second)
      if (entry.m_strName == name) {
        media = entry;
        return true;
      }
    return false;
  }
  int SubmitJob(const TDV_PrintJobRequest& request, std::string& requestId) override
  {
    m_vJobs.push_back(request);
    // Read now because the printing code deletes its PDF after submission; entry i belongs to job
    // i.
    m_vFiles.push_back(vrimtest::ReadBytes(request.m_strFile));
    // Set even when the answer is an error.
    requestId = "job-1";
    return m_nSubmitAnswer;
  }

  // Sizes are in points; one margin serves all four sides.
  static TDV_PrintMedia Paper(const char* name, double width, double height, double margin)
  {
    TDV_PrintMedia media;
    media.m_strName = name;
    media.m_dWidth = width;
    media.m_dHeight = height;
    media.m_dMarginLeft = media.m_dMarginTop = media.m_dMarginRight = media.m_dMarginBottom = margin;
    return media;
  }

  std::vector<std::string> m_vQueues;
  std::string m_strDefault;
  std::map<std::string, std::vector<TDV_PrintMedia>> m_Media;
  std::map<std::string, TDV_PrintMedia> m_Defaults;
  std::vector<TDV_PrintJobRequest> m_vJobs;
  std::vector<std::string> m_vFiles;  // the bytes of each job's file
  int m_nSubmitAnswer = 0;
  // Affects the two queue questions, not papers or jobs.
  bool m_bAnswers = true;
};

// Installs the fake for the scope and points the program's settings at a fresh store.
class ScopedPrinterSystem
{
public:
  // The pointer is borrowed, so the system must outlive this object.
  explicit ScopedPrinterSystem(CDV_PrinterSystem* system) { SetPrinterSystem(system); }
  ~ScopedPrinterSystem() { SetPrinterSystem(nullptr); }
  // A copy's destructor would uninstall the system while the first scope still needs it.
  ScopedPrinterSystem(const ScopedPrinterSystem&) = delete;
  ScopedPrinterSystem& operator=(const ScopedPrinterSystem&) = delete;
};
