// Threads and worker jobs with the headless main queue and a virtual clock.
#include "foundation/CDV_Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

#include "foundation/CDV_Platform.h"
#include "foundation/CDV_Sleeper.h"
#include "foundation/internal/CDV_WorkerThreadParams.h"

namespace thread_test {

namespace {

// A headless window that tells when it is deleted.
class RecordingHud : public CDV_HeadlessPleaseWaitHud
{
public:
  explicit RecordingHud(std::atomic<bool>* deleted)
    : CDV_HeadlessPleaseWaitHud(CDV_PleaseWaitOptions()), m_pDeleted(deleted)
  {
  }
  ~RecordingHud() override { m_pDeleted->store(true); }

private:
  std::atomic<bool>* m_pDeleted;
};

// What the job's handlers saw.
struct JobLog
{
  CDV_VirtualSleeper* clock = nullptr;
  CDV_PleaseWaitHud* hud = nullptr;
  std::atomic<bool>* hudDeleted = nullptr;
  std::atomic<int> starts{0};
  std::atomic<int> works{0};
  std::atomic<int> dones{0};
  std::atomic<bool> workOnMain{true};
  std::atomic<bool> hudUpDuringWork{false};
  std::atomic<uint64_t> workAt{0};
  bool doneOnMain = false;
  bool hudGoneAtDone = false;
  uint64_t doneAt = 0;

  void OnStart(CDV_WorkerThreadParams*) { ++starts; }
  void OnWork(CDV_WorkerThreadParams*)
  {
    ++works;
    workOnMain = CDV_Thread::IsMainThread();
    workAt = clock->NowMs();
    hudUpDuringWork = hud != nullptr && hud->IsWindowUp();
  }
  void OnDone(CDV_WorkerThreadParams* job)
  {
    ++dones;
    doneOnMain = CDV_Thread::IsMainThread();
    hudGoneAtDone = job->m_pHud == nullptr && (hudDeleted == nullptr || hudDeleted->load());
    doneAt = clock->NowMs();
  }
};

class ThreadTest : public ::testing::Test
{
protected:
  void SetUp() override { SetSleeper(&m_clock); }
  void TearDown() override
  {
    SetSleeper(nullptr);
    SetThreadStarter(nullptr);
  }

  void Bind(CDV_WorkerThreadParams& job, JobLog& log)
  {
    log.clock = &m_clock;
    job.m_StartEvent.AddHandler(CDV_WorkerThreadParams::Event::Handler::Bind(&log, &JobLog::OnStart));
    job.m_WorkEvent.AddHandler(CDV_WorkerThreadParams::Event::Handler::Bind(&log, &JobLog::OnWork));
    job.m_DoneEvent.AddHandler(CDV_WorkerThreadParams::Event::Handler::Bind(&log, &JobLog::OnDone));
  }

  CDV_VirtualSleeper m_clock;
};

int FailingStarter(pthread_t*, void* (*)(void*), void*)
{
  return EAGAIN;
}

TEST_F(ThreadTest, JobWorksOffTheMainThreadAndIsDoneOnItAfterTheWindowClosed)
{
  ASSERT_TRUE(CDV_Thread::IsMainThread());
  CDV_WorkerThreadParams job;
  JobLog log;
  Bind(job, log);
  std::atomic<bool> deleted{false};
  job.m_pHud = new RecordingHud(&deleted);
  log.hud = job.m_pHud;
  log.hudDeleted = &deleted;

  ASSERT_TRUE(CDV_WorkerThreadParams::Run(&job));

  EXPECT_EQ(log.works.load(), 1);
  EXPECT_FALSE(log.workOnMain.load());
  EXPECT_TRUE(log.hudUpDuringWork.load());
  EXPECT_EQ(log.dones.load(), 1);
  EXPECT_TRUE(log.doneOnMain);
  EXPECT_TRUE(log.hudGoneAtDone);
  EXPECT_EQ(log.starts.load(), 0);
  // One second on the worker before the work, one on the main thread after the window closed.
  const std::vector<CDV_VirtualSleeper::Pause> pauses = m_clock.GetPauses();
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0].milliseconds, 1000u);
  EXPECT_FALSE(pauses[0].mainThread);
  EXPECT_EQ(pauses[1].milliseconds, 1000u);
  EXPECT_TRUE(pauses[1].mainThread);
  EXPECT_EQ(log.workAt.load(), 1000u);
  EXPECT_EQ(log.doneAt, 2000u);
}

TEST_F(ThreadTest, JobWithoutWindowWorksAtOnceAndIsDoneOnTheCaller)
{
  CDV_WorkerThreadParams job;
  JobLog log;
  Bind(job, log);
  ASSERT_TRUE(CDV_WorkerThreadParams::Run(&job));
  EXPECT_EQ(log.works.load(), 1);
  EXPECT_FALSE(log.workOnMain.load());
  EXPECT_EQ(log.dones.load(), 1);
  EXPECT_TRUE(log.doneOnMain);
  EXPECT_TRUE(m_clock.GetPauses().empty());
}

TEST_F(ThreadTest, JobWhoseThreadCannotStartFiresNothingAndDropsTheWindow)
{
  SetThreadStarter(FailingStarter);
  CDV_WorkerThreadParams job;
  JobLog log;
  Bind(job, log);
  std::atomic<bool> deleted{false};
  job.m_pHud = new RecordingHud(&deleted);
  EXPECT_FALSE(CDV_WorkerThreadParams::Run(&job));
  EXPECT_TRUE(deleted.load());
  EXPECT_EQ(job.m_pHud, nullptr);
  EXPECT_EQ(log.works.load() + log.dones.load(), 0);
  CDV_Thread thread;
  EXPECT_FALSE(thread.Start([](void*) {}, nullptr));
  EXPECT_FALSE(thread.Join());
}

TEST_F(ThreadTest, ResetClearsTheFieldsAndTheHandlers)
{
  CDV_WorkerThreadParams job;
  JobLog log;
  Bind(job, log);
  int owner = 0;
  job.m_pOwner = &owner;
  job.m_bPreview = 1;
  job.m_bFinal = 1;
  job.m_pUndoAction = &owner;
  job.m_nEndCode = 5;
  job.Reset();
  EXPECT_EQ(job.m_pOwner, nullptr);
  EXPECT_EQ(job.m_bPreview, 0);
  EXPECT_EQ(job.m_bFinal, 0);
  EXPECT_EQ(job.m_pUndoAction, nullptr);
  EXPECT_EQ(job.m_nEndCode, 0);
  EXPECT_EQ(job.m_pHud, nullptr);
  ASSERT_TRUE(CDV_WorkerThreadParams::Run(&job));
  EXPECT_EQ(log.works.load(), 0);
  EXPECT_EQ(log.dones.load(), 0);
}

TEST_F(ThreadTest, JoinOnTheMainThreadRunsTasksPostedMeanwhile)
{
  struct Shared
  {
    std::atomic<bool> ranOnMain{false};
  } shared;
  CDV_Thread thread;
  // The thread waits for a task that only the main thread can run: Join must serve the queue.
  ASSERT_TRUE(thread.Start(
      [](void* argument) {
        auto* state = static_cast<Shared*>(argument);
        GetMainQueue().PostSync([state] { state->ranOnMain = CDV_Thread::IsMainThread(); });
      },
      &shared));
  EXPECT_TRUE(thread.Join());
  EXPECT_TRUE(shared.ranOnMain.load());
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_FALSE(thread.Join());
}

TEST_F(ThreadTest, ForgottenThreadsRunDetached)
{
  std::atomic<int> runs{0};
  auto count = [](void* argument) {
    static_cast<std::atomic<int>*>(argument)->fetch_add(1);
    GetMainQueue().Wake();
  };
  EXPECT_TRUE(CDV_Thread::Start(nullptr, count, &runs));
  {
    CDV_Thread unjoined;
    EXPECT_TRUE(CDV_Thread::Start(&unjoined, count, &runs));
    EXPECT_FALSE(unjoined.Start(count, &runs));   // still holds its first thread
  }
  GetMainQueue().RunUntil([&runs] { return runs.load() == 2; });
  EXPECT_EQ(runs.load(), 2);
}

TEST_F(ThreadTest, PleaseWaitWindowStaysUpUntilTheFunctionReturns)
{
  struct Params : CDV_ThreadParams
  {
    std::atomic<bool> sawWindow{false};
    std::atomic<bool> onMain{true};
  } params;
  CDV_ThreadPleaseWaitUI window("Please wait");
  params.m_pPleaseWait = &window;
  ASSERT_TRUE(CDV_Thread::RunWithPleaseWait(
      [](CDV_ThreadParams* base) {
        auto* p = static_cast<Params*>(base);
        p->onMain = CDV_Thread::IsMainThread();
        GetMainQueue().RunUntil([p] { return p->m_pPleaseWait->IsUp(); });
        p->sawWindow = true;
      },
      &params));
  EXPECT_TRUE(params.sawWindow.load());
  EXPECT_FALSE(params.onMain.load());
  EXPECT_TRUE(window.WasClosed());
  EXPECT_FALSE(window.IsUp());
  EXPECT_TRUE(window.m_Mutex.IsCreated());
}

TEST(MutexTest, MadeOnDemand)
{
  CDV_Mutex mutex;
  EXPECT_FALSE(mutex.IsCreated());
  EXPECT_EQ(mutex.m_nValue, 0);
  mutex.Lock();
  EXPECT_TRUE(mutex.IsCreated());
  mutex.Unlock();
  mutex.Create();
  EXPECT_TRUE(mutex.IsCreated());
}

TEST(MutexTest, DestroyFreesAndLocksReportTheirOutcome)
{
  CDV_Mutex mutex;
  EXPECT_FALSE(mutex.Unlock());  // nothing to unlock
  EXPECT_TRUE(mutex.Destroy());  // nothing held: still true
  EXPECT_TRUE(mutex.Lock());
  EXPECT_TRUE(mutex.Unlock());
  EXPECT_TRUE(mutex.Destroy());
  EXPECT_FALSE(mutex.IsCreated());
  EXPECT_FALSE(mutex.Unlock());
  EXPECT_TRUE(mutex.Lock());  // made again
  EXPECT_TRUE(mutex.IsCreated());
  EXPECT_TRUE(mutex.Unlock());
}

TEST(SleeperTest, VirtualClockRecordsPausesAndMovesOn)
{
  CDV_VirtualSleeper clock;
  clock.Sleep(250);
  clock.Advance(50);
  clock.Sleep(1000);
  EXPECT_EQ(clock.NowMs(), 1300u);
  EXPECT_EQ(clock.GetPauseLengths(), (std::vector<uint64_t>{250, 1000}));
  EXPECT_EQ(clock.GetPauses()[1].at, 300u);
  SetSleeper(&clock);
  GetSleeper().Sleep(5);
  SetSleeper(nullptr);
  EXPECT_EQ(clock.NowMs(), 1305u);
  uint64_t first = GetSleeper().NowMs();
  EXPECT_GE(GetSleeper().NowMs(), first);
}

} // namespace

}  // namespace thread_test
