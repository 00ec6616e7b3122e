#pragma once

#include <string>
#include <utility>
#include <vector>

// Runs this program again with the same arguments in a process of its own, with the environment
// variables given set, and waits for it; true when it ended with 0.
bool RunAgain(char** argv, const std::vector<std::pair<std::string, std::string>>& environment);
