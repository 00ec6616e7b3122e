/*
 * Measures starts by running each of two sibling programs as a child process with its standard
 * output on a pipe. The child prints a clock reading, and Start subtracts the reading it took just
 * before the fork, so loading and initialisation are counted. TimeStartUp gathers the times of
 * both programs and prints their summary; one failed start ends the measurement with 1.
 */
#include "start_up.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The monotonic clock has one origin for all processes of the machine, so a child's reading can be
// compared with the parent's.
long long MonotonicNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The programs built beside this one.
std::string Beside(const char* name) {
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size() - 1);
  // readlink writes no terminator, so the length cuts the string. On failure it becomes empty,
  // rfind gives npos, npos + 1 wraps to 0, and the bare name is returned.
  self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return self.substr(0, self.rfind('/') + 1) + name;
}

// Starts the program and returns the milliseconds from just before its start to its first paint,
// or a negative number when it failed.
double Start(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const long long started = MonotonicNanoseconds();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held this end open, read would never see the end of the pipe if the child
  // died without printing.
  close(out[1]);
  char text[64] = {};
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return (std::atoll(text) - started) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // An even count takes the upper of the two middle values: of 4 values, index 2, the third
  // smallest.
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int TimeStartUp(int repeats) {
  const std::string program = Beside("velmor_start_up"), button = Beside("velmor_one_button");
  std::printf("start-up to the first painted window, offscreen, %d starts each, in turn\n",
              repeats);
  std::vector<double> programTimes, buttonTimes;
  for (int i = 0; i < repeats; ++i) {
    // Either goes first in turn, so that neither always follows the other.
    for (int k = 0; k < 2; ++k) {
      const bool programNow = (i + k) % 2 == 0;
      const double ms = Start(programNow ? program : button);
      if (ms < 0) {
        std::printf("%s did not start\n", (programNow ? program : button).c_str());
        return 1;
      }
      (programNow ? programTimes : buttonTimes).push_back(ms);
    }
  }
  const double p = Median(programTimes), b = Median(buttonTimes);
  std::printf("%-20s %9s %9s\n", "", "median ms", "best ms");
  std::printf("%-20s %9.2f %9.2f\n", "main window", p,
              *std::min_element(programTimes.begin(), programTimes.end()));
  std::printf("%-20s %9.2f %9.2f\n", "one-button window", b,
              *std::min_element(buttonTimes.begin(), buttonTimes.end()));
  std::printf("main window / one button: %.2f\n", b > 0 ? p / b : 0);
  return 0;
}
