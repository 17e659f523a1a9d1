// File and filter operators: the only data they see is the file the image reader hands over;
// everything else answers end of file and touches nothing.
#include "PostscriptRunSupport.h"

#include "import/postscript/CDV_PostscriptVM_Array.h"

#include <gtest/gtest.h>

namespace postscript_file_operator_test {

namespace {

// A row is run on a record with no data source, and its program is checked by stack text, answer
// and error number. The tests further down push a DataSource first when they need bytes to read.
struct FileCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

// Names a failing row by its program in the test output.
std::ostream& operator<<(std::ostream& out, const FileCase& c)
{
    return out << c.program;
}

class PostscriptFileProgramTest : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(PostscriptFileProgramTest, LeavesTheStack)
{
    const FileCase& c = GetParam();
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

// Without data, readstring gives an empty string and false, but a string of length zero gives
// true, since nothing was asked for. A path such as "(/etc/passwd)" yields a file object that is
// just as empty. The operands of file are not checked for type, as "1 2 file" shows, while a
// string in the place of readstring's file expects 3 and not 2.
const FileCase kFileCases[] = {
    {"currentfile (0123456789) readstring", "() false", true, 0},
    {"currentfile () readstring", "() true", true, 0},
    {"(/etc/passwd) (r) file", "-file-", true, 0},
    {"(/etc/passwd) (r) file (0123456789) readstring", "() false", true, 0},
    {"1 2 file", "-file-", true, 0},
    {"(x) file", "", false, 3},
    {"file", "", false, 3},
    {"7 (/etc/passwd) run 8", "7 8", true, 0},
    {"run", "", false, 3},
    {"(%pipe%touch x) (w) file (abc) writestring 1", "1", true, 0},
    {"1 2 3 readhexstring", "1", true, 0},
    {"1 readhexstring", "", false, 3},
    {"1 2 3 writehexstring", "1", true, 0},
    {"1 (a) write", "", true, 0},
    {"currentfile read", "false", true, 0},
    {"read", "", false, 3},
    {"currentfile (0123) readline", "() false", true, 0},
    {"(0123) readline", "", false, 3},
    {"currentfile bytesavailable", "0", true, 0},
    {"currentfile fileposition", "0", true, 0},
    {"fileposition", "", false, 3},
    {"currentfile closefile currentfile flushfile currentfile resetfile 1", "1", true, 0},
    {"closefile", "", false, 3},
    {"flush stack pstack 1", "1", true, 0},
    {"1 (a) = 2 ==", "1", true, 0},
    {"=", "", false, 3},
    {"==", "", false, 3},
    {"(x) print (y) echo 3", "3", true, 0},
    {"print", "", false, 3},
    {"currentfile /LZWDecode filter", "-file-", true, 0},
    {"1 currentfile << >> /ASCII85Decode filter", "1 -file- -dict-", true, 0},
    {"5 /ASCII85Decode filter", "5", true, 0},
    {"/ASCII85Decode filter", "", false, 3},
    {"filter", "", false, 3},
    {"(abc) (0123) readstring", "", false, 3},
    {"currentfile (abc) readstring", "() false", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Programs, PostscriptFileProgramTest, ::testing::ValuesIn(kFileCases));

// The image reader's data-source file: a file object with bytes, on the execution stack. It goes
// before the record that runs it: the filters a run chains onto it end with the record.
class DataSource
{
public:
    // Keeps its own copy of the bytes, so a literal or a temporary may be passed. The file object
    // is given a pointer and a length, so a zero byte counts as data and does not end it.
    explicit DataSource(const std::string& bytes) : m_Bytes(bytes)
    {
        m_pFile = new CDV_PostscriptVM_Object_File();
        m_pFile->SetData(reinterpret_cast<const uint8_t*>(m_Bytes.data()),
                         static_cast<int64_t>(m_Bytes.size()));
    }
    // Gives back the reference from new only; the one a test takes for the file stack is separate.
    ~DataSource() { Release(m_pFile); }
    CDV_PostscriptVM_Object_File* File() { return m_pFile; }

private:
    std::string m_Bytes;
    CDV_PostscriptVM_Object_File* m_pFile;
};

TEST(PostscriptFileOperators, ReadStringTakesTheDataSourceInStringSizedPieces)
{
    PostscriptRunner runner;
    DataSource source("0123456789");
    // The file stack gets a reference of its own, so that the one DataSource releases in its
    // destructor stays valid.
    Retain(source.File());
    runner.Vm().m_FileStack.Push(source.File());
    // Ten bytes read through strings of four come as 4, 4 and 2. The last piece is shortened to
    // what was left, and its false tells the program that the string was not filled.
    EXPECT_TRUE(runner.RunProgram("currentfile (....) readstring currentfile (....) readstring "
                                  "currentfile (....) readstring"));
    EXPECT_EQ(runner.Stack(), "(0123) true (4567) true (89) false");
    // The count is of bytes handed over, 4 + 4 + 2, and not of the 12 asked for.
    EXPECT_EQ(source.File()->m_nBytesRead, 10);
    EXPECT_TRUE(source.File()->AtEnd());
    // The bytes read also gather in m_Output, in reading order and across the three calls.
    EXPECT_EQ(std::string(source.File()->m_Output.begin(), source.File()->m_Output.end()), "0123456789");
}

TEST(PostscriptFileOperators, CurrentFileSharesTheDataSource)
{
    PostscriptRunner runner;
    DataSource source("abc");
    Retain(source.File());
    runner.Vm().m_FileStack.Push(source.File());
    EXPECT_TRUE(runner.RunProgram("currentfile"));
    // The very same object is on the operand stack, so reading position and filters are shared
    // with the file stack and not copied.
    EXPECT_EQ(runner.Vm().m_OperandStack.Peek(0), source.File());
}

TEST(PostscriptFileOperators, FiltersChainInTheOrderGiven)
{
    PostscriptRunner runner;
    DataSource source("abc");
    Retain(source.File());
    runner.Vm().m_FileStack.Push(source.File());
    // Every filter call leaves the file it was given, so the next name in the program applies to
    // the same object.
    EXPECT_TRUE(runner.RunProgram("currentfile /ASCII85Decode filter /RunLengthDecode filter "
                                  "/LZWDecode filter"));
    EXPECT_EQ(runner.Stack(), "-file-");
    EXPECT_EQ(runner.Vm().m_OperandStack.Peek(0), source.File());
    const auto& filters = source.File()->m_Filters;
    // Three filters were named but two are held: LZWDecode is accepted and adds nothing to the
    // chain.
    ASSERT_EQ(filters.size(), 2u);
    // The cast checks the class made for the name, and the index checks the order: the filter
    // named first comes first.
    EXPECT_NE(dynamic_cast<CDV_PostscriptVM_Object_FileFilter_Ascii85*>(filters[0]), nullptr);
    EXPECT_EQ(filters[0]->m_Text, "ASCII85Decode");
    EXPECT_NE(dynamic_cast<CDV_PostscriptVM_Object_FileFilter_RunLength*>(filters[1]), nullptr);
    EXPECT_EQ(filters[1]->m_Text, "RunLengthDecode");
}

TEST(PostscriptFileOperators, AllTwentyThreeNamesAreOperators)
{
    PostscriptRunner runner;
    const char* names[] = {"file", "closefile", "read", "write", "readhexstring", "writehexstring",
                           "readstring", "writestring", "readline", "bytesavailable", "flush",
                           "flushfile", "resetfile", "run", "currentfile", "print", "=", "stack",
                           "==", "pstack", "echo", "filter", "fileposition"};
    for (const char* name : names)
    {
        // Asks the dictionary from inside a program, so the names are looked up as a script would
        // find them, including "=" and "==", which are valid after a slash.
        EXPECT_TRUE(runner.RunProgram(std::string("systemdict /") + name + " known")) << name;
        EXPECT_EQ(runner.Stack(), "true") << name;
        // The stack carries over between runs of one runner; uncleared, the second name would show
        // "true true".
        runner.Vm().m_OperandStack.Clear();
    }
}

}  // namespace

}  // namespace postscript_file_operator_test
