// kavrin31: the acute analysis.
#include <cstdio>

int main() {
  std::puts("kavrin31: the acute analysis is not built yet.");
  return 0;
}
