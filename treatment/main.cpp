// varnel9: the treatment scenario editor.
#include <cstdio>

int main() {
  std::puts("varnel9: the treatment scenario editor is not built yet.");
  return 0;
}
