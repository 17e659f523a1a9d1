// The message reader and the two commands: framing by length, the session document, the limits
// on what a peer may announce, and the challenge response.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NetworkTestSupport.h"
#include "devices/network/CDV_LocalNetworkCommand.h"
#include "foundation/CDV_Crypto.h"

namespace command_tests {

namespace {

using namespace nettest;

// What the handler saw: the kinds, and of each cut job its cutter and blocks.
struct Seen
{
  std::vector<int32_t> kinds;
  std::vector<CDV_VrimCutter*> cutters;
  std::vector<std::vector<std::string>> blocks;
  std::vector<std::string> challenges, responses;
};

bool Record(CDV_VrimLocalNetworkCommand* command, void* context)
{
  auto* seen = static_cast<Seen*>(context);
  seen->kinds.push_back(command->m_Kind);
  if (command->m_Kind == kDV_LocalNetworkCommandCutJob) {
    auto* job = static_cast<CDV_VrimLocalNetworkCommand_CutJob*>(command);
    seen->cutters.push_back(job->m_pCutter);
    std::vector<std::string> blocks;
    for (const auto& block : job->m_DataBlocks)
      blocks.emplace_back(block.begin(), block.end());
    seen->blocks.push_back(blocks);
  } else if (command->m_Kind == kDV_LocalNetworkCommandAuth) {
    auto* auth = static_cast<CDV_VrimLocalNetworkCommand_Auth*>(command);
    seen->challenges.push_back(auth->m_Challenge);
    seen->responses.push_back(auth->m_Response);
  }
  return true;
}

class ReaderTest : public NetworkFixture
{
protected:
  ReaderTest() { m_Reader.SetHandler(&Record, &m_Seen); }
  bool Feed(const std::string& bytes) { return m_Reader.Feed(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }

  CDV_LocalNetworkCommandReader m_Reader;
  Seen m_Seen;
};

TEST_F(ReaderTest, AMessageFedOneByteAtATimeGivesOneCutJob)
{
  const std::string message = Message("cutjob", SessionDocument("acme", {"PU0,0;", "PD100,0;", std::string("\0\x01\xff", 3)}));
  bool answer = false;
  for (char c : message)
    answer = Feed(std::string(1, c)) || answer;
  EXPECT_TRUE(answer);
  ASSERT_EQ(m_Seen.kinds, std::vector<int32_t>{kDV_LocalNetworkCommandCutJob});
  EXPECT_EQ(m_Seen.cutters[0], &m_Acme);
  EXPECT_EQ(m_Seen.blocks[0], (std::vector<std::string>{"PU0,0;", "PD100,0;", std::string("\0\x01\xff", 3)}));
  EXPECT_EQ(m_Reader.GetState(), 4);
}

TEST_F(ReaderTest, DataBeforeTheCutterIsTakenInDocumentOrder)
{
  const std::string document = "<xml><vrim_cut_session><data c=\"QQ==\" /><cutter company=\"acme\" />"
                               "<data c=\"Qg==\" /><other c=\"Qw==\" /></vrim_cut_session></xml>";
  Feed(Message("cutjob", document));
  ASSERT_EQ(m_Seen.blocks.size(), 1u);
  EXPECT_EQ(m_Seen.blocks[0], (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(m_Seen.cutters[0], &m_Acme);
}

TEST_F(ReaderTest, APayloadBlockThatBeginsWithCmdDoesNotCutTheMessageShort)
{
  const std::string document = "<xml><vrim_cut_session><cutter company=\"acme\" /><!--x-->"
                               "<data c=\"QQ==\" /></vrim_cut_session></xml>";
  const std::string message = Message("cutjob", document);
  // A block boundary right before text that reads "cmd:": the comment holds it.
  const std::string withCmd = Message("cutjob", "<xml><vrim_cut_session><cutter company=\"acme\" /><!--cmd:auth;10;0123456789-->"
                                                "<data c=\"QQ==\" /></vrim_cut_session></xml>");
  const size_t cut = withCmd.find("cmd:auth");
  Feed(withCmd.substr(0, cut));
  Feed(withCmd.substr(cut));
  ASSERT_EQ(m_Seen.kinds, std::vector<int32_t>{kDV_LocalNetworkCommandCutJob});
  EXPECT_EQ(m_Seen.blocks[0], std::vector<std::string>{"A"});
  // Two messages in one block are both read.
  Feed(message + Message("auth", "1234ABCDEF"));
  EXPECT_EQ(m_Seen.kinds, (std::vector<int32_t>{1, 1, 2}));
}

TEST_F(ReaderTest, LengthZeroIsDroppedAndTheNextMessageStillCounts)
{
  EXPECT_FALSE(Feed("cmd:cutjob;0;"));
  EXPECT_TRUE(m_Seen.kinds.empty());
  Feed(Message("cutjob", SessionDocument("acme", {"X"})));
  EXPECT_EQ(m_Seen.kinds.size(), 1u);
}

TEST_F(ReaderTest, ASessionAsTheRootNamesNoCutter)
{
  Feed(Message("cutjob", "<vrim_cut_session><cutter company=\"acme\" /><data c=\"QQ==\" /></vrim_cut_session>"));
  ASSERT_EQ(m_Seen.cutters.size(), 1u);
  EXPECT_EQ(m_Seen.cutters[0], nullptr);
  EXPECT_TRUE(m_Seen.blocks[0].empty());
}

TEST_F(ReaderTest, AnUnknownSecondCutterStopsTheSession)
{
  Feed(Message("cutjob", "<xml><vrim_cut_session><cutter company=\"acme\" /><data c=\"QQ==\" />"
                         "<cutter company=\"nobody\" /><data c=\"Qg==\" /></vrim_cut_session></xml>"));
  ASSERT_EQ(m_Seen.cutters.size(), 1u);
  EXPECT_EQ(m_Seen.cutters[0], nullptr);
  EXPECT_EQ(m_Seen.blocks[0], std::vector<std::string>{"A"});
}

TEST_F(ReaderTest, OnlyTheUsersOwnCuttersAreNamed)
{
  // "other" is a supported model but not one of the user's cutters.
  Feed(Message("cutjob", SessionDocument("other", {"X"})));
  ASSERT_EQ(m_Seen.cutters.size(), 1u);
  EXPECT_EQ(m_Seen.cutters[0], nullptr);
}

TEST_F(ReaderTest, ReadingASessionDoesNotSwitchTheSubModel)
{
  m_Acme.m_nSubModelIndex = 0;
  Feed(Message("cutjob", SessionDocument("acme", {"X"}, "M2")));
  EXPECT_EQ(m_Acme.m_nSubModelIndex, 0);
}

TEST_F(ReaderTest, OversizedOrMalformedHeadersAreDroppedWithoutBuffering)
{
  struct Case
  {
    const char* header;
  } cases[] = {
      {"cmd:cutjob;4294967296;"},                         // 4 GiB
      {"cmd:cutjob;16777217;"},                           // one byte over 16 MiB
      {"cmd:cutjob;12a;"},                                // not decimal
      {"cmd:cutjob;;"},                                   // no length
      {"cmd:cutjob;00000000000000000000000000000001;"},   // 32 digits
      {"cmd:abcdefghijklmnopqrstuvwxyzABCDEF;1;x"},       // 32-character word
  };
  for (const Case& test : cases) {
    m_Reader.Reset();
    EXPECT_FALSE(Feed(std::string(test.header) + "payload")) << test.header;
    EXPECT_EQ(m_Reader.GetState(), 0) << test.header;
    EXPECT_EQ(m_Reader.GetBufferedSize(), 0u) << test.header;
    EXPECT_LE(m_Reader.GetBufferCapacity(), 1024u) << test.header;
  }
  EXPECT_TRUE(m_Seen.kinds.empty());
  // A length at the limit is taken and waits for its payload.
  m_Reader.Reset();
  Feed("cmd:cutjob;16777216;abc");
  EXPECT_EQ(m_Reader.GetState(), 3);
  EXPECT_EQ(m_Reader.GetBufferedSize(), 3u);
}

TEST_F(ReaderTest, BytesBetweenMessagesThatDoNotStartOneAreIgnored)
{
  Feed("garbage cmd:auth;10;1234ABCDEF");
  EXPECT_TRUE(m_Seen.kinds.empty());
  Feed("cm");
  Feed("d:auth;10;1234ABCDEF");
  EXPECT_EQ(m_Seen.kinds, std::vector<int32_t>{kDV_LocalNetworkCommandAuth});
}

TEST_F(ReaderTest, AnAuthenticationPayloadOfTenBytesSplitsFourAndSix)
{
  Feed(Message("auth", "1234ABCDEF"));
  ASSERT_EQ(m_Seen.challenges.size(), 1u);
  EXPECT_EQ(m_Seen.challenges[0], "1234");
  EXPECT_EQ(m_Seen.responses[0], "ABCDEF");
  Feed(Message("auth", "1234ABCDE"));  // nine bytes: refused
  EXPECT_EQ(m_Seen.challenges.size(), 1u);
  Feed(Message("other", "1234ABCDEF"));  // unknown word
  EXPECT_EQ(m_Seen.kinds.size(), 1u);
}

TEST(AuthCommand, VerifyMatchesTheDigestOfChallengeHalfAndPassword)
{
  const std::string expected = Sha256Hex("1234617secret", EDV_HexCase::Upper);
  ASSERT_EQ(expected.size(), 64u);
  CDV_VrimLocalNetworkCommand_Auth auth;
  const std::string payload = "1234" + expected;
  ASSERT_TRUE(auth.Parse(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()));
  EXPECT_TRUE(auth.Verify("secret"));
  EXPECT_FALSE(auth.Verify("Secret"));
  auth.m_Response = Sha256Hex("1234617secret", EDV_HexCase::Lower);
  EXPECT_FALSE(auth.Verify("secret"));
  auth.m_Response = expected;
  auth.m_Challenge = "12a4";
  EXPECT_FALSE(auth.Verify("secret"));
}

TEST(AuthCommand, MakeResponseDrawsAFourDigitChallenge)
{
  CDV_VrimLocalNetworkCommand_Auth auth;
  ASSERT_TRUE(auth.MakeResponse("pw", 0));
  ASSERT_EQ(auth.m_Challenge.size(), 4u);
  const int number = std::stoi(auth.m_Challenge);
  EXPECT_GE(number, 1000);
  EXPECT_LE(number, 9999);
  EXPECT_TRUE(auth.Verify("pw"));
  ASSERT_TRUE(auth.MakeResponse("pw", 7));
  EXPECT_EQ(auth.m_Challenge, "7");
  EXPECT_EQ(auth.m_Response, Sha256Hex("73pw", EDV_HexCase::Upper));
}

}  // namespace

}  // namespace command_tests
