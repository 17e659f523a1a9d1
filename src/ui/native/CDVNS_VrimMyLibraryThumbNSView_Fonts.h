// The glyph grid's view of the fonts collection: no hover timer, no drag, no context menu.
#pragma once

#include "ui/native/CDVNS_VrimMyLibraryThumbNSView.h"

class CDVNS_VrimMyLibraryThumbNSView_Fonts : public CDVNS_VrimMyLibraryThumbNSView
{
public:
  explicit CDVNS_VrimMyLibraryThumbNSView_Fonts(QWidget* parent = nullptr)
      : CDVNS_VrimMyLibraryThumbNSView(false, false, parent)
  {
  }
};
