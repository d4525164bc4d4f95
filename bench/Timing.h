#pragma once

#include <chrono>

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From now until the next InitDll, every server call adds its time to `total`.
void TimeServerCalls(double& total);
