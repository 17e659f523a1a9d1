// The machine's printing system: queues and the default queue from `lpstat`, paper sizes and
// printable margins from the CUPS library (with the names `lpoptions` lists and a table of the
// common sizes when the scheduler gives none), jobs handed to `lp`. Every tool runs from an
// argument vector, never through a shell, and a file name always follows "--".
#pragma once

#include "printcut/print/CDV_PrinterSystem.h"

class CDV_CupsPrinterSystem : public CDV_PrinterSystem
{
public:
  bool ListQueues(std::vector<std::string>& queues) override;
  bool GetDefaultQueue(std::string& queue) override;
  bool ListMedia(const std::string& queue, std::vector<TDV_PrintMedia>& media) override;
  bool GetDefaultMedia(const std::string& queue, TDV_PrintMedia& media) override;
  bool GetMediaByName(const std::string& queue, const std::string& name, TDV_PrintMedia& media) override;
  int SubmitJob(const TDV_PrintJobRequest& request, std::string& requestId) override;
};

// The parts of the tools' answers the system reads (plain text in the C locale).
// `lpstat -e`: one queue a line.
std::vector<std::string> ParseQueueList(const std::string& text);
// `lpstat -d`: "system default destination: NAME"; false without one.
bool ParseDefaultQueue(const std::string& text, std::string& queue);
// `lpoptions -p Q -l`: the choices of the PageSize line, the default (marked "*") first in
// `defaultName`; false without such a line.
bool ParsePageSizeChoices(const std::string& text, std::vector<std::string>& names, std::string& defaultName);
// `lp`: the id of "request id is ID (…)"; empty when the line is missing.
std::string ParseRequestId(const std::string& text);
// The size of a common paper name (Letter, Legal, Tabloid, A3, A4, A5, B5, Executive) in points
// with 18-point margins; false for other names.
bool LookUpCommonMedia(const std::string& name, TDV_PrintMedia& media);
// The argument vector of a submission (the program first).
std::vector<std::string> BuildSubmitArguments(const TDV_PrintJobRequest& request);
