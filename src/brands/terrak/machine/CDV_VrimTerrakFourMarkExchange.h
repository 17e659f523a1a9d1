// The Terrak machines' four-mark exchange: the search command lists the four expected mark
// positions relative to the first mark; the request ":OZ;" makes the machine answer with four
// position records ("!n:x,y;") and the status "!OK;". The measured positions go to the mark set.
// The Terrak device, the devices built on it and the other devices that read four marks this way share it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "devices/families/CDV_VrimFourMarkExchange.h"

class CDV_VrimTerrakFourMarkExchange : public CDV_VrimFourMarkExchange
{
public:
  bool Search(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* prefix) override;
  bool Read(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request) override;
  bool ReadReply(CDV_VrimDeviceHpgl& device, CDV_VrimRegMarksBase* marks, const char* request,
                 bool tailToStatus) override;

  // Milliseconds without a byte after which a read gives up: the machine may still be searching
  // the marks before its first byte, so that wait is longer.
  static constexpr uint64_t kSilenceLimitMs = 10000;
  static constexpr uint64_t kFirstByteLimitMs = 120000;
  // The pause after an empty or failed read before the next one.
  static constexpr uint64_t kEmptyReadPauseMs = 50;
  // The longest token a record may hold; a longer one fails the read.
  static constexpr size_t kTokenLimit = 63;
};

// The process's exchange object.
CDV_VrimTerrakFourMarkExchange& GetTerrakFourMarkExchange();
// Makes it the exchange the mark-reading devices use (start-up).
void InstallTerrakFourMarkExchange();
