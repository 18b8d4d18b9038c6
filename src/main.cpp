// Slidebound's entry point. The game scenes arrive with the stage code; until then the program
// reports that there is nothing to play yet.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("slidebound %s\n", SLIDEBOUND_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: slidebound [--help] [--version]\n");
      return 0;
    }
  }
  std::fprintf(stderr, "slidebound: no game scene exists yet; the engine core is built and tested\n");
  return 1;
}
