#include "export/CDV_VrimExportDialog.h"

#include <iterator>
#include <string>

namespace {

struct SDV_ExportFileType
{
  const char* pattern;
  int64_t code;
};

// In panel order. The codes are also the panel's format objects, so they live for the program.
const SDV_ExportFileType kFileTypes[] = {
  {"*.svg", kVrimExportCodeSvg},  {"*.bmp", kVrimExportCodeBmp}, {"*.jpg", kVrimExportCodeJpeg},
  {"*.png", kVrimExportCodePng},  {"*.tiff", kVrimExportCodeTiff}, {"*.fcm", kVrimExportCodeFcm},
  {"*.pdf", kVrimExportCodePdf},  {"*.plt", kVrimExportCodePlt},  {"*.nc", kVrimExportCodeGCode},
};

// Bit 0x200 of the flag word: the panel was set up by the export command.
constexpr uint64_t kExportPanelFlags = 0x204;

// The extensions that name a type besides its pattern's.
struct SDV_ExportExtension
{
  const char* extension;
  int64_t code;
};
const SDV_ExportExtension kOtherExtensions[] = {
  {"jpeg", kVrimExportCodeJpeg}, {"tif", kVrimExportCodeTiff}, {"hpgl", kVrimExportCodePlt}, {"gcode", kVrimExportCodeGCode},
};

std::string LowerAscii(std::string text)
{
  for (char& c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

int64_t CDV_VrimExportDialog::CodeOfExtension(const std::string& extension)
{
  const std::string wanted = LowerAscii(extension);
  if (wanted.empty())
    return -1;
  for (const SDV_ExportFileType& type : kFileTypes)
    if (wanted == type.pattern + 2)  // past "*."
      return type.code;
  for (const SDV_ExportExtension& other : kOtherExtensions)
    if (wanted == other.extension)
      return other.code;
  return -1;
}

void CDV_VrimExportDialog::ResolveTypeFromName(CDV_Path& path, int64_t& code)
{
  const int64_t named = CodeOfExtension(path.GetExtension());
  if (named >= 0) {
    code = named;
    return;
  }
  const char* pattern = PatternOfCode(code);
  if (pattern == nullptr || path.IsEmpty())
    return;
  path.SetPath(path.GetPathString() + (pattern + 1));  // ".svg"
}

CDV_VrimExportDialog::CDV_VrimExportDialog(CDV_Dialog* workspaceDialog) : m_pWorkspaceDialog(workspaceDialog)
{
  for (const SDV_ExportFileType& type : kFileTypes)
    m_vFormatObjects.push_back(const_cast<int64_t*>(&type.code));
}

void CDV_VrimExportDialog::SetupFileTypes(CDV_FileDialogParams& params)
{
  // A name the caller gives (the project's) is kept.
  const char* given = params.m_strDefaultName.GetBuffer();
  if ((params.m_nFlags & kDV_FileDialogDefaultName) == 0 || !given || !*given)
    params.m_strDefaultName = "Untitled.svg";
  params.m_nFlags |= kExportPanelFlags;
  params.m_nFlags |= kDV_FileDialogFileTypes;
  for (const SDV_ExportFileType& type : kFileTypes)
    params.m_FileTypes.AddFilterSpec(type.pattern, false, 0, kDV_FileTypeAppend);
}

bool CDV_VrimExportDialog::Show(CDV_FileDialogParams* params, void* parent, ResultHandler* handler)
{
  if (params == nullptr)
    params = new CDV_FileDialogParams();
  SetupFileTypes(*params);
  return CDV_FileSaveDialog::Show(params, parent, handler);
}

int64_t CDV_VrimExportDialog::GetFileTypeCount()
{
  return static_cast<int64_t>(std::size(kFileTypes));
}

int64_t CDV_VrimExportDialog::CodeOfIndex(int64_t index)
{
  if (index < 0 || index >= GetFileTypeCount())
    return -1;
  return kFileTypes[index].code;
}

const char* CDV_VrimExportDialog::PatternOfCode(int64_t code)
{
  for (const SDV_ExportFileType& type : kFileTypes)
    if (type.code == code)
      return type.pattern;
  return nullptr;
}

CDV_VrimExportChoice CDV_VrimExportDialog::GetChoice() const
{
  CDV_VrimExportChoice choice;
  const CDV_FileDialogResult* result = GetResult();
  if (result == nullptr)
    return choice;
  choice.m_bConfirmed = result->m_bAccepted != 0 && !result->m_FirstPath.IsEmpty();
  choice.m_nCode = CodeOfIndex(result->m_nFormatIndex);
  choice.m_Path = result->m_FirstPath;
  ResolveTypeFromName(choice.m_Path, choice.m_nCode);
  choice.m_nFlags = result->m_nUserValue;
  return choice;
}
