#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"
#include "import/postscript/internal/CDV_PostscriptVM_Stack.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace postscript_stack_test {

namespace
{
void PushInts(CDV_PostscriptVM_Stack& stack, std::initializer_list<int64_t> values)
{
    for (int64_t value : values)
        stack.Push(new CDV_PostscriptVM_Object_Int(value));
}

// The stack bottom first, integers as digits, marks as their text.
std::string Contents(const CDV_PostscriptVM_Stack& stack)
{
    std::string text;
    for (int64_t i = 0; i < stack.Count(); ++i)
    {
        CDV_PostscriptVM_Object* object = stack.At(i);
        if (!text.empty())
            text += ' ';
        text += object->m_nKind == kPostscriptKindInteger ? std::to_string(object->GetInt()) : object->GetText();
    }
    return text;
}

TEST(PostscriptStack, PushPopPeekAt)
{
    CDV_PostscriptVM_Stack stack;
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_FALSE(stack.Push(nullptr));
    PushInts(stack, {1, 2, 3});
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.Peek(0)->GetInt(), 3);
    EXPECT_EQ(stack.Peek(2)->GetInt(), 1);
    EXPECT_EQ(stack.Peek(3), nullptr);
    EXPECT_EQ(stack.Peek(-1), nullptr);
    EXPECT_EQ(stack.At(0)->GetInt(), 1);
    EXPECT_EQ(stack.At(3), nullptr);
    EXPECT_EQ(stack.At(-1), nullptr);
    CDV_PostscriptVM_Object* top = stack.Pop();
    EXPECT_EQ(top->GetInt(), 3);
    top->Release();
    EXPECT_EQ(Contents(stack), "1 2");
}

TEST(PostscriptStack, RollTable)
{
    struct Case
    {
        int64_t n, j;
        bool result;
        const char* after;
    };
    const Case cases[] = {
        {3, 1, true, "1 2 3 6 4 5"},
        {3, -1, true, "1 2 3 5 6 4"},
        {3, 2, true, "1 2 3 5 6 4"},
        {3, 3, true, "1 2 3 4 5 6"},
        {3, 7, true, "1 2 3 6 4 5"},
        {3, -7, true, "1 2 3 5 6 4"},
        {6, 1, true, "6 1 2 3 4 5"},
        {0, 5, true, "1 2 3 4 5 6"},
        {7, 1, false, "1 2 3 4 5 6"},
        {-1, 1, false, "1 2 3 4 5 6"},
        // 2^63 − 1 and −2^63 are both 1 modulo 3: one step, at once.
        {3, std::numeric_limits<int64_t>::max(), true, "1 2 3 6 4 5"},
        {3, std::numeric_limits<int64_t>::min(), true, "1 2 3 6 4 5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.j));
        CDV_PostscriptVM_Stack stack;
        PushInts(stack, {1, 2, 3, 4, 5, 6});
        EXPECT_EQ(stack.Roll(c.n, c.j), c.result);
        EXPECT_EQ(Contents(stack), c.after);
    }
}

TEST(PostscriptStack, MarksCopyIndexAndClear)
{
    CDV_PostscriptVM_Stack stack;
    PushInts(stack, {1, 2, 3});
    EXPECT_EQ(stack.CountToMark(), 3);
    stack.Push(new CDV_PostscriptVM_Object_Mark("["));
    PushInts(stack, {7, 8});
    EXPECT_EQ(stack.CountToMark(), 2);
    EXPECT_TRUE(stack.CopyTop(2));
    EXPECT_EQ(Contents(stack), "1 2 3 [ 7 8 7 8");
    EXPECT_NE(stack.Peek(0), stack.Peek(2));  // simple objects are copied
    EXPECT_FALSE(stack.CopyTop(9));
    EXPECT_TRUE(stack.Index(4));
    EXPECT_EQ(stack.Peek(0)->GetText(), "[");
    EXPECT_FALSE(stack.Index(100));
    stack.ClearToMark();
    EXPECT_EQ(Contents(stack), "1 2 3 [ 7 8 7 8");
    stack.ClearToMark();
    EXPECT_EQ(Contents(stack), "1 2 3");
    stack.ClearToMark();
    EXPECT_EQ(stack.Count(), 0);

    auto* array = new CDV_PostscriptVM_Object_Array(4);
    PushInts(stack, {5, 6});
    stack.StoreInArray(array, 1);
    EXPECT_EQ(array->GetElement(0)->m_nKind, kPostscriptKindNull);
    EXPECT_EQ(array->GetElementInt(1), 5);
    EXPECT_EQ(array->GetElementInt(2), 6);
    array->Release();
}

TEST(PostscriptStack, ArrayAndDictionarySyntax)
{
    CDV_PostscriptVM_Stack stack;
    PushInts(stack, {0});
    stack.Push(new CDV_PostscriptVM_Object_Mark("["));
    PushInts(stack, {1, 2, 3});
    CDV_PostscriptVM_Object_Array* array = stack.PopArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetLength(), 3);
    EXPECT_EQ(array->GetElementInt(0), 1);
    EXPECT_EQ(array->GetElementInt(2), 3);
    EXPECT_FALSE(array->IsExecutable());
    array->Release();
    EXPECT_EQ(Contents(stack), "0");

    stack.Push(new CDV_PostscriptVM_Object_Mark("["));
    stack.Push(new CDV_PostscriptVM_Object_Mark("<<"));
    PushInts(stack, {1});
    array = stack.PopArray();
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->GetLength(), 2);
    EXPECT_EQ(array->GetElement(0)->GetText(), "<<");
    array->Release();

    stack.Push(new CDV_PostscriptVM_Object_Mark("<<"));
    stack.Push(new CDV_PostscriptVM_Object_Name("a", false));
    PushInts(stack, {1});
    stack.Push(new CDV_PostscriptVM_Object_Name("a", false));
    PushInts(stack, {4});
    stack.Push(new CDV_PostscriptVM_Object_Name("b", false));
    CDV_PostscriptVM_Object_Dict* dict = stack.PopDictionary();
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->GetText(), "D");
    EXPECT_EQ(dict->GetLength(), 1);
    EXPECT_EQ(dict->Get("a")->GetInt(), 4);
    dict->Release();

    PushInts(stack, {1, 2});
    EXPECT_EQ(stack.PopArray(), nullptr);
    EXPECT_EQ(stack.Count(), 0);
    PushInts(stack, {1, 2});
    EXPECT_EQ(stack.PopDictionary(), nullptr);
    EXPECT_EQ(stack.Count(), 0);
}

TEST(PostscriptStack, SizeLimitRefusesAndFlags)
{
    CDV_PostscriptVM_Stack stack;
    stack.SetMaxCount(2);
    const int64_t before = CDV_PostscriptVM_Object::LiveObjectCount();
    PushInts(stack, {1, 2});
    EXPECT_FALSE(stack.HasOverflowed());
    EXPECT_FALSE(stack.Push(new CDV_PostscriptVM_Object_Int(3)));
    EXPECT_TRUE(stack.HasOverflowed());
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveObjectCount(), before + 2);
    EXPECT_FALSE(stack.CopyTop(2));
    EXPECT_EQ(stack.Count(), 2);
    stack.ResetOverflow();
    EXPECT_FALSE(stack.HasOverflowed());
}
}  // namespace

}  // namespace postscript_stack_test
