#include "background_thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Ten steps of nice give a thread about a tenth of the weight of one at the program's own when
// both want the processor.
constexpr int kBackgroundSteps = 10;
constexpr int kLowestPriority = 19;

}  // namespace

void YieldToTheWindow() {
  // On Linux the nice value belongs to the thread named by its own id; threads it starts take it
  // over.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, thread);
  if (now == -1 && errno != 0) return;
  setpriority(PRIO_PROCESS, thread, std::min(kLowestPriority, now + kBackgroundSteps));
}
