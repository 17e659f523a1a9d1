/*
 * Carries a command stream to a print queue, a USB printer or a plot file. The printer transport
 * chooses its way by IsQueueMode: a queue job runs Open, Write, SubmitSpool and Close in that
 * order, with the bytes gathered in a spool file that Close deletes, while otherwise the calls go
 * on to m_UsbPrinter. The file transport keeps flags about its writes, and Close decides from them
 * whether the file is put in place or dropped.
 */
#include "transport/CDV_PrinterTransports.h"

#include "transport/CDV_PortListing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <string>

#include "transport/CDV_ChildProcess.h"
#include "foundation/CDV_TempFolder.h"

CDV_VrimDevice_GenericPrinterRaw::CDV_VrimDevice_GenericPrinterRaw(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

CDV_VrimDevice_GenericPrinterRaw::~CDV_VrimDevice_GenericPrinterRaw()
{
  CDV_VrimDevice_GenericPrinterRaw::Close();
}

bool CDV_VrimDevice_GenericPrinterRaw::FindAndOpen(int64_t vendorId, int64_t productId, const char*)
{
  m_UsbPrinter.SetLog(m_pLog);
  return m_UsbPrinter.FindAndOpen(vendorId, productId, "");
}

bool CDV_VrimDevice_GenericPrinterRaw::Open(const TDV_LineSettings& settings)
{
  if (m_pLog)
    m_pLog->Printf("Opening: %s", PortText(m_PrinterPath));
  m_LineSettings = settings;
  if (!IsQueueMode()) {
    m_UsbPrinter.SetTimeouts(500, 0);
    m_UsbPrinter.SetLog(m_pLog);
    m_UsbPrinter.SetPortRecord(&m_Port);
    return m_UsbPrinter.Open(settings);
  }
  Close();
  // The spool file is made exclusively under a unique name in the program's private folder.
  std::string folder;
  if (!GetProgramTempFolder(folder))
    return false;
  std::string path = folder + "/_ctdata-XXXXXX.txt";
  // The call replaces the six X's within the string itself, so path names the real file
  // afterwards; 4 is the length of ".txt".
  int fd = mkostemps(path.data(), 4, O_CLOEXEC);
  if (fd < 0)
    return false;
  m_pSpoolFile = fdopen(fd, "wb");
  if (!m_pSpoolFile) {
    // m_pSpoolPath is not set yet, so Close would not find this file: the descriptor and the file
    // are removed by hand.
    close(fd);
    unlink(path.c_str());
    return false;
  }
  m_pSpoolPath = new CDV_Path(path);
  return true;
}

bool CDV_VrimDevice_GenericPrinterRaw::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (!IsQueueMode()) {
    bool ok = m_UsbPrinter.Write(data, length, written);
    m_nLastError = m_UsbPrinter.m_nLastError;
    return ok;
  }
  if (!m_pSpoolFile)
    return false;
  written = length ? fwrite(data, 1, length, m_pSpoolFile) : 0;
  return written == length;
}

bool CDV_VrimDevice_GenericPrinterRaw::Read(void* buffer, uint64_t capacity, uint64_t& received)
{
  received = 0;
  if (IsQueueMode())
    return true;
  bool ok = m_UsbPrinter.Read(buffer, capacity, received);
  m_nLastError = m_UsbPrinter.m_nLastError;
  return ok;
}

bool CDV_VrimDevice_GenericPrinterRaw::SubmitSpool()
{
  if (m_pSpoolFile) {
    // Closing writes out what stdio still buffers before lp reads the file. The path stays set, as
    // Close needs it to delete the file.
    fclose(m_pSpoolFile);
    m_pSpoolFile = nullptr;
  }
  if (!m_pSpoolPath || !m_pSpoolPath->FileExists())
    return false;
  // A queue name with control characters or a leading "-" is never handed to the spooler.
  if (!IsValidPrinterQueueName(PortText(m_Port.m_Path))) {
    if (m_pLog)
      m_pLog->Printf("the printer queue name is refused");
    return false;
  }
  // The spooler's own answer is not judged, but a spooler that cannot be started at all is a
  // failure, not a job handed over.
  if (!RunChildProcess({"lp", "-d", PortText(m_Port.m_Path), "-o", "raw", m_pSpoolPath->GetPathString()})) {
    if (m_pLog)
      m_pLog->Printf("lp could not be started");
    return false;
  }
  return true;
}

bool CDV_VrimDevice_GenericPrinterRaw::Close()
{
  // The spool members decide here, not IsQueueMode, so a spool file is removed even if the port
  // record changed since Open.
  if (!m_pSpoolPath && !m_pSpoolFile) {
    m_UsbPrinter.Close();
    return true;
  }
  if (m_pSpoolFile)
    fclose(m_pSpoolFile);
  m_pSpoolFile = nullptr;
  if (m_pSpoolPath && m_pSpoolPath->FileExists())
    m_pSpoolPath->DeleteFile();
  delete m_pSpoolPath;
  m_pSpoolPath = nullptr;
  return true;
}

// ------------------------------------------------------------------ file transport

CDV_VrimDevice_GenericFile::CDV_VrimDevice_GenericFile(CDV_VrimCutter* cutter)
    : CDV_VrimDevice_GenericBase(cutter)
{
}

CDV_VrimDevice_GenericFile::~CDV_VrimDevice_GenericFile()
{
  // A destructor cannot report a failure, so a caller that must know whether the file was put in
  // place calls Close first.
  CDV_VrimDevice_GenericFile::Close();
}

bool CDV_VrimDevice_GenericFile::FindAndOpen(int64_t, int64_t, const char*)
{
  return true;
}

bool CDV_VrimDevice_GenericFile::Open(const TDV_LineSettings& settings)
{
  m_LineSettings = settings;
  Close();
  std::string desktop;
  if (!GetSpecialFolderPath(kDV_FolderDesktop, kDV_UserDomain, desktop))
    return false;
  return OpenFile(desktop + "/" + kDV_OutputFileName, true);
}

bool CDV_VrimDevice_GenericFile::OpenFile(const std::string& path, bool keepEmpty)
{
  // The old file is closed first because Close reads the flags that are set anew below.
  Close();
  m_strPath = path;
  m_nLastError = 0;
  auto file = std::make_unique<CDV_FileWriter>();
  if (!file->Open(path.c_str(), nullptr, true))
  {
    m_nLastError = errno != 0 ? errno : EIO;
    return false;
  }
  m_pFile = std::move(file);
  m_bWriteFailed = false;
  m_bKeepEmpty = keepEmpty;
  m_bWritten = false;
  return true;
}

bool CDV_VrimDevice_GenericFile::Write(const void* data, uint64_t length, uint64_t& written)
{
  written = 0;
  if (!m_pFile)
    return false;
  if (length && !m_pFile->WriteBytes(static_cast<const char*>(data), length))
  {
    // The flag holds until the transport closes, so one failed write drops the file even if later
    // writes succeed.
    m_bWriteFailed = true;
    m_nLastError = m_pFile->GetError() != 0 ? m_pFile->GetError() : EIO;
    return false;
  }
  written = length;
  m_bWritten = m_bWritten || length > 0;
  return true;
}

bool CDV_VrimDevice_GenericFile::Read(void*, uint64_t, uint64_t& received)
{
  received = 0;
  return false;
}

void CDV_VrimDevice_GenericFile::Abandon()
{
  // With m_pFile gone, a later Close has nothing to place and returns true.
  if (m_pFile)
    m_pFile->Abort();
  m_pFile.reset();
  m_bWriteFailed = false;
}

bool CDV_VrimDevice_GenericFile::Close()
{
  bool placed = true;
  if (m_pFile) {
    // A failed write drops the file and gives false; a file that took no byte, opened without
    // keepEmpty, is dropped too but gives true, since nothing went wrong.
    if (m_bWriteFailed || (!m_bKeepEmpty && !m_bWritten))
    {
      m_pFile->Abort();
      placed = !m_bWriteFailed;
    }
    else
    {
      placed = m_pFile->Close();
      if (!placed)
        m_nLastError = m_pFile->GetError() != 0 ? m_pFile->GetError() : EIO;
    }
  }
  m_pFile.reset();
  m_bWriteFailed = false;
  return placed;
}
