// pelqmain31: the dietary main program.
#include <cstdio>

int main() {
  std::puts("pelqmain31: the dietary main program is not built yet.");
  return 0;
}
