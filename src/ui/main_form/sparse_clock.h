#pragma once

#include <algorithm>
#include <chrono>

// The steady clock read at most every few calls. A read costs about as much as a cheap step of a
// run, which asks for the time at every step; the calls between two reads answer the time last
// read. How many calls pass without a read follows how long the calls took before the last read:
// as many as are expected to take kLongestAge, at most kMostUnread. The time answered is thus at
// most about kLongestAge old while the steps keep their pace.
class SparseClock {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kLongestAge = std::chrono::microseconds(25);
  static constexpr int kMostUnread = 16;

  // read: the clock itself; tests give their own.
  explicit SparseClock(Clock::time_point (*read)() = &Clock::now) : read_(read) {}

  // The time, read afresh or as last read.
  Clock::time_point Now() {
    ++calls_;
    if (unread_ > 0) {
      --unread_;
      return last_;
    }
    const Clock::time_point time = read_();
    const Clock::duration perCall = (time - last_) / calls_;
    unread_ = perCall > Clock::duration::zero()
                  ? static_cast<int>(std::min<Clock::rep>(kLongestAge / perCall, kMostUnread))
                  : kMostUnread;
    last_ = time;
    calls_ = 0;
    return time;
  }

  // The time read now; the calls after it are spaced from here, the next one reads again.
  Clock::time_point Fresh() {
    last_ = read_();
    calls_ = 0;
    unread_ = 0;
    return last_;
  }

 private:
  Clock::time_point (*read_)();
  Clock::time_point last_{};
  Clock::rep calls_ = 0;  // since the last read
  int unread_ = 0;        // calls still to be answered without a read
};
