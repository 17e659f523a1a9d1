// The state of one reading of an MTC project file by the MTC importer: the reader with its file,
// callbacks, parser state, bit reader and error code, and the importer the reading belongs to.
#pragma once

#include <cstdint>

#include "import/CDV_MtcReader.h"

class CDV_VrimObjectImporterMtc;

class CDV_VrimMtcReadContext : public CDV_MtcReader
{
public:
  explicit CDV_VrimMtcReadContext(CDV_VrimObjectImporterMtc* importer = nullptr)
      : m_pImporter(importer)
  {
  }

  // The number of pages (0 with error 2 when the file cannot be opened, 0 for a file that is not
  // MTC or claims more than 100 pages). The file is closed on every path.
  int GetPageCount(const CDV_Path& path)
  {
    m_nError = kDV_MtcErrorNone;
    return ReadPageCount(path);
  }
  // Reads every page, reporting the shapes of page `option` through the callbacks; false with
  // error 2 when the file cannot be opened.
  bool ReadPages(const CDV_Path& path, int64_t option)
  {
    m_nError = kDV_MtcErrorNone;
    return ReadPage(path, option);
  }

  CDV_VrimObjectImporterMtc* m_pImporter;
};
