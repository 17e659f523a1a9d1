// The system-information report for support: "KBF_SysInfo.txt" with the machine, the printing
// system, the serial and USB devices, the application settings (no account names, passwords or
// keys) and the current cutter. Each writer appends its sections to the open file.
//
// The machine's facts are read from /etc/hosts, /proc, /sys/class/tty and /dev below a root
// folder ("/" normally; tests point it at a fixture tree); the printing system's listings come
// from "lpinfo" and "lpstat" found on PATH and run with an argument list, never a shell.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

class CDV_VrimDocument;

inline constexpr const char* kVrimReportFileName = "KBF_SysInfo.txt";

// The folder the machine's facts are read below; empty for "/".
void SetSystemReportRoot(const std::string& root);
// The writer of the libusb device list of [MAC USB] (the libusb backend's by default).
void SetReportUsbWriter(std::function<void(FILE*)> writer);

// [SYSTEM], [HOST], [SCREEN], [DRIVE]; nothing for a null file.
void WriteSystemSection(FILE* file, void* ownerWindow);
// [PREFS] and [DATA] (the current cutter; the mat of the document when there is one); nothing
// for a null file.
void WriteSettingsSection(CDV_VrimDocument* document, FILE* file);
void WriteFtdiHeader(FILE* file);
void WriteComHeader(FILE* file);
void WriteBluetoothHeader(FILE* file);
// "[USBPRINT]" or "[USB]" with the printing system's listings.
void WritePrinterPortSection(FILE* file);
void WriteUsbSection(FILE* file);
// [MAC USB]: the device nodes and the USB devices.
void WriteDeviceNodeSection(FILE* file);
// [MAC USB IO]: the serial devices and the USB devices they hang on.
void WriteSerialServiceSection(FILE* file);

// The whole report into the file at `path`, written beside it first and moved into place, with
// mode 0600; false (nothing left behind) when it cannot be written.
bool WriteSystemReport(CDV_VrimDocument* document, const std::string& path);
// The folder the report goes to: the desktop, else the documents folder, else the home folder.
std::string GetSystemReportFolder();
// The menu command: writes the report and says where it is (or that it could not be written).
bool RunSystemReport(CDV_VrimDocument* document, void* ownerWindow);
