#include "PostscriptTestRecord.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"
#include "import/postscript/internal/CDV_PostscriptVM_DocumentHeader.h"
#include "import/postscript/CDV_PostscriptVM_OperatorRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace postscript_dict_test {

namespace {
// An operator stand-in: an executable object that knows which factory made it.
class FakeOperator : public CDV_PostscriptVM_Object
{
public:
  explicit FakeOperator(const char* tag) : CDV_PostscriptVM_Object(kPostscriptKindOperator), m_Tag(tag)
  {
    m_nExecutable = 1;
  }
  CDV_PostscriptVM_Object* Duplicate() override { return new FakeOperator(m_Tag); }
  CDV_PostscriptVM_Object* Clone() override { return Duplicate(); }
  const char* m_Tag;
};

CDV_PostscriptVM_Object* MakeMoveTo()
{
  return new FakeOperator("moveto");
}
CDV_PostscriptVM_Object* MakeFill()
{
  return new FakeOperator("fill");
}
CDV_PostscriptVM_Object* MakeKludge()
{
  return new FakeOperator("fontmatrixkludge");
}
CDV_PostscriptVM_Object* MakeErrorDict()
{
  return new FakeOperator("errordict");
}
CDV_PostscriptVM_Object* MakeAny()
{
  return new FakeOperator("any");
}

// Each test starts with empty operator tables and fills them with stand-ins of its own.
class PostscriptDict : public ::testing::Test
{
protected:
  PostscriptOperatorTablesSaved m_Tables;
};

TEST_F(PostscriptDict, UnnamedDictionariesTakeConsecutiveSerials)
{
  auto* first = new CDV_PostscriptVM_Object_Dict();
  auto* named = new CDV_PostscriptVM_Object_Dict("named");
  auto* second = new CDV_PostscriptVM_Object_Dict("");
  EXPECT_EQ(first->GetText(), "_" + std::to_string(first->m_nSerialNumber));
  EXPECT_EQ(named->GetText(), "named");
  EXPECT_EQ(named->m_nSerialNumber, first->m_nSerialNumber + 1);
  EXPECT_EQ(second->m_nSerialNumber, first->m_nSerialNumber + 2);
  EXPECT_EQ(second->GetText(), "_" + std::to_string(first->m_nSerialNumber + 2));
  auto* clone = static_cast<CDV_PostscriptVM_Object_Dict*>(named->Clone());
  EXPECT_EQ(clone->GetText(), "named");
  EXPECT_EQ(clone->m_nSerialNumber, first->m_nSerialNumber + 3);
  for (auto* dict : {first, named, second, clone})
    dict->Release();
}

TEST_F(PostscriptDict, NameAndStringKeysAreOneEntryInByteOrder)
{
  auto* dict = new CDV_PostscriptVM_Object_Dict();
  auto* name = new CDV_PostscriptVM_Object_Name("abc", false);
  auto* string = new CDV_PostscriptVM_Object_String("abc");
  EXPECT_TRUE(dict->PutObject(name, new CDV_PostscriptVM_Object_Int(1)));
  EXPECT_TRUE(dict->PutObject(string, new CDV_PostscriptVM_Object_Int(2)));
  auto* unused = new CDV_PostscriptVM_Object_Int(3);
  EXPECT_FALSE(dict->PutObject(nullptr, unused));
  unused->Release();
  EXPECT_EQ(dict->GetLength(), 1);
  EXPECT_EQ(dict->Get("abc")->GetInt(), 2);
  dict->Put("a", new CDV_PostscriptVM_Object_Int(10));
  dict->Put("B", new CDV_PostscriptVM_Object_Int(20));
  dict->Put("\xC3", new CDV_PostscriptVM_Object_Int(30));
  std::string key;
  EXPECT_EQ(dict->GetAt(0, &key)->GetInt(), 20);
  EXPECT_EQ(key, "B");
  EXPECT_EQ(dict->GetAt(1, &key)->GetInt(), 10);
  EXPECT_EQ(key, "a");
  EXPECT_EQ(dict->GetAt(2, &key)->GetInt(), 2);
  EXPECT_EQ(dict->GetAt(3, &key)->GetInt(), 30);  // bytes compare unsigned
  EXPECT_EQ(dict->GetAt(4), nullptr);
  EXPECT_EQ(dict->GetAt(-1), nullptr);
  EXPECT_EQ(dict->GetAt(1)->GetInt(), 10);  // walking back restarts
  name->Release();
  string->Release();
  dict->Release();
}

TEST_F(PostscriptDict, IntegerKeysAreEntriesOfTheirOwn)
{
  // As a font's glyph directory is keyed: each glyph number its own entry, under its decimal;
  // the name /5 is the same key.
  auto* dict = new CDV_PostscriptVM_Object_Dict();
  for (int64_t glyph : {5, 12, -3})
  {
    auto* key = new CDV_PostscriptVM_Object_Int(glyph);
    EXPECT_TRUE(dict->PutObject(key, new CDV_PostscriptVM_Object_Int(glyph * 10)));
    key->Release();
  }
  EXPECT_EQ(dict->GetLength(), 3);
  const struct
  {
    const char* key;
    int64_t value;
  } cases[] = {{"5", 50}, {"12", 120}, {"-3", -30}};
  for (const auto& c : cases)
  {
    ASSERT_NE(dict->Get(c.key), nullptr) << c.key;
    EXPECT_EQ(dict->Get(c.key)->GetInt(), c.value);
  }
  auto* name = new CDV_PostscriptVM_Object_Name("5", false);
  EXPECT_EQ(CDV_PostscriptVM_Object_Dict::KeyOf(name), "5");
  name->Release();
  dict->Release();
}

TEST_F(PostscriptDict, ReplacingReleasesTheOldValueOnce)
{
  auto* dict = new CDV_PostscriptVM_Object_Dict();
  auto* old = new CDV_PostscriptVM_Object_Int(1);
  old->Retain();
  dict->Put("k", old);
  EXPECT_EQ(old->m_nRefCount, 2);
  dict->Put("k", new CDV_PostscriptVM_Object_Int(2));
  EXPECT_EQ(old->m_nRefCount, 1);
  EXPECT_FALSE(dict->Replace("missing", old));
  EXPECT_EQ(old->m_nRefCount, 1);
  old->Retain();
  EXPECT_TRUE(dict->Replace("k", old));
  EXPECT_EQ(dict->Get("k"), old);
  EXPECT_TRUE(dict->Remove("k"));
  EXPECT_FALSE(dict->Remove("k"));
  EXPECT_EQ(old->m_nRefCount, 1);
  old->Release();
  dict->Release();
}

TEST_F(PostscriptDict, CapacityIsNeverEnforcedAndCopyIntoMerges)
{
  auto* dict = new CDV_PostscriptVM_Object_Dict();
  dict->m_nCapacity = 1;
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(dict->Put("k" + std::to_string(i), new CDV_PostscriptVM_Object_Int(i)));
  EXPECT_EQ(dict->GetLength(), 3);
  auto* target = new CDV_PostscriptVM_Object_Dict();
  target->Put("k1", new CDV_PostscriptVM_Object_Int(100));
  target->Put("z", new CDV_PostscriptVM_Object_Int(200));
  EXPECT_EQ(dict->CopyInto(target), target);
  EXPECT_EQ(target->GetLength(), 4);
  EXPECT_EQ(target->Get("k1")->GetInt(), 1);
  EXPECT_EQ(target->Get("k1"), dict->Get("k1"));  // values are shared, each retained
  EXPECT_EQ(dict->Get("k1")->m_nRefCount, 2);
  auto* array = new CDV_PostscriptVM_Object_Array(1);
  EXPECT_EQ(dict->CopyInto(array), nullptr);
  array->Release();
  target->Release();
  dict->Release();
}

TEST_F(PostscriptDict, StartUpStackAndPopDict)
{
  CDV_PostscriptVM_DictStack stack;
  stack.InitDictStack(nullptr);
  ASSERT_EQ(stack.GetSize(), 3);
  EXPECT_EQ(stack.At(0)->GetText(), "systemdict");
  EXPECT_EQ(stack.At(1)->GetText(), "globaldict");
  EXPECT_EQ(stack.At(2)->GetText(), "userdict");
  EXPECT_EQ(stack.m_pErrorDict->GetText(), "errordict");
  EXPECT_EQ(stack.m_pInternalDict->GetText(), "internaldict");
  EXPECT_EQ(stack.m_pPageDeviceDict->GetText(), "pagedevicedict");
  EXPECT_EQ(stack.m_pGlobalFontDirectory->GetText(), "GlobalFontDirectory");
  EXPECT_EQ(stack.m_pSystemDict->m_nLanguageLevel, 3);
  EXPECT_EQ(stack.m_pSystemDict->Get("languagelevel")->GetInt(), 3);

  stack.Push(new CDV_PostscriptVM_Object_DictAi());
  EXPECT_EQ(stack.FindDictByName("systemai_dict"), stack.Peek(0));
  EXPECT_EQ(stack.FindDictByName("userdict"), stack.m_pUserDict);
  EXPECT_EQ(stack.FindDictByName("nothing"), nullptr);
  CDV_PostscriptVM_Object_Dict* popped = stack.PopDict();
  ASSERT_NE(popped, nullptr);
  EXPECT_EQ(popped->GetText(), "systemai_dict");
  popped->Release();
  EXPECT_EQ(stack.PopDict(), nullptr);
  EXPECT_EQ(stack.GetSize(), 3);
  stack.ClearDictStack();
  EXPECT_EQ(stack.GetSize(), 0);
  EXPECT_EQ(stack.m_pSystemDict, nullptr);
}

TEST_F(PostscriptDict, HeaderLanguageLevel)
{
  const std::pair<int64_t, int64_t> cases[] = {{2, 2}, {1, 1}, {3, 3}, {5, 3}, {0, 3}, {-1, 3}};
  for (const auto& c : cases)
  {
    CDV_PostscriptVM_DocumentHeader header;
    header.m_nLanguageLevel = c.first;
    CDV_PostscriptVM_DictStack stack;
    stack.InitDictStack(&header);
    EXPECT_EQ(stack.m_pSystemDict->Get("languagelevel")->GetInt(), c.second) << c.first;
  }
}

TEST_F(PostscriptDict, LookupSearchesFromTheTopThenFallbackNames)
{
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "moveto", MakeMoveTo);
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "fill", MakeFill);
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "fontmatrixkludge", MakeKludge);
  CDV_PostscriptVM_DictStack stack;
  stack.InitDictStack(nullptr);

  CDV_PostscriptVM_Object_Dict* where = nullptr;
  CDV_PostscriptVM_Object* moveto = stack.LookupName("mo", &where);
  ASSERT_NE(moveto, nullptr);
  EXPECT_STREQ(static_cast<FakeOperator*>(moveto)->m_Tag, "moveto");
  EXPECT_EQ(moveto->GetText(), "moveto");
  EXPECT_EQ(where, stack.m_pSystemDict);
  EXPECT_STREQ(static_cast<FakeOperator*>(stack.LookupName("f"))->m_Tag, "fill");
  EXPECT_STREQ(static_cast<FakeOperator*>(stack.LookupName("FontMatrix"))->m_Tag, "fontmatrixkludge");
  EXPECT_EQ(stack.LookupName("li"), nullptr);  // lineto is not registered
  EXPECT_EQ(stack.LookupName("Mo"), nullptr);

  // The file's own definition wins over the fallback.
  stack.m_pUserDict->Put("mo", new CDV_PostscriptVM_Object_Int(7));
  EXPECT_EQ(stack.LookupName("mo", &where)->GetInt(), 7);
  EXPECT_EQ(where, stack.m_pUserDict);

  // A dictionary higher up hides lower ones; StoreWhereDefined writes the top-most holder.
  auto* top = new CDV_PostscriptVM_Object_Dict("top");
  top->Put("x", new CDV_PostscriptVM_Object_Int(1));
  stack.m_pUserDict->Put("x", new CDV_PostscriptVM_Object_Int(2));
  stack.Push(top);
  EXPECT_EQ(stack.LookupName("x")->GetInt(), 1);
  EXPECT_TRUE(stack.StoreWhereDefined("x", new CDV_PostscriptVM_Object_Int(5)));
  EXPECT_EQ(top->Get("x")->GetInt(), 5);
  EXPECT_EQ(stack.m_pUserDict->Get("x")->GetInt(), 2);
  auto* stray = new CDV_PostscriptVM_Object_Int(9);
  EXPECT_FALSE(stack.StoreWhereDefined("nowhere", stray));
  stray->Release();
}

TEST_F(PostscriptDict, SystemdictHoldsRegisteredNamesInItsTable)
{
  EXPECT_EQ(PostscriptSystemOperatorNames().size(), 286u);
  EXPECT_EQ(PostscriptSystemOperatorNames().front(), "clear");
  EXPECT_EQ(PostscriptSystemOperatorNames()[12], "abs");
  EXPECT_EQ(PostscriptSystemOperatorNames().back(), "fontmatrixkludge");
  for (const std::string& name : PostscriptSystemOperatorNames())
    RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, name, MakeAny);
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "$error", MakeErrorDict);
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kSystem, "notinthetable", MakeAny);
  auto* system = new CDV_PostscriptVM_Object_DictSystem();
  system->SetLanguageLevel(2);
  EXPECT_FALSE(system->SetLanguageLevel(4));
  EXPECT_TRUE(system->Populate());
  EXPECT_EQ(system->GetLength(), 286);
  for (const std::string& name : PostscriptSystemOperatorNames())
    ASSERT_NE(system->Get(name), nullptr) << name;
  EXPECT_EQ(system->Get("languagelevel")->m_nKind, kPostscriptKindInteger);
  EXPECT_EQ(system->Get("languagelevel")->GetInt(), 2);
  EXPECT_EQ(system->Get("ueofill")->GetText(), "ueofill");
  EXPECT_STREQ(static_cast<FakeOperator*>(system->Get("$error"))->m_Tag, "errordict");
  EXPECT_EQ(system->Get("notinthetable"), nullptr);
  system->Release();
}

TEST_F(PostscriptDict, CategoryHalftoneAndIllustratorEntries)
{
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kResourceCategory, "FindResource", MakeAny);
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kHalftone, "Frequency", MakeAny);
  RegisterPostscriptOperator(CDV_PostscriptVM_OperatorTable::kIllustrator, "Lb", MakeAny);
  auto* category = new CDV_PostscriptVM_Object_DictCategory();
  EXPECT_EQ(category->GetLength(), 8);
  CDV_PostscriptVM_Object* find = category->Get("FindResource");
  ASSERT_NE(find, nullptr);
  EXPECT_TRUE(find->IsExecutable());
  EXPECT_EQ(find->GetLength(), 1);
  EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_Array*>(find)->GetElement(0)->GetText(), "FindResource");
  EXPECT_EQ(category->Get("DefineResource")->GetLength(), 0);
  EXPECT_EQ(category->Get("Category")->m_nKind, kPostscriptKindName);
  EXPECT_FALSE(category->Get("InstanceType")->IsExecutable());
  EXPECT_TRUE(category->Get("ResourceFileName")->IsExecutable());
  category->Release();

  auto* halftone = new CDV_PostscriptVM_Object_DictHalftone("default");
  halftone->Populate();
  EXPECT_EQ(halftone->GetLength(), 1);
  EXPECT_EQ(halftone->Get("Frequency")->GetText(), "Frequency");
  halftone->Release();

  auto* ai = new CDV_PostscriptVM_Object_DictAi();
  EXPECT_EQ(ai->GetText(), "systemai_dict");
  ai->Populate();
  EXPECT_EQ(ai->GetLength(), 1);
  ai->Release();

  CDV_PostscriptVM_HalftoneStack halftones;
  halftones.Setup();
  EXPECT_EQ(halftones.m_pDefault->GetText(), "default");
  EXPECT_EQ(halftones.m_pCurrent->GetText(), "current");
  halftones.Clear();
  EXPECT_EQ(halftones.m_pDefault, nullptr);
}
}  // namespace

}  // namespace postscript_dict_test
