/*
 * Shows one font's glyphs in the shared thumbnail pane, unloading the font shown before and
 * handing pressed glyphs to a handler.
 */
#include "library/CDV_VrimMyLibraryThumbView_Fonts.h"

#include "library/entries/CDV_VrimFileEntry.h"

CDV_VrimMyLibraryThumbView_Fonts::CDV_VrimMyLibraryThumbView_Fonts(void* ownerView)
    : CDV_VrimMyLibraryThumbView(ownerView), m_Grid(this)
{
}

CDV_VrimMyLibraryThumbView_Fonts::~CDV_VrimMyLibraryThumbView_Fonts() = default;

bool CDV_VrimMyLibraryThumbView_Fonts::OnInitDialog()
{
  // Sets the attached flag, so the base init does not bind the controls twice.
  AttachControls();
  return CDV_VrimMyLibraryThumbView::OnInitDialog();
}

bool CDV_VrimMyLibraryThumbView_Fonts::SetFolder(CDV_VrimFileEntry* folder)
{
  // Showing the same font again keeps its loaded glyphs.
  if (m_pCurrentFolder != nullptr && m_pCurrentFolder != folder)
    m_pCurrentFolder->UnloadPreview();
  CDV_VrimMyLibraryThumbView::SetFolder(folder);
  ShowItemInfo(folder);
  return true;
}

void CDV_VrimMyLibraryThumbView_Fonts::ForgetFolder()
{
  CDV_VrimMyLibraryThumbView::ForgetFolder();
  // No font shown: no font's name over the empty grid.
  ShowItemInfo(nullptr);
}

void CDV_VrimMyLibraryThumbView_Fonts::PlaceObject(CDV_VrimObject* object)
{
  if (object != nullptr && m_fnGlyph)
    m_fnGlyph(object);
}
