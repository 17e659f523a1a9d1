/*
 * Reads PostScript objects one at a time and carries them out against a record that holds the
 * stacks, dictionaries, counters and error state. Run resets that state, attaches the stream,
 * reads the header, sets up the dictionaries and loops: structured comments go to
 * HandleStructuredComment, which may run a nested loop up to a matching end comment, and
 * everything else goes to ExecuteObject. Names resolve through a cache over the dictionary stack,
 * and operands and results pass through the operand stack. Clearing m_bRunning is how a limit or a
 * trailer stops the nested loops. InitInterpreter must come before a run and DestroyInterpreter
 * after it.
 */
#include "import/postscript/CDV_PostscriptVM.h"
#include "import/postscript/internal/CDV_PostscriptVM_Resources.h"
#include "import/postscript/CDV_PostscriptParser_Image.h"

#include "foundation/CDV_LogFile.h"
#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/CDV_PostscriptVM_Operator.h"
#include "import/postscript/CDV_PostscriptVM_PaintingOperators.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

namespace {

// Holds a structured comment until the handler is done with it.
struct CommentHolder
{
  // Owned reference: the destructor gives it up on whichever return path the handler takes, so the
  // handler must not release the comment itself.
  CDV_PostscriptVM_Object_CommentStructured* m_pComment;
  ~CommentHolder() { ::Release(m_pComment); }
};

bool IsStructuredComment(const CDV_PostscriptVM_Object* object)
{
  return object->m_nKind == kPostscriptKindCommentStructured;
}

// Drops what a run built up. The name cache goes first because its slots point into the
// dictionaries that the next steps let go. The operand stack and the fonts are left for
// DestroyInterpreter.
void CleanUpRun(CDV_PostscriptVM* vm)
{
  vm->m_NameCache.clear();
  vm->m_NameCacheStack.clear();
  vm->m_DictStack.ClearDictStack();
  vm->m_GStateStack.PopAllGStates();
  vm->m_HalftoneStack.Clear();
  ClearResources(vm->m_Resources);
}

// The next object of the input; null at its end or on text that cannot be read.
CDV_PostscriptVM_Object* ReadNextObject(CDV_PostscriptVM* vm)
{
  return vm->m_Tokenizer.NextToken(0);
}

bool InputExhausted(CDV_PostscriptVM* vm)
{
  return vm->m_Tokenizer.AtEndOfFile();
}

bool RunSection(CDV_PostscriptVM* vm, int32_t endKind, bool recovering);
bool SkipSection(CDV_PostscriptVM* vm, int32_t endKind);

// Keeps the nesting of sections within its limit while a section runs.
struct SectionDepth
{
  CDV_PostscriptVM* m_pVm;
  bool m_bAllowed;
  explicit SectionDepth(CDV_PostscriptVM* vm) : m_pVm(vm)
  {
    // The depth is counted before the test and taken back by the destructor even when the section
    // is refused, so the count stays balanced. With a limit of 2, a third nested section raises it
    // to 3, is refused and brings it back to 2.
    m_bAllowed = ++vm->m_nSectionDepth <= vm->m_Limits.m_nMaxSectionDepth;
    if (!m_bAllowed)
      ReachLimit(vm, "section depth");
  }
  ~SectionDepth() { --m_pVm->m_nSectionDepth; }
};

// Reads and drops objects until a structured comment whose kind passes the test has been read
// (true); false when the objects run out or the run ends first.
template <class EndTest>
bool DropUntil(CDV_PostscriptVM* vm, EndTest isEnd)
{
  for (;;)
  {
    CDV_PostscriptVM_Object* object = ReadNextObject(vm);
    if (!object)
      return false;
    // The kind must be read before the release below, which may free the object.
    const bool end = IsStructuredComment(object) &&
                     isEnd(static_cast<CDV_PostscriptVM_Object_CommentStructured*>(object)->m_nCommentKind);
    ::Release(object);
    if (end)
      return true;
    // Dropped objects count against the run's budget too, so a long skipped section still meets
    // the deadline and the cancel flag.
    if (!vm->m_bRunning || !CountExecution(vm))
      return false;
  }
}

// Reads and drops objects up to the end of a setup, page setup or the file.
bool RecoverFromError(CDV_PostscriptVM* vm)
{
  if (!vm->m_bRunning)
    return false;
  return DropUntil(
      vm, [](int32_t kind) { return kind == kCommentEndSetup || kind == kCommentEndPageSetup || kind == kCommentEOF; });
}

// Executes objects until the comment of kind endKind, which is consumed here. False means that the
// section did not reach its end: the input ran out, the run stopped or an object failed. With
// recovering set, a failed object leads to RecoverFromError, and its true answer ends this section
// as if its end had been read.
bool RunSection(CDV_PostscriptVM* vm, int32_t endKind, bool recovering)
{
  if (!vm->m_bRunning)
    return false;
  SectionDepth depth(vm);
  if (!depth.m_bAllowed)
    return false;
  for (;;)
  {
    CDV_PostscriptVM_Object* object = ReadNextObject(vm);
    if (!object)
      return false;
    if (IsStructuredComment(object))
    {
      auto* comment = static_cast<CDV_PostscriptVM_Object_CommentStructured*>(object);
      if (comment->m_nCommentKind == endKind)
      {
        ::Release(comment);
        return true;
      }
      // The handler releases the comment, and it may call back into RunSection for a nested
      // section, which consumes its own end comment.
      if (!HandleStructuredComment(vm, comment))
        return false;
    }
    else if (!ExecuteObject(vm, object))
    {
      return recovering ? RecoverFromError(vm) : false;
    }
    // A trailer or end-of-file comment answers true but clears the flag, so the flag has to be
    // tested after successful steps as well.
    if (!vm->m_bRunning)
      return false;
  }
}

// Reads past a section without executing it. Begin comments inside are not counted, so the first
// comment of kind endKind closes the skip.
bool SkipSection(CDV_PostscriptVM* vm, int32_t endKind)
{
  if (!vm->m_bRunning)
    return false;
  SectionDepth depth(vm);
  if (!depth.m_bAllowed)
    return false;
  return DropUntil(vm, [endKind](int32_t kind) { return kind == endKind; });
}

// The block of a binary section is read and dropped: no image parser is bound here.
bool ReadBinarySection(CDV_PostscriptVM* vm)
{
  if (!vm->m_bRunning)
    return false;
  // This scan mode takes the section's data as one block instead of splitting it into tokens. The
  // block remains this function's to release after painting.
  CDV_PostscriptVM_Object* block = vm->m_Tokenizer.NextToken(kScanBinarySection);
  if (!block)
    return false;
  const bool ok = PaintBinaryImageSection(vm, block);
  ::Release(block);
  return ok;
}

// LookupName through the record's cache of executed names.
CDV_PostscriptVM_Object* LookupExecutedName(CDV_PostscriptVM* vm, const std::string& text)
{
  const int64_t depth = vm->m_DictStack.Count();
  bool valid = vm->m_nNameCacheGeneration == PostscriptDictionaryGeneration() &&
               static_cast<int64_t>(vm->m_NameCacheStack.size()) == depth;
  // Equal counts are not enough: going from dictionaries A, B to A, C keeps a depth of 2 but can
  // change what a name means, so each position is compared.
  for (int64_t i = 0; valid && i < depth; ++i)
    valid = vm->m_NameCacheStack[static_cast<size_t>(i)] == vm->m_DictStack.At(i);
  if (!valid)
  {
    vm->m_NameCache.clear();
    vm->m_nNameCacheGeneration = PostscriptDictionaryGeneration();
    vm->m_NameCacheStack.clear();
    for (int64_t i = 0; i < depth; ++i)
      vm->m_NameCacheStack.push_back(vm->m_DictStack.At(i));
  }
  auto found = vm->m_NameCache.find(text);
  // A null slot records a name already found to be undefined, which spares searching the whole
  // stack again.
  if (found != vm->m_NameCache.end())
    return found->second ? *found->second : nullptr;
  CDV_PostscriptVM_Object_Dict* dict = nullptr;
  CDV_PostscriptVM_Object* value = vm->m_DictStack.LookupName(text, &dict);
  CDV_PostscriptVM_Object* const* slot = nullptr;
  if (value && dict)
  {
    auto entry = dict->m_Entries.find(text);
    // The lookup can succeed under a fallback name, in which case the entry is stored under that
    // key and not under the text asked for.
    if (entry == dict->m_Entries.end())
      if (const char* fallback = CDV_PostscriptVM_DictStack::FallbackName(text))
        entry = dict->m_Entries.find(fallback);
    // Caches only a slot proved to hold the value just found; otherwise a later hit could give a
    // different object from the one LookupName chose.
    if (entry == dict->m_Entries.end() || entry->second != value)
      return value;  // not cached
    slot = &entry->second;
  }
  // A program inventing names without end cannot grow the cache without end.
  if (vm->m_NameCache.size() >= 4096)
    vm->m_NameCache.clear();
  vm->m_NameCache.emplace(text, slot);
  return value;
}

// Consumes the reference to name: it is either handed to the operand stack or released.
bool ExecuteName(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* name)
{
  CDV_PostscriptVM_Object* value = LookupExecutedName(vm, name->m_Text);
  if (!value)
  {
    // An undefined name is no error here: it becomes an operand and the run goes on. Only the
    // first one is kept for the host's report.
    if (vm->m_FirstUndefinedName.empty())
      vm->m_FirstUndefinedName = name->m_Text;
    vm->m_OperandStack.Push(name);
    return true;
  }
  // Each name executed inside another adds one level, so a procedure that calls itself without end
  // stops here instead of exhausting the native stack.
  if (vm->m_nExecutionDepth >= vm->m_Limits.m_nMaxExecutionDepth)
  {
    ::Release(name);
    return ReachLimit(vm, "execution depth");
  }
  // The reference keeps a procedure that redefines its own name alive to its end.
  value->Retain();
  ++vm->m_nExecutionDepth;
  const bool ok = value->Execute(vm);
  --vm->m_nExecutionDepth;
  // The innermost failure is recorded first and the empty test protects it. If a procedure p calls
  // a failing operator q, q is stored, and p is passed over because its value is not an operator.
  if (!ok && vm->m_FailedOperator.empty() && vm->m_nErrorCode != 0 && value->m_nKind == kPostscriptKindOperator)
    vm->m_FailedOperator = name->m_Text;
  value->Release();
  ::Release(name);
  return ok;
}

// An operator object met in execution (fetched with load or get, or gathered into an array)
// carries itself out; looking its text up would miss an entry of a dictionary that is not on
// the stack and would run whatever the program has since defined under the same name.
bool ExecuteOperatorObject(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* op)
{
  if (vm->m_nExecutionDepth >= vm->m_Limits.m_nMaxExecutionDepth)
  {
    ::Release(op);
    return ReachLimit(vm, "execution depth");
  }
  ++vm->m_nExecutionDepth;
  const bool ok = op->Execute(vm);
  --vm->m_nExecutionDepth;
  ::Release(op);
  return ok;
}

// Takes over the reference to object: it is pushed, released or passed to a function that consumes
// it. Literal names and kinds without a case of their own end up on the operand stack as data.
bool ExecuteOne(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object)
{
  switch (object->m_nKind)
  {
    case kPostscriptKindName:
      if (object->m_nExecutable)
        return ExecuteName(vm, object);
      break;
    case kPostscriptKindOperator:
      if (object->m_nExecutable)
        return ExecuteOperatorObject(vm, object);
      break;
    case kPostscriptKindMark:
      // The closing marks gather the operands above the opening mark into one array or dictionary,
      // which is pushed in their place. Other marks, such as an opening one, are pushed as they
      // are.
      if (object->m_Text == "]" || object->m_Text == ">>")
      {
        const bool array = object->m_Text == "]";
        ::Release(object);
        CDV_PostscriptVM_Object* built =
            array ? static_cast<CDV_PostscriptVM_Object*>(vm->m_OperandStack.PopArray())
                  : static_cast<CDV_PostscriptVM_Object*>(vm->m_OperandStack.PopDictionary());
        if (!built)
        {
          SetErrorCode(vm, kErrorType);
          return false;
        }
        vm->m_OperandStack.Push(built);
        return true;
      }
      break;
    case kPostscriptKindComment:
    case kPostscriptKindCommentStructured: ::Release(object); return true;
    default: break;
  }
  vm->m_OperandStack.Push(object);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

int64_t CurrentClockMs(CDV_PostscriptVM* vm)
{
  if (vm->m_fnClock)
    return vm->m_fnClock();
  // A steady clock keeps the deadline unaffected when the system time is changed during a run.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool ReachLimit(CDV_PostscriptVM* vm, const char* limitName)
{
  // Only the first limit is named and logged. Later calls, made while the nested loops unwind,
  // just keep the run stopped and answer false.
  if (!vm->m_bLimitReached)
  {
    vm->m_bLimitReached = true;
    vm->m_LimitName = limitName;
    vm->m_nErrorCode = kErrorLimit;
    WriteProgramLog(GetProgramLog(), "PostScript run ended at its %s limit", limitName);
  }
  vm->m_bRunning = false;
  return false;
}

bool CountExecution(CDV_PostscriptVM* vm)
{
  if (vm->m_bLimitReached)
    return false;
  // Exactly m_nMaxExecutedObjects objects are allowed: with a limit of 5, the fifth passes and the
  // sixth ends the run.
  if (++vm->m_nExecutedObjects > vm->m_Limits.m_nMaxExecutedObjects)
    return ReachLimit(vm, "executed objects");
  // The costlier checks run when the low ten bits of the count are zero, at 1024, 2048 and so on.
  // A cancel or a passed deadline is therefore noticed up to 1023 objects late.
  if ((vm->m_nExecutedObjects & 1023) == 0)
  {
    if (vm->m_pCancel && vm->m_pCancel->load(std::memory_order_relaxed))
      return ReachLimit(vm, "cancel");
    if (CurrentClockMs(vm) > vm->m_nDeadline)
      return ReachLimit(vm, "time");
    // Objects alive before the run are subtracted, so they are not charged to it; the byte check
    // below works the same way.
    if (CDV_PostscriptVM_Object::LiveObjectCount() - vm->m_nLiveObjectsAtStart > vm->m_Limits.m_nMaxLiveObjects)
      return ReachLimit(vm, "live objects");
    if (CDV_PostscriptVM_Object::LiveByteCount() - vm->m_nLiveBytesAtStart > vm->m_Limits.m_nMaxLiveBytes)
      return ReachLimit(vm, "live bytes");
  }
  return true;
}

void SetErrorCode(CDV_PostscriptVM* vm, int64_t code)
{
  // Once a limit has ended the run, errors raised while it unwinds must not hide the limit code.
  if (vm->m_bLimitReached)
    return;
  // A limit code arriving as a plain error goes through ReachLimit, so that the run also stops and
  // the limit gets a name.
  if (code == kErrorLimit)
  {
    ReachLimit(vm, "input");
    return;
  }
  vm->m_nErrorCode = code;
}

bool GSaveChecked(CDV_PostscriptVM* vm)
{
  if (!vm->m_GStateStack.GSave())
    return ReachLimit(vm, "gsave depth");
  return true;
}

CDV_PostscriptVM_Stack* GetOperandStack(CDV_PostscriptVM* vm)
{
  return &vm->m_OperandStack;
}

CDV_PostscriptVM_DictStack* GetDictStack(CDV_PostscriptVM* vm)
{
  return &vm->m_DictStack;
}

// The entry for executing one object, whose reference it consumes even on failure. False asks the
// calling loop to stop or recover.
bool ExecuteObject(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object* object)
{
  if (!object)
    return false;
  if (!CountExecution(vm))
  {
    ::Release(object);
    return false;
  }
  const bool ok = ExecuteOne(vm, object);
  // The stacks note an overflow instead of reporting it from the push, so it is checked after each
  // object, and it counts even when the object itself succeeded.
  if (vm->m_OperandStack.HasOverflowed())
    return ReachLimit(vm, "operand stack");
  if (vm->m_DictStack.HasOverflowed())
    return ReachLimit(vm, "dictionary stack");
  return ok && !vm->m_bLimitReached;
}

void GetPostscriptPageBox(CDV_PostscriptVM* vm, double box[4])
{
  const CDV_PostscriptVM_DocumentHeader* header = vm ? vm->m_pHeader : nullptr;
  // A box is used only when right exceeds left and top exceeds bottom. An all-zero or reversed box
  // falls through to the integer box and then to the default page.
  if (header && header->m_dHiResBoundingBox[2] > header->m_dHiResBoundingBox[0] &&
      header->m_dHiResBoundingBox[3] > header->m_dHiResBoundingBox[1])
  {
    for (int i = 0; i < 4; ++i)
      box[i] = header->m_dHiResBoundingBox[i];
    return;
  }
  if (header && header->m_nBoundingBox[2] > header->m_nBoundingBox[0] &&
      header->m_nBoundingBox[3] > header->m_nBoundingBox[1])
  {
    for (int i = 0; i < 4; ++i)
      box[i] = static_cast<double>(header->m_nBoundingBox[i]);
    return;
  }
  box[0] = 0.0, box[1] = 0.0;
  box[2] = vm ? vm->m_DefaultPage[0] : 612.0;
  box[3] = vm ? vm->m_DefaultPage[1] : 792.0;
}

// Clears the user pointer and the callbacks, so a host must set its own after this call. The
// limits, clock, cancel flag, font provider and default page are not assigned here.
void InitInterpreter(CDV_PostscriptVM* vm)
{
  // The language operators are entered into the operator table once per process, so that
  // every host's record finds them without a start-up step of its own.
  static std::once_flag s_installed;
  std::call_once(s_installed, InstallPostscriptLanguageOperators);
  // Painting side: paths, graphics state and colour, matrices, painting.
  static std::once_flag s_paintingInstalled;
  std::call_once(s_paintingInstalled, InstallPostscriptPaintingOperators);
  vm->m_pUserData = nullptr;
  vm->m_pfnGradient = nullptr;
  vm->m_pfnShading = nullptr;
  vm->m_pfnSetColor = nullptr;
  vm->m_pfnStrokePath = nullptr;
  vm->m_pfnFillPath = nullptr;
  vm->m_pfnSpare1 = nullptr;
  vm->m_pfnSpare2 = nullptr;
  vm->m_pfnClipPath = nullptr;
  vm->m_pfnImage = nullptr;
  vm->m_pfnBeginPatternCells = nullptr;
  vm->m_pfnEndPatternCells = nullptr;
  vm->m_pfnShowPage = nullptr;
  vm->m_nCacheLimit = 13003;
  vm->m_Tokenizer.Init(vm, &vm->m_bRunning);
  vm->m_pHeader = nullptr;
  vm->m_bRunning = false;
  vm->m_bStopFlag = false;
  vm->m_bExitFlag = false;
  vm->m_nErrorCode = 0;
}

// Containers give up their references first and FreeAll comes last. Freeing the objects earlier
// would leave the stacks and maps releasing objects that no longer exist.
void DestroyInterpreter(CDV_PostscriptVM* vm)
{
  for (auto& [name, font] : vm->m_Fonts)
    ::Release(font);
  vm->m_Fonts.clear();
  vm->m_Tokenizer.Free();
  ClearResources(vm->m_Resources);
  vm->m_HalftoneStack.Clear();
  vm->m_GStateStack.PopAllGStates();
  vm->m_DictStack.ClearDictStack();
  vm->m_FileStack.Clear();
  vm->m_OperandStack.Clear();
  delete vm->m_pHeader;
  vm->m_pHeader = nullptr;
  vm->m_Objects.FreeAll();
}

bool RunFile(CDV_PostscriptVM* vm, const char* path, int flags)
{
  FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (!file)
    return false;
  const bool ok = Run(vm, file, flags);
  std::fclose(file);
  return ok;
}

bool RunText(CDV_PostscriptVM* vm, const std::string& text, int flags)
{
  // A memory stream of no bytes cannot be opened everywhere; a lone line end reads the same.
  std::string data = text.empty() ? std::string("\n") : text;
  // The stream reads directly from data's buffer, so the string must stay alive and unchanged
  // until the file is closed below.
  FILE* file = fmemopen(data.data(), data.size(), "r");
  if (!file)
    return false;
  const bool ok = Run(vm, file, flags);
  std::fclose(file);
  return ok;
}

namespace {

// While a run lasts, strings past its live-byte allowance are made empty on this thread.
class LiveBytesAllowance
{
public:
  explicit LiveBytesAllowance(CDV_PostscriptVM* vm) : m_nPrevious(CDV_PostscriptVM_Object::MaxLiveBytes())
  {
    vm->m_nLiveBytesAtStart = CDV_PostscriptVM_Object::LiveByteCount();
    const int64_t allowance = vm->m_nLiveBytesAtStart + vm->m_Limits.m_nMaxLiveBytes;
    // The smaller of the two caps applies, so a run started within another cannot widen the outer
    // allowance. With 10 bytes live, a limit of 100 and an earlier cap of 60, the cap stays at 60
    // rather than 110.
    CDV_PostscriptVM_Object::SetMaxLiveBytes(std::min(allowance, m_nPrevious));
  }
  ~LiveBytesAllowance() { CDV_PostscriptVM_Object::SetMaxLiveBytes(m_nPrevious); }

private:
  int64_t m_nPrevious;
};

}  // namespace

bool Run(CDV_PostscriptVM* vm, FILE* file, int flags)
{
  // Both scope objects last to the end of the function, so each return below undoes them, the byte
  // allowance first.
  CDV_PostscriptVM_ObjectOwner::Scope objects(vm->m_Objects);
  LiveBytesAllowance allowance(vm);
  vm->m_nErrorCode = 0;
  vm->m_bLimitReached = false;
  vm->m_LimitName.clear();
  vm->m_FailedOperator.clear();
  vm->m_FirstUndefinedName.clear();
  vm->m_bStopFlag = false;
  vm->m_bExitFlag = false;
  vm->m_bGlobal = 0;
  vm->m_bPacking = 0;
  vm->m_nExecutedObjects = 0;
  vm->m_nExecutionDepth = 0;
  vm->m_nSectionDepth = 0;
  // The deadline is fixed before the header is read, so the time spent on the header and on
  // setting up the dictionaries counts towards it.
  vm->m_nDeadline = CurrentClockMs(vm) + vm->m_Limits.m_nMaxSeconds * 1000;
  vm->m_nLiveObjectsAtStart = CDV_PostscriptVM_Object::LiveObjectCount();
  vm->m_OperandStack.SetMaxCount(vm->m_Limits.m_nMaxOperandStack);
  vm->m_OperandStack.ResetOverflow();
  vm->m_DictStack.SetMaxCount(vm->m_Limits.m_nMaxDictStack);
  vm->m_DictStack.ResetOverflow();
  vm->m_GStateStack.m_nMaxDepth = vm->m_Limits.m_nMaxGStateDepth;

  vm->m_Tokenizer.SetLimits(vm->m_Limits);
  if (!vm->m_Tokenizer.Attach(file))
    return false;
  // The header of an earlier run on this record survived until now; it is freed before a new one
  // is read or skipped.
  delete vm->m_pHeader;
  vm->m_pHeader = nullptr;
  if (!(flags & kPostscriptRunSkipHeader))
  {
    vm->m_pHeader = new CDV_PostscriptVM_DocumentHeader();
    if (!vm->m_Tokenizer.ReadEpsHeader(vm->m_pHeader, vm))
    {
      delete vm->m_pHeader;
      vm->m_pHeader = nullptr;
      return false;
    }
  }
  // Illustrator's operators under userdict: the program's definitions go into userdict.
  auto* illustrator = new CDV_PostscriptVM_Object_DictAi("systemai_dict");
  illustrator->Populate();
  vm->m_DictStack.InitDictStack(vm->m_pHeader, illustrator);
  vm->m_HalftoneStack.Setup();
  InitResources(vm->m_Resources);
  // Set only after the stacks and resources are ready, because the section functions refuse to
  // work while it is false.
  vm->m_bRunning = true;

  for (;;)
  {
    CDV_PostscriptVM_Object* object = ReadNextObject(vm);
    // A null object can mean a limit reached while scanning, the normal end of the input or
    // unreadable text, and the tests must tell them apart in this order.
    if (!object)
    {
      if (vm->m_bLimitReached)
      {
        CleanUpRun(vm);
        return false;
      }
      if (InputExhausted(vm))
        break;
      SetErrorCode(vm, kErrorStackUnderflow);
      return false;
    }
    const bool ok = IsStructuredComment(object)
                        ? HandleStructuredComment(vm, static_cast<CDV_PostscriptVM_Object_CommentStructured*>(object))
                        : ExecuteObject(vm, object);
    if (!ok)
    {
      CleanUpRun(vm);
      // A false answer is not always a failure. A page cut short by a trailer comment or by the
      // end of the input unwinds with false too, and with no error code stored the run still
      // counts as successful.
      return !vm->m_bLimitReached && vm->m_nErrorCode == 0;
    }
    if (!vm->m_bRunning)
      break;
  }
  CleanUpRun(vm);
  // The error code is not consulted here, so an error that a section recovered from does not make
  // the run fail; a host that cares must read m_nErrorCode.
  return !vm->m_bLimitReached;
}

bool HandleStructuredComment(CDV_PostscriptVM* vm, CDV_PostscriptVM_Object_CommentStructured* comment)
{
  if (!comment)
    return false;
  // Holds the comment through any nested section run from the switch and while its arguments are
  // read.
  CommentHolder holder{comment};
  switch (comment->m_nCommentKind)
  {
    case kCommentBeginProlog: return RunSection(vm, kCommentEndProlog, true);
    case kCommentBeginResource: return RunSection(vm, kCommentEndResource, true);
    case kCommentBeginSetup: return RunSection(vm, kCommentEndSetup, true);
    case kCommentPage: return RunSection(vm, kCommentPageTrailer, false);
    case kCommentBeginPageSetup: return RunSection(vm, kCommentEndPageSetup, true);
    case kCommentBeginDefaults: return RunSection(vm, kCommentEndDefaults, true);
    case kCommentTrailer:
    // A regular end: the answer is true, and the cleared flag is what makes the enclosing loops
    // leave.
    case kCommentEOF: vm->m_bRunning = false; return true;
    case kCommentIncludeResource: {
      CDV_PostscriptVM_Object* category = comment->GetArgument(0);
      CDV_PostscriptVM_Object* name = comment->GetArgument(1);
      if (category && name && category->GetText() == "procset")
      {
        // The depth is tested before the dictionary is made. With a limit of 10, a push at 9
        // entries is accepted and one at 10 ends the run.
        if (vm->m_DictStack.Count() >= vm->m_Limits.m_nMaxDictStack)
          return ReachLimit(vm, "dictionary stack");
        // No resource is loaded for an included procset: a new dictionary made with its name goes
        // on the stack, and later definitions can land there.
        vm->m_DictStack.Push(new CDV_PostscriptVM_Object_Dict(name->GetText()));
      }
      return true;
    }
    case kCommentBeginBinary: return ReadBinarySection(vm);
    case kCommentAiBeginLayer: return RunSection(vm, kCommentAiEndLayer, false);
    case kCommentAiBeginRaster: return SkipSection(vm, kCommentAiEndRaster);
    case kCommentAiBeginNonPrinting: return SkipSection(vm, kCommentAiEndNonPrinting);
    case kCommentAiBeginPalette: return SkipSection(vm, kCommentAiEndPalette);
    // Other kinds are ignored, including an end comment met where its section is not the one
    // running.
    default: return true;
  }
}

// Must be called while the run lasts, for instance from a painting callback, because CleanUpRun
// clears the dictionary stack. On false, width and height are left untouched.
bool GetCorelPageSize(CDV_PostscriptVM* vm, double& width, double& height)
{
  const int64_t n = vm->m_DictStack.Count();
  for (int64_t i = 0; i < n; ++i)
  {
    CDV_PostscriptVM_Object* object = vm->m_DictStack.At(i);
    if (!object || object->m_nKind != kPostscriptKindDict)
      continue;
    auto* dict = static_cast<CDV_PostscriptVM_Object_Dict*>(object);
    if (!dict->Contains("@BeginSysCorelDict"))
      continue;
    CDV_PostscriptVM_Object* llx = dict->Get("$llx");
    CDV_PostscriptVM_Object* urx = dict->Get("$urx");
    CDV_PostscriptVM_Object* lly = dict->Get("$lly");
    CDV_PostscriptVM_Object* ury = dict->Get("$ury");
    // A dictionary with the marker but without all four bounds is passed over and the search goes
    // on.
    if (!llx || !urx || !lly || !ury)
      continue;
    // The size is the difference of the bounds: $llx 10 and $urx 605 give a width of 595. The sign
    // is not checked, so reversed bounds yield a negative size.
    width = urx->GetReal() - llx->GetReal();
    height = ury->GetReal() - lly->GetReal();
    return true;
  }
  return false;
}
