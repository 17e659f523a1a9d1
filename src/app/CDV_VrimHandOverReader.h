// What the running program reads from a later start on its hand-over socket: one line per file,
// "open\t<absolute path>" or "import\t<absolute path>", then "end". A line longer than
// kDV_MaxHandOverLine, more than kDV_MaxHandOverLines lines, or an unfinished line grown past
// kDV_MaxHandOverLine refuse the peer; lines of another form and paths that are not absolute are
// passed over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One file of a command line and whether it is to be imported.
struct SDV_OpenRequest
{
  std::string m_sPath;
  bool m_bImport = false;
};

constexpr size_t kDV_MaxHandOverLine = 4096;
constexpr size_t kDV_MaxHandOverLines = 256;

class CDV_VrimHandOverReader
{
public:
  enum class EState
  {
    More,     // the peer may send further lines
    End,      // "end" came: the peer is answered "ok"
    Refused,  // the peer broke a limit: the connection goes
  };

  // Takes the bytes that arrived; the files of the complete lines before the end or the refusal
  // are appended to `requests` in order.
  EState Take(const char* data, size_t length, std::vector<SDV_OpenRequest>& requests);

private:
  std::string m_sBuffer;
  size_t m_nLines = 0;
};
