#include "library/internal/CDV_VrimLibraryInfoLine.h"

#include "library/entries/CDV_VrimFileEntry.h"
#include "ui/CDV_ControlStaticText.h"

bool ShowEntryTextInInfoLine(CDV_ControlStaticText* infoLine, const CDV_VrimFileEntry* entry)
{
  if (infoLine == nullptr)
    return false;
  if (entry == nullptr)
    return infoLine->ClearText();
  const CDV_String& title = entry->m_strTitle;
  const bool hasTitle = title.GetBuffer() != nullptr && title.GetBuffer()[0] != '\0';
  return infoLine->SetTextString(hasTitle ? title : entry->m_strFileName, true);
}
