// tarro31: the chronic analysis.
#include <cstdio>

int main() {
  std::puts("tarro31: the chronic analysis is not built yet.");
  return 0;
}
