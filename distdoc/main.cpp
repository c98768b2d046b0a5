// distview3: the distribution file documentation tool.
#include <cstdio>

int main() {
  std::puts("distview3: the distribution file documentation tool is not built yet.");
  return 0;
}
