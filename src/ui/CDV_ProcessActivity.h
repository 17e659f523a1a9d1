// A process activity: while one is held the system does not idle-sleep the machine (a long
// send to a cutter must not be cut short). The window layer installs the factory; without one,
// or without a system service to ask, nothing is held and nothing fails.
#pragma once

class CDV_ProcessActivity
{
public:
  virtual ~CDV_ProcessActivity() = default;
  // Begins holding with the reason shown to the user; true when something is now held.
  virtual bool Begin(const char* reason) = 0;
  // Stops holding (nothing when nothing is held).
  virtual void End() = 0;
};

using CDV_ProcessActivityFactory = CDV_ProcessActivity* (*)();
// Installs the factory (null: none).
void SetProcessActivityFactory(CDV_ProcessActivityFactory factory);
// A new activity (the caller owns it), or null without a factory.
CDV_ProcessActivity* CreateProcessActivity();
