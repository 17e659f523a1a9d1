// Requests against a web server on the loopback interface that the test runs itself.
#include "foundation/CDV_Url.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "support/LoopbackHttpServer.h"
#include "support/RawHttpPeer.h"

#include <memory>
#include <thread>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_String.h"
#include "support/TestSupport.h"

namespace {

using vrimtest::LoopbackServer;

std::string Pattern(size_t length)
{
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

TEST(UrlTest, GetReturnsTheServersBytesAndTheirNumber)
{
  LoopbackServer server;
  const std::string body = Pattern(300000);
  server.Server().Get("/data", [&body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "application/octet-stream");
  });
  CDV_Url request(CDV_String(server.Url("/data").c_str()), CDV_Url::kMethodGet);
  ASSERT_TRUE(request.SendRequest(true));
  EXPECT_EQ(request.GetStatusCode(), 200);
  ASSERT_EQ(request.GetResponseSize(), body.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(request.GetResponse()), request.GetResponseSize()),
            body);
}

TEST(UrlTest, FailuresHoldNoBytes)
{
  LoopbackServer server;
  server.Server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("not here", "text/plain");
  });
  server.Server().Get("/away", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("file:///etc/passwd");
  });
  server.Server().Get("/ok", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("fine", "text/plain");
  });

  CDV_Url request(server.Url("/ok").c_str(), CDV_Url::kMethodGet);
  ASSERT_TRUE(request.SendRequest());
  EXPECT_EQ(request.GetResponseSize(), 4u);

  const std::string closed = "http://127.0.0.1:" + std::to_string(vrimtest::ClosedLoopbackPort()) + "/";
  struct Case
  {
    std::string url;
    int method;
  };
  const Case cases[] = {
      {server.Url("/missing"), CDV_Url::kMethodGet},
      {server.Url("/away"), CDV_Url::kMethodGet},   // redirects only to http and https
      {server.Url("/ok"), CDV_Url::kMethodPost},
      {closed, CDV_Url::kMethodGet},
      {"file:///etc/passwd", CDV_Url::kMethodGet},
      {"ftp://127.0.0.1/", CDV_Url::kMethodGet},
  };
  for (const Case& c : cases)
  {
    CDV_Url failing(c.url.c_str(), c.method);
    EXPECT_FALSE(failing.SendRequest()) << c.url;
    EXPECT_EQ(failing.GetResponseSize(), 0u) << c.url;
    EXPECT_EQ(failing.GetResponse(), nullptr) << c.url;
  }
  // A failed request also drops the bytes of an earlier one.
  request.SetUrl(closed.c_str());
  EXPECT_FALSE(request.SendRequest());
  EXPECT_EQ(request.GetResponseSize(), 0u);
}

TEST(UrlTest, LimitsRefuseLongAnswersAndEndSlowOnes)
{
  // Made before the server, so that they outlive its handler threads.
  std::mutex lock;
  std::condition_variable wake;
  bool released = false;
  LoopbackServer server;
  const std::string body = Pattern(1000);
  server.Server().Get("/data", [&body](const httplib::Request&, httplib::Response& response) {
    response.set_content(body, "application/octet-stream");
  });
  server.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("application/octet-stream", [&](size_t, httplib::DataSink& sink) {
      sink.write("x", 1);
      std::unique_lock<std::mutex> hold(lock);
      wake.wait_for(hold, std::chrono::seconds(5), [&] { return released; });
      sink.done();
      return true;
    });
  });

  CDV_Url request(server.Url("/data").c_str(), CDV_Url::kMethodGet);
  request.SetLimits(0, 999);
  EXPECT_FALSE(request.SendRequest());
  EXPECT_EQ(request.GetResponseSize(), 0u);
  request.SetLimits(0, 1000);
  ASSERT_TRUE(request.SendRequest());
  EXPECT_EQ(request.GetResponseSize(), 1000u);

  CDV_Url slow(server.Url("/slow").c_str(), CDV_Url::kMethodGet);
  slow.SetLimits(1, CDV_Url::kMaxResponseSize);
  EXPECT_FALSE(slow.SendRequest());
  EXPECT_EQ(slow.GetResponseSize(), 0u);
  {
    std::lock_guard<std::mutex> hold(lock);
    released = true;
  }
  wake.notify_all();
}

TEST(UrlTest, PeerOpensOnlyWebAddresses)
{
  CDV_HeadlessDesktopServices services;
  SetDesktopServices(&services);
  CDVNS_Object* member = nullptr;
  EXPECT_FALSE(LaunchUrlPeer(member));
  SetUrlOnPeer(member, CDV_String("https://example.org/a"));   // nothing held: nothing happens
  CDVNS_Url* peer = CreateUrlPeer(member);
  ASSERT_EQ(member, peer);
  SetUrlOnPeer(member, CDV_String("https://example.org/a"));
  EXPECT_EQ(peer->GetUrl(), "https://example.org/a");
  EXPECT_TRUE(LaunchUrlPeer(member));
  SetUrlOnPeer(member, CDV_String("javascript:alert(1)"));
  EXPECT_FALSE(LaunchUrlPeer(member));
  CreateUrlPeer(member);   // the old peer is released first
  EXPECT_EQ(static_cast<CDVNS_Url*>(member)->GetUrl(), "");
  ReleaseObjCMember(member);
  EXPECT_EQ(member, nullptr);
  ReleaseObjCMember(member);
  SetDesktopServices(nullptr);
  EXPECT_EQ(services.GetOpenedUrls(), (std::vector<std::string>{"https://example.org/a"}));
}

} // namespace
