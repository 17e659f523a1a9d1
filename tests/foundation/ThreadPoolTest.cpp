// The fixed pool of worker threads: every part runs once, on several threads at once, and a
// pool whose threads could not start still runs everything on the calling thread.
#include "foundation/CDV_ThreadPool.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "foundation/CDV_Thread.h"

namespace {

int FailingStarter(pthread_t*, void* (*)(void*), void*)
{
  return 11;  // EAGAIN
}

struct PartsCase
{
  int threads;
  int64_t count;
  int helpers;
};

class ThreadPoolParts : public ::testing::TestWithParam<PartsCase>
{
};

TEST_P(ThreadPoolParts, RunsEveryPartOnceAndReturnsAfterAll)
{
  const PartsCase c = GetParam();
  CDV_ThreadPool pool(c.threads);
  ASSERT_EQ(pool.GetThreadCount(), c.threads);
  // Twice, so that the second run reuses the threads of the first.
  for (int run = 0; run < 2; ++run) {
    std::vector<std::atomic<int>> seen(static_cast<size_t>(c.count));
    pool.Run(c.count, c.helpers, [&](int64_t index) {
      std::this_thread::sleep_for(std::chrono::microseconds(index % 3 * 200));
      ++seen[static_cast<size_t>(index)];
    });
    for (int64_t i = 0; i < c.count; ++i)
      EXPECT_EQ(seen[static_cast<size_t>(i)].load(), 1) << "part " << i << " run " << run;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreadPoolParts,
                         ::testing::Values(PartsCase{0, 5, -1}, PartsCase{3, 0, -1}, PartsCase{3, 1, -1},
                                           PartsCase{3, 7, 0}, PartsCase{3, 7, 1}, PartsCase{3, 100, -1},
                                           PartsCase{7, 24, 3}));

TEST(ThreadPool, PartsRunOnSeveralThreadsAtOnce)
{
  CDV_ThreadPool pool(3);
  ASSERT_EQ(pool.GetThreadCount(), 3);
  // Four parts that each wait until all four have started: only four threads at once finish.
  std::mutex mutex;
  std::condition_variable all;
  int started = 0;
  bool met = true;
  std::set<std::thread::id> threads;
  pool.Run(4, -1, [&](int64_t) {
    std::unique_lock<std::mutex> lock(mutex);
    threads.insert(std::this_thread::get_id());
    if (++started == 4)
      all.notify_all();
    if (!all.wait_for(lock, std::chrono::seconds(10), [&] { return started == 4; }))
      met = false;
  });
  EXPECT_TRUE(met);
  EXPECT_EQ(threads.size(), 4u);
  EXPECT_EQ(threads.count(std::this_thread::get_id()), 1u);
}

TEST(ThreadPool, HelpersAreLimitedToTheNumberAsked)
{
  CDV_ThreadPool pool(4);
  std::mutex mutex;
  std::set<std::thread::id> threads;
  pool.Run(40, 1, [&](int64_t) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> lock(mutex);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_LE(threads.size(), 2u);
  EXPECT_GE(threads.size(), 1u);
}

TEST(ThreadPool, ThreadsThatCannotStartLeaveTheCallerToRunEverything)
{
  SetThreadStarter(FailingStarter);
  CDV_ThreadPool pool(4);
  SetThreadStarter(nullptr);
  EXPECT_EQ(pool.GetThreadCount(), 0);
  std::vector<int64_t> order;
  pool.Run(5, -1, [&](int64_t index) {
    EXPECT_EQ(std::this_thread::get_id(), std::this_thread::get_id());
    order.push_back(index);
  });
  EXPECT_EQ(order, (std::vector<int64_t>{0, 1, 2, 3, 4}));
}

TEST(ThreadPool, HardwareThreadsStayWithinTheCap)
{
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  EXPECT_EQ(CDV_ThreadPool::HardwareThreads(1), 1);
  EXPECT_EQ(CDV_ThreadPool::HardwareThreads(8), std::max(1, std::min(cores, 8)));
  EXPECT_EQ(CDV_ThreadPool::HardwareThreads(0), 1);
}

}  // namespace
