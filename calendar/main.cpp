// sorv914: the calendar analysis.
#include <cstdio>

int main() {
  std::puts("sorv914: the calendar analysis is not built yet.");
  return 0;
}
