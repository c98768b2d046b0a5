// shelvo9: the distribution library manager.
#include <cstdio>

int main() {
  std::puts("shelvo9: the distribution library manager is not built yet.");
  return 0;
}
