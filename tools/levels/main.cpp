// slidebound_levels: validates, solves, writes the hints of and shows the game's stage boards.
#include <CLI/CLI.hpp>

#include <iostream>

#include "levels/LevelFiles.h"
#include "levels/LevelTool.h"

int main(int argc, char** argv) {
  CLI::App app{"Validates, solves, writes the hints of and shows Slidebound's stage boards."};
  app.require_subcommand(1);
  LevelTool::Options options;
  // Set before the options are declared, because capture_default_str below takes the folder's
  // current value for the help text.
  options.folder = LevelFiles::defaultFolder();
  // -1 stands for "not given", which keeps an explicit --stars 0 distinct from leaving the option
  // out.
  int stars = -1;
  std::string weapon;

  // The subcommands bind their options to the same variables. They do not disturb one another,
  // since a run accepts just one subcommand.
  auto common = [&](CLI::App* sub, const std::string& targets) {
    sub->add_option("--levels", options.folder, "folder of the campaign's board files")
        ->capture_default_str();
    sub->add_option("targets", options.targets, targets);
  };
  auto entryOptions = [&](CLI::App* sub) {
    sub->add_option("--stars", stars, "enter the board with this many stars (with a file or an index)");
    sub->add_option("--weapon", weapon,
                    "enter with 'sword', 'bow' (sword and bow, bow selected) or 'both' "
                    "(sword and bow, sword selected)")
        ->check(CLI::IsMember({"sword", "bow", "both"}));
  };

  CLI::App* validate =
      app.add_subcommand("validate", "check the level contract, the design rules and winnability");
  common(validate, "board files (checked alone) or stage indexes; none: every stage");
  entryOptions(validate);
  validate->add_flag("--contract-only", options.contractOnly, "skip the campaign's design rules");
  validate->add_flag("--table", options.table, "print the table of the boards in markdown");

  CLI::App* solve = app.add_subcommand("solve", "print a shortest solution from each entry state");
  common(solve, "board files or stage indexes");
  entryOptions(solve);

  CLI::App* hint = app.add_subcommand("hint", "write the shortest solutions into the boards' hints");
  common(hint, "chapter numbers; none: every chapter");
  hint->add_flag("--dry-run", options.dryRun, "print the rewritten files instead of writing them");

  CLI::App* show = app.add_subcommand("show", "print a board as text with its solution");
  common(show, "board files or stage indexes");
  entryOptions(show);
  show->add_flag("--steps", options.steps, "draw the board after every move");

  CLI::App* lint = app.add_subcommand("lint", "check that every board needs its ideas and its scenery");
  common(lint, "board files (linted alone) or stage indexes; none: every stage");
  entryOptions(lint);
  lint->add_flag("--table", options.table, "print the lint's figures of the boards in markdown");

  // The macro returns from main by itself after a parse error or a request for help, so the code
  // below sees only accepted arguments.
  CLI11_PARSE(app, argc, argv);
  // Either option alone creates an entry state, with the other at its default: --stars 5 enters
  // with the sword only, --weapon bow with 0 stars. With neither, options.entry stays empty and
  // the commands can use the proved entry states.
  if (stars >= 0 || !weapon.empty()) {
    LevelEntry entry;
    entry.stars = static_cast<std::uint16_t>(stars < 0 ? 0 : stars);
    // "both" sets hasBow but not bowSelected, and "bow" sets both; "sword" or no weapon leaves
    // both false.
    entry.hasBow = weapon == "bow" || weapon == "both";
    entry.bowSelected = weapon == "bow";
    options.entry = entry;
  }
  if (validate->parsed()) return LevelTool::validate(options, std::cout, std::cerr);
  if (solve->parsed()) return LevelTool::solve(options, std::cout, std::cerr);
  if (hint->parsed()) return LevelTool::hint(options, std::cout, std::cerr);
  if (lint->parsed()) return LevelTool::lint(options, std::cout, std::cerr);
  // One subcommand is required and the other four were tested above, so this can only be show.
  return LevelTool::show(options, std::cout, std::cerr);
}
