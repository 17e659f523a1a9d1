#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"

#include "foundation/CDV_NumberText.h"
#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_DocumentHeader.h"
#include "import/postscript/internal/CDV_PostscriptVM_IllustratorOperators.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <atomic>
#include <cstring>

namespace {
std::atomic<int64_t> g_nDictSerial{1};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Dictionary
// ---------------------------------------------------------------------------------------------

int64_t CDV_PostscriptVM_Object_Dict::NextSerialNumber()
{
  return g_nDictSerial.fetch_add(1);
}

CDV_PostscriptVM_Object_Dict::CDV_PostscriptVM_Object_Dict(const std::string& name)
    : CDV_PostscriptVM_Object(kPostscriptKindDict), m_nSerialNumber(NextSerialNumber())
{
  m_Text = name.empty() ? FormatCLocale("_%lld", static_cast<long long>(m_nSerialNumber)) : name;
}

CDV_PostscriptVM_Object_Dict::~CDV_PostscriptVM_Object_Dict()
{
  Clear();
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Dict::Clone()
{
  return new CDV_PostscriptVM_Object_Dict(m_Text);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Dict::CopyInto(CDV_PostscriptVM_Object* destination)
{
  auto* target = dynamic_cast<CDV_PostscriptVM_Object_Dict*>(destination);
  if (!target || destination->m_nKind != kPostscriptKindDict)
    return nullptr;
  if (target == this)
    return target;
  for (const auto& entry : m_Entries)
  {
    entry.second->Retain();
    target->Put(entry.first, entry.second);
  }
  return target;
}

int64_t CDV_PostscriptVM_Object_Dict::GetLength()
{
  return static_cast<int64_t>(m_Entries.size());
}

bool CDV_PostscriptVM_Object_Dict::Populate()
{
  return true;
}

void CDV_PostscriptVM_Object_Dict::Clear()
{
  NotePostscriptDictionaryChange();
  m_nAtIndex = -1;
  std::map<std::string, CDV_PostscriptVM_Object*> entries;
  entries.swap(m_Entries);
  for (auto& entry : entries)
  {
    AddLiveBytes(-static_cast<int64_t>(entry.first.size()));
    ::Release(entry.second);
  }
}

bool CDV_PostscriptVM_Object_Dict::Put(const std::string& key, CDV_PostscriptVM_Object* value)
{
  if (!value)
    return false;
  auto found = m_Entries.find(key);
  if (found != m_Entries.end())
  {
    CDV_PostscriptVM_Object* old = found->second;
    found->second = value;
    if (old != value)
      ::Release(old);
    else
      value->Release();  // the same object stored again: keep one reference
    return true;
  }
  NotePostscriptDictionaryChange();
  m_nAtIndex = -1;
  m_Entries.emplace(key, value);
  AddLiveBytes(static_cast<int64_t>(key.size()));
  return true;
}

bool CDV_PostscriptVM_Object_Dict::PutObject(CDV_PostscriptVM_Object* key, CDV_PostscriptVM_Object* value)
{
  if (!key || !value)
    return false;
  return Put(KeyOf(key), value);
}

std::string CDV_PostscriptVM_Object_Dict::KeyOf(CDV_PostscriptVM_Object* key)
{
  if (key && key->m_nKind == kPostscriptKindInteger)
    return std::to_string(key->GetInt());
  return key ? key->GetText() : std::string();
}

bool CDV_PostscriptVM_Object_Dict::Register(const std::string& name, CDV_PostscriptVM_Object* object)
{
  if (!object)
    return false;
  object->SetText(name);
  return Put(name, object);
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Dict::Get(const std::string& key) const
{
  auto found = m_Entries.find(key);
  return found == m_Entries.end() ? nullptr : found->second;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_Object_Dict::GetAt(int64_t index, std::string* keyOut) const
{
  const int64_t count = static_cast<int64_t>(m_Entries.size());
  if (index < 0 || index >= count)
    return nullptr;
  // Walking in index order costs one step per call.
  if (m_nAtIndex < 0 || index < m_nAtIndex)
  {
    m_AtIterator = m_Entries.begin();
    m_nAtIndex = 0;
  }
  while (m_nAtIndex < index)
  {
    ++m_AtIterator;
    ++m_nAtIndex;
  }
  if (keyOut)
    *keyOut = m_AtIterator->first;
  return m_AtIterator->second;
}

bool CDV_PostscriptVM_Object_Dict::Replace(const std::string& key, CDV_PostscriptVM_Object* value)
{
  auto found = m_Entries.find(key);
  if (found == m_Entries.end() || !value)
    return false;
  CDV_PostscriptVM_Object* old = found->second;
  found->second = value;
  if (old != value)
    ::Release(old);
  else
    value->Release();
  return true;
}

bool CDV_PostscriptVM_Object_Dict::Remove(const std::string& key)
{
  NotePostscriptDictionaryChange();
  auto found = m_Entries.find(key);
  if (found == m_Entries.end())
    return false;
  CDV_PostscriptVM_Object* old = found->second;
  m_nAtIndex = -1;
  AddLiveBytes(-static_cast<int64_t>(found->first.size()));
  m_Entries.erase(found);
  ::Release(old);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Dictionaries with built-in entries
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_Object_DictSystem::CDV_PostscriptVM_Object_DictSystem(const std::string& name)
    : CDV_PostscriptVM_Object_Dict(name)
{
}

bool CDV_PostscriptVM_Object_DictSystem::Populate()
{
  return RegisterSystemOperators();
}

bool CDV_PostscriptVM_Object_DictSystem::SetLanguageLevel(int64_t level)
{
  if (level < 1 || level > 3)
    return false;
  m_nLanguageLevel = level;
  return true;
}

bool CDV_PostscriptVM_Object_DictSystem::RegisterSystemOperators()
{
  for (const std::string& name : PostscriptSystemOperatorNames())
  {
    if (name == "languagelevel")
    {
      Put(name, new CDV_PostscriptVM_Object_Int(m_nLanguageLevel));
      continue;
    }
    CDV_PostscriptVM_OperatorFactory factory = FindPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name);
    if (!factory)
      continue;  // not built in yet: the name stays undefined
    Register(name, factory());
  }
  return true;
}

CDV_PostscriptVM_Object_DictAi::CDV_PostscriptVM_Object_DictAi(const std::string& name)
    : CDV_PostscriptVM_Object_Dict(name)
{
}

bool CDV_PostscriptVM_Object_DictAi::Populate()
{
  return RegisterAiOperators(this);
}

CDV_PostscriptVM_Object_DictHalftone::CDV_PostscriptVM_Object_DictHalftone(const std::string& name)
    : CDV_PostscriptVM_Object_Dict(name)
{
}

bool CDV_PostscriptVM_Object_DictHalftone::Populate()
{
  for (const char* name : {"HalftoneType", "Frequency", "Angle", "SpotFunction"})
    if (CDV_PostscriptVM_OperatorFactory factory =
            FindPostscriptOperator(CDV_PostscriptVM_OperatorTable::kHalftone, name))
      Register(name, factory());
  return true;
}

CDV_PostscriptVM_Object_DictCategory::CDV_PostscriptVM_Object_DictCategory(const std::string& name)
    : CDV_PostscriptVM_Object_Dict(name)
{
  CDV_PostscriptVM_Object_DictCategory::Populate();
}

bool CDV_PostscriptVM_Object_DictCategory::Populate()
{
  for (const char* name : {"DefineResource", "UndefineResource", "FindResource", "ResourceStatus", "ResourceForAll"})
  {
    auto* procedure = new CDV_PostscriptVM_Object_Proc();
    if (CDV_PostscriptVM_OperatorFactory factory =
            FindPostscriptOperator(CDV_PostscriptVM_OperatorTable::kResourceCategory, name))
    {
      CDV_PostscriptVM_Object* op = factory();
      if (op)
        op->SetText(name);
      procedure->AppendElement(op);
    }
    procedure->StartHook(0);
    Put(name, procedure);
  }
  Put("Category", new CDV_PostscriptVM_Object_Name("", false));
  Put("InstanceType", new CDV_PostscriptVM_Object_Name("", false));
  Put("ResourceFileName", new CDV_PostscriptVM_Object_Proc());
  return true;
}

CDV_PostscriptVM_Object_DictInternal::CDV_PostscriptVM_Object_DictInternal(const std::string& name)
    : CDV_PostscriptVM_Object_Dict(name)
{
}

bool CDV_PostscriptVM_Object_DictInternal::Populate()
{
  return true;
}

// ---------------------------------------------------------------------------------------------
// Dictionary stack
// ---------------------------------------------------------------------------------------------

CDV_PostscriptVM_DictStack::~CDV_PostscriptVM_DictStack()
{
  ClearDictStack();
}

void CDV_PostscriptVM_DictStack::InitDictStack(const CDV_PostscriptVM_DocumentHeader* header,
                                               CDV_PostscriptVM_Object_Dict* below)
{
  ClearDictStack();
  m_pSystemDict = new CDV_PostscriptVM_Object_DictSystem("systemdict");
  if (header)
    m_pSystemDict->SetLanguageLevel(header->m_nLanguageLevel);
  m_pSystemDict->Populate();
  for (const std::string& name : PostscriptSystemExtensionNames())
    if (CDV_PostscriptVM_OperatorFactory factory =
            FindPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name))
      m_pSystemDict->Register(name, factory());
  CDV_PostscriptVM_Stack::Push(m_pSystemDict);
  m_pGlobalDict = new CDV_PostscriptVM_Object_Dict("globaldict");
  CDV_PostscriptVM_Stack::Push(m_pGlobalDict);
  if (below)
    CDV_PostscriptVM_Stack::Push(below);
  m_pUserDict = new CDV_PostscriptVM_Object_Dict("userdict");
  CDV_PostscriptVM_Stack::Push(m_pUserDict);
  m_nStartCount = Count();
  m_pErrorDict = new CDV_PostscriptVM_Object_Dict("errordict");
  m_pInternalDict = new CDV_PostscriptVM_Object_DictInternal("internaldict");
  m_pInternalDict->Populate();
  m_pPageDeviceDict = new CDV_PostscriptVM_Object_Dict("pagedevicedict");
  m_pGlobalFontDirectory = new CDV_PostscriptVM_Object_Dict("GlobalFontDirectory");
}

void CDV_PostscriptVM_DictStack::ClearDictStack()
{
  CDV_PostscriptVM_Stack::Clear();
  ::Release(m_pErrorDict);
  ::Release(m_pInternalDict);
  ::Release(m_pPageDeviceDict);
  ::Release(m_pGlobalFontDirectory);
  m_pSystemDict = nullptr;
  m_pUserDict = nullptr;
  m_pGlobalDict = nullptr;
  m_pErrorDict = nullptr;
  m_pInternalDict = nullptr;
  m_pPageDeviceDict = nullptr;
  m_pGlobalFontDirectory = nullptr;
}

CDV_PostscriptVM_Object_Dict* CDV_PostscriptVM_DictStack::PopDict()
{
  if (Count() <= m_nStartCount)
    return nullptr;
  return static_cast<CDV_PostscriptVM_Object_Dict*>(Pop());
}

CDV_PostscriptVM_Object_Dict* CDV_PostscriptVM_DictStack::Top() const
{
  CDV_PostscriptVM_Object* top = Peek(0);
  return top && top->m_nKind == kPostscriptKindDict ? static_cast<CDV_PostscriptVM_Object_Dict*>(top) : nullptr;
}

const char* CDV_PostscriptVM_DictStack::FallbackName(const std::string& text)
{
  static const char* const kFallbacks[][2] = {
      {"mo", "moveto"},
      {"li", "lineto"},
      {"cv", "curveto"},
      {"cp", "closepath"},
      {"f", "fill"},
      {"ef", "eofill"},
      {"s", "stroke"},
      {"colr", "setcolor"},
      {"gry", "setgray"},
      {"rgb", "setrgbcolor"},
      {"cmyk", "setcmykcolor"},
      {"clp", "clip"},
      {"eclp", "eoclip"},
      {"ct", "concat"},
      {"CorelPtrnDoFill", "eofill"},
      {"FontMatrix", "fontmatrixkludge"},
  };
  for (const auto& entry : kFallbacks)
    if (text == entry[0])
      return entry[1];
  return nullptr;
}

CDV_PostscriptVM_Object* CDV_PostscriptVM_DictStack::LookupName(const std::string& text,
                                                                CDV_PostscriptVM_Object_Dict** foundIn) const
{
  std::string wanted = text;
  for (int attempt = 0; attempt < 2; ++attempt)
  {
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
    {
      if ((*it)->m_nKind != kPostscriptKindDict)
        continue;
      auto* dict = static_cast<CDV_PostscriptVM_Object_Dict*>(*it);
      if (CDV_PostscriptVM_Object* value = dict->Get(wanted))
      {
        if (foundIn)
          *foundIn = dict;
        return value;
      }
    }
    const char* fallback = FallbackName(wanted);
    if (!fallback)
      break;
    wanted = fallback;
  }
  return nullptr;
}

CDV_PostscriptVM_Object_Dict* CDV_PostscriptVM_DictStack::FindDictByName(const std::string& text) const
{
  for (CDV_PostscriptVM_Object* object : m_Objects)
    if (object->m_nKind == kPostscriptKindDict && object->m_Text == text)
      return static_cast<CDV_PostscriptVM_Object_Dict*>(object);
  return nullptr;
}

bool CDV_PostscriptVM_DictStack::StoreWhereDefined(const std::string& key, CDV_PostscriptVM_Object* value)
{
  for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
  {
    if ((*it)->m_nKind != kPostscriptKindDict)
      continue;
    auto* dict = static_cast<CDV_PostscriptVM_Object_Dict*>(*it);
    if (dict->Contains(key))
      return dict->Replace(key, value);
  }
  return false;
}

// Name-lookup caching.
namespace {
thread_local uint64_t t_nDictionaryGeneration = 0;
}

uint64_t PostscriptDictionaryGeneration()
{
  return t_nDictionaryGeneration;
}

void NotePostscriptDictionaryChange()
{
  ++t_nDictionaryGeneration;
}
