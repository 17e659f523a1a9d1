// File and filter operators: inert except for the data-source file of an inline image.
#include "import/postscript/internal/CDV_PostscriptVM_FileOperators.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

bool CDV_PostscriptVM_Object_Operator_File::Execute(CDV_PostscriptVM* vm)
{
  if (!DropOperands(vm, 2))
    return false;
  PushOperand(vm, new CDV_PostscriptVM_Object_File());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_CloseFile::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_Read::Execute(CDV_PostscriptVM* vm)
{
  if (!DropOperands(vm, 1))
    return false;
  PushBool(vm, false);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Write::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 2);
}

namespace {

// The program text's file and the string of readhexstring and readstring; false with the
// operands dropped when the file is not the program text (nothing is read then).
bool PopProgramRead(CDV_PostscriptVM* vm, TDV_PostscriptRef& file, TDV_PostscriptRef& string)
{
  string.reset(vm->m_OperandStack.Pop());
  file.reset(vm->m_OperandStack.Pop());
  return string && file && string->m_nKind == kPostscriptKindString && file->m_nKind == kPostscriptKindFile &&
         static_cast<CDV_PostscriptVM_Object_File*>(file.get())->m_bProgramText;
}

}  // namespace

bool CDV_PostscriptVM_Object_Operator_ReadHexString::Execute(CDV_PostscriptVM* vm)
{
  // From the program's text (image data): hexadecimal pairs up to the string's length.
  TDV_PostscriptRef file, string;
  if (!PopProgramRead(vm, file, string))
  {
    if (!string || !file)
      return FailOperator(vm, kErrorStackUnderflow);
    return true;
  }
  const size_t wanted = static_cast<size_t>(std::max<int64_t>(0, string->GetLength()));
  std::vector<uint8_t> bytes;
  bool ended = false;
  vm->m_Tokenizer.ReadHexBytes(wanted, bytes, ended);
  const bool filled = bytes.size() == wanted;
  PushOperand(vm, new CDV_PostscriptVM_Object_String(std::move(bytes)));
  PushBool(vm, filled);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_WriteHexString::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 2);
}

bool CDV_PostscriptVM_Object_Operator_ReadString::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef string(vm->m_OperandStack.Pop());
  TDV_PostscriptRef file(vm->m_OperandStack.Pop());
  if (!string || !file || string->m_nKind != kPostscriptKindString || file->m_nKind != kPostscriptKindFile)
    return FailOperator(vm, kErrorStackUnderflow);
  auto* source = static_cast<CDV_PostscriptVM_Object_File*>(file.get());
  const int64_t wanted = string->GetLength();
  std::vector<uint8_t> bytes;
  if (source->m_bProgramText)
    vm->m_Tokenizer.ReadRawBytes(static_cast<size_t>(std::max<int64_t>(0, wanted)), bytes);
  else
    bytes = source->ReadBytes(wanted);
  const bool filled = static_cast<int64_t>(bytes.size()) == wanted;
  string.reset();
  file.reset();
  PushOperand(vm, new CDV_PostscriptVM_Object_String(std::move(bytes)));
  PushBool(vm, filled);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_WriteString::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 2);
}

bool CDV_PostscriptVM_Object_Operator_ReadLine::Execute(CDV_PostscriptVM* vm)
{
  if (!DropOperands(vm, 2))
    return false;
  PushOperand(vm, new CDV_PostscriptVM_Object_String());
  PushBool(vm, false);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_BytesAvailable::Execute(CDV_PostscriptVM* vm)
{
  if (!DropOperands(vm, 1))
    return false;
  PushInt(vm, 0);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Flush::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_FlushFile::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_Status::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef operand(vm->m_OperandStack.Pop());
  if (!operand)
    return FailOperator(vm, kErrorStackUnderflow);
  if (operand->m_nKind != kPostscriptKindFile && operand->m_nKind != kPostscriptKindString)
    return FailOperator(vm, kErrorType);
  PushBool(vm, false);
  return true;
}

bool CDV_PostscriptVM_Object_Operator_ResetFile::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_Run::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_CurrentFile::Execute(CDV_PostscriptVM* vm)
{
  CDV_PostscriptVM_Object* top = vm->m_FileStack.Count() > 0 ? vm->m_FileStack.Peek(0) : nullptr;
  if (top && top->m_nKind == kPostscriptKindFile)
    PushShared(vm, top);
  else
  {
    auto* file = new CDV_PostscriptVM_Object_File();
    file->m_bProgramText = true;
    PushOperand(vm, file);
  }
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Print::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_Equal::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_Stack::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_EqualEqual::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_PStack::Execute(CDV_PostscriptVM*)
{
  return true;
}

bool CDV_PostscriptVM_Object_Operator_Echo::Execute(CDV_PostscriptVM* vm)
{
  return DropOperands(vm, 1);
}

bool CDV_PostscriptVM_Object_Operator_Filter::Execute(CDV_PostscriptVM* vm)
{
  TDV_PostscriptRef name(PopOperand(vm));
  if (!name)
    return false;
  const std::string filterName = name->GetText();
  TDV_PostscriptRef source(PopOperand(vm));
  if (!source)
    return false;
  if (source->m_nKind == kPostscriptKindFile)
  {
    auto* file = static_cast<CDV_PostscriptVM_Object_File*>(source.get());
    file->m_FilterNames.push_back(filterName);
    if (filterName == "ASCII85Decode")
      file->AddFilter(new CDV_PostscriptVM_Object_FileFilter_Ascii85());
    else if (filterName == "RunLengthDecode")
      file->AddFilter(new CDV_PostscriptVM_Object_FileFilter_RunLength());
  }
  PushOperand(vm, source.release());
  return true;
}

bool CDV_PostscriptVM_Object_Operator_FilePosition::Execute(CDV_PostscriptVM* vm)
{
  if (!DropOperands(vm, 1))
    return false;
  PushInt(vm, 0);
  return true;
}

void InstallPostscriptFileOperators()
{
#define DV_ENTRY(text, Name)                                               \
  {                                                                        \
    text, &MakePostscriptOperator<CDV_PostscriptVM_Object_Operator_##Name> \
  }
  static const std::pair<const char*, CDV_PostscriptVM_OperatorFactory> kEntries[] = {
      DV_ENTRY("file", File),
      DV_ENTRY("closefile", CloseFile),
      DV_ENTRY("read", Read),
      DV_ENTRY("write", Write),
      DV_ENTRY("readhexstring", ReadHexString),
      DV_ENTRY("writehexstring", WriteHexString),
      DV_ENTRY("readstring", ReadString),
      DV_ENTRY("writestring", WriteString),
      DV_ENTRY("readline", ReadLine),
      DV_ENTRY("bytesavailable", BytesAvailable),
      DV_ENTRY("flush", Flush),
      DV_ENTRY("flushfile", FlushFile),
      DV_ENTRY("status", Status),
      DV_ENTRY("resetfile", ResetFile),
      DV_ENTRY("run", Run),
      DV_ENTRY("currentfile", CurrentFile),
      DV_ENTRY("print", Print),
      DV_ENTRY("=", Equal),
      DV_ENTRY("stack", Stack),
      DV_ENTRY("==", EqualEqual),
      DV_ENTRY("=only", Equal),
      DV_ENTRY("==only", EqualEqual),
      DV_ENTRY("pstack", PStack),
      DV_ENTRY("echo", Echo),
      DV_ENTRY("filter", Filter),
      DV_ENTRY("fileposition", FilePosition),
  };
#undef DV_ENTRY
  for (const auto& [name, factory] : kEntries)
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, factory);
}
