// tovex08: the residue file converter.
#include <cstdio>

int main() {
  std::puts("tovex08: the residue file converter is not built yet.");
  return 0;
}
