// Device, string and halftone-entry operators.
#include "import/postscript/internal/CDV_PostscriptVM_DeviceOperators.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <algorithm>
#include <utility>

namespace {

// Pushes the text as a new string.
void PushText(CDV_PostscriptVM* vm, const std::string& text)
{
  PushOperand(vm, new CDV_PostscriptVM_Object_String(std::vector<uint8_t>(text.begin(), text.end())));
}

// search (anywhere) and anchorsearch (at the start) on the operands string seek.
bool SearchString(CDV_PostscriptVM* vm, bool anchored)
{
  TDV_PostscriptRef string;
  TDV_PostscriptRef seek;
  if (!PopPair(vm, string, seek))
    return false;
  const std::string text = string->GetText();
  const std::string sought = seek->GetText();
  const size_t at =
      anchored ? (text.compare(0, sought.size(), sought) == 0 ? 0 : std::string::npos) : text.find(sought);
  if (at == std::string::npos)
  {
    PushOperand(vm, string.release());
    PushBool(vm, false);
    return true;
  }
  PushText(vm, text.substr(at + sought.size()));
  PushText(vm, sought);
  if (!anchored)
    PushText(vm, text.substr(0, at));
  PushBool(vm, true);
  return true;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_String::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef count(PopOfKind(vm, kPostscriptKindInteger));
  if (!count)
    return false;
  PushOperand(vm, new CDV_PostscriptVM_Object_String(std::max<int64_t>(count->GetInt(), 0)));
  return true;
}

// string seek anchorsearch: post match true when string begins with seek, else string false.
bool CDV_PostscriptVM_Object_Operator_AnchorSearch::Execute(CDV_PostscriptVM* vm)
{
  return SearchString(vm, true);
}

// string seek search: post match pre true at the first occurrence, else string false.
bool CDV_PostscriptVM_Object_Operator_Search::Execute(CDV_PostscriptVM* vm)
{
  return SearchString(vm, false);
}

bool CDV_PostscriptVM_Object_Operator_Token::Execute(CDV_PostscriptVM* vm)
{
  if (!DropOperands(vm, 1))
    return false;
  PushBool(vm, false);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ShowPage::Execute(CDV_PostscriptVM* vm)
{
  // The host may take only the pages so far: nothing is painted after this one.
  if (vm->m_pfnShowPage && !vm->m_pfnShowPage(vm->m_pUserData))
  {
    vm->m_pfnSetColor = nullptr;
    vm->m_pfnFillPath = vm->m_pfnStrokePath = vm->m_pfnClipPath = nullptr;
    vm->m_pfnGradient = vm->m_pfnShading = nullptr;
    vm->m_pfnImage = nullptr;
  }
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CopyPage::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_NullDevice::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_BandDevice::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 4);
}

bool CDV_PostscriptVM_Object_Operator_FrameDevice::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 4);
}

bool CDV_PostscriptVM_Object_Operator_RenderBands::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_Halftone_HalftoneType::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, 1);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Halftone_Frequency::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, 1);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Halftone_Angle::Execute(CDV_PostscriptVM* vm)
{
  PushInt(vm, 1);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Halftone_SpotFunction::Execute(CDV_PostscriptVM*)
{
  return true;
}

void InstallPostscriptDeviceOperators()
{
#define DV_ENTRY(text, Name)                                               \
  {                                                                        \
    text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name> \
  }
  static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kSystemEntries[] = {
      DV_ENTRY("string", String),           DV_ENTRY("anchorsearch", AnchorSearch),
      DV_ENTRY("search", Search),           DV_ENTRY("token", Token),
      DV_ENTRY("showpage", ShowPage),       DV_ENTRY("copypage", CopyPage),
      DV_ENTRY("nulldevice", NullDevice),   DV_ENTRY("banddevice", BandDevice),
      DV_ENTRY("framedevice", FrameDevice), DV_ENTRY("renderbands", RenderBands),
  };
  static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kHalftoneEntries[] = {
      DV_ENTRY("HalftoneType", Halftone_HalftoneType),
      DV_ENTRY("Frequency", Halftone_Frequency),
      DV_ENTRY("Angle", Halftone_Angle),
      DV_ENTRY("SpotFunction", Halftone_SpotFunction),
  };
#undef DV_ENTRY
  for (const auto& [name, factory] : kSystemEntries)
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
  for (const auto& [name, factory] : kHalftoneEntries)
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kHalftone, name, factory);
}
