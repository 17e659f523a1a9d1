// Choosing the page of a multi-page MTC file before it is imported. The window that asks the
// user lives with the toolkit; this side knows it only through a small interface that the
// application fills at start-up (tests fill fakes).
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/CDV_Path.h"

// The title of the page-choice window.
inline constexpr const char* kDV_ImportMtcTitle = "Import MTC";

class CDV_VrimMtcPageChooser
{
public:
  virtual ~CDV_VrimMtcPageChooser() = default;
  // Shows the page choice for a file of `pageCount` pages under the title; true with the chosen
  // page (0-based) when the user confirms.
  virtual bool ChoosePage(const CDV_Path& path, int64_t pageCount, const char* title, int64_t& page) = 0;
};

// The chooser in use (null: none, every file imports its first page). Takes it over.
void SetMtcPageChooser(std::unique_ptr<CDV_VrimMtcPageChooser> chooser);
CDV_VrimMtcPageChooser* GetMtcPageChooser();

// The page of the file to import: 0 for a file of fewer than two pages (no window), else the
// chooser's answer. False when the user cancelled the choice.
bool ChooseMtcPage(const CDV_Path& path, int64_t& page);
