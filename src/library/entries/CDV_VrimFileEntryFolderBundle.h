// Bundle folders: a bundle file ("BVRIM") shown as a folder whose entries are its members.
#pragma once

#include "projectfile/digi/CDV_VrimDigiBundle.h"
#include "library/entries/CDV_VrimFileEntryFolder.h"

// Kind code the bundle folders create their bundles with.
constexpr int kDV_EntryBundleKindCode = 2;

class CDV_VrimFileEntryFolderVrimBundle : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderVrimBundle();
  // Opens the bundle and adds one part entry per design member, in directory order. Bit 1 of
  // the flags loads everything (options 4), bit 0 the texts (options 3). False when the file is
  // missing or does not load.
  bool SetFromBundle(const CDV_Path& path, unsigned flags);

  CDV_VrimDigiBundle m_Bundle;
};

class CDV_VrimFileEntryFolderVrimBundleCanvas : public CDV_VrimFileEntryFolder
{
public:
  CDV_VrimFileEntryFolderVrimBundleCanvas();
  // As the design bundle folder, with canvas members.
  bool SetFromBundle(const CDV_Path& path, unsigned flags);

  CDV_VrimDigiBundleCanvas m_Bundle;
};
