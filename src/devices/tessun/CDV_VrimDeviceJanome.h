// The Janome device: the Tessun dialect of HP-GL (";:H A L0 ECN U P1;" header, the fixed speed
// block, the four-mark exchange and Bluetooth LE pacing), with jogs that follow the
// cutter's origin corner, a start move by the laser-marker offset and a square connection test.
// Its points are the plain HP-GL ones ("U%d,%d ", "D%d,%d ").
#pragma once

#include "devices/tessun/CDV_VrimDeviceTessun.h"

class CDV_VrimDeviceJanome : public CDV_VrimDeviceTessun
{
public:
  void JogYPlus(int64_t step) override;
  void JogYMinus(int64_t step) override;
  void JogXPlus(int64_t step) override;
  void JogXMinus(int64_t step) override;
  void MoveToStart(int64_t x, int64_t y) override;
  // The installed four-mark exchange's read, except that the read bringing the final ";" is
  // scanned to its end and any bytes after it join the status, which must still be exactly "!OK".
  bool ReadMarks(CDV_VrimRegMarksBase* marks) override;
  void FormatMove(int64_t x, int64_t y) override;
  void FormatDraw(int64_t x, int64_t y) override;
  // The connection test draws no line: up 1500 units, back, right 1500 units, back.
  void AppendTestMoves() override;
  TDV_ConnectionTestMotion GetConnectionTestMotion() override;

private:
  // Moves the head by (dx, dy) from where it stands, sending the header first when needed.
  void Jog(int64_t dx, int64_t dy);
  // +1 when a plus jog along x moves toward larger x (origin corner 2), else -1.
  int64_t XJogSign();
};
