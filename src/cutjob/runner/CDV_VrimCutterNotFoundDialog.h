// The window that tells the user that the cutter was not found.
#pragma once

#include <cstdint>

#include "cutters/CDV_VrimFamilyCodes.h"
#include "devices/windows/CDV_VrimDeviceWindows.h"
#include "ui/CDV_ControlStaticText.h"
#include "ui/CDV_Dialog.h"
#include "ui/CDV_UiTypes.h"

inline constexpr int64_t kVrimCutterNotFoundDialogId = 2163;
// The plain not-found window and the families' own are the device windows'
// (`GetCutterNotFoundController`); the network one is the runner's.
inline constexpr const char* kVrimCutterNotFoundTcpWindowClass = "CDVNS_VrimCutterNotFoundTcpWindowController";
inline constexpr int64_t kVrimCutterNotFoundMessageTag = DV_FourCC("sMsg");

// The window class of the not-found window: the network one for family 65 and for a cutter
// connected over TCP, otherwise the device windows' one of the family (its own where its traits
// name one, as family 107's do, the plain one otherwise).
const char* GetCutterNotFoundWindowClass(int32_t familyCode, bool connectedOverTcp);

class CDV_VrimCutterNotFoundDialog : public CDV_Dialog
{
public:
  explicit CDV_VrimCutterNotFoundDialog(int32_t familyCode);

  bool AttachControls() override;
  // The message: the string the family's record names (3077 for family 118, 3107 for the others).
  bool InitControls() override;
  bool OnInitDialog() override;
  // 'ok  ' ends the window with 'ok  '; other codes are not handled.
  int64_t OnCommand(int64_t id, int64_t* result) override;

  // The message's string id, as the family's record names it.
  static int GetMessageId(int32_t familyCode) { return GetCutterFamilyTraits(familyCode).m_nNotFoundMessageId; }

  CDV_ControlStaticText m_staticMessage;
  int32_t m_nFamily;
};
