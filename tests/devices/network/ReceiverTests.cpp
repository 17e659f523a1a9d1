// The main window's receiver: what it does with each command, the password rules, and a whole
// cut received from a loopback peer.
#include <gtest/gtest.h>

#include <unistd.h>

#include "NetworkTestSupport.h"
#include "devices/core/CDV_VrimDevice.h"
#include "devices/network/CDV_LocalNetworkServers.h"
#include "devices/network/CDV_NetworkTransports.h"
#include "devices/network/CDV_VrimLocalNetworkReceiver.h"
#include "foundation/CDV_Crypto.h"
#include "foundation/CDV_PrefsManager.h"
#include "foundation/CDV_SecretStore.h"

namespace receiver_tests {

namespace {

using namespace nettest;

// Drives the receiver by two routes: Handle pushes one composed message through a command reader
// straight into it, and the last two tests send the same kind of message over loopback sockets. A
// starter callback takes the place of a cut: it copies what it was given into m_Run and answers
// m_bAccept. The receiver keeps its state from one message to the next, so the order of auth and
// cutjob messages within a test is part of what is tested.
struct StartedRun
{
  CDV_VrimCutter* cutter = nullptr;
  std::vector<std::string> commands;
  uint64_t flags = 0;
  std::string peer;
  int count = 0;
};

class ReceiverTest : public NetworkFixture
{
protected:
  ReceiverTest() : m_Receiver(&m_Settings)
  {
    // The answer decides what the receiver keeps: true leaves the job as the running commands,
    // false makes it put the cutter's sub-model back. The command strings are copied, so a test
    // can compare them whatever becomes of the commands object.
    m_Receiver.SetRemoteCutStarter([this](CDV_VrimCutter* cutter, CDV_VrimRemoteCommands* commands, uint64_t flags,
                                          const char* peer) {
      ++m_Run.count;
      m_Run.cutter = cutter;
      m_Run.commands = commands->m_vCommands;
      m_Run.flags = flags;
      // Building a std::string from a null pointer is undefined, so a null peer is recorded as an
      // empty name.
      m_Run.peer = peer ? peer : "";
      return m_bAccept;
    });
  }

  // Each call uses a new reader, so no half-read message carries over. Authentication does carry
  // over, because it lives in m_Receiver.
  bool Handle(const std::string& word, const std::string& payload)
  {
    CDV_LocalNetworkCommandReader reader;
    // The lambda captures nothing; the receiver reaches it through the context pointer.
    reader.SetHandler(
        [](CDV_VrimLocalNetworkCommand* command, void* context) {
          return static_cast<CDV_VrimLocalNetworkReceiver*>(context)->HandleLocalNetworkCommand(command);
        },
        &m_Receiver);
    const std::string message = Message(word, payload);
    return reader.Feed(reinterpret_cast<const uint8_t*>(message.data()), message.size());
  }

  // The payload is the challenge with the response directly behind it, no separator between. The
  // response is made from both the password and the challenge, so changing either gives another
  // payload.
  static std::string AuthPayload(uint32_t challenge, const char* password)
  {
    CDV_VrimLocalNetworkCommand_Auth auth;
    auth.MakeResponse(password, challenge);
    return auth.m_Challenge + auth.m_Response;
  }

  // Must stay declared before m_Receiver, which is constructed with its address: members are built
  // in this order and destroyed in reverse, so the settings outlive the receiver.
  CDV_LocalNetworkMemorySettings m_Settings;
  CDV_VrimLocalNetworkReceiver m_Receiver;
  StartedRun m_Run;
  bool m_bAccept = true;
};

// StartLocalNetworkService(false) makes the service without running it. The same StartService call
// then fails without a password and succeeds with one, and the publication count moves from 0 to 1
// only on the success.
TEST_F(ReceiverTest, TheServiceIsOffAndRequiresAPasswordByDefault)
{
  EXPECT_FALSE(m_Settings.GetAutoStart());
  EXPECT_TRUE(m_Settings.GetRequirePassword());
  // No password set: the service does not start.
  EXPECT_TRUE(m_Receiver.StartLocalNetworkService(false));
  EXPECT_TRUE(m_Receiver.ServiceExists());
  EXPECT_FALSE(m_Receiver.StartService());
  EXPECT_FALSE(m_Receiver.IsServiceRunning());
  EXPECT_EQ(Network().publishCount, 0);
  ASSERT_TRUE(m_Settings.SetPassword("pw"));
  EXPECT_TRUE(m_Receiver.StartService());
  EXPECT_TRUE(m_Receiver.IsServiceRunning());
  EXPECT_EQ(Network().publishCount, 1);
}

TEST_F(ReceiverTest, ThePasswordLivesInTheSecretStoreNotInPlainPreferences)
{
  ASSERT_TRUE(m_Settings.SetPassword("hunter2"));
  CDV_PrefsManager prefs;
  std::string value;
  EXPECT_FALSE(prefs.GetString("server_pass", value));
  // The fixture's private preferences folder is the secret store's fallback, so the password can
  // be looked up there under the secret's own key, while the plain key stays unset.
  EXPECT_TRUE(prefs.GetString(SecretPreferenceKey(kDV_ServerPasswordSecret).c_str(), value));
  EXPECT_EQ(value, "hunter2");
  EXPECT_EQ(m_Settings.GetPassword(), "hunter2");
}

TEST_F(ReceiverTest, ACutJobNeedsAnAuthenticationWhenAPasswordIsRequired)
{
  m_Settings.SetPassword("pw");
  const std::string session = SessionDocument("acme", {"PU;", "PD;"});
  // Refused before the starter is asked, which is why the run count stays 0.
  EXPECT_FALSE(Handle("cutjob", session));
  EXPECT_EQ(m_Run.count, 0);
  EXPECT_FALSE(Handle("auth", AuthPayload(4321, "wrong")));
  EXPECT_FALSE(m_Receiver.IsAuthenticated());
  // The same challenge 4321 is accepted after the wrong password failed with it: only a successful
  // use spends a challenge, as the replay test shows.
  EXPECT_TRUE(Handle("auth", AuthPayload(4321, "pw")));
  EXPECT_TRUE(m_Receiver.IsAuthenticated());
  EXPECT_TRUE(Handle("cutjob", session));
  EXPECT_EQ(m_Run.count, 1);
  EXPECT_EQ(m_Run.cutter, &m_Acme);
  // The session carries the blocks in Base64; the starter sees them decoded and in their order.
  EXPECT_EQ(m_Run.commands, (std::vector<std::string>{"PU;", "PD;"}));
  EXPECT_EQ(m_Run.flags, 0x1000u);
  // The accepted job switched the cutter to the session's sub-model, the old one remembered.
  EXPECT_EQ(m_Acme.m_nSubModelIndex, 1);
  EXPECT_EQ(m_Acme.m_nSavedSubModelIndex, 0);
  ASSERT_NE(m_Receiver.GetRunningCommands(), nullptr);
  EXPECT_EQ(m_Receiver.GetRunningCommands()->m_vCommands.size(), 2u);
}

// The second, identical payload is not just refused, it also ends the authentication the first one
// gained. A different challenge with the same password authenticates again.
TEST_F(ReceiverTest, AReplayedChallengeIsRefused)
{
  m_Settings.SetPassword("pw");
  const std::string payload = AuthPayload(2468, "pw");
  EXPECT_TRUE(Handle("auth", payload));
  EXPECT_FALSE(Handle("auth", payload));
  EXPECT_FALSE(m_Receiver.IsAuthenticated());
  EXPECT_TRUE(Handle("auth", AuthPayload(2469, "pw")));
}

TEST_F(ReceiverTest, WithoutThePasswordOptionAJobRunsAtOnceButNeverWithoutACutter)
{
  m_Settings.SetRequirePassword(false);
  // "other" is among the supported models but not in the user's list, so the job fails before the
  // starter is called.
  EXPECT_FALSE(Handle("cutjob", SessionDocument("other", {"X"})));
  EXPECT_EQ(m_Run.count, 0);
  EXPECT_TRUE(Handle("cutjob", SessionDocument("acme", {"X"})));
  EXPECT_EQ(m_Run.count, 1);
  // Authentication means nothing then.
  EXPECT_FALSE(Handle("auth", AuthPayload(1111, "pw")));
}

TEST_F(ReceiverTest, ARefusedRunPutsTheSubModelBack)
{
  m_Settings.SetRequirePassword(false);
  m_bAccept = false;
  // Index 0 is "M1" and the session asks for "M2", index 1. Only because the two differ can the
  // check below tell a restored sub-model from an untouched one.
  m_Acme.m_nSubModelIndex = 0;
  EXPECT_FALSE(Handle("cutjob", SessionDocument("acme", {"X"}, "M2")));
  EXPECT_EQ(m_Run.count, 1);
  EXPECT_EQ(m_Acme.m_nSubModelIndex, 0);
  EXPECT_EQ(m_Receiver.GetRunningCommands(), nullptr);
}

TEST_F(ReceiverTest, ACutSentByALoopbackPeerInPiecesStartsOneRun)
{
  m_Settings.SetPassword("pw");
  ASSERT_TRUE(m_Receiver.StartLocalNetworkService(true));
  CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerMobile);
  ASSERT_NE(server, nullptr);
  ASSERT_GT(server->GetPort(), 0);
  const int client = ConnectClient(server->GetPort());
  ASSERT_GE(client, 0);
  // The connection is accepted while the main queue runs, so the test must run it before sending.
  ASSERT_TRUE(RunMainQueueFor([&] { return server->IsConnected(); }, 3000));
  const std::string bytes = Message("auth", AuthPayload(5555, "pw")) +
                            Message("cutjob", SessionDocument("acme", {"IN;", "PA0,0;"}));
  // Seven bytes at a time cut through headers and payloads alike: the first piece is "cmd:aut", in
  // the middle of the command word. The reader has to keep the rest between arrivals.
  for (size_t at = 0; at < bytes.size(); at += 7) {
    ASSERT_TRUE(SendAllBytes(client, bytes.substr(at, 7)));
  }
  EXPECT_TRUE(RunMainQueueFor([&] { return m_Run.count == 1; }, 3000));
  EXPECT_EQ(m_Run.commands, (std::vector<std::string>{"IN;", "PA0,0;"}));
  EXPECT_EQ(m_Run.peer, "127.0.0.1");
  close(client);
  // The peer left: the next one starts without authentication.
  EXPECT_TRUE(RunMainQueueFor([&] { return !server->IsConnected(); }, 3000));
  EXPECT_FALSE(m_Receiver.IsAuthenticated());
}

TEST_F(ReceiverTest, ASessionSentByTheSendingTransportRunsOnTheReceivingSide)
{
  m_Settings.SetRequirePassword(false);
  ASSERT_TRUE(m_Receiver.StartLocalNetworkService(true));
  // The receiving service is published as "Vrim Test"; the sending side finds it by that name.
  CDV_VrimDevice_GenericLocalNetwork transport(&m_Acme);
  CDV_VrimDevicePort record;
  record.m_nType = kVrimPortLocalNet;
  record.m_Path = "Vrim Test";
  // The record has to be set before Open, which looks the peer up by the record's path.
  transport.SetPortRecord(&record);
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  uint64_t written = 0;
  ASSERT_TRUE(transport.Write("IN;", 3, written));
  // A single write of 5000 bytes must arrive as one command, however the connection splits it on
  // the way.
  ASSERT_TRUE(transport.Write(std::string(5000, 'P').data(), 5000, written));
  ASSERT_TRUE(transport.Submit());
  EXPECT_TRUE(RunMainQueueFor([&] { return m_Run.count == 1; }, 3000));
  EXPECT_EQ(m_Run.cutter, &m_Acme);
  EXPECT_EQ(m_Run.commands, (std::vector<std::string>{"IN;", std::string(5000, 'P')}));
  EXPECT_TRUE(transport.Close());
}

}  // namespace

}  // namespace receiver_tests
