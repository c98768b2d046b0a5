// menumatch2: the dietary matching file generator.
#include <cstdio>

int main() {
  std::puts("menumatch2: the dietary matching file generator is not built yet.");
  return 0;
}
