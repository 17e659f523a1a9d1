// The grid view of the projects collection: drag source and context menu, no hover timer.
#pragma once

#include "ui/native/CDVNS_VrimMyLibraryThumbNSView.h"

class CDVNS_VrimMyLibraryThumbNSView_Projects : public CDVNS_VrimMyLibraryThumbNSView
{
public:
  explicit CDVNS_VrimMyLibraryThumbNSView_Projects(QWidget* parent = nullptr)
      : CDVNS_VrimMyLibraryThumbNSView(false, true, parent)
  {
  }
};
