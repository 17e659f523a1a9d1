// Dictionaries of the interpreter, the built-in dictionaries and the dictionary stack.
#pragma once

#include "import/postscript/CDV_PostscriptVM_Object.h"
#include "import/postscript/internal/CDV_PostscriptVM_Stack.h"

#include <map>
#include <string>

struct CDV_PostscriptVM_DocumentHeader;

// Keys are the text of the key objects (the name /a and the string (a) are one key), an
// integer's its decimal, ordered byte by byte; each value is an owned reference. The object's
// text is the dictionary's name.
class CDV_PostscriptVM_Object_Dict : public CDV_PostscriptVM_Object
{
public:
  // An empty or missing name becomes "_" and the serial number.
  explicit CDV_PostscriptVM_Object_Dict(const std::string& name = std::string());
  ~CDV_PostscriptVM_Object_Dict() override;

  CDV_PostscriptVM_Object* Clone() override;
  CDV_PostscriptVM_Object* CopyInto(CDV_PostscriptVM_Object* destination) override;
  int64_t GetLength() override;
  // Fills the dictionary with its built-in entries; the plain dictionary adds nothing.
  virtual bool Populate();
  // Releases every value and removes every entry.
  virtual void Clear();

  // Stores value under key, taking over its reference (an old value is released).
  bool Put(const std::string& key, CDV_PostscriptVM_Object* value);
  // The key the object stands for: its text, an integer's decimal (5 and 12 are two keys, as the
  // glyph numbers of a font's glyph directory are).
  static std::string KeyOf(CDV_PostscriptVM_Object* key);
  // Put under the key object's key; false when either is null (the key is not kept).
  bool PutObject(CDV_PostscriptVM_Object* key, CDV_PostscriptVM_Object* value);
  // Put, and gives the object the name as its text.
  bool Register(const std::string& name, CDV_PostscriptVM_Object* object);
  // The value or null; no reference taken.
  CDV_PostscriptVM_Object* Get(const std::string& key) const;
  // The value of the entry at index in key order (and its key); null outside the range.
  CDV_PostscriptVM_Object* GetAt(int64_t index, std::string* keyOut = nullptr) const;
  // Only when key is present: the old value released, value stored; answers whether present.
  bool Replace(const std::string& key, CDV_PostscriptVM_Object* value);
  bool Remove(const std::string& key);
  bool Contains(const std::string& key) const { return m_Entries.count(key) != 0; }

  // The next serial number (process-wide, from 1; each dictionary takes one).
  static int64_t NextSerialNumber();

  std::map<std::string, CDV_PostscriptVM_Object*> m_Entries;
  int64_t m_nSerialNumber;
  int64_t m_nCapacity = 0;  // what `dict` asked for; never enforced

private:
  // Speeds up GetAt walks in index order.
  mutable std::map<std::string, CDV_PostscriptVM_Object*>::const_iterator m_AtIterator;
  mutable int64_t m_nAtIndex = -1;
};

// systemdict: the standard operators and the language level.
class CDV_PostscriptVM_Object_DictSystem : public CDV_PostscriptVM_Object_Dict
{
public:
  explicit CDV_PostscriptVM_Object_DictSystem(const std::string& name = "systemdict");
  bool Populate() override;
  // Accepted for 1 to 3 only.
  bool SetLanguageLevel(int64_t level);
  // Enters every registered system operator in the fixed order (and "languagelevel").
  bool RegisterSystemOperators();

  int64_t m_nLanguageLevel = 3;
};

// "systemai_dict": the Illustrator operators.
class CDV_PostscriptVM_Object_DictAi : public CDV_PostscriptVM_Object_Dict
{
public:
  explicit CDV_PostscriptVM_Object_DictAi(const std::string& name = "systemai_dict");
  bool Populate() override;
};

// "default" and "current" halftones.
class CDV_PostscriptVM_Object_DictHalftone : public CDV_PostscriptVM_Object_Dict
{
public:
  explicit CDV_PostscriptVM_Object_DictHalftone(const std::string& name);
  bool Populate() override;
};

// A resource category; its seven entries are made by the constructor.
class CDV_PostscriptVM_Object_DictCategory : public CDV_PostscriptVM_Object_Dict
{
public:
  explicit CDV_PostscriptVM_Object_DictCategory(const std::string& name = std::string());
  bool Populate() override;
};

// internaldict: no built-in entries.
class CDV_PostscriptVM_Object_DictInternal : public CDV_PostscriptVM_Object_Dict
{
public:
  explicit CDV_PostscriptVM_Object_DictInternal(const std::string& name = "internaldict");
  bool Populate() override;
};

// The dictionary stack. systemdict, globaldict and userdict stay at its bottom; errordict,
// internaldict, pagedevicedict and GlobalFontDirectory are held beside it.
class CDV_PostscriptVM_DictStack : public CDV_PostscriptVM_Stack
{
public:
  ~CDV_PostscriptVM_DictStack() override;

  // Builds the start-up contents; the header (may be null) gives the language level. The
  // operators of `below` (may be null; the stack takes the reference) stand between globaldict
  // and userdict, so that a program's own definitions still go into userdict.
  void InitDictStack(const CDV_PostscriptVM_DocumentHeader* header, CDV_PostscriptVM_Object_Dict* below = nullptr);
  // Releases everything, fields included.
  void ClearDictStack();
  // Removes the top dictionary (the caller gets the reference); null while only the start-up
  // dictionaries are left.
  CDV_PostscriptVM_Object_Dict* PopDict();
  // The value bound to text (not retained), through the stack and then the fallback names.
  CDV_PostscriptVM_Object* LookupName(const std::string& text, CDV_PostscriptVM_Object_Dict** foundIn = nullptr) const;
  // The first dictionary from the bottom whose name is text; not retained.
  CDV_PostscriptVM_Object_Dict* FindDictByName(const std::string& text) const;
  // From the top, the first dictionary holding key gets value (Replace); false when none.
  bool StoreWhereDefined(const std::string& key, CDV_PostscriptVM_Object* value);
  // The top dictionary (not retained), or null; it stays on the stack (no Pop by another name).
  CDV_PostscriptVM_Object_Dict* Top() const;  // NOLINT(bugprone-virtual-near-miss)

  // The name a fallback abbreviation stands for ("mo" → "moveto"), or null.
  static const char* FallbackName(const std::string& text);

  CDV_PostscriptVM_Object_DictSystem* m_pSystemDict = nullptr;
  CDV_PostscriptVM_Object_Dict* m_pUserDict = nullptr;
  CDV_PostscriptVM_Object_Dict* m_pGlobalDict = nullptr;
  CDV_PostscriptVM_Object_Dict* m_pErrorDict = nullptr;
  CDV_PostscriptVM_Object_DictInternal* m_pInternalDict = nullptr;
  CDV_PostscriptVM_Object_Dict* m_pPageDeviceDict = nullptr;
  CDV_PostscriptVM_Object_Dict* m_pGlobalFontDirectory = nullptr;
  // The start-up dictionaries at the bottom, which end never removes.
  int64_t m_nStartCount = 3;
};

inline bool Put(CDV_PostscriptVM_Object_Dict* dict, const std::string& key, CDV_PostscriptVM_Object* value)
{
  return dict && dict->Put(key, value);
}
inline CDV_PostscriptVM_Object* Get(const CDV_PostscriptVM_Object_Dict* dict, const std::string& key)
{
  return dict ? dict->Get(key) : nullptr;
}

// Name-lookup caching: a count, per thread, of the keys added to or removed from any dictionary
// (a value replaced under an existing key keeps its entry in place and is not counted).
uint64_t PostscriptDictionaryGeneration();
void NotePostscriptDictionaryChange();
