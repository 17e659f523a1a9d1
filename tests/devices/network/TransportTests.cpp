// The sending transport and the print-service transport against loopback peers, and the
// providers the port objects use.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <unistd.h>

#include "NetworkTestSupport.h"
#include "devices/network/CDV_LocalNetworkServers.h"
#include "devices/network/CDV_NetworkTransports.h"
#include "devices/ports/CDV_VrimUsb_Base.h"
#include "transport/CDV_TCPSocket.h"
#include "foundation/CDV_Platform.h"
#include "foundation/CDV_TempFolder.h"

namespace transport_tests {

using namespace nettest;

namespace {

using TransportTest = NetworkFixture;

// Runs the two sending transports against loopback peers: the session transport collects writes
// into a document and submits it as one cutjob message, the print transport collects raw bytes and
// sends them to a printer port. In both, the port record must be set before Open, which finds the
// peer through the scripted discovery by the name in the record; Write, Submit and Close follow.
// The rest tests the chunked sending without a socket, and the providers through which port
// objects get these transports.
CDV_VrimDevicePort RecordFor(uint32_t type, const char* name)
{
  CDV_VrimDevicePort record;
  record.m_nType = type;
  record.m_Path = name;
  return record;
}

// A port object that searches nothing.
class PortObject : public CDV_VrimUsb_Base
{
public:
  bool FindDevice(CDV_VrimCutter*) override { return false; }
};

}  // namespace

TEST_F(TransportTest, TheSendingTransportWritesTheSessionAndSubmitsItToThePeer)
{
  Listener peer;
  ASSERT_TRUE(peer.IsOpen());
  Network().Add("Tablet", kDV_MobileServiceType, "127.0.0.1", uint16_t(peer.Port()));
  // Index 1 is the second sub-model, which becomes model="M2" in the document below.
  m_Acme.m_nSubModelIndex = 1;

  CDV_VrimDevice_GenericLocalNetwork transport(&m_Acme);
  const CDV_VrimDevicePort record = RecordFor(kVrimPortLocalNet, "Tablet");
  transport.SetPortRecord(&record);
  EXPECT_TRUE(transport.FindAndOpen(0, 0, ""));
  TDV_LineSettings settings;
  // The address field of the line settings carries the peer's password here; Open stores it with
  // the listed service, as the check below shows.
  settings.m_strAddress = "pw";
  ASSERT_TRUE(transport.Open(settings));
  // The sending server was made by the open.
  CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerSending);
  ASSERT_NE(server, nullptr);
  EXPECT_STREQ(server->FindService("Tablet")->m_Password.GetBuffer(), "pw");
  // Open can finish before this call because the system completes connections to a listening
  // socket by itself, so one thread can play both sides.
  const int fd = peer.Accept();
  ASSERT_GE(fd, 0);

  uint64_t written = 0;
  ASSERT_TRUE(transport.Write("PD;", 3, written));
  EXPECT_EQ(written, 3u);
  // An empty write is not dropped: it becomes a data element of its own with an empty value.
  ASSERT_TRUE(transport.Write("", 0, written));
  ASSERT_TRUE(transport.Write("\x01\x02\x03\x04", 4, written));
  // Taken before Submit, since the path is needed afterwards to check that the file is gone.
  const std::string path = transport.GetSessionPath();
  EXPECT_NE(path.find("/session-"), std::string::npos);
  // 15 is the length of "/cutsession.xml".
  EXPECT_EQ(path.substr(path.size() - 15), "/cutsession.xml");
  EXPECT_TRUE(IsInsidePrivateTempRoot(path));
  ASSERT_TRUE(transport.Submit());

  // Each write gives one data element, in order and in Base64: "PD;" becomes "UEQ7" and the bytes
  // 1 to 4 become "AQIDBA==".
  const std::string document = "<xml version=\"1.0\" encoding=\"UTF-8\">\n"
                               "<vrim_cut_session>\n"
                               "<cutter company=\"acme\" model=\"M2\" >\n"
                               "</cutter>\n"
                               "<data c=\"UEQ7\" />\n"
                               "<data c=\"\" />\n"
                               "<data c=\"AQIDBA==\" />\n"
                               "</vrim_cut_session>\n"
                               "</xml>\n";
  // The length in the header counts the document only, not the header itself.
  const std::string expected = "cmd:cutjob;" + std::to_string(document.size()) + ";" + document;
  EXPECT_EQ(Listener::Read(fd, expected.size()), expected);
  // The document went with the submission.
  EXPECT_NE(access(path.c_str(), F_OK), 0);
  EXPECT_TRUE(transport.Close());
  uint64_t got = 0;
  char buffer[4];
  EXPECT_FALSE(transport.Read(buffer, sizeof(buffer), got));
  close(fd);
}

// The worker's calls need the main thread to run its queue, which it does first inside Accept and
// then in the wait for done. Joining earlier would leave both threads waiting for each other.
TEST_F(TransportTest, ACutWorkerReachesTheServerThroughTheMainQueue)
{
  Listener peer;
  ASSERT_TRUE(peer.IsOpen());
  Network().Add("Tablet", kDV_MobileServiceType, "127.0.0.1", uint16_t(peer.Port()));
  CDV_VrimDevice_GenericLocalNetwork transport(&m_Acme);
  const CDV_VrimDevicePort record = RecordFor(kVrimPortLocalNet, "Tablet");
  transport.SetPortRecord(&record);
  std::atomic<bool> done{false}, opened{false}, submitted{false}, closed{false};
  std::thread worker([&] {
    opened = transport.Open(TDV_LineSettings());
    uint64_t written = 0;
    transport.Write("PD;", 3, written);
    submitted = transport.Submit();
    closed = transport.Close();
    done = true;
    // Wakes the waiting main thread so that it looks at done again; done must therefore be set
    // first.
    GetMainQueue().Wake();
  });
  const int fd = peer.Accept();
  EXPECT_TRUE(RunMainQueueFor([&] { return done.load(); }, 5000));
  worker.join();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(submitted);
  EXPECT_TRUE(closed);
  // Checked only after the join: a failed ASSERT returns at once, and destroying a thread that is
  // still joinable ends the whole program.
  ASSERT_GE(fd, 0);
  // 11 bytes are just "cmd:cutjob;"; the document itself is checked in the test before.
  const std::string received = Listener::Read(fd, 11);
  EXPECT_EQ(received, "cmd:cutjob;");
  close(fd);
}

TEST_F(TransportTest, TheSendingTransportFailsForAnUnknownPeer)
{
  CDV_VrimDevice_GenericLocalNetwork transport(&m_Acme);
  // Shortens the search for a name that will not appear, so the test does not sit through the
  // default wait.
  transport.SetFindWait(100);
  const CDV_VrimDevicePort record = RecordFor(kVrimPortLocalNet, "Nobody");
  transport.SetPortRecord(&record);
  EXPECT_FALSE(transport.Open(TDV_LineSettings()));
  uint64_t written = 0;
  // After a failed Open, writing and submitting must fail as well.
  EXPECT_FALSE(transport.Write("x", 1, written));
  EXPECT_FALSE(transport.Submit());
}

TEST_F(TransportTest, APrintServerListeningOnlyOn9202IsReachedAfterTwoRefusals)
{
  // A loopback address of its own, so that the fixed ports never meet another listener.
  std::random_device random;
  const std::string host = "127." + std::to_string(1 + random() % 250) + "." + std::to_string(1 + random() % 250) +
                           "." + std::to_string(2 + random() % 250);
  Listener printer(host, 9202);
  ASSERT_TRUE(printer.IsOpen()) << host;
  // The service is announced with port 631, but the raw data has to go to 9202, the only port open
  // on this host.
  Network().Add("Cutter Box", kDV_UsbPrintServiceType, host, 631);

  CDV_VrimDevice_GenericAirPrint transport(&m_Acme);
  const CDV_VrimDevicePort record = RecordFor(kVrimPortAirPrint, "Cutter Box");
  transport.SetPortRecord(&record);
  ASSERT_TRUE(transport.Open(TDV_LineSettings()));
  ASSERT_NE(transport.m_pSocket, nullptr);
  EXPECT_EQ(transport.m_pSocket->GetPort(), 9202);
  EXPECT_EQ(transport.m_pSocket->GetHost(), host);
  const int fd = printer.Accept();
  ASSERT_GE(fd, 0);

  std::string job;
  // The running alphabet makes a lost or misplaced piece visible in the comparison.
  for (int i = 0; i < 130; ++i)
    job.push_back(char('A' + i % 26));
  // Nothing written: nothing to send, and that is no failure.
  EXPECT_TRUE(transport.Submit());
  uint64_t written = 0;
  ASSERT_TRUE(transport.Write(job.data(), 100, written));
  ASSERT_TRUE(transport.Write(job.data() + 100, 30, written));
  // Write only collects, 100 + 30 bytes here; nothing goes to the printer before Submit.
  EXPECT_EQ(transport.m_Pending.size(), 130u);
  ASSERT_TRUE(transport.Submit());
  EXPECT_EQ(Listener::Read(fd, 130), job);
  EXPECT_TRUE(transport.Close());
  EXPECT_TRUE(transport.m_Pending.empty());
  close(fd);
}

TEST_F(TransportTest, APrintServerWithNoRawPortOrNoNameFailsTheOpen)
{
  std::random_device random;
  const std::string host = "127." + std::to_string(1 + random() % 250) + "." + std::to_string(1 + random() % 250) +
                           "." + std::to_string(2 + random() % 250);
  Network().Add("Dead Box", kDV_UsbPrintServiceType, host, 631);
  // Two ways to fail: "Dead Box" is listed, but nobody listens on its host, and "Missing Box" is
  // not listed at all. Neither may leave a socket behind.
  for (const char* name : {"Dead Box", "Missing Box"}) {
    CDV_VrimDevice_GenericAirPrint transport(&m_Acme);
    const CDV_VrimDevicePort record = RecordFor(kVrimPortAirPrint, name);
    transport.SetPortRecord(&record);
    transport.SetFindWait(100);
    EXPECT_FALSE(transport.Open(TDV_LineSettings())) << name;
    EXPECT_EQ(transport.m_pSocket, nullptr) << name;
    // Without a socket nothing written means nothing sent.
    EXPECT_FALSE(transport.Submit()) << name;
  }
}

TEST(PrintServiceChunks, A130ByteJobGoesOutAs64And64And2)
{
  std::vector<uint64_t> chunks;
  const std::vector<uint8_t> job(130, 7);
  EXPECT_TRUE(SendInChunks(job.data(), job.size(), 64, 5, [&](const uint8_t*, uint64_t length, uint64_t& written) {
    chunks.push_back(length);
    written = length;
    return true;
  }));
  // 130 = 64 + 64 + 2: full chunks first, then the remainder.
  EXPECT_EQ(chunks, (std::vector<uint64_t>{64, 64, 2}));
  chunks.clear();
  // With a length of 0 the write function is not called, and the result is still true.
  EXPECT_TRUE(SendInChunks(job.data(), 0, 64, 5, [&](const uint8_t*, uint64_t length, uint64_t& written) {
    chunks.push_back(length);
    written = length;
    return true;
  }));
  EXPECT_TRUE(chunks.empty());
}

TEST(PrintServiceChunks, AChunkRefusedFiveTimesEndsTheSubmission)
{
  struct Case
  {
    bool answer;      // what the write answers
    // A write that answers true but takes nothing counts as a refusal too; otherwise the loop
    // would never end.
    uint64_t taken;   // and how much it takes
  } cases[] = {{false, 0}, {true, 0}};
  for (const Case& test : cases) {
    int calls = 0;
    const std::vector<uint8_t> job(130, 7);
    EXPECT_FALSE(SendInChunks(job.data(), job.size(), 64, 5, [&](const uint8_t*, uint64_t, uint64_t& written) {
      ++calls;
      written = test.taken;
      return test.answer;
    }));
    // All five calls are for the first chunk; after the fifth the later chunks are not tried.
    EXPECT_EQ(calls, 5);
  }
  // Refusals in between successes do not add up.
  int calls = 0;
  const std::vector<uint8_t> job(130, 7);
  EXPECT_TRUE(SendInChunks(job.data(), job.size(), 64, 5, [&](const uint8_t*, uint64_t length, uint64_t& written) {
    ++calls;
    // Calls 1 to 3 are refused and the 4th succeeds, for each of the three chunks: 3 * 4 = 12
    // calls. The nine refusals together exceed the limit of 5, so this passes only because the
    // count starts again after a success.
    const bool refuse = calls % 4 != 0;
    written = refuse ? 0 : length;
    return !refuse;
  }));
  EXPECT_EQ(calls, 12);
}

TEST_F(TransportTest, ThePortObjectsTakeTheFirstListedService)
{
  InstallNetworkTransports();
  ASSERT_NE(GetPortTransportProvider(kDV_SlotLocalNetwork), nullptr);
  ASSERT_NE(GetPortTransportProvider(kDV_SlotAirPrint), nullptr);
  Network().Add("Box One", kDV_UsbPrintServiceType, "127.0.0.1", 631);
  // The first listing makes the browsing server; what it finds is listed from then on.
  CDV_VrimDevicePortList list;
  ASSERT_TRUE(GetPortTransportProvider(kDV_SlotAirPrint)->ListServices(kDV_SlotAirPrint, list));
  CDV_LocalNetworkServerBonjour* server = GetLocalNetworkServer().Get(kDV_ServerUsbPrint);
  ASSERT_NE(server, nullptr);
  // Browsing answers through the main queue, so the service is in the list only after running it.
  ASSERT_TRUE(RunMainQueueFor([&] { return server->GetServices().size() == 1; }, 3000));

  PortObject port;
  // Only a print service is on the network, so the local network attempt finds nothing to take.
  EXPECT_FALSE(port.TryLocalNetwork());
  ASSERT_TRUE(port.TryAirPrint());
  auto* transport = dynamic_cast<CDV_VrimDevice_GenericAirPrint*>(port.GetTransport(kDV_SlotAirPrint));
  ASSERT_NE(transport, nullptr);
  EXPECT_STREQ(transport->GetPortRecord().m_Path.GetBuffer(), "Box One");
  EXPECT_EQ(transport->GetPortRecord().m_nType, uint32_t(kVrimPortAirPrint));
  EXPECT_EQ(port.GetNetworkTransport(), transport);
  // The registrations belong to the process and not to the fixture, so they are taken back here
  // for the tests that follow.
  RegisterPortTransportProvider(kDV_SlotLocalNetwork, nullptr);
  RegisterPortTransportProvider(kDV_SlotAirPrint, nullptr);
}

}  // namespace transport_tests
