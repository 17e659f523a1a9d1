// The HTTP client against an https server on the loopback interface whose certificate comes
// from a certificate authority the test makes for itself.
#include "foundation/CDV_InternetHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackHttpServer.h"
#include "support/RunCommand.h"
#include "support/TestSupport.h"

namespace {

// Runs the openssl tool with the arguments; true when it exits with 0.
bool RunOpenssl(std::vector<std::string> arguments)
{
  // Callers pass only the subcommand and its options; the program name has to be the first
  // element.
  arguments.insert(arguments.begin(), "openssl");
  return vrimtest::RunCommand(std::move(arguments)) == 0;
}

// A certificate authority and a server certificate for 127.0.0.1 signed by it, in `dir`.
bool MakeThrowawayCertificates(const vrimtest::TempDir& dir)
{
  const std::string ca = dir.File("ca.pem");
  const std::string caKey = dir.File("ca.key");
  const std::string key = dir.File("server.key");
  const std::string request = dir.File("server.csr");
  const std::string extensions = dir.File("server.ext");
  // The address goes in as an IP entry of the subject alternative name, the kind a client compares
  // when the URL's host is an address literal.
  if (!vrimtest::WriteBytes(extensions, "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"))
    return false;
  // The order matters: the third command signs with the authority's certificate and key from the
  // first and takes the request from the second. The chain stops at the first command that fails.
  return RunOpenssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                     "-keyout", caKey, "-out", ca, "-days", "1", "-subj", "/CN=Vrim Test CA", "-addext",
                     "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
         RunOpenssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key,
                     "-out", request, "-subj", "/CN=127.0.0.1"}) &&
         RunOpenssl({"x509", "-req", "-in", request, "-CA", ca, "-CAkey", caKey, "-CAcreateserial", "-out",
                     dir.File("server.pem"), "-days", "1", "-extfile", extensions});
}

// Serves one POST route over TLS on its own thread for as long as the object lives. The
// environment setting is declared before the server, so it is made first and undone last.
class LoopbackHttpsServer
{
public:
  LoopbackHttpsServer(const std::string& certificate, const std::string& key)
      : m_noProxy("no_proxy", "127.0.0.1"), m_server(certificate.c_str(), key.c_str())
  {
    m_server.Post("/secure", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("sealed answer", "text/plain");
    });
    // Binding happens before the thread starts, so the port the system picked is already known
    // when the constructor returns.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until the thread is accepting connections, so that a request made right after
    // construction finds a listener. The wait ends after five seconds in either case.
    while (!m_server.is_running() && std::chrono::steady_clock::now() < limit)
      std::this_thread::yield();
  }
  ~LoopbackHttpsServer()
  {
    m_server.stop();
    // Destroying a std::thread that is still joinable ends the program, so the loop is stopped
    // first and the thread then joined.
    m_thread.join();
  }
  // Covers both ways the setup can fail: a certificate or key that does not load, and a bind that
  // yields no positive port.
  bool IsValid() const { return m_server.is_valid() && m_port > 0; }
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(m_port); }
  int Port() const { return m_port; }

private:
  vrimtest::ScopedEnv m_noProxy;
  httplib::SSLServer m_server;
  int m_port = 0;
  std::thread m_thread;
};

// Appends, because a body may arrive in several pieces. By libcurl's convention for write
// callbacks, returning the full length means that every byte was taken.
size_t Collect(const void* bytes, size_t length, void* data)
{
  static_cast<std::string*>(data)->append(static_cast<const char*>(bytes), length);
  return length;
}

TEST(InternetHttpsTest, ServerIsTrustedOnlyThroughTheGivenAuthority)
{
  vrimtest::TempDir dir;
  ASSERT_TRUE(MakeThrowawayCertificates(dir)) << "the openssl tool is needed";
  LoopbackHttpsServer server(dir.File("server.pem"), dir.File("server.key"));
  ASSERT_TRUE(server.IsValid());

  // The system's authorities do not know the server.
  CDV_InternetHttp_Curl untrusting;
  std::string body;
  untrusting.SetWriteHandler(&Collect, &body);
  untrusting.SetUrl(server.Base().c_str(), "/secure");
  // A failed handshake still counts as a performed request here; the outcome is read from the curl
  // code.
  ASSERT_TRUE(untrusting.Perform(1, 0, nullptr));
  EXPECT_EQ(untrusting.GetLastCurlCode(), 60);  // peer certificate cannot be verified
  EXPECT_EQ(body, "");

  CDV_InternetHttp_Curl client;
  client.SetCaFile(dir.File("ca.pem").c_str());
  client.SetWriteHandler(&Collect, &body);
  client.SetUrl(server.Base().c_str(), "/secure");
  ASSERT_TRUE(client.Perform(1, 0, nullptr));
  EXPECT_EQ(client.GetLastCurlCode(), 0);
  EXPECT_EQ(client.GetLastHttpStatus(), 200);
  EXPECT_EQ(body, "sealed answer");

  // The host name is checked too: the certificate names 127.0.0.1, not "localhost".
  vrimtest::ScopedEnv noProxy("no_proxy", "127.0.0.1,localhost");
  // Collect only appends, so the earlier answer has to go before the body can be checked for
  // emptiness.
  body.clear();
  std::string other = server.Base();
  other.replace(other.find("127.0.0.1"), 9, "localhost");
  client.SetUrl(other.c_str(), "/secure");
  ASSERT_TRUE(client.Perform(2, 0, nullptr));
  EXPECT_EQ(client.GetLastCurlCode(), 60);
  EXPECT_EQ(body, "");
}

}  // namespace
