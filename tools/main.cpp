// make-installation DIR [--persons N] [--seed S]: writes a synthetic program
// folder in the installation's file formats.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: make-installation DIR [--persons N] [--seed S]\n");
    return 2;
  }
  return 0;
}
