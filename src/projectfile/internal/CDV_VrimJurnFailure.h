// Why a project file could not be read: the reader looks at a file that failed once more and
// names what was wrong with it, so that the user is told more than "could not be opened".
#pragma once

#include <cstdint>
#include <string>

class CDV_Path;

enum class CDV_VrimJurnFailureKind
{
  None,          // the read succeeded
  Missing,       // no file at the path
  Unreadable,    // the system refused to read it (m_strDetail: the system's reason)
  TooLarge,      // larger than the XML reader takes
  Empty,         // no bytes at all
  NotXml,        // its bytes are not XML text (a picture, a zip, ...)
  NotProject,    // well-formed XML without a "quorvane" element (m_strDetail: the root's name)
  Damaged,       // not well-formed XML (m_nLine, m_nColumn, m_strDetail: the parser's message)
  NewerVersion,  // saved by a newer program (m_nVersion: the file's version, above
                 // kVrimJurnNewestVersion)
  Content,       // well-formed and of a known version, but its project data did not read
};

struct CDV_VrimJurnFailure
{
  CDV_VrimJurnFailureKind m_Kind = CDV_VrimJurnFailureKind::None;
  int64_t m_nLine = 0;    // from 1
  int64_t m_nColumn = 0;  // from 1
  int64_t m_nVersion = 0;
  std::string m_strDetail;
};

// Looks at the file at the path: whether it can be read, whether it is XML text, whether that
// XML is well-formed (the first fault with its line and column), whether it holds a project
// root element and which version that gives. The file is only read. Content when none of
// these is wrong.
CDV_VrimJurnFailure DiagnoseJurnFile(const CDV_Path& path);
