// The system clipboard behind Foundation's clipboard backend, over QClipboard.
//
// Formats map as follows: plain text is "text/plain;charset=utf-8" (Qt's text); an image is
// offered as "image/png", read from the PNG form first, then from TIFF, then from any form Qt
// reads itself; the program's own types travel under their "application/x-..." formats and are
// seen only while this process holds the system clipboard (another program may offer the same
// type). An item put for this process alone never reaches the system clipboard: the clipboard
// is cleared and the item kept here until something else is copied.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/CDV_Platform.h"

class CDVNS_QtClipboard : public CDV_ClipboardBackend
{
public:
  CDVNS_QtClipboard();
  ~CDVNS_QtClipboard() override;
  CDVNS_QtClipboard(const CDVNS_QtClipboard&) = delete;
  CDVNS_QtClipboard& operator=(const CDVNS_QtClipboard&) = delete;

  // Main thread only (QClipboard's rule); false elsewhere or without an application object.
  bool GetFormats(std::vector<std::string>& formats) override;
  bool GetData(const std::string& format, std::vector<uint8_t>& bytes) override;
  bool PutItem(const std::vector<CDV_ClipboardData>& representations, bool processOnly) override;
  bool Clear() override;

  // Whether an item for this process alone is held.
  bool HoldsProcessOnlyItem() const;
  // Whether this process holds the system clipboard (QClipboard::ownsClipboard unless a test
  // replaced the question).
  bool OwnsSystemClipboard() const;
  void SetOwnershipQuery(std::function<bool()> query) { m_fnOwnsClipboard = std::move(query); }

private:
  // Drops the process-only item when the system clipboard got other content since it was put.
  void ForgetProcessItemIfReplaced();

  mutable std::mutex m_mutex;
  std::vector<CDV_ClipboardData> m_processItem;
  bool m_bHoldsProcessItem = false;
  std::function<bool()> m_fnOwnsClipboard;
};

// The clipboard backend InstallQtPlatformServices installs.
CDVNS_QtClipboard& GetQtClipboard();
