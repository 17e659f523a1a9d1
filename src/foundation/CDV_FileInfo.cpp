#include "foundation/CDV_FileInfo.h"

#include "foundation/CDV_String.h"
#include "foundation/CDV_DateTime.h"
#include "foundation/CDV_Path.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool SetDateFromSeconds(CDV_DateTime& date, int64_t seconds)
{
  tzset();  // the system time zone may have changed since the last conversion
  return date.SetFromUnixTime(seconds);
}

}  // namespace

CDVNS_File::CDVNS_File() = default;

bool CDVNS_File::SetPathWithNSURL(const std::string& url)
{
  static const char kScheme[] = "file://";
  m_path.clear();
  if (url.compare(0, sizeof(kScheme) - 1, kScheme) != 0)
    return false;
  std::string rest = url.substr(sizeof(kScheme) - 1);
  // An authority part other than "localhost" names another machine.
  if (rest.compare(0, 9, "localhost") == 0)
    rest.erase(0, 9);
  if (rest.empty() || rest[0] != '/')
    return false;
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i)
  {
    char c = rest[i];
    if (c == '?' || c == '#')
      break;
    if (c == '%')
    {
      if (i + 2 >= rest.size())
        return false;
      int high = HexDigitValue(rest[i + 1]);
      int low = HexDigitValue(rest[i + 2]);
      if (high < 0 || low < 0 || (high == 0 && low == 0))
        return false;
      c = static_cast<char>(high * 16 + low);
      i += 2;
    }
    path += c;
  }
  m_path = path;
  return true;
}

void CDVNS_File::SetPath(const CDV_Path& path)
{
  m_path = path.GetPathString();
}

bool CDVNS_File::GetCreateDate(CDV_DateTime& date) const
{
  if (m_path.empty())
    return false;
  struct statx sx;
  if (statx(AT_FDCWD, m_path.c_str(), 0, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME))
    return false;
  return SetDateFromSeconds(date, sx.stx_btime.tv_sec);
}

bool CDVNS_File::GetModifiedDate(CDV_DateTime& date) const
{
  struct stat st;
  if (m_path.empty() || stat(m_path.c_str(), &st) != 0)
    return false;
  return SetDateFromSeconds(date, st.st_mtim.tv_sec);
}
