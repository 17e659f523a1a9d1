// The Westvale device: one class for the fifteen sub-models of the family, which speak three
// related dialects (plain HP-GL ending in "PG", the short ";:H A L0 ECN U " start with "U"/"D"
// moves ending in " U F @ ", and a form ending in "@;"). Every command text is chosen by the
// cutter's current sub-model. Marks are searched with the machine's "TB25" command, except on
// the ORVEX3 machines, which are read probe by probe with the segment mark scan.
#pragma once

#include "devices/families/CDV_VrimFamilyDevices.h"
#include "devices/families/CDV_VrimSegmentMarkScan.h"

class CDV_VrimDeviceWestvale : public TDV_FamilyDevice<CDV_VrimUsb_Westvale>, public CDV_VrimSegmentMarkScan
{
public:
  CDV_VrimDeviceWestvale();
  ~CDV_VrimDeviceWestvale() override;

  void Finish(uint64_t flags) override;
  bool SearchMarks(CDV_VrimRegMarksBase* marks) override;
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void ConfigureTransfer() override;
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  void MoveToPosition(int64_t x, int64_t y) override;
  void MoveToStart(int64_t x, int64_t y) override;
  bool DrawCross() override;
  bool BuildHeader() override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  void AppendFooter() override;
  void AdjustRegMarksOrigin() override;
  bool ScanRegMarks(CDV_VrimProgress* progress) override;

  // The TC machine's interactive move: a little program of its own around a relative move from
  // the head position; the head is at the target afterwards.
  void SendWrappedRelativeMove(int64_t x, int64_t y);

  // Sub-model indexes in the cutter's catalogue order.
  enum : int64_t
  {
    kCopam = 0,
    kLumaTip = 1,
    kLumaTip2 = 2,
    kLumaTip3 = 3,
    kKW = 4,
    kPcut = 5,
    kSC = 6,
    kSC2 = 7,
    kSecabo = 8,
    kTC = 9,
    kOrvex = 10,
    kOrvex2 = 11,
    kOrvex3 = 12,
    kOrvex3SE = 13,
    kFelCut = 14,
  };

  // The command groups of the sub-models.
  enum EDV_WestvaleGroup : int
  {
    kGroupPG,       // "IN;PA;PU;" ... ";PG;"
    kGroupBangPG,   // ";:H A L0 ECN U " ... "!PG;"
    kGroupAt,       // "IN;PA;" ... "@;"
    kGroupTC,       // as "!PG", with wrapped interactive moves
    kGroupUFAt,     // short moves ... " U F @ "
  };
  static EDV_WestvaleGroup GroupOf(int64_t subModel);
  // Whether the sub-model is read with the segment mark scan.
  static bool IsOrvex3(int64_t subModel) { return subModel == kOrvex3 || subModel == kOrvex3SE; }

private:
  void Jog(int64_t x, int64_t y);
};
