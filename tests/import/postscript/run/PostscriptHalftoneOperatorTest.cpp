// Halftone, screen and transfer operators: neutral setters and fixed readers.
#include "PostscriptRunSupport.h"

#include <gtest/gtest.h>

namespace postscript_halftone_operator_test {

namespace {

// A row's program runs on a fresh record and is checked by stack text, answer and error number.
struct HalftoneCase
{
    const char* program;
    const char* stack;  // bottom first
    bool answer;
    int64_t error;
};

std::ostream& operator<<(std::ostream& out, const HalftoneCase& c)
{
    return out << c.program;
}

class PostscriptHalftoneProgramTest : public ::testing::TestWithParam<HalftoneCase>
{
};

TEST_P(PostscriptHalftoneProgramTest, LeavesTheStack)
{
    const HalftoneCase& c = GetParam();
    PostscriptRunner runner;
    EXPECT_EQ(runner.RunProgram(c.program), c.answer);
    EXPECT_EQ(runner.Error(), c.error);
    EXPECT_EQ(runner.Stack(), c.stack);
}

// setscreen and setcolorscreen take nothing, so their operands remain on the stack. The transfer
// setters do take and check theirs, from the top down: in "{} {} 7 {} setcolortransfer" the last
// procedure and the 7 are gone when the check fails, and two procedures remain. sethalftone takes
// one object of whatever type, even a 9.
const HalftoneCase kHalftoneCases[] = {
    {"currentscreen", "60 0 null", true, 0},
    {"currentscreen setscreen", "60 0 null", true, 0},
    {"1 2 3 4 5 6 7 8 9 10 11 12 setcolorscreen", "1 2 3 4 5 6 7 8 9 10 11 12", true, 0},
    {"1 currentcolorscreen", "1", true, 0},
    {"currenttransfer", "{}", true, 0},
    {"currenttransfer settransfer 1", "1", true, 0},
    {"{1 sub} settransfer", "", true, 0},
    {"5 settransfer", "", false, 2},
    {"settransfer", "", false, 3},
    {"currentcolortransfer", "{} {} {} {}", true, 0},
    {"currentcolortransfer setcolortransfer 2", "2", true, 0},
    {"{} {} {} setcolortransfer", "", false, 3},
    {"{} {} 7 {} setcolortransfer", "{} {}", false, 2},
    {"<< >> sethalftone 3", "3", true, 0},
    {"9 sethalftone", "", true, 0},
    {"sethalftone", "", false, 3},
    {"currenthalftone type", "/dicttype", true, 0},
    {"currenthalftone sethalftone 4", "4", true, 0},
};

INSTANTIATE_TEST_SUITE_P(Programs, PostscriptHalftoneProgramTest, ::testing::ValuesIn(kHalftoneCases));

TEST(PostscriptHalftoneOperators, ReadersHandOutTheRecordsOwnObjects)
{
    PostscriptRunner runner;
    // The first operator pushes one procedure and the second four. At counts from the bottom, so
    // index 0 is the single one and 1 to 4 are the four.
    ASSERT_TRUE(runner.RunProgram("currenttransfer currentcolortransfer"));
    // The single transfer is the first of the four, and pointers are compared because equal text,
    // "{}", would not tell a shared object from a new one.
    EXPECT_EQ(runner.Vm().m_OperandStack.At(0), runner.Vm().m_GStateStack.m_TransferProcs[0]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(runner.Vm().m_OperandStack.At(1 + i), runner.Vm().m_GStateStack.m_TransferProcs[i]);
}

}  // namespace

}  // namespace postscript_halftone_operator_test
