// The status bar's texts of the main window: what the selection is and how large, in the
// document's unit. Formats are literals; names only ever go in as arguments.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "document/CDV_VrimDocument.h"
#include "document/objects/CDV_VrimObject.h"
#include "document/selection/CDV_VrimSelection.h"
#include "foundation/CDV_Utf8Text.h"
#include "workspace/CDV_VrimStatusBarUI.h"
#include "workspace/CDV_VrimWorkspaceDialog.h"

namespace {

// The longest object name the status text shows, in bytes (cut at a character boundary).
constexpr size_t kStatusNameBytes = 64;

}  // namespace

std::string FormatSelectionStatus(CDV_VrimSelection* selection, int32_t units)
{
  const int64_t count = selection != nullptr ? selection->GetCount() : 0;
  if (count == 0)
    return std::string();
  double width = 0.0, height = 0.0;
  selection->GetSize(width, height);
  const double factor = units == kVrimUnitsMillimetres ? 25.4 : units == kVrimUnitsCentimetres ? 2.54 : 1.0;
  const char* unit = units == kVrimUnitsMillimetres ? "mm" : units == kVrimUnitsCentimetres ? "cm" : "in";
  char text[256];
  if (count == 1)
  {
    const char* name = selection->GetObjects().front()->m_strName.GetBuffer();
    const std::string shown = DV_Utf8Prefix(name != nullptr ? name : "", kStatusNameBytes);
    std::snprintf(text, sizeof(text), "%s: %.2f x %.2f %s", shown.empty() ? "1 object" : shown.c_str(),
                  width * factor, height * factor, unit);
  }
  else
  {
    std::snprintf(text, sizeof(text), "%lld objects: %.2f x %.2f %s", static_cast<long long>(count), width * factor,
                  height * factor, unit);
  }
  return text;
}

void CDV_VrimWorkspaceDialog::ShowSelectionStatus(CDV_VrimSelection* selection)
{
  CDV_VrimStatusBarUI* bar = GetStatusBar();
  if (bar == nullptr)
    return;
  CDV_VrimDocument* document = GetDocument();
  const std::string text =
      document != nullptr ? FormatSelectionStatus(selection, document->m_nMatUnits) : std::string();
  bar->SetText(kVrimSelectionStatusField, text.c_str());
}

void CDV_VrimWorkspaceDialog::ShowStatusText(const char* text)
{
  if (CDV_VrimStatusBarUI* bar = GetStatusBar())
    bar->SetText(0, text != nullptr ? text : "");
}

void CDV_VrimWorkspaceDialog::ShowStatusTextFormatted(const char* format, ...)
{
  CDV_VrimStatusBarUI* bar = GetStatusBar();
  if (bar == nullptr || format == nullptr)
    return;
  // Twice the format's length and 256 bytes, doubled until the text fits.
  std::string text(2 * std::strlen(format) + 256, '\0');
  for (;;)
  {
    va_list arguments;
    va_start(arguments, format);
    const int needed = std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    if (needed < 0)
      return;
    if (static_cast<size_t>(needed) < text.size())
    {
      text.resize(static_cast<size_t>(needed));
      break;
    }
    text.resize(text.size() * 2);
  }
  bar->SetText(kVrimSelectionStatusField, text.c_str());
}
