#include "online/internal/CDV_VrimOnlineAccountErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CDV_Platform.h"
#include "ui/CDV_MessageBox.h"

namespace account_error_handler_test {

class ProbeHandler : public CDV_VrimOnlineAccountErrorHandler
{
public:
  ProbeHandler() : CDV_VrimOnlineAccountErrorHandler(nullptr)
  {
    ResultEvent.AddHandler(TDV_EventHandler<long>::Bind(this, &ProbeHandler::OnResult));
  }
  void OnResultOk() override { events.push_back("ok"); }
  void ShowLoginDialog() override { events.push_back("login"); }
  void OnResult(long code) { events.push_back("result " + std::to_string(code)); }

  std::vector<std::string> events;
};

class AccountErrorHandlerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pPreviousServices = &GetDesktopServices();
    SetDesktopServices(&m_services);
    m_pPreviousQueue = &GetMainQueue();
    SetMainQueue(&m_queue);
  }
  void TearDown() override
  {
    SetMainQueue(m_pPreviousQueue);
    SetDesktopServices(m_pPreviousServices);
  }
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> out;
    for (const CDV_AlertRequest& alert : m_services.GetAlerts())
      out.push_back(alert.title + " | " + alert.message);
    return out;
  }
  static std::string Text(int id)
  {
    std::string format;
    EXPECT_TRUE(LoadMessageFormat(id, format)) << id;
    return format;
  }

  CDV_HeadlessDesktopServices m_services;
  CDV_HeadlessMainQueue m_queue;
  CDV_DesktopServices* m_pPreviousServices = nullptr;
  CDV_MainQueue* m_pPreviousQueue = nullptr;
};

TEST_F(AccountErrorHandlerTest, MessageTable)
{
  const std::pair<int64_t, int> cases[] = {{0, 0},       {1, 3065},   {5, 3118}, {6, 3120},
                                           {7, 3178},    {9, 3139},   {2, 3177}, {100, 3177},
                                           {1000, 3177}, {150, 3177}};
  for (const auto& [code, id] : cases)
    EXPECT_EQ(CDV_VrimOnlineAccountErrorHandler::MessageIdOfResult(code), id) << code;
}

TEST_F(AccountErrorHandlerTest, SuccessShowsNothingFiresAndCallsTheHook)
{
  ProbeHandler handler;
  handler.ShowResult(0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(handler.events, (std::vector<std::string>{"result 0", "ok"}));
}

TEST_F(AccountErrorHandlerTest, OtherCodesShowTheNumberedMessage)
{
  ProbeHandler handler;
  handler.ShowResult(2);
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(10000) + " | " +
                                                 "The store could not complete the request (error 2). Please try again later."});
  EXPECT_EQ(handler.events, std::vector<std::string>{"result 2"});
}

TEST_F(AccountErrorHandlerTest, LaterReportsShowOnTheMainThreadAfterReturning)
{
  ProbeHandler handler;
  std::thread worker([&] { handler.ReportResult(1, 1); });
  worker.join();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(handler.events.empty());
  EXPECT_EQ(m_queue.RunPending(), 1u);
  EXPECT_EQ(Messages(), std::vector<std::string>{Text(10000) + " | " + Text(3065)});
  EXPECT_EQ(handler.events, std::vector<std::string>{"result 1"});
}

TEST_F(AccountErrorHandlerTest, PostedCallsToAGoneWindowAreDropped)
{
  auto handler = std::make_unique<ProbeHandler>();
  handler->ReportResult(5, 1);
  handler->RequestLoginDialog(1);
  handler.reset();
  EXPECT_EQ(m_queue.RunPending(), 2u);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(AccountErrorHandlerTest, LoginDialogRunsAtOnceOnTheMainThreadUnlessLater)
{
  ProbeHandler handler;
  handler.RequestLoginDialog(0);
  EXPECT_EQ(handler.events, std::vector<std::string>{"login"});
  handler.RequestLoginDialog(1);
  EXPECT_EQ(handler.events.size(), 1u);
  m_queue.RunPending();
  EXPECT_EQ(handler.events, (std::vector<std::string>{"login", "login"}));
}

}  // namespace account_error_handler_test
