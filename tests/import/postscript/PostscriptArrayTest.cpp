#include "PostscriptTestRecord.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"
#include "import/postscript/internal/CDV_PostscriptVM_Dict.h"
#include "import/postscript/CDV_PostscriptVM_Limits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace postscript_array_test {

namespace
{
std::string Bytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST(PostscriptArray, SubStringSharesBytesWithItsSource)
{
    auto* source = new CDV_PostscriptVM_Object_String("abc");
    CDV_PostscriptVM_Object_String* sub = GetSubString(source, 1, 2);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetText(), "bc");
    EXPECT_TRUE(sub->SharesBufferWith(source));
    EXPECT_TRUE(sub->SetElementInt(0, 'X'));
    EXPECT_EQ(source->GetText(), "aXc");
    source->SetElementInt(2, 'Y');
    EXPECT_EQ(sub->GetText(), "XY");
    EXPECT_EQ(GetSubString(source, 2, 2), nullptr);
    EXPECT_EQ(GetSubString(source, -1, 1), nullptr);
    CDV_PostscriptVM_Object_String* empty = GetSubString(source, 3, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetLength(), 0);
    empty->Release();
    source->Release();
    // The view keeps the bytes alive after its source is gone.
    EXPECT_EQ(sub->GetText(), "XY");
    sub->Release();
}

TEST(PostscriptArray, SubArraySharesCells)
{
    auto* source = new CDV_PostscriptVM_Object_Array(3);
    CDV_PostscriptVM_Object_Array* sub = GetSubArray(source, 1, 2);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetLength(), 2);
    EXPECT_TRUE(SetElement(sub, 0, new CDV_PostscriptVM_Object_Int(42)));
    EXPECT_EQ(GetElementInt(source, 1), 42);
    EXPECT_EQ(sub->m_Cells[0], source->m_Cells[1]);
    EXPECT_EQ(source->m_Cells[1]->m_nRefCount, 2);
    EXPECT_EQ(GetSubArray(source, 2, 2), nullptr);
    EXPECT_FALSE(SetElement(sub, 2, nullptr));
    EXPECT_EQ(GetElement(sub, 5), nullptr);
    EXPECT_EQ(GetElementInt(sub, -1), 0);
    sub->Release();
    EXPECT_EQ(source->m_Cells[1]->m_nRefCount, 1);
    source->Release();
}

TEST(PostscriptArray, StringBytesAndPutStoresTheLowByte)
{
    const uint8_t raw[] = {'a', 255, 0, 'b'};
    auto* string = new CDV_PostscriptVM_Object_String(raw, 4);
    EXPECT_EQ(string->GetLength(), 4);
    EXPECT_EQ(string->GetElementInt(1), 255);
    EXPECT_EQ(GetElement(string, 1)->GetInt(), 255);
    EXPECT_EQ(GetElement(string, 1)->m_nKind, kPostscriptKindInteger);
    EXPECT_TRUE(string->SetElementInt(0, 300));
    EXPECT_EQ(string->GetElementInt(0), 44);
    EXPECT_TRUE(SetElement(string, 3, new CDV_PostscriptVM_Object_Int(-1)));
    EXPECT_EQ(string->GetElementInt(3), 255);
    int64_t count = 0;
    std::vector<uint8_t> cString = string->GetCString(&count);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(cString.size(), 5u);
    EXPECT_EQ(cString[4], 0);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(string->GetBytes(bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{44, 255, 0, 255}));
    EXPECT_EQ(string->CellCount(), 4);
    string->Release();

    auto* zeros = new CDV_PostscriptVM_Object_String(int64_t{3});
    EXPECT_EQ(zeros->GetLength(), 3);
    EXPECT_EQ(zeros->GetElementInt(2), 0);
    EXPECT_EQ(zeros->GetText(), std::string(3, '\0'));
    zeros->Release();
}

TEST(PostscriptArray, SetTextOverwritesAndNeverShortens)
{
    auto* string = new CDV_PostscriptVM_Object_String("abc");
    string->SetText("XY");
    EXPECT_EQ(string->GetText(), "XYc");
    EXPECT_EQ(string->GetLength(), 3);
    string->SetText("12345");
    EXPECT_EQ(string->GetText(), "12345");
    string->SetText(std::string("9\0zz", 4));
    EXPECT_EQ(string->GetText(), "92345");
    // A view in the middle of a buffer that grows gets its own bytes: its neighbour stays.
    CDV_PostscriptVM_Object_String* sub = GetSubString(string, 1, 2);
    // Overwritten bytes are shared with the source; the appended ones are the view's own.
    sub->SetText("abcd");
    EXPECT_EQ(sub->GetText(), "abcd");
    EXPECT_EQ(string->GetText(), "9ab45");
    sub->Release();
    EXPECT_EQ(string->GetInt(), 9);
    string->SetText("12.5e1");
    EXPECT_EQ(string->GetText(), "12.5e1");
    EXPECT_EQ(string->GetInt(), 12);
    EXPECT_DOUBLE_EQ(string->GetReal(), 125.0);
    string->Release();

    auto* hex = new CDV_PostscriptVM_Object_StringHexData("4142");
    EXPECT_EQ(hex->GetLength(), 4);
    EXPECT_EQ(hex->GetText(), "4142");
    EXPECT_EQ(hex->m_nKind, kPostscriptKindString);
    hex->Release();
    auto* escaped = new CDV_PostscriptVM_Object_String("a\\)b");
    EXPECT_EQ(escaped->GetLength(), 4);
    escaped->Release();
}

TEST(PostscriptArray, StringLengthIsCapped)
{
    auto* string = new CDV_PostscriptVM_Object_String(kPostscriptMaxStringLength + 10);
    EXPECT_EQ(string->GetLength(), kPostscriptMaxStringLength);
    EXPECT_TRUE(string->m_bTruncated);
    EXPECT_FALSE(string->AppendElement(new CDV_PostscriptVM_Object_Int(1)));
    EXPECT_EQ(string->GetLength(), kPostscriptMaxStringLength);
    string->Release();
    auto* taken = new CDV_PostscriptVM_Object_String(std::vector<uint8_t>(kPostscriptMaxStringLength + 3, 'a'));
    EXPECT_EQ(taken->GetLength(), kPostscriptMaxStringLength);
    EXPECT_TRUE(taken->m_bTruncated);
    taken->Release();
    auto* array = new CDV_PostscriptVM_Object_Array(int64_t{2147483647});
    EXPECT_EQ(array->GetLength(), kPostscriptMaxArrayLength);
    EXPECT_TRUE(array->m_bTruncated);
    array->Release();
    auto* fits = new CDV_PostscriptVM_Object_Array(int64_t{3});
    EXPECT_FALSE(fits->m_bTruncated);
    fits->Release();
    auto* negative = new CDV_PostscriptVM_Object_String(int64_t{-5});
    EXPECT_EQ(negative->GetLength(), 0);
    negative->Release();
}

TEST(PostscriptArray, LiveBytesAreCountedAndCapped)
{
    const int64_t before = CDV_PostscriptVM_Object::LiveByteCount();
    const int64_t cap = CDV_PostscriptVM_Object::MaxLiveBytes();
    CDV_PostscriptVM_Object::SetMaxLiveBytes(before + 3000);
    auto* first = new CDV_PostscriptVM_Object_String(int64_t{2000});
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveByteCount(), before + 2000);
    EXPECT_FALSE(first->m_bTruncated);
    CDV_PostscriptVM_Object_String* view = GetSubString(first, 10, 100);
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveByteCount(), before + 2000);  // views share, not count
    auto* refused = new CDV_PostscriptVM_Object_String(std::string(1500, 'x'));
    EXPECT_EQ(refused->GetLength(), 0);
    EXPECT_TRUE(refused->m_bTruncated);
    auto* second = new CDV_PostscriptVM_Object_String(std::vector<uint8_t>(900, 'y'));
    EXPECT_EQ(second->GetLength(), 900);
    EXPECT_TRUE(second->AppendElement(new CDV_PostscriptVM_Object_Int('z')));
    EXPECT_EQ(second->GetLength(), 901);
    CDV_PostscriptVM_Object::SetMaxLiveBytes(CDV_PostscriptVM_Object::LiveByteCount());
    EXPECT_FALSE(second->SetElementInt(901, 'q'));
    second->SetText(std::string(905, 'w'));
    EXPECT_EQ(second->GetLength(), 901);
    EXPECT_TRUE(second->m_bTruncated);

    // Long names and dictionary keys count too.
    const int64_t beforeName = CDV_PostscriptVM_Object::LiveByteCount();
    auto* name = new CDV_PostscriptVM_Object_Name(std::string(1000, 'n'), true);
    EXPECT_GE(CDV_PostscriptVM_Object::LiveByteCount(), beforeName + 1000);
    name->Release();
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveByteCount(), beforeName);

    auto* dict = new CDV_PostscriptVM_Object_Dict();
    const int64_t withStrings = CDV_PostscriptVM_Object::LiveByteCount();
    dict->Put(std::string(50, 'k'), new CDV_PostscriptVM_Object_Int(1));
    dict->Put(std::string(50, 'k'), new CDV_PostscriptVM_Object_Int(2));
    dict->Put("abc", new CDV_PostscriptVM_Object_Int(3));
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveByteCount(), withStrings + 53);
    dict->Remove("abc");
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveByteCount(), withStrings + 50);
    dict->Release();
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveByteCount(), withStrings);

    first->Release();
    EXPECT_GT(CDV_PostscriptVM_Object::LiveByteCount(), before);  // the view keeps the bytes
    view->Release();
    refused->Release();
    second->Release();
    EXPECT_EQ(CDV_PostscriptVM_Object::LiveByteCount(), before);
    CDV_PostscriptVM_Object::SetMaxLiveBytes(cap);
}

TEST(PostscriptArray, CopyFromAndCopyInto)
{
    auto* source = new CDV_PostscriptVM_Object_Array(2);
    SetElement(source, 0, new CDV_PostscriptVM_Object_Int(1));
    SetElement(source, 1, new CDV_PostscriptVM_Object_Array(1));
    auto* target = new CDV_PostscriptVM_Object_Array(3);
    CDV_PostscriptVM_Object* result = source->CopyInto(target);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetLength(), 2);
    EXPECT_EQ(GetElementInt(target, 0), 1);
    EXPECT_NE(GetElement(target, 0), GetElement(source, 0));  // simple: copied
    EXPECT_EQ(GetElement(target, 1), GetElement(source, 1));  // composite: shared
    EXPECT_EQ(GetElement(target, 2)->m_nKind, kPostscriptKindNull);
    // The result is the written part of the destination.
    SetElement(static_cast<CDV_PostscriptVM_Object_Array*>(result), 0, new CDV_PostscriptVM_Object_Int(9));
    EXPECT_EQ(GetElementInt(target, 0), 9);
    EXPECT_EQ(GetElementInt(source, 0), 1);
    result->Release();
    EXPECT_EQ(target->CopyInto(source), nullptr);
    EXPECT_TRUE(target->CopyFrom(source));
    EXPECT_FALSE(source->CopyFrom(target));
    target->Release();
    source->Release();

    auto* from = new CDV_PostscriptVM_Object_String("ab");
    auto* into = new CDV_PostscriptVM_Object_String("xyz");
    CDV_PostscriptVM_Object* copied = from->CopyInto(into);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetText(), "ab");
    EXPECT_EQ(into->GetText(), "abz");
    EXPECT_EQ(into->CopyInto(from), nullptr);
    auto* array = new CDV_PostscriptVM_Object_Array(5);
    EXPECT_EQ(from->CopyInto(array), nullptr);
    EXPECT_EQ(array->CopyInto(from), nullptr);
    CDV_PostscriptVM_Object* clone = from->Clone();
    EXPECT_EQ(clone->m_nKind, kPostscriptKindArray);
    EXPECT_EQ(clone->GetLength(), 0);
    for (CDV_PostscriptVM_Object* object : {copied, static_cast<CDV_PostscriptVM_Object*>(from),
                                            static_cast<CDV_PostscriptVM_Object*>(into),
                                            static_cast<CDV_PostscriptVM_Object*>(array), clone})
        object->Release();
}

TEST(PostscriptArray, OverlappingCopiesReadBeforeTheyWrite)
{
    auto* array = new CDV_PostscriptVM_Object_Array(4);
    for (int64_t i = 0; i < 4; ++i)
        SetElement(array, i, new CDV_PostscriptVM_Object_Int(i + 1));
    CDV_PostscriptVM_Object_Array* front = GetSubArray(array, 0, 3);
    CDV_PostscriptVM_Object_Array* back = GetSubArray(array, 1, 3);
    EXPECT_TRUE(back->CopyFrom(front));  // 1 2 3 4 → 1 1 2 3
    for (int64_t i = 0; i < 4; ++i)
        EXPECT_EQ(GetElementInt(array, i), std::vector<int64_t>({1, 1, 2, 3})[i]) << i;
    CDV_PostscriptVM_Object* result = front->CopyInto(back);  // 1 1 2 3 → 1 1 1 2
    ASSERT_NE(result, nullptr);
    for (int64_t i = 0; i < 4; ++i)
        EXPECT_EQ(GetElementInt(array, i), std::vector<int64_t>({1, 1, 1, 2})[i]) << i;
    for (CDV_PostscriptVM_Object* object : {result, static_cast<CDV_PostscriptVM_Object*>(front),
                                            static_cast<CDV_PostscriptVM_Object*>(back),
                                            static_cast<CDV_PostscriptVM_Object*>(array)})
        object->Release();

    auto* string = new CDV_PostscriptVM_Object_String("abcd");
    CDV_PostscriptVM_Object_String* head = GetSubString(string, 0, 3);
    CDV_PostscriptVM_Object_String* tail = GetSubString(string, 1, 3);
    EXPECT_TRUE(tail->CopyFrom(head));
    EXPECT_EQ(string->GetText(), "aabc");
    head->Release();
    tail->Release();
    string->Release();
}

TEST(PostscriptArray, AppendAndInsert)
{
    auto* array = new CDV_PostscriptVM_Object_Array();
    EXPECT_FALSE(AppendElement(array, nullptr));
    AppendElement(array, new CDV_PostscriptVM_Object_Int(1));
    AppendElement(array, new CDV_PostscriptVM_Object_Int(3));
    InsertElement(array, new CDV_PostscriptVM_Object_Int(2), 1);
    InsertElement(array, new CDV_PostscriptVM_Object_Int(4), 10);
    ASSERT_EQ(array->GetLength(), 4);
    for (int64_t i = 0; i < 4; ++i)
        EXPECT_EQ(GetElementInt(array, i), i + 1);
    EXPECT_TRUE(SetElementInt(array, 0, 7));
    EXPECT_EQ(GetElementInt(array, 0), 7);
    // An empty cell gets a new integer; a null element ignores the value.
    AppendCell(array, MakeCell(nullptr));
    EXPECT_EQ(GetElement(array, 4), nullptr);
    EXPECT_EQ(GetElementInt(array, 4), 0);
    EXPECT_TRUE(SetElementInt(array, 4, 9));
    EXPECT_EQ(GetElementInt(array, 4), 9);
    AppendElement(array, new CDV_PostscriptVM_Object_Null());
    EXPECT_TRUE(SetElementInt(array, 5, 9));
    EXPECT_EQ(GetElement(array, 5)->m_nKind, kPostscriptKindNull);
    EXPECT_FALSE(SetElementInt(array, 6, 9));
    array->Clear();
    EXPECT_EQ(array->GetLength(), 0);
    array->Release();

    auto* string = new CDV_PostscriptVM_Object_String("ac");
    InsertElement(string, new CDV_PostscriptVM_Object_Int('b'), 1);
    AppendElement(string, new CDV_PostscriptVM_Object_Int('d'));
    EXPECT_EQ(string->GetText(), "abcd");
    string->Release();
}

// An operator stand-in that notes its name when it runs; the one named "fail" fails.
class NotingOperator : public CDV_PostscriptVM_Object
{
public:
    NotingOperator(const std::string& name, std::vector<std::string>* log)
        : CDV_PostscriptVM_Object(kPostscriptKindOperator), m_Name(name), m_pLog(log)
    {
        m_nExecutable = 1;
    }
    CDV_PostscriptVM_Object* Duplicate() override { return new NotingOperator(m_Name, m_pLog); }
    CDV_PostscriptVM_Object* Clone() override { return Duplicate(); }
    bool Execute(CDV_PostscriptVM*) override
    {
        m_pLog->push_back(m_Name);
        return m_Name != "fail";
    }

private:
    std::string m_Name;
    std::vector<std::string>* m_pLog;
};

TEST(PostscriptArray, ProcedureStopsAtTheFirstFailureExecutableArrayDoesNot)
{
    PostscriptTestRecord record;
    CDV_PostscriptVM_DictStack& dicts = record.m_Vm.m_DictStack;
    CDV_PostscriptVM_Stack& operands = record.m_Vm.m_OperandStack;
    dicts.InitDictStack(nullptr);
    std::vector<std::string> executed;
    for (const char* name : {"one", "fail", "three"})
        dicts.m_pUserDict->Put(name, new NotingOperator(name, &executed));

    auto* procedure = new CDV_PostscriptVM_Object_Proc();
    EXPECT_TRUE(procedure->IsExecutable());
    EXPECT_EQ(procedure->m_nKind, kPostscriptKindArray);
    AppendElement(procedure, new CDV_PostscriptVM_Object_Name("one", true));
    AppendElement(procedure, new CDV_PostscriptVM_Object_Name("fail", true));
    AppendElement(procedure, new CDV_PostscriptVM_Object_Name("three", true));
    EXPECT_FALSE(procedure->Execute(record.Vm()));
    EXPECT_EQ(executed, (std::vector<std::string>{"one", "fail"}));
    EXPECT_EQ(operands.Count(), 0);

    executed.clear();
    auto* array = new CDV_PostscriptVM_Object_Array();
    AppendElement(array, new CDV_PostscriptVM_Object_Name("one", true));
    AppendElement(array, new CDV_PostscriptVM_Object_Name("fail", true));
    AppendElement(array, new CDV_PostscriptVM_Object_Name("three", true));
    array->m_nExecutable = 1;
    EXPECT_TRUE(array->Execute(record.Vm()));
    EXPECT_EQ(executed, (std::vector<std::string>{"one", "fail", "three"}));
    EXPECT_EQ(operands.Count(), 0);

    // A literal array is pushed (itself, retained).
    array->m_nExecutable = 0;
    EXPECT_TRUE(array->Execute(record.Vm()));
    ASSERT_EQ(operands.Count(), 1);
    EXPECT_EQ(operands.Peek(0), array);
    EXPECT_EQ(array->m_nRefCount, 2);
    operands.Clear();

    auto* empty = new CDV_PostscriptVM_Object_Proc();
    EXPECT_TRUE(empty->Execute(record.Vm()));
    EXPECT_EQ(operands.Count(), 0);
    empty->Release();
    procedure->Release();
    array->Release();

    // Simple objects push a copy; marks push nothing.
    auto* number = new CDV_PostscriptVM_Object_Int(5);
    EXPECT_TRUE(number->Execute(record.Vm()));
    ASSERT_EQ(operands.Count(), 1);
    EXPECT_NE(operands.Peek(0), number);
    EXPECT_EQ(operands.Peek(0)->GetInt(), 5);
    number->Release();
    auto* mark = new CDV_PostscriptVM_Object_Mark("[");
    EXPECT_TRUE(mark->Execute(record.Vm()));
    EXPECT_EQ(operands.Count(), 1);
    mark->Release();
}

TEST(PostscriptArray, BindNamesStoresWhatTheStackDefines)
{
    PostscriptTestRecord record;
    CDV_PostscriptVM_DictStack& dicts = record.m_Vm.m_DictStack;
    dicts.InitDictStack(nullptr);
    auto* procedure = new CDV_PostscriptVM_Object_Proc();
    AppendElement(procedure, new CDV_PostscriptVM_Object_Name("moveto", true));
    AppendElement(procedure, new CDV_PostscriptVM_Object_Name("mo", false));
    AppendElement(procedure, new CDV_PostscriptVM_Object_Name("unknown", true));
    auto* inner = new CDV_PostscriptVM_Object_Proc();
    AppendElement(inner, new CDV_PostscriptVM_Object_Name("moveto", true));
    AppendElement(procedure, inner);
    EXPECT_TRUE(BindNames(procedure, record.Vm()));
    CDV_PostscriptVM_Object* moveto = dicts.m_pSystemDict->Get("moveto");
    ASSERT_NE(moveto, nullptr);
    EXPECT_EQ(moveto->m_nKind, kPostscriptKindOperator);
    EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_Name*>(GetElement(procedure, 0))->m_pBoundValue, moveto);
    EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_Name*>(GetElement(procedure, 1))->m_pBoundValue, moveto);
    EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_Name*>(GetElement(procedure, 2))->m_pBoundValue, nullptr);
    EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_Name*>(GetElement(inner, 0))->m_pBoundValue, nullptr);
    procedure->Release();
}

TEST(PostscriptArray, Ascii85DecodeCases)
{
    struct Case
    {
        const char* input;
        int64_t capacity;
        int64_t result;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"z", 8, 4, {0, 0, 0, 0}},
        {"!!", 8, 1, {0}},
        {"!", 8, 0, {}},
        {"87cURD]j7BEbo80", 16, 12, {'H', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"87cUR", 8, 4, {'H', 'e', 'l', 'l'}},
        {"87cURz", 8, 8, {'H', 'e', 'l', 'l', 0, 0, 0, 0}},
        {"s8W-!", 8, 4, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"s8W-\"", 8, -252, {}},
        {"uuuuu", 8, -252, {}},
        {"v", 8, -253, {}},
        {"!!z!!", 8, -253, {}},
        {"!!!!!!!!!!", 4, -255, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        std::vector<uint8_t> output(static_cast<size_t>(c.capacity), 0xEE);
        const auto* input = reinterpret_cast<const uint8_t*>(c.input);
        const int64_t result = Ascii85Decode(input, static_cast<int64_t>(std::strlen(c.input)), output.data(), c.capacity);
        EXPECT_EQ(result, c.result);
        if (result > 0)
        {
            EXPECT_EQ(std::vector<uint8_t>(output.begin(), output.begin() + result), c.bytes);
        }
    }
    // Too many characters: answered without reading them.
    uint8_t out[4];
    EXPECT_EQ(Ascii85Decode(nullptr, 1 << 24, out, 4), -254);
    EXPECT_EQ(Ascii85Decode(nullptr, 0xFFFFFF + 1, out, 4), -254);
}

TEST(PostscriptArray, Ascii85StringAndFilter)
{
    auto* zero = new CDV_PostscriptVM_Object_StringAscii85("z~");
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(zero->GetBytes(bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
    EXPECT_EQ(zero->GetText(), "z~");
    zero->Release();
    auto* lone = new CDV_PostscriptVM_Object_StringAscii85("!~");
    EXPECT_FALSE(lone->GetBytes(bytes));
    lone->Release();
    // "z" is four bytes from one character: a run of them still decodes whole.
    auto* zeros = new CDV_PostscriptVM_Object_StringAscii85("zzzzzzzz~");
    EXPECT_TRUE(zeros->GetBytes(bytes));
    EXPECT_EQ(bytes.size(), 32u);
    zeros->Release();

    CDV_PostscriptVM_Object_FileFilter_Ascii85 filter;
    filter.Retain();
    EXPECT_EQ(filter.GetText(), "ASCII85Decode");
    const std::string text = "87cUR\nD]j7B\r Ebo80~>";
    int64_t outLength = 0;
    std::vector<uint8_t> output;
    EXPECT_TRUE(filter.Decode(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int64_t>(text.size()), outLength, output));
    EXPECT_EQ(outLength, 12);
    EXPECT_EQ(Bytes(output), "Hello world!");
    outLength = 77;
    EXPECT_FALSE(filter.Decode(reinterpret_cast<const uint8_t*>("!"), 1, outLength, output));
    EXPECT_EQ(outLength, 77);
}

TEST(PostscriptArray, RunLengthDecodes)
{
    CDV_PostscriptVM_Object_FileFilter_RunLength filter;
    filter.Retain();
    EXPECT_EQ(filter.GetText(), "RunLengthDecode");
    const uint8_t data[] = {0x02, 'x', 'y', 'z', 0xFE, 'B', 0x80, 0x01, 'q', 'r'};
    int64_t outLength = 0;
    std::vector<uint8_t> output;
    EXPECT_TRUE(filter.Decode(data, sizeof(data), outLength, output));
    EXPECT_EQ(Bytes(output), "xyzBBB");
    EXPECT_EQ(outLength, 6);

    // Output far beyond the input and its hint grows as needed, run after run.
    std::vector<uint8_t> runs;
    for (int i = 0; i < 100; ++i)
    {
        runs.push_back(0x81);  // 128 copies
        runs.push_back(static_cast<uint8_t>(i));
    }
    outLength = 10;
    EXPECT_TRUE(filter.Decode(runs.data(), static_cast<int64_t>(runs.size()), outLength, output));
    ASSERT_EQ(outLength, 12800);
    EXPECT_EQ(output[12799], 99);
    EXPECT_EQ(output[128], 1);

    // A literal run cut short and a repeat byte with nothing after it.
    const uint8_t shortRun[] = {0x05, 'a', 'b', 0};
    EXPECT_TRUE(filter.Decode(shortRun, 3, outLength, output));
    EXPECT_EQ(Bytes(output), "ab");
    const uint8_t lonely[] = {'a' - 'a', 'k', 0xFF};
    EXPECT_TRUE(filter.Decode(lonely, 3, outLength, output));
    EXPECT_EQ(Bytes(output), "k");

    // At the output cap the data is cut before the run that would pass it.
    filter.m_nMaxOutput = 300;
    EXPECT_TRUE(filter.Decode(runs.data(), static_cast<int64_t>(runs.size()), outLength, output));
    EXPECT_EQ(outLength, 256);
    EXPECT_EQ(output.size(), 256u);

    CDV_PostscriptVM_Object_FileFilter plain("Other");
    plain.Retain();
    EXPECT_FALSE(plain.Decode(data, sizeof(data), outLength, output));
}

TEST(PostscriptArray, FileServesDataThroughItsFilters)
{
    const std::string data = "87cUR~>rest";
    auto* file = new CDV_PostscriptVM_Object_File();
    EXPECT_TRUE(file->AtEnd());
    EXPECT_TRUE(file->ReadBytes(4).empty());
    file->SetData(reinterpret_cast<const uint8_t*>(data.data()), static_cast<int64_t>(data.size()));
    EXPECT_FALSE(file->AtEnd());
    EXPECT_EQ(Bytes(file->ReadBytes(2)), "87");
    EXPECT_EQ(Bytes(file->ReadBytes(0)), "");
    EXPECT_EQ(Bytes(file->ReadBytes(5)), "cUR~>");
    EXPECT_EQ(file->m_nBytesRead, 7);
    std::vector<uint8_t> decoded;
    EXPECT_TRUE(file->GetDecodedOutput(decoded));
    EXPECT_EQ(Bytes(decoded), "87cUR~>");
    file->AddFilter(new CDV_PostscriptVM_Object_FileFilter_Ascii85());
    EXPECT_TRUE(file->GetDecodedOutput(decoded));
    EXPECT_EQ(Bytes(decoded), "Hell");
    file->AddFilter(new CDV_PostscriptVM_Object_FileFilter("Broken"));
    EXPECT_FALSE(file->GetDecodedOutput(decoded));
    EXPECT_EQ(Bytes(file->ReadBytes(100)), "rest");
    EXPECT_TRUE(file->AtEnd());
    CDV_PostscriptVM_Object* clone = file->Clone();
    EXPECT_EQ(clone->m_nKind, kPostscriptKindFile);
    EXPECT_EQ(static_cast<CDV_PostscriptVM_Object_File*>(clone)->m_Filters.size(), 0u);
    clone->Release();
    EXPECT_EQ(file->Duplicate(), file);
    file->Release();
    file->Release();
}

TEST(PostscriptArray, BinaryDataKeepsItsLeadingText)
{
    auto* binary = new CDV_PostscriptVM_Object_StringBinaryData(std::string("a\0b\n", 4), "%%BeginBinary: 4");
    EXPECT_EQ(binary->GetLength(), 4);
    EXPECT_EQ(binary->GetElementInt(1), 0);
    EXPECT_EQ(binary->m_LeadingText, "%%BeginBinary: 4");
    binary->Release();
}
}  // namespace

}  // namespace postscript_array_test
