/*
 * Forks, puts a fresh copy of the running executable in the child's place, and waits for it to
 * end.
 */
#include "run_again.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

bool RunAgain(char** argv, const std::vector<std::pair<std::string, std::string>>& environment) {
  // Printed before the fork, so that the parent's earlier lines come ahead of the child's.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::perror("execv");
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
