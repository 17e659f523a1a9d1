// File information: the creation and modification dates of a file.
#pragma once

#include <string>

class CDV_DateTime;
class CDV_Path;

// File-information object: set its path, then read the file's dates. The dates are split in
// the system time zone (year, month, day, hour, minute, second).
class CDVNS_File
{
public:
  // An object without a path.
  CDVNS_File();

  // Sets the path from a "file://" URL (percent escapes decoded). False, and no path, for
  // anything else.
  bool SetPathWithNSURL(const std::string& url);
  // Sets the path from a location.
  void SetPath(const CDV_Path& path);
  const std::string& GetPath() const { return m_path; }

  // The file's creation (birth) time. False, and the record left as it was, when the file
  // cannot be read or its file system keeps no creation time.
  bool GetCreateDate(CDV_DateTime& date) const;
  // The file's last modification time. False, and the record left as it was, when the file
  // cannot be read.
  bool GetModifiedDate(CDV_DateTime& date) const;

private:
  std::string m_path;
};
