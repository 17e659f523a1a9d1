// The online services' HTTP client against web servers on the loopback interface.
#include "foundation/CDV_InternetHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "foundation/CDV_LogFile.h"
#include "foundation/CDV_Url.h"
#include "support/LoopbackHttpServer.h"
#include "support/RawHttpPeer.h"
#include "support/TestSupport.h"

namespace {

using vrimtest::LoopbackServer;
using vrimtest::ScriptedAnswer;

// Collects the answer body and the completion of one request.
struct Exchange
{
  // Guards the fields below, which the worker thread writes during an asynchronous request.
  std::mutex mutex;
  std::condition_variable changed;
  std::string body;
  // Ordinary and multipart requests report to different handlers. Counting them apart shows which
  // one was called.
  int completions = 0;
  int multipartCompletions = 0;
  int64_t code = -1;
  void* request = nullptr;
  std::thread::id thread;

  static size_t OnData(const void* bytes, size_t length, void* self)
  {
    auto* exchange = static_cast<Exchange*>(self);
    std::lock_guard<std::mutex> lock(exchange->mutex);
    // An answer can arrive in several pieces, so the bytes are appended. Returning the full length
    // reports them as taken.
    exchange->body.append(static_cast<const char*>(bytes), length);
    return length;
  }
  static void OnDone(int64_t code, void* request, void* self)
  {
    auto* exchange = static_cast<Exchange*>(self);
    // Notified under the lock: once the waiter runs, the worker is done with the exchange.
    std::lock_guard<std::mutex> lock(exchange->mutex);
    ++exchange->completions;
    exchange->code = code;
    exchange->request = request;
    exchange->thread = std::this_thread::get_id();
    exchange->changed.notify_all();
  }
  static void OnMultipartDone(int64_t code, void* request, void* self)
  {
    auto* exchange = static_cast<Exchange*>(self);
    std::lock_guard<std::mutex> lock(exchange->mutex);
    ++exchange->multipartCompletions;
    exchange->code = code;
    exchange->request = request;
    exchange->changed.notify_all();
  }
  bool WaitDone(int timeoutMs = 5000)
  {
    std::unique_lock<std::mutex> lock(mutex);
    // The condition also covers a completion that came before the wait and wakeups without cause.
    // The result is false when the time runs out.
    return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [this] { return completions + multipartCompletions > 0; });
  }
  // Hands the client a raw pointer to this object, so the exchange has to live until the last
  // callback has run.
  void Attach(CDV_InternetHttp& client)
  {
    client.SetWriteHandler(&Exchange::OnData, this);
    client.SetCompletionHandler(&Exchange::OnDone, this);
    client.SetMultipartCompletionHandler(&Exchange::OnMultipartDone, this);
  }
};

struct PostCase
{
  // With a non-zero escape the text is percent-encoded before sending; the last field is the body
  // the server should see.
  const char* text;
  int escape;
  const char* sent;
};

class HttpPostFieldsTest : public ::testing::TestWithParam<PostCase>
{
};

TEST_P(HttpPostFieldsTest, BodyArrivesAsTheFlagSays)
{
  LoopbackServer server;
  server.Script("/form", 200, "fine");
  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl(server.Base().c_str(), "/form");
  client.SetPostFields(GetParam().text, GetParam().escape);
  int record = 0;
  // Without the asynchronous flag the call returns after the completion has run, so the results
  // can be read at once.
  ASSERT_TRUE(client.Perform(7, 0, &record));
  EXPECT_EQ(exchange.completions, 1);
  // 7 is the caller's own number, handed back unchanged together with the record pointer. It is
  // unrelated to curl's result code.
  EXPECT_EQ(exchange.code, 7);
  EXPECT_EQ(exchange.request, &record);
  EXPECT_EQ(exchange.body, "fine");
  EXPECT_EQ(client.GetLastCurlCode(), 0);
  EXPECT_EQ(client.GetLastHttpStatus(), 200);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, GetParam().sent);
}

// Escaping keeps the separators of a form: "x&y=1 2" becomes "x&y=1%202", with & and = intact.
// With the flag at 0 text passes unchanged, as the row with +, / and = shows.
INSTANTIATE_TEST_SUITE_P(Escapes, HttpPostFieldsTest,
                         ::testing::Values(PostCase{"a+b c", 1, "a%2Bb%20c"}, PostCase{"a+b c", 0, "a+b c"},
                                           PostCase{"v1=QUJD+/w==", 0, "v1=QUJD+/w=="},
                                           PostCase{"x&y=1 2", 1, "x&y=1%202"}));

TEST(InternetHttpTest, EncodeFormValueKeepsOnlyUnreservedBytes)
{
  // A single value is encoded more strictly than a whole form body: & and = become %26 and %3D,
  // since inside a value they must not act as separators.
  EXPECT_EQ(CDV_InternetHttp::EncodeFormValue("a+b c&d=e%f/~_.-"), "a%2Bb%20c%26d%3De%25f%2F~_.-");
  EXPECT_EQ(CDV_InternetHttp::EncodeFormValue("\xC3\xA9"), "%C3%A9");
  EXPECT_EQ(CDV_InternetHttp::EncodeFormValue(nullptr), "");
}

TEST(InternetHttpTest, MultipartCarriesThePartsInOrderWithTheFileByteExact)
{
  LoopbackServer server;
  server.Script("/upload", 200, "0");
  vrimtest::TempDir dir;
  std::string fileBytes;
  // 31 is odd, so the low byte runs through all 256 values before it repeats. The file thus holds
  // zero bytes and line breaks, which a text-based transfer would damage.
  for (int i = 0; i < 3000; ++i)
    fileBytes += static_cast<char>((i * 31) & 0xFF);
  const std::string path = dir.File("pack.vrimz");
  ASSERT_TRUE(vrimtest::WriteBytes(path, fileBytes));

  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl(server.Base().c_str(), "/upload");
  client.AddFormText("userid", "42");
  client.AddFormText("replace", "1");
  client.AddFormFile("upload_file1", path.c_str());
  client.AddFormText("submit", "send");
  ASSERT_TRUE(client.PerformMultipart(5, 0, nullptr));
  EXPECT_EQ(exchange.multipartCompletions, 1);
  // A multipart request must not reach the ordinary completion handler as well.
  EXPECT_EQ(exchange.completions, 0);
  EXPECT_EQ(exchange.code, 5);
  EXPECT_EQ(exchange.body, "0");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // Curl can announce larger posts with this header and then wait for the server's go-ahead.
  EXPECT_FALSE(requests[0].HasHeader("Expect"));
  const auto& parts = requests[0].parts;
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0].name, "userid");
  EXPECT_EQ(parts[0].content, "42");
  EXPECT_EQ(parts[1].name, "replace");
  EXPECT_EQ(parts[1].content, "1");
  EXPECT_EQ(parts[2].name, "upload_file1");
  // Only the last part of the path is sent as the file name; the temporary directory stays out of
  // the request.
  EXPECT_EQ(parts[2].filename, "pack.vrimz");
  EXPECT_EQ(parts[2].content, fileBytes);
  EXPECT_EQ(parts[3].name, "submit");
  EXPECT_EQ(parts[3].content, "send");
}

TEST(InternetHttpTest, MultipartWithAMissingFileFailsBeforeSending)
{
  LoopbackServer server;
  server.Script("/upload", 200, "0");
  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl(server.Base().c_str(), "/upload");
  client.AddFormFile("upload_file1", "/nonexistent/vrim/none.bin");
  // True means that the request was taken on, not that it worked. The failure shows in the
  // completion and in the curl code.
  ASSERT_TRUE(client.PostForm(5, 0, nullptr));
  EXPECT_EQ(exchange.multipartCompletions, 1);
  EXPECT_EQ(client.GetLastCurlCode(), 26);  // read error
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(InternetHttpTest, CookieOfOneAnswerGoesWithTheNextRequest)
{
  LoopbackServer server;
  ScriptedAnswer login;
  login.body = "ok";
  login.headers = {{"Set-Cookie", "sid=abc123; Path=/"}};
  server.Script("/login", login);
  server.Script("/next", 200, "again");
  // One client serves both requests, since it is the client that remembers the cookie between
  // them.
  CDV_InternetHttp_Curl client;
  client.SetUrl(server.Base().c_str(), "/login");
  ASSERT_TRUE(client.Perform(1, 0, nullptr));
  client.SetUrl(server.Base().c_str(), "/next");
  ASSERT_TRUE(client.Perform(2, 0, nullptr));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The first request has no cookie to send; the second returns the name and value, without the
  // Path attribute.
  EXPECT_FALSE(requests[0].HasHeader("Cookie"));
  EXPECT_EQ(requests[1].Header("Cookie"), "sid=abc123");
}

TEST(InternetHttpTest, RedirectsAreFollowedOnlyToWebAddresses)
{
  LoopbackServer server;
  ScriptedAnswer hop;
  hop.redirect = server.Url("/to");
  server.Script("/from", hop);
  server.Script("/to", 200, "arrived");
  ScriptedAnswer bad;
  // A redirect from the web to a local file must end the transfer instead of reading that file.
  bad.redirect = "file:///etc/passwd";
  server.Script("/bad", bad);

  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl(server.Base().c_str(), "/from");
  ASSERT_TRUE(client.Perform(1, 0, nullptr));
  EXPECT_EQ(exchange.body, "arrived");
  EXPECT_EQ(client.GetLastHttpStatus(), 200);
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].path, "/to");

  // A new exchange replaces the first one's handlers, so its body and count start from zero.
  Exchange second;
  second.Attach(client);
  client.SetUrl(server.Base().c_str(), "/bad");
  ASSERT_TRUE(client.Perform(2, 0, nullptr));
  EXPECT_EQ(second.completions, 1);
  EXPECT_EQ(second.body, "");
  EXPECT_EQ(client.GetLastCurlCode(), 1);  // unsupported protocol
  // The requests are /from, /to and /bad; the refused redirect adds none.
  EXPECT_EQ(server.RequestCount(), 3u);
}

TEST(InternetHttpTest, AsynchronousRequestCompletesOnAnotherThreadAndASecondIsRefused)
{
  LoopbackServer server;
  ScriptedAnswer slow;
  slow.body = "late";
  // Long enough for the first transfer to be still running while the calls below are refused.
  slow.delayMs = 300;
  server.Script("/slow", slow);
  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl(server.Base().c_str(), "/slow");
  int record = 0;
  ASSERT_TRUE(client.Perform(3, CDV_InternetHttp::kAsynchronous, &record));
  EXPECT_TRUE(client.IsBusy());
  // While busy, the client refuses a second request whether asynchronous or not, and without
  // calling the completion handler, as the count of 1 below shows.
  EXPECT_FALSE(client.Perform(4, CDV_InternetHttp::kAsynchronous, nullptr));
  EXPECT_FALSE(client.Perform(4, 0, nullptr));
  // The exchange may only be examined after this wait, because until then the worker is still
  // writing to it.
  ASSERT_TRUE(exchange.WaitDone());
  std::lock_guard<std::mutex> lock(exchange.mutex);
  EXPECT_EQ(exchange.completions, 1);
  EXPECT_EQ(exchange.code, 3);
  EXPECT_EQ(exchange.request, &record);
  EXPECT_NE(exchange.thread, std::this_thread::get_id());
  EXPECT_EQ(exchange.body, "late");
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(InternetHttpTest, CancelAbortsASlowAnswerAndStaysReadable)
{
  LoopbackServer server;
  ScriptedAnswer slow;
  // Far longer than the five seconds allowed below, so only the cancellation can end the transfer
  // in time.
  slow.delayMs = 30000;
  server.Script("/slow", slow);
  CDV_InternetHttp_Curl client;
  EXPECT_FALSE(client.Cancel());  // no transfer handle yet
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl(server.Base().c_str(), "/slow");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(client.Perform(3, CDV_InternetHttp::kAsynchronous, nullptr));
  // Waits until the request has reached the server, so that the cancellation meets a running
  // transfer and not one about to start.
  ASSERT_TRUE(server.WaitForRequests(1));
  EXPECT_FALSE(client.IsCancelled());
  EXPECT_TRUE(client.Cancel());
  ASSERT_TRUE(exchange.WaitDone());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(client.IsCancelled());
  EXPECT_EQ(client.GetLastCurlCode(), 42);  // aborted by callback
  // A cancelled request still completes, exactly once.
  EXPECT_EQ(exchange.completions, 1);
}

TEST(InternetHttpTest, ProgressHandlerAbortsWithNonZero)
{
  LoopbackServer server;
  ScriptedAnswer slow;
  slow.delayMs = 30000;
  server.Script("/slow", slow);
  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  int calls = 0;
  // The first call counts to 1 and returns 0 to go on; the second counts to 2 and returns 1, which
  // aborts. A plain counter will do because the request runs synchronously.
  client.SetProgressHandler(
      [](double, double, double, double, void* data) -> int { return ++*static_cast<int*>(data) >= 2 ? 1 : 0; },
      &calls);
  client.SetUrl(server.Base().c_str(), "/slow");
  ASSERT_TRUE(client.Perform(3, CDV_InternetHttp::kReportProgress, nullptr));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(client.GetLastCurlCode(), 42);
  // Curl reports the same code 42 as after a cancellation, so this flag is what tells the two
  // apart.
  EXPECT_FALSE(client.IsCancelled());
  EXPECT_EQ(exchange.completions, 1);
}

TEST(InternetHttpTest, ClosedPortIsLoggedAndToldFromANotFound)
{
  LoopbackServer server;
  server.Script("/missing", 404, "no");
  vrimtest::TempDir dir;
  CDV_LogFile log;
  log.SetCollecting(dir.File("session.txt").c_str());
  CDV_InternetHttp_Curl client;
  client.SetLog(&log);
  Exchange exchange;
  exchange.Attach(client);
  const std::string closed = "http://127.0.0.1:" + std::to_string(vrimtest::ClosedLoopbackPort());
  client.SetUrl(closed.c_str(), "/login?user=me&pw=hunter2");
  client.SetPostFields("v1=secret-hunter2", 0);
  // Taken on even though the port is closed: the failed connection is reported through the
  // completion and curl's code 7, with HTTP status 0.
  ASSERT_TRUE(client.Perform(1, 0, nullptr));
  EXPECT_EQ(exchange.completions, 1);
  EXPECT_EQ(client.GetLastCurlCode(), 7);
  EXPECT_EQ(client.GetLastHttpStatus(), 0);
  const std::string text = log.GetCollectedText();
  // Searching backwards from position 0 can only match at the start, so this tests that the log
  // begins with the given text.
  EXPECT_EQ(text.rfind("CURL Err: 7 ", 0), 0u) << text;
  // Neither the query of the address nor the posted body may reach the log, since both can carry a
  // password.
  EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
  EXPECT_EQ(text.find("user=me"), std::string::npos) << text;

  client.SetUrl(server.Base().c_str(), "/missing");
  ASSERT_TRUE(client.Perform(2, 0, nullptr));
  EXPECT_EQ(exchange.completions, 2);
  // A 404 is a finished transfer as far as curl is concerned: code 0, with the refusal visible
  // only in the HTTP status.
  EXPECT_EQ(client.GetLastCurlCode(), 0);
  EXPECT_EQ(client.GetLastHttpStatus(), 404);
}

TEST(InternetHttpTest, EmptyBaseFailsAtOnceWithoutCompletion)
{
  CDV_InternetHttp_Curl client;
  vrimtest::TempDir dir;
  CDV_LogFile log;
  log.SetCollecting(dir.File("session.txt").c_str());
  client.SetLog(&log);
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl("", "/account/login.php");
  // With no address there is nothing to start, so the call itself returns false and no completion
  // follows, unlike the closed port above. A caller must not wait after false.
  EXPECT_FALSE(client.Perform(1, 0, nullptr));
  EXPECT_FALSE(client.Perform(1, CDV_InternetHttp::kAsynchronous, nullptr));
  EXPECT_EQ(exchange.completions, 0);
  EXPECT_EQ(client.GetLastCurlCode(), CDV_InternetHttp::kNoAddressCode);
  EXPECT_FALSE(client.IsBusy());
  EXPECT_EQ(log.GetCollectedText().rfind("CURL Err: 3 ", 0), 0u);
}

TEST(InternetHttpTest, HeadersAreParsedWithTheFlag)
{
  LoopbackServer server;
  ScriptedAnswer file;
  file.body = "0123456789";
  file.headers = {{"Content-Disposition", "attachment; filename=\"../x.vrim\""}};
  server.Script("/download", file);
  CDV_InternetHttp_Curl client;
  client.SetUrl(server.Base().c_str(), "/download");
  ASSERT_TRUE(client.Perform(3, 0, nullptr));
  // Preset text shows that a failed lookup leaves the name alone. Without the flag the client
  // keeps no headers to look in.
  CDV_String name("before");
  EXPECT_FALSE(GetHeaderFileName(client.GetHeaders(), name));
  EXPECT_STREQ(name.GetBuffer(), "before");

  ASSERT_TRUE(client.Perform(3, CDV_InternetHttp::kParseHeaders, nullptr));
  ASSERT_TRUE(GetHeaderFileName(client.GetHeaders(), name));
  // The server's "../" is dropped, so the name cannot lead out of the directory it is joined to.
  EXPECT_STREQ(name.GetBuffer(), "x.vrim");
  int64_t length = 0;
  ASSERT_TRUE(GetHeaderContentLength(client.GetHeaders(), length));
  EXPECT_EQ(length, 10);
}

TEST(InternetHttpTest, ShortBodyIsATransferErrorWithTheStatedLength)
{
  // Announces 1000 bytes but sends 10 before closing.
  vrimtest::RawHttpPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  const std::string base = "http://127.0.0.1:" + std::to_string(peer.Port());
  client.SetUrl(base.c_str(), "/download");
  client.SetPostFields("v1=1", 0);
  ASSERT_TRUE(client.Perform(3, CDV_InternetHttp::kParseHeaders, nullptr));
  EXPECT_EQ(exchange.completions, 1);
  EXPECT_EQ(client.GetLastCurlCode(), 18);  // partial file
  // Bytes received before the break have already gone to the handler, so a caller must check the
  // curl code before it uses them.
  EXPECT_EQ(exchange.body, "0123456789");
  int64_t length = 0;
  ASSERT_TRUE(GetHeaderContentLength(client.GetHeaders(), length));
  EXPECT_EQ(length, 1000);
  // The posted text has to follow directly after the blank line that ends the request's headers.
  EXPECT_NE(peer.Request().find("\r\n\r\nv1=1"), std::string::npos);
}

TEST(InternetHttpTest, ClientMayBeDeletedFromItsOwnCompletion)
{
  LoopbackServer server;
  server.Script("/x", 200, "x");
  struct Owner
  {
    CDV_InternetHttp_Curl* client = new CDV_InternetHttp_Curl;
    Exchange exchange;
  } owner;
  owner.client->SetUrl(server.Base().c_str(), "/x");
  owner.client->SetCompletionHandler(
      [](int64_t code, void* request, void* data) {
        auto* self = static_cast<Owner*>(data);
        // The client goes first and the waiter is told last. Once notified, the test reads the
        // pointer and leaves the scope that holds the owner, so nothing here may touch it after
        // that.
        delete self->client;
        self->client = nullptr;
        Exchange::OnDone(code, request, &self->exchange);
      },
      &owner);
  ASSERT_TRUE(owner.client->Perform(1, CDV_InternetHttp::kAsynchronous, nullptr));
  ASSERT_TRUE(owner.exchange.WaitDone());
  EXPECT_EQ(owner.client, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Answer headers
// ---------------------------------------------------------------------------------------------

struct FileNameCase
{
  const char* header;
  bool found;
  // Expected content afterwards; where no name is found it is the text set before the call.
  const char* name;
};

class HttpHeaderFileNameTest : public ::testing::TestWithParam<FileNameCase>
{
};

TEST_P(HttpHeaderFileNameTest, NameIsSanitised)
{
  CDV_HttpHeaderRecord headers;
  // The length header behind the tested line must stay readable even when the name is refused.
  const std::string text = std::string("HTTP/1.1 200 OK\r\n") + GetParam().header + "\r\nContent-Length: 1234\r\n\r\n";
  headers.AddText(text.data(), text.size());
  CDV_String name("unchanged");
  EXPECT_EQ(GetHeaderFileName(headers, name), GetParam().found);
  EXPECT_STREQ(name.GetBuffer(), GetParam().name);
  int64_t length = 0;
  ASSERT_TRUE(GetHeaderContentLength(headers, length));
  EXPECT_EQ(length, 1234);
}

// Both kinds of slash cut off directories: the quoted backslash row ends as "c.svg". A name is
// refused when nothing usable remains, as with "..", an empty name or "dir/", and also when it
// contains a control character.
INSTANTIATE_TEST_SUITE_P(
    Names, HttpHeaderFileNameTest,
    ::testing::Values(FileNameCase{"Content-Disposition: attachment; filename=\"x.vrim\"", true, "x.vrim"},
                      FileNameCase{"content-disposition: attachment; filename=y.zip", true, "y.zip"},
                      FileNameCase{"Content-Disposition: attachment; filename=y.zip; size=3", true, "y.zip"},
                      FileNameCase{"Content-Disposition: attachment; filename=\"../../z\"", true, "z"},
                      FileNameCase{"Content-Disposition: attachment; filename=\"a\\\\b\\\\c.svg\"", true, "c.svg"},
                      FileNameCase{"Content-Disposition: attachment; filename=\"..\"", false, "unchanged"},
                      FileNameCase{"Content-Disposition: attachment; filename=\"\"", false, "unchanged"},
                      FileNameCase{"Content-Disposition: attachment; filename=\"a\x01.txt\"", false, "unchanged"},
                      FileNameCase{"Content-Disposition: attachment; filename=\"dir/\"", false, "unchanged"},
                      FileNameCase{"Content-Disposition: attachment", false, "unchanged"},
                      FileNameCase{"X-Other: filename=\"x.vrim\"", false, "unchanged"}));

TEST(HttpHeaderRecordTest, ContentLengthMustBeDecimal)
{
  const char* values[] = {"Content-Length: -5", "Content-Length: 12a", "Content-Length:", "X: 1"};
  for (const char* line : values) {
    CDV_HttpHeaderRecord headers;
    headers.AddLine(line, std::strlen(line));
    // An arbitrary start value that has to survive each failed lookup.
    int64_t length = 77;
    EXPECT_FALSE(GetHeaderContentLength(headers, length)) << line;
    EXPECT_EQ(length, 77);
  }
}

TEST(HttpHeaderRecordTest, StatusLineStartsANewAnswer)
{
  // Two answers in a row, as a followed redirect delivers them. The second status line discards
  // the first answer's headers, so the length is 9 instead of 5 and Location is gone.
  const std::string text =
      "HTTP/1.1 302 Found\r\nLocation: /to\r\nContent-Length: 5\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n";
  CDV_HttpHeaderRecord headers;
  headers.AddText(text.data(), text.size());
  EXPECT_EQ(headers.GetCount(), 1u);
  int64_t length = 0;
  ASSERT_TRUE(GetHeaderContentLength(headers, length));
  EXPECT_EQ(length, 9);
  std::string location;
  EXPECT_FALSE(headers.Find("Location", location));
}

// ---------------------------------------------------------------------------------------------
// Connection check
// ---------------------------------------------------------------------------------------------

TEST(ConnectionCheckTest, TrueWithTheServerUpFalseOnAClosedPortInTime)
{
  LoopbackServer server;
  EXPECT_TRUE(CheckInternetConnection(server.Base().c_str()));
  const std::string closed = "http://127.0.0.1:" + std::to_string(vrimtest::ClosedLoopbackPort()) + "/";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(CheckInternetConnection(closed.c_str()));
  // The check must fail quickly, because a caller waits for its result.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // An empty, null or non-web address counts as not connected.
  EXPECT_FALSE(CheckInternetConnection(""));
  EXPECT_FALSE(CheckInternetConnection(nullptr));
  EXPECT_FALSE(CheckInternetConnection("file:///etc/passwd"));
  EXPECT_EQ(server.RequestCount(), 0u);  // a connection only, no request
}

TEST(ConnectionCheckTest, ConfiguredAddressIsEmptyByDefault)
{
  EXPECT_EQ(GetConnectionCheckAddress(), "");
  EXPECT_FALSE(CheckInternetConnection());
  LoopbackServer server;
  SetConnectionCheckAddress(server.Base().c_str());
  EXPECT_TRUE(CheckInternetConnection());
  // The address is a setting that outlasts the test, so it is reset; null stands for empty again.
  SetConnectionCheckAddress(nullptr);
  EXPECT_FALSE(CheckInternetConnection());
}

}  // namespace

namespace {

TEST(InternetHttpTest, FormPartsAreOwnedAndCleared)
{
  CDV_InternetHttp_Curl client;
  client.AddFormText("userid", "7");
  client.AddFormFile("upload_file1", "/tmp/x.vrimz");
  // Null is ignored, which leaves two parts.
  client.AddFormPart(nullptr);
  ASSERT_EQ(client.GetFormParts().GetCount(), 2u);
  // The file's path is kept in the value; nothing is read from it at this point, so the file need
  // not exist.
  EXPECT_STREQ(client.GetFormParts().Get(1)->m_strValue.GetBuffer(), "/tmp/x.vrimz");
  EXPECT_EQ(client.GetFormParts().Get(1)->m_nKind, kHttpFormFieldFile);
  EXPECT_EQ(client.GetFormParts().Get(0)->m_nKind, kHttpFormFieldText);
  client.ClearFormParts();
  EXPECT_EQ(client.GetFormParts().GetCount(), 0u);

  CDV_HttpFormFieldList list;
  list.Add(new HttpFormField);
  list.Add(new HttpFormField);
  // Empties the list in the same way through the free function, for two records allocated here.
  ClearFormFields(list);
  EXPECT_EQ(list.GetCount(), 0u);
}

}  // namespace

namespace {

TEST(InternetHttpTest, DestroyingTheClientEndsARunningTransferAtOnce)
{
  LoopbackServer server;
  ScriptedAnswer slow;
  slow.delayMs = 30000;
  server.Script("/slow", slow);
  // Declared outside the block because the client's destructor still delivers the completion to
  // it.
  Exchange exchange;
  const auto start = std::chrono::steady_clock::now();
  {
    CDV_InternetHttp_Curl client;
    exchange.Attach(client);
    client.SetUrl(server.Base().c_str(), "/slow");
    ASSERT_TRUE(client.Perform(9, CDV_InternetHttp::kAsynchronous, nullptr));
    // Makes sure that the block is left in the middle of a transfer.
    ASSERT_TRUE(server.WaitForRequests(1));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // No wait is needed: the completion has been delivered by the time the destructor returns.
  EXPECT_EQ(exchange.completions, 1);
  EXPECT_EQ(exchange.code, 9);
}

}  // namespace

namespace {

struct BrokenAnswerCase
{
  const char* answer;
  const char* received;
};

class HttpBrokenAnswerTest : public ::testing::TestWithParam<BrokenAnswerCase>
{
};

TEST_P(HttpBrokenAnswerTest, ConnectionClosedMidBodyIsAPartialTransfer)
{
  vrimtest::RawHttpPeer peer(GetParam().answer);
  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  const std::string base = "http://127.0.0.1:" + std::to_string(peer.Port());
  client.SetUrl(base.c_str(), "/file");
  ASSERT_TRUE(client.Perform(3, 0, nullptr));
  EXPECT_EQ(exchange.completions, 1);
  EXPECT_EQ(client.GetLastCurlCode(), 18);  // partial file
  // The status line arrived intact, so the status is 200 although the body is incomplete. Success
  // needs both this and curl code 0.
  EXPECT_EQ(client.GetLastHttpStatus(), 200);
  EXPECT_EQ(exchange.body, GetParam().received);
}

// The first answer announces 50 bytes and sends 10. The second sends a full chunk of 5 and then 3
// of the next 8 bytes, so "hello" and "wor" arrive.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpBrokenAnswerTest,
    ::testing::Values(BrokenAnswerCase{"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nfirst part", "first part"},
                      BrokenAnswerCase{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n8\r\nwor",
                                       "hellowor"}));

TEST(UrlRawPeerTest, ShortAnswerHoldsNoBytes)
{
  vrimtest::RawHttpPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nfirst part");
  CDV_Url request(peer.Url("/version").c_str(), CDV_Url::kMethodGet);
  // This class gives out no part of a broken answer, whereas the client above passes on what it
  // received.
  EXPECT_FALSE(request.SendRequest(true));
  EXPECT_EQ(request.GetResponseSize(), 0u);
  EXPECT_EQ(request.GetResponse(), nullptr);
  EXPECT_EQ(peer.Request().rfind("GET /version HTTP/1.1\r\n", 0), 0u);
}

}  // namespace

namespace {

TEST(InternetHttpTest, EachRequestSetsItsOwnKindOnTheSameHandle)
{
  LoopbackServer server;
  ScriptedAnswer named;
  named.body = "x";
  named.headers = {{"Content-Disposition", "attachment; filename=n.zip"}};
  server.Script("/a", named);
  CDV_InternetHttp_Curl client;
  Exchange exchange;
  exchange.Attach(client);
  client.SetUrl(server.Base().c_str(), "/a");
  client.AddFormText("submit", "send");
  ASSERT_TRUE(client.PerformMultipart(1, CDV_InternetHttp::kParseHeaders, nullptr));
  CDV_String name;
  ASSERT_TRUE(GetHeaderFileName(client.GetHeaders(), name));
  EXPECT_STREQ(name.GetBuffer(), "n.zip");

  // The second request reuses the client after a multipart one. Neither the form parts nor the
  // kept headers of the first may carry over.
  client.SetPostFields("a=1", 0);
  ASSERT_TRUE(client.Perform(2, 0, nullptr));
  // Emptied because this request did not ask for headers to be parsed, although the server sent
  // the same ones again.
  EXPECT_EQ(client.GetHeaders().GetCount(), 0u);
  // One "x" from each of the two answers, collected by the same exchange.
  EXPECT_EQ(exchange.body, "xx");  // headers never reach the write callback
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  ASSERT_EQ(requests[0].parts.size(), 1u);
  EXPECT_EQ(requests[1].parts.size(), 0u);
  EXPECT_EQ(requests[1].body, "a=1");
  EXPECT_EQ(requests[1].Header("Content-Type"), "application/x-www-form-urlencoded");
}

}  // namespace
