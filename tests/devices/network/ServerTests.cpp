// The server over loopback sockets with a scripted discovery: listening, publishing, one peer
// at a time, the browse list, resolution bounds and the process-wide entries.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unistd.h>

#include "NetworkTestSupport.h"
#include "devices/network/CDV_LocalNetworkServer.h"
#include "devices/network/CDV_LocalNetworkServers.h"

namespace server_tests {

using namespace nettest;

namespace {

// Runs the server against loopback clients and the scripted discovery. Attach routes the server's
// callbacks into an Events object, and the tests run the main queue until its counters reach the
// expected value, because the events arrive from there. The publish and withdraw counts of the
// shared Network() show what the server told the discovery. One test leaves the script aside and
// talks to a running Avahi daemon.
struct Events
{
  int connected = 0, lost = 0, stopped = 0, added = 0, removed = 0;
  // One string for each data callback, so the number of entries shows how the bytes were grouped
  // and not only that they came.
  std::vector<std::string> blocks;
};

// The callbacks are plain function pointers and cannot capture, so the Events object travels as
// the user data and each lambda casts it back.
void Attach(CDV_LocalNetworkServer& server, Events& events)
{
  server.m_pUserData = &events;
  server.m_pfnOnConnected = [](void* c) { ++static_cast<Events*>(c)->connected; };
  server.m_pfnOnLostConnection = [](void* c) { ++static_cast<Events*>(c)->lost; };
  server.m_pfnOnStopped = [](void* c) { ++static_cast<Events*>(c)->stopped; };
  server.m_pfnOnServiceAdded = [](CDV_LocalNetworkService*, void* c) { ++static_cast<Events*>(c)->added; };
  server.m_pfnOnServiceRemoved = [](void* c) { ++static_cast<Events*>(c)->removed; };
  // The length is passed on explicitly, so zero bytes inside a block are kept.
  server.m_pfnOnDataReceived = [](const uint8_t* bytes, uint64_t length, void* c) {
    static_cast<Events*>(c)->blocks.emplace_back(reinterpret_cast<const char*>(bytes), length);
  };
}

using ServerTest = NetworkFixture;

// Starts the server with the events attached and connects a loopback client; the client, or -1.
int StartAndConnect(CDV_LocalNetworkServerBonjour& server, Events& events)
{
  // Attached before the start, so that no event of the start or the connection is missed.
  Attach(server, events);
  if (!server.Init(kDV_MobileServiceType) || !server.Start(nullptr, 2) || server.GetPort() == 0)
    return -1;
  const int client = ConnectClient(server.GetPort());
  // The wait compares with exactly 1, so the Events object must be a fresh one. On a timeout the
  // socket is closed here; on success the caller has to close it.
  if (client >= 0 && !RunMainQueueFor([&] { return events.connected == 1; }, 3000)) {
    close(client);
    return -1;
  }
  return client;
}

}  // namespace

TEST_F(ServerTest, APeerConnectsSends300BytesAndLeavesAndTheServiceIsPublishedAgain)
{
  CDV_LocalNetworkServerBonjour server;
  Events events;
  const int client = StartAndConnect(server, events);
  ASSERT_GE(client, 0);
  EXPECT_TRUE(server.IsRunning());
  EXPECT_EQ(server.GetPublishedName(), "Vrim Test");
  EXPECT_EQ(Network().publishCount, 1);
  // The state is 2 while a peer is connected and 0 again after it has left.
  EXPECT_EQ(server.GetState(), 2);
  // Connected: nobody else finds the service.
  EXPECT_FALSE(server.IsPublished());
  // The peer's arrival withdraws the service and its leaving publishes it once more, hence one
  // withdrawal here and a publish count of 2 further down.
  EXPECT_EQ(Network().withdrawCount, 1);

  const std::string bytes(300, 'x');
  ASSERT_TRUE(SendAllBytes(client, bytes));
  ASSERT_TRUE(RunMainQueueFor([&] { return !events.blocks.empty(); }, 3000));
  ASSERT_EQ(events.blocks.size(), 1u);
  EXPECT_EQ(events.blocks[0].size(), 300u);

  // The result is the number of characters sent, 5 for "hello", without a terminating zero.
  EXPECT_EQ(server.SendText("hello"), 5);
  EXPECT_EQ(Listener::Read(client, 5), "hello");

  close(client);
  ASSERT_TRUE(RunMainQueueFor([&] { return events.lost == 1; }, 3000));
  EXPECT_EQ(server.GetState(), 0);
  EXPECT_FALSE(server.IsConnected());
  EXPECT_EQ(Network().publishCount, 2);

  // A new peer gets in.
  const int second = ConnectClient(server.GetPort());
  ASSERT_GE(second, 0);
  // The counter is never reset, so the second peer brings it to 2.
  EXPECT_TRUE(RunMainQueueFor([&] { return events.connected == 2; }, 3000));
  close(second);

  EXPECT_TRUE(server.Stop());
  EXPECT_FALSE(server.IsRunning());
  EXPECT_GE(events.stopped, 1);
  // A stopped server sends nothing and reports 0 bytes.
  EXPECT_EQ(server.SendData("x", 1), 0);
}

// Init still succeeds; the refusal shows only in Start, which must not leave the server listening
// without a publication.
TEST_F(ServerTest, ARefusedPublicationEndsTheStart)
{
  Network().refusePublish = true;
  CDV_LocalNetworkServerBonjour server;
  ASSERT_TRUE(server.Init(kDV_MobileServiceType));
  EXPECT_FALSE(server.Start(nullptr, 2));
  EXPECT_FALSE(server.IsRunning());
}

TEST_F(ServerTest, TheBrowserListsOthersButNeverItself)
{
  // Two services of different types: the server browses for the mobile type, so only "Tablet" may
  // be listed.
  Network().Add("Tablet", kDV_MobileServiceType, "127.0.0.1", 1);
  Network().Add("Printer", kDV_UsbPrintServiceType, "127.0.0.1", 2);
  CDV_LocalNetworkServerBonjour server;
  Events events;
  Attach(server, events);
  ASSERT_TRUE(server.Init(kDV_MobileServiceType));
  ASSERT_TRUE(server.Start(nullptr, 2));
  // This wait is meant to run out. Its condition needs the server's own name in the list, which
  // must never happen, so the 300 ms give a wrong entry time to turn up before the list is
  // checked.
  RunMainQueueFor([&] { return events.added >= 1 && server.FindService("Vrim Test") != nullptr; }, 300);
  ASSERT_EQ(server.GetServices().size(), 1u);
  EXPECT_STREQ(server.GetServices()[0]->m_Name.GetBuffer(), "Tablet");
  // Names are compared with their letter case.
  EXPECT_EQ(server.FindService("tablet"), nullptr);
  Network().Remove("Tablet");
  ASSERT_TRUE(RunMainQueueFor([&] { return events.removed == 1; }, 3000));
  EXPECT_TRUE(server.GetServices().empty());
}

TEST_F(ServerTest, AddAndRemoveServiceCompareNameAndHost)
{
  CDV_LocalNetworkServerBonjour server;
  EXPECT_TRUE(server.AddService("A", "10.0.0.1", 1));
  EXPECT_TRUE(server.AddService("A", "10.0.0.2", 2));
  EXPECT_FALSE(server.RemoveService("A", "10.0.0.3"));
  EXPECT_TRUE(server.RemoveService("A", "10.0.0.2"));
  ASSERT_EQ(server.GetServices().size(), 1u);
  EXPECT_EQ(server.GetServices()[0]->m_Port, 1);
}

TEST_F(ServerTest, AResolutionThatNeverAnswersEndsFalseInTime)
{
  // The last argument marks the service silent: it is listed like the other, but its resolution
  // gets no answer.
  Network().Add("Mute", kDV_UsbPrintServiceType, "127.0.0.1", 9, true);
  Network().Add("Loud", kDV_UsbPrintServiceType, "127.0.0.9", 631);
  CDV_LocalNetworkServerBonjour server;
  ASSERT_TRUE(server.Init(kDV_UsbPrintServiceType));
  server.SetWaits(2000, 300);
  ASSERT_TRUE(server.Browse());
  ASSERT_TRUE(RunMainQueueFor([&] { return server.GetServices().size() == 2; }, 3000));
  CDV_LocalNetworkServer_ResolvedService resolved;
  // A steady clock, so a change of the system time cannot distort the measured wait.
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_FALSE(server.ResolveService(server.FindService("Mute"), &resolved));
  const auto waited = std::chrono::steady_clock::now() - begin;
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  // The upper limit is far above the 300 ms wait to leave room for a busy machine, yet still
  // catches a wait that does not end.
  EXPECT_LT(waited, std::chrono::milliseconds(3000));
  EXPECT_EQ(server.GetStatusCode(), 4);
  // The resolution that timed out must not block the next one on the same server.
  ASSERT_TRUE(server.ResolveService(server.FindService("Loud"), &resolved));
  EXPECT_STREQ(resolved.m_Host.GetBuffer(), "127.0.0.9");
  EXPECT_EQ(resolved.m_Port, 631);
  EXPECT_FALSE(server.IsRunning());  // browsing neither publishes nor listens
  EXPECT_EQ(Network().publishCount, 0);
}

TEST_F(ServerTest, TheEntriesAreMadeOnDemandAndOnlyTheMobileOneIsStarted)
{
  CDV_LocalNetworkServers& servers = GetLocalNetworkServer();
  // Holds only if earlier tests left no entries behind; the fixture empties the process's servers
  // after each of its tests.
  for (int slot = 0; slot < kDV_ServerCount; ++slot)
    EXPECT_EQ(servers.Get(slot), nullptr);
  ASSERT_TRUE(StartUsbPrintServer(servers));
  ASSERT_TRUE(StartSendingServer(servers));
  ASSERT_TRUE(StartMobileServer(servers, false));
  EXPECT_EQ(servers.Get(kDV_ServerUsbPrint)->GetType(), "_riousbprint._tcp");
  // The sending and the mobile entry share a service type but are separate servers in separate
  // slots.
  EXPECT_EQ(servers.Get(kDV_ServerSending)->GetType(), "_vrimmobile._tcp");
  EXPECT_EQ(servers.Get(kDV_ServerMobile)->GetType(), "_vrimmobile._tcp");
  EXPECT_EQ(servers.Get(kDV_ServerSpool), nullptr);
  // Browsing only: nothing published, nothing listening.
  EXPECT_EQ(Network().publishCount, 0);
  EXPECT_FALSE(servers.Get(kDV_ServerUsbPrint)->IsRunning());
  EXPECT_FALSE(servers.Get(kDV_ServerMobile)->IsRunning());
  // The entry exists already from the browse-only call; asking again with true makes it listen and
  // publish.
  ASSERT_TRUE(StartMobileServer(servers, true));
  EXPECT_TRUE(servers.Get(kDV_ServerMobile)->IsRunning());
  EXPECT_EQ(Network().publishCount, 1);
  servers.Clear();
  EXPECT_EQ(servers.Get(kDV_ServerMobile), nullptr);
}

// Does not use the fixture, which would install the scripted discovery. Without a daemon the test
// is skipped, not failed.
TEST(AvahiIntegration, PublishesAndFindsItselfWhenADaemonRuns)
{
  if (!IsAvahiDaemonRunning())
    GTEST_SKIP() << "no avahi daemon answers";
  auto publisher = CreateAvahiServiceDiscovery();
  auto browser = CreateAvahiServiceDiscovery();
  std::string published, found;
  TDV_DnsServiceEvents events;
  events.published = [&](const std::string& name) { published = name; };
  publisher->SetEvents(events);
  TDV_DnsServiceEvents seen;
  seen.added = [&](const std::string& name) { found = name; };
  browser->SetEvents(seen);
  ASSERT_TRUE(publisher->Publish("_vrimtest._tcp", "Vrim Integration", 40404));
  ASSERT_TRUE(browser->Browse("_vrimtest._tcp"));
  // Compares with the name reported as published, which may differ from the requested one. The
  // check for empty is needed because both strings start empty and would match at once.
  EXPECT_TRUE(RunMainQueueFor([&] { return !published.empty() && found == published; }, 5000));
}

TEST_F(ServerTest, AWholeBlockGoesOutWhenThePeerTakesItSlowly)
{
  CDV_LocalNetworkServerBonjour server;
  Events events;
  const int client = StartAndConnect(server, events);
  ASSERT_GE(client, 0);
  // More than the socket buffers hold: single writes come back short and the rest waits for room.
  std::string block(8 * 1024 * 1024, '\0');
  // The values repeat every 251 bytes: index 0 gives 0, 1 gives 7, 36 gives 252 % 251 = 1. As 251
  // is prime, a piece lost or moved by a power of two shifts the pattern and is noticed.
  for (size_t i = 0; i < block.size(); ++i)
    block[i] = char(i * 7 % 251);
  std::string received;
  // Reading has to happen on a second thread: SendAll returns only when the whole block is out,
  // and that needs someone to make room meanwhile.
  std::thread reader([&] { received = Listener::Read(client, block.size(), 5000); });
  EXPECT_TRUE(server.SendAll(block.data(), block.size()));
  // The join comes before the comparison because the thread writes to received.
  reader.join();
  EXPECT_EQ(received.size(), block.size());
  // Compared inside EXPECT_TRUE so that a failure does not print two strings of 8 MiB.
  EXPECT_TRUE(received == block);
  close(client);
}

}  // namespace server_tests
