// The LibCutter cutters: the device finds the machine's USB serial adapter (0403:6001) itself
// and sends each point of the job through its protocol object (Device::C) as an enciphered
// frame. The machine's protocol values come from the preferences at run time; without them no
// job is sent.
#pragma once

#include <memory>
#include <string>

#include "devices/core/CDV_VrimDevice.h"
#include "devices/protocols/CDV_LibCutterProtocol.h"

class CDV_VrimLibCutterCommandBuilder;

// Failure code of a run without the machine's protocol values (the same as a machine that
// cannot be reached: nothing can be sent).
inline constexpr uint64_t kVrimDeviceNoProtocolKeys = kVrimDeviceNotFound;

class CDV_VrimDeviceLibCutter : public CDV_VrimDevice
{
public:
  CDV_VrimDeviceLibCutter();
  ~CDV_VrimDeviceLibCutter() override;

  bool BeginSession() override { return true; }
  // Clears the open flag, deletes the protocol object and the builder.
  bool Close() override;
  // Finds the adapter's serial device; false when the serial devices cannot be listed.
  bool FindDevice() override;
  bool SendJob(CDV_VrimCutterSettings* run, CDV_VrimProgress* progress) override;
  bool SendCommands(CDV_VrimProgress* progress) override { return SendBody(progress); }
  bool SendBody(CDV_VrimProgress* progress);

  // The machine's protocol values; false when they are not configured.
  virtual bool LoadKeys(TDV_LibCutterKeys& keys);
  // A new protocol object (not yet open).
  virtual Device::C* CreateProtocol() { return new Device::C; }

  CDV_VrimLibCutterCommandBuilder* LibCutterBuilder();
  // Fills the builder from the run's jobs in cut order.
  virtual void BuildCommands();

  std::string m_strSerialPath;
  std::unique_ptr<Device::C> m_pProtocol;
  TDV_LibCutterKeys m_Keys;
};
