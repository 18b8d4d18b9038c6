// slidebound_models: writes the cast's model files from the model builders, or checks that the
// committed ones are up to date.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "models/ModelCatalog.h"

int main(int argc, char** argv) {
  CLI::App app{"Writes Slidebound's hero and enemy model files from their builders, or checks them."};
  app.require_subcommand(1);
  std::string folder;
  CLI::App* write = app.add_subcommand("write", "write every model file into an asset folder");
  write->add_option("assets", folder, "the asset folder (holding Heroes/ and Enemies/)")->required();
  CLI::App* check = app.add_subcommand("check", "fail and name each model file that is not up to date");
  check->add_option("assets", folder, "the asset folder (holding Heroes/ and Enemies/)")->required();
  CLI11_PARSE(app, argc, argv);
  engine::setLogQuiet(true);
  if (write->parsed()) return ModelCatalog::write(folder, std::cout, std::cerr);
  return ModelCatalog::check(folder, std::cout, std::cerr);
}
