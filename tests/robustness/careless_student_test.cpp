/*
 * Runs a seeded student for a set number of actions and passes when Run() returns no problems.
 * Meanwhile a second thread polls the student's heartbeat and aborts the process when it stands
 * still too long, since a hung event loop could not end the test itself. The printed seed lets a
 * run be repeated.
 */
#include "careless_student.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Unset and empty both give the fallback; text that does not start with a number gives 0.
long long EnvironmentNumber(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : fallback;
}

// Ends the process when the event loop stops turning for a long time: a hang.
class Watchdog {
 public:
  explicit Watchdog(const std::atomic<long long>& heartbeat)
      : thread_([this, &heartbeat] {
          long long last = -1;
          int stillSeconds = 0;
          while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long long now = heartbeat.load();
            stillSeconds = (now == last) ? stillSeconds + 1 : 0;
            last = now;
            // The counter counts polls of 200 ms, not seconds: the 151st unchanged one in a row
            // trips it, after about 30.2 s.
            if (stillSeconds > 5 * 30) {
              std::fprintf(stderr, "the window has not answered for 30 s: a hang\n");
              std::abort();
            }
          }
        }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }

 private:
  // Declared before thread_, so it is initialized before the thread reads it.
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// VELMOR_ROBUSTNESS_ACTIONS and VELMOR_ROBUSTNESS_SEED set a longer or another run.
TEST(CarelessStudent, NothingCrashesHangsOrShowsAnUnknownMessage) {
  const long long actions = EnvironmentNumber("VELMOR_ROBUSTNESS_ACTIONS", 400);
  const unsigned seed =
      static_cast<unsigned>(EnvironmentNumber("VELMOR_ROBUSTNESS_SEED", 20261222));
  CarelessStudent student(seed, actions);
  Watchdog watchdog(student.Heartbeat());
  const QStringList problems = student.Run();
  std::printf("seed %u: %lld actions, %lld runs, %lld messages, %lld windows\n", seed, actions,
              student.RunsStarted(), student.MessagesAnswered(), student.WindowsOpened());
  for (const auto& [what, count] : student.Others().Counts()) {
    std::printf("  %s: %lld\n", qPrintable(what), count);
  }
  std::printf("  longest wait for a cancelled study: %lld ms\n",
              student.Others().LongestCancelMilliseconds());
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
