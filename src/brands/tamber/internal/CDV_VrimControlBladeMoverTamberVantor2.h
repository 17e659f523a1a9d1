// The jog pad of the Tamber Vantor 2 device ("tamberpad" pictures): each press of an arrow
// sends one step in the step mode of the modifier keys (Option alone gives the largest step).
// The pad counts the arrow keys handled since jogging began; while the count is 0, a key press
// first connects the device to the document and sends its header, and a key that cannot connect
// is not handled. The centre turns the pen-up moves off and confirms the head position.
#pragma once

#include "cutjob/jogpad/CDV_VrimControlBladeMover.h"

class CDV_VrimDeviceTamberVantor2;
class CDV_VrimDocument;

class CDV_VrimControlBladeMoverTamberVantor2 : public CDV_VrimControlBladeMoverImagePad
{
public:
  CDV_VrimControlBladeMoverTamberVantor2(CDV_Dialog* owner, CDV_VrimDevice* device, CDV_VrimDocument* document,
                                         int64_t side);
  ~CDV_VrimControlBladeMoverTamberVantor2() override;

  bool OnKeyDown(uint32_t character, uint64_t flags) override;
  // While active and with the centre mode not 0: the position the device reports, code 1.
  void ConfirmCentre() override;

  // Stores the flags in the modifier word, then a press.
  virtual void PressWithModifiers(int64_t x, int64_t y, uint64_t flags);
  // When the client size differs from the bitmap: a new bitmap and pictures at the new size.
  virtual void OnResize();
  // Connects the device with the document and, on success, sends the device's header.
  virtual bool EnsureConnected();

  // Clears the jog count; with `finish` the device ends its command stream (flags 0).
  void EndJogging(bool finish);
  int64_t GetJogCount() const { return m_nJogCount; }

  void Refresh() override;

protected:
  void PressArrow(int64_t part, bool key, uint64_t flags) override;
  void ReleaseArrow(bool key) override {}
  void PressCentre() override;
  bool BeforeKey() override;

  CDV_VrimDeviceTamberVantor2* m_pVantor2;  // the device as a Vantor 2 device, or null
  CDV_VrimDocument* m_pDocument;            // not owned
  int64_t m_nJogCount = 0;
};
