// The printer transport (a printer queue of the host, or a printer-class USB device) and the
// file transport.
//
// In queue mode (a port record with port number 999, as the queue listing makes them) the
// command stream is spooled into a private temporary file and handed to the spooler with
// `lp -d <queue> -o raw <file>`, so the commands reach the machine unchanged. Otherwise the
// printer's USB interface is driven through libusb.
//
// The file transport writes everything into "output.plt" on the user's desktop, or into the
// plot file a run to a file names (OpenFile); the file is written under a temporary name and
// takes its place when the transport closes, unless a write failed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "transport/CDV_LibUsbTransports.h"
#include "foundation/CDV_FileWriter.h"
#include "foundation/CDV_Path.h"

// The port number of a printer-queue record.
inline constexpr int64_t kDV_PrinterQueuePort = 999;

class CDV_VrimDevice_GenericPrinterRaw : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericPrinterRaw(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericPrinterRaw() override;

  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // Queue mode: closes the spool file and hands it to the spooler. False without a spool file
  // or when the spooler cannot be started.
  virtual bool SubmitSpool();

  bool IsQueueMode() const { return m_Port.m_nPort == kDV_PrinterQueuePort; }

  CDV_String m_PrinterName;
  CDV_String m_PrinterPath;
  CDV_DeviceLibUsb m_UsbPrinter;
  CDV_Path* m_pSpoolPath = nullptr;
  FILE* m_pSpoolFile = nullptr;
};

class CDV_VrimDevice_GenericFile : public CDV_VrimDevice_GenericBase
{
public:
  explicit CDV_VrimDevice_GenericFile(CDV_VrimCutter* cutter);
  ~CDV_VrimDevice_GenericFile() override;

  bool FindAndOpen(int64_t vendorId, int64_t productId, const char* text) override;
  bool Open(const TDV_LineSettings& settings) override;
  // Puts the file in place; false when a write failed or it could not be put in place (the old
  // file then stays as it was).
  bool Close() override;
  bool Write(const void* data, uint64_t length, uint64_t& written) override;
  bool Read(void* buffer, uint64_t capacity, uint64_t& received) override;
  // Opens the transport onto the file at `path` (closing the one before); false when it cannot
  // be made. Without `keepEmpty` a transport that took no byte leaves no file when it closes.
  // A failed write (or a file that cannot be put in place) leaves the system's errno value in
  // m_nLastError.
  bool OpenFile(const std::string& path, bool keepEmpty);
  // Drops the file being written: nothing is put in place and the old file stays (a cancelled
  // run).
  void Abandon();
  // The file being written (the last one opened).
  const std::string& GetFilePath() const { return m_strPath; }

  // The output file being written (null when closed): a new version beside the old one, the
  // commands gathered into blocks, put in place when the transport closes.
  std::unique_ptr<CDV_FileWriter> m_pFile;
  bool m_bWriteFailed = false;
  bool m_bKeepEmpty = true;
  bool m_bWritten = false;
  std::string m_strPath;
};

// The name of the file transport's output on the desktop.
inline constexpr const char* kDV_OutputFileName = "output.plt";
