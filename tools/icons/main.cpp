// Paints the game's icon atlas into the file a start of the game loads instead of painting it:
//   slidebound_icons PATH
#include <cstdio>
#include <string>

#include "shell/art/IconAtlas.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PATH\n", argc > 0 ? argv[0] : "slidebound_icons");
    return 2;
  }
  const IconAtlas atlas;
  std::string error;
  if (!atlas.writeCache(argv[1], error)) {
    std::fprintf(stderr, "slidebound_icons: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
