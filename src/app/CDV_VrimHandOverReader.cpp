/*
 * Bytes may arrive cut at arbitrary points, so the unfinished rest waits in m_sBuffer for the next
 * call. After "open\t/a\nimp" one request is added and "imp" stays.
 */
#include "app/CDV_VrimHandOverReader.h"

CDV_VrimHandOverReader::EState CDV_VrimHandOverReader::Take(const char* data, size_t length,
                                                            std::vector<SDV_OpenRequest>& requests)
{
  if (data != nullptr)
    m_sBuffer.append(data, length);
  size_t start = 0;
  for (;;)
  {
    const size_t end = m_sBuffer.find('\n', start);
    if (end == std::string::npos)
      break;
    const std::string line = m_sBuffer.substr(start, end - start);
    start = end + 1;
    if (line.size() > kDV_MaxHandOverLine || ++m_nLines > kDV_MaxHandOverLines)
      return EState::Refused;
    // End and Refused leave the buffer as it is, so Take must not be called again after them.
    if (line == "end")
      return EState::End;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos)
      continue;
    const std::string kind = line.substr(0, tab);
    SDV_OpenRequest request;
    request.m_sPath = line.substr(tab + 1);
    request.m_bImport = kind == "import";
    if (request.m_sPath.empty() || request.m_sPath[0] != '/' || (kind != "open" && kind != "import"))
      continue;
    requests.push_back(request);
  }
  m_sBuffer.erase(0, start);
  return m_sBuffer.size() > kDV_MaxHandOverLine ? EState::Refused : EState::More;
}
