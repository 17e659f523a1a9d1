/*
 * Fills in the default colours; the header's member initialisers cover the rest.
 */
#include "export/CDV_VrimRenderExportOptions.h"

#include "export/CDV_VrimExportImageSettings.h"

CDV_VrimRenderExportOptions::CDV_VrimRenderExportOptions()
{
  m_BackgroundColor = ColorFromPacked(0xFFFFFFFF);
  m_ShadowColor = ColorFromPacked(0xFF000000);
}
