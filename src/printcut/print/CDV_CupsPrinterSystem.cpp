/*
 * Answers questions about print queues and paper and submits jobs, through the CUPS library and
 * its command-line tools. Paper queries ask the library first and, when it gives nothing, take the
 * names lpoptions lists and look up their sizes in a fixed table. The tools' text is read by free
 * parsing functions that start no process themselves. No state is kept between calls: each paper
 * query fetches the destination anew.
 */
#include "printcut/print/CDV_CupsPrinterSystem.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <cstring>
#include <sstream>

#include "transport/CDV_ChildProcess.h"

namespace {

std::string Trim(const std::string& text)
{
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos)
    return std::string();
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// CUPS gives lengths in hundredths of a millimetre, while the media record holds points: A4's
// width of 21000 is 210 mm, about 595.3 points. What CUPS calls length is the height here.
TDV_PrintMedia MediaOf(const cups_size_t& size)
{
  TDV_PrintMedia media;
  media.m_strName = size.media;
  media.m_dWidth = HundredthsMmToPoints(size.width);
  media.m_dHeight = HundredthsMmToPoints(size.length);
  media.m_dMarginLeft = HundredthsMmToPoints(size.left);
  media.m_dMarginTop = HundredthsMmToPoints(size.top);
  media.m_dMarginRight = HundredthsMmToPoints(size.right);
  media.m_dMarginBottom = HundredthsMmToPoints(size.bottom);
  return media;
}

// The destination and its information from the scheduler, freed when it goes.
class DestInfo
{
public:
  // An empty or unknown queue leaves the object invalid, which sends the callers to the lpoptions
  // fallback.
  explicit DestInfo(const std::string& queue)
  {
    if (queue.empty())
      return;
    m_pDest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (m_pDest)
      m_pInfo = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, m_pDest);
  }
  ~DestInfo()
  {
    if (m_pInfo)
      cupsFreeDestInfo(m_pInfo);
    if (m_pDest)
      cupsFreeDests(1, m_pDest);
  }
  // A copy would free the same CUPS memory twice.
  DestInfo(const DestInfo&) = delete;
  DestInfo& operator=(const DestInfo&) = delete;
  bool IsValid() const { return m_pDest && m_pInfo; }
  cups_dest_t* m_pDest = nullptr;
  cups_dinfo_t* m_pInfo = nullptr;
};

// The paper names the queue offers through lpoptions.
bool QueuePageSizes(const std::string& queue, std::vector<std::string>& names, std::string& defaultName)
{
  std::string output;
  int status = -1;
  if (!RunChildProcess({"lpoptions", "-p", queue, "-l"}, &output, 1 << 20, &status) || status != 0)
    return false;
  return ParsePageSizeChoices(output, names, defaultName);
}

}  // namespace

std::vector<std::string> ParseQueueList(const std::string& text)
{
  std::vector<std::string> queues;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = Trim(line);
    // Queue names hold no blanks, so a line with one inside, such as a message, is dropped.
    if (!line.empty() && line.find_first_of(" \t") == std::string::npos)
      queues.push_back(line);
  }
  return queues;
}

bool ParseDefaultQueue(const std::string& text, std::string& queue)
{
  // The colon is part of the match: the answer "no system default destination" lacks it and so
  // gives false.
  static const char kPrefix[] = "system default destination:";
  size_t at = text.find(kPrefix);
  if (at == std::string::npos)
    return false;
  size_t end = text.find('\n', at);
  // In "system default destination: Photo" the prefix takes 27 characters and the line ends at 33,
  // so the 6 characters " Photo" are cut out and then trimmed.
  std::string name = Trim(text.substr(at + sizeof kPrefix - 1, end == std::string::npos ? std::string::npos
                                                                                        : end - at - sizeof kPrefix + 1));
  if (name.empty() || name.find_first_of(" \t") != std::string::npos)
    return false;
  queue = name;
  return true;
}

bool ParsePageSizeChoices(const std::string& text, std::vector<std::string>& names, std::string& defaultName)
{
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // The ninth character, a slash or a colon, ends the keyword, so a longer option name beginning
    // with PageSize does not match.
    if (line.compare(0, 9, "PageSize/") != 0 && line.compare(0, 9, "PageSize:") != 0)
      continue;
    size_t colon = line.find(':');
    if (colon == std::string::npos)
      return false;
    // The outputs are cleared only once the line is found. "PageSize/Media Size: Letter *A4 A5"
    // gives the names Letter, A4 and A5 and the default A4; a lone star is skipped.
    names.clear();
    defaultName.clear();
    std::istringstream words(line.substr(colon + 1));
    std::string word;
    while (words >> word) {
      if (word[0] == '*') {
        word.erase(0, 1);
        if (word.empty())
          continue;
        defaultName = word;
      }
      names.push_back(word);
    }
    return !names.empty();
  }
  return false;
}

std::string ParseRequestId(const std::string& text)
{
  static const char kPrefix[] = "request id is ";
  size_t at = text.find(kPrefix);
  if (at == std::string::npos)
    return std::string();
  // The id runs to the next blank or line end: "request id is Photo-12 (1 file(s))" gives
  // Photo-12.
  size_t begin = at + sizeof kPrefix - 1;
  size_t end = text.find_first_of(" \n", begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

bool LookUpCommonMedia(const std::string& name, TDV_PrintMedia& media)
{
  struct Size
  {
    const char* name;
    double width, height;
  };
  static const Size kSizes[] = {
      {"Letter", 612, 792}, {"Legal", 612, 1008},       {"Tabloid", 792, 1224},    {"A3", 842, 1191},
      {"A4", 595, 842},     {"A5", 420, 595},           {"B5", 516, 729},          {"Executive", 522, 756},
  };
  for (const Size& size : kSizes) {
    // The match is exact and case-sensitive, and media is written only on a match.
    if (name == size.name) {
      media = TDV_PrintMedia();
      media.m_strName = name;
      media.m_dWidth = size.width;
      media.m_dHeight = size.height;
      media.m_dMarginLeft = media.m_dMarginTop = media.m_dMarginRight = media.m_dMarginBottom = 18.0;
      return true;
    }
  }
  return false;
}

std::vector<std::string> BuildSubmitArguments(const TDV_PrintJobRequest& request)
{
  // Indexed by orientation 1 to 4. In IPP, 3 is portrait, 4 landscape, 5 reverse landscape and 6
  // reverse portrait, so orientation 3 sends 6 and orientation 4 sends 5. Values outside 1 to 4
  // count as 1.
  static const char* const kOrientation[] = {"3", "4", "6", "5"};
  int orientation = request.m_nOrientation >= 1 && request.m_nOrientation <= 4 ? request.m_nOrientation : 1;
  int copies = request.m_nCopies >= 1 ? request.m_nCopies : 1;
  std::vector<std::string> arguments = {"lp", "-d", request.m_strQueue, "-n", std::to_string(copies)};
  if (!request.m_strMedia.empty()) {
    arguments.push_back("-o");
    arguments.push_back("media=" + request.m_strMedia);
  }
  arguments.push_back("-o");
  arguments.push_back(std::string("orientation-requested=") + kOrientation[orientation - 1]);
  if (!request.m_strTitle.empty()) {
    arguments.push_back("-t");
    arguments.push_back(request.m_strTitle);
  }
  arguments.push_back("--");
  arguments.push_back(request.m_strFile);
  return arguments;
}

bool CDV_CupsPrinterSystem::ListQueues(std::vector<std::string>& queues)
{
  std::string output;
  int status = -1;
  if (!RunChildProcess({"lpstat", "-e"}, &output, 1 << 20, &status) || status != 0)
    return false;
  queues = ParseQueueList(output);
  return true;
}

bool CDV_CupsPrinterSystem::GetDefaultQueue(std::string& queue)
{
  std::string output;
  if (!RunChildProcess({"lpstat", "-d"}, &output))
    return false;
  return ParseDefaultQueue(output, queue);
}

bool CDV_CupsPrinterSystem::ListMedia(const std::string& queue, std::vector<TDV_PrintMedia>& media)
{
  media.clear();
  DestInfo dest(queue);
  if (dest.IsValid()) {
    int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest.m_pDest, dest.m_pInfo, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
      cups_size_t size;
      if (cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest.m_pDest, dest.m_pInfo, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        media.push_back(MediaOf(size));
    }
    // An empty list from the library is treated like no answer, and the fallback is tried.
    if (!media.empty())
      return true;
  }
  std::vector<std::string> names;
  std::string defaultName;
  if (!QueuePageSizes(queue, names, defaultName))
    return false;
  for (const std::string& name : names) {
    TDV_PrintMedia entry;
    // Names outside the table have no known size and are left out, so the list can be shorter than
    // what the queue offers.
    if (LookUpCommonMedia(name, entry))
      media.push_back(entry);
  }
  return !media.empty();
}

bool CDV_CupsPrinterSystem::GetDefaultMedia(const std::string& queue, TDV_PrintMedia& media)
{
  DestInfo dest(queue);
  cups_size_t size;
  if (dest.IsValid() &&
      cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.m_pDest, dest.m_pInfo, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
    media = MediaOf(size);
    return true;
  }
  std::vector<std::string> names;
  std::string defaultName;
  // With no starred choice defaultName is empty, which matches no table entry, so the result is
  // false.
  return QueuePageSizes(queue, names, defaultName) && LookUpCommonMedia(defaultName, media);
}

bool CDV_CupsPrinterSystem::GetMediaByName(const std::string& queue, const std::string& name, TDV_PrintMedia& media)
{
  DestInfo dest(queue);
  cups_size_t size;
  if (dest.IsValid() && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest.m_pDest, dest.m_pInfo, name.c_str(),
                                               CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
    media = MediaOf(size);
    return true;
  }
  std::vector<std::string> names;
  std::string defaultName;
  if (!QueuePageSizes(queue, names, defaultName))
    return false;
  // The name has to be among the queue's choices before the table is used: A3 is refused for a
  // queue that does not list it, although its size is known.
  for (const std::string& offered : names)
    if (offered == name)
      return LookUpCommonMedia(name, media);
  return false;
}

int CDV_CupsPrinterSystem::SubmitJob(const TDV_PrintJobRequest& request, std::string& requestId)
{
  requestId.clear();
  // Queue and file are checked before lp starts, so each of these failures gets its own code; a
  // folder or device fails the regular-file test.
  if (!IsKnownQueue(request.m_strQueue))
    return kDV_PrintErrNoQueue;
  struct stat info;
  if (request.m_strFile.empty() || stat(request.m_strFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return kDV_PrintErrNoFile;
  std::string output;
  int status = -1;
  if (!RunChildProcess(BuildSubmitArguments(request), &output, 1 << 16, &status))
    return kDV_PrintErrNoTool;
  // When lp runs but fails, the caller gets its exit status in place of a kDV_ code.
  if (status != 0)
    return status;
  requestId = ParseRequestId(output);
  return 0;
}
