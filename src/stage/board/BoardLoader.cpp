/*
 * Chains the parser and the builder, and wraps the result as a file loader for the engine's
 * resources.
 */
#include "stage/board/BoardLoader.h"

#include "board/BoardParser.h"
#include "stage/board/BoardBuilder.h"

std::unique_ptr<engine::GameObject> BoardLoader::load(std::string_view text, const std::string& file,
                                                      std::string& error) const {
  BoardParseResult parsed = BoardParser::parse(text, file);
  if (!parsed) {
    error = parsed.error;
    return nullptr;
  }
  // Only the tree is kept; the symbol lookup is dropped once the hooks have run.
  return BoardBuilder::build(*parsed.board, hooks_).root;
}

void BoardLoader::registerWith(engine::Resources& resources) const {
  // The lambda owns a copy, so hooks changed on this loader afterwards have no effect.
  resources.registerFileLoader(
      std::string(EXTENSION),
      [loader = *this](std::string_view text, const std::string& file, std::string& error) {
        return loader.load(text, file, error);
      });
}
