#include "background_thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A nice of 10 gives a thread a tenth of the weight of one at 0 when both want the processor.
constexpr int kBackgroundNice = 10;

}  // namespace

void YieldToTheWindow() {
  // On Linux the nice value belongs to the thread named by its own id.
  const auto thread = static_cast<id_t>(syscall(SYS_gettid));
  if (getpriority(PRIO_PROCESS, thread) < kBackgroundNice) {
    setpriority(PRIO_PROCESS, thread, kBackgroundNice);
  }
}
