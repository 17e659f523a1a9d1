// The workspace's job runner while its please-wait window waits for its delay: the main thread
// serves its queue meanwhile, as it does once the window is up, so that the delay is no span in
// which the program does not answer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/CDV_Platform.h"
#include "workspace/CDV_VrimWorkspaceJob.h"

namespace workspace_job_delay_test {

TEST(WorkspaceJobDelay, TheMainQueueIsServedWhileTheWindowWaitsForItsDelay)
{
  const int64_t saved = GetWorkspaceJobWindowDelay();
  // No window within the test's time: the whole job runs in the delay.
  SetWorkspaceJobWindowDelay(600000);
  std::atomic<bool> ran{false};
  bool seen = false;
  const bool started = RunWorkspaceJob(
      [&] {
        GetMainQueue().PostAsync([&] { ran = true; });
        // Bounded: a main thread that serves nothing leaves the task waiting until the job ends.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ran && std::chrono::steady_clock::now() < until)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        seen = ran;
      },
      nullptr);
  SetWorkspaceJobWindowDelay(saved);
  ASSERT_TRUE(started);
  EXPECT_TRUE(seen) << "a task the worker posted did not run on the main thread within 20 s of the job's delay";
  EXPECT_TRUE(ran);
}

}  // namespace workspace_job_delay_test
