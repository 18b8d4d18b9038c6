#pragma once
// The level tool's four commands, apart from the command line so that tests can run them:
//   validate  every board loads, keeps the level contract and the design rules, and is winnable
//             from every state in which a chapter run can enter it; the stored hint wins it;
//   solve     a shortest solution from each entry state, with the states explored;
//   hint      writes the shortest solution from the canonical entry state into each board's hint;
//   show      prints a board as text, with its solution;
//   lint      every board needs the ideas it shows, reaches every piece and has little dead scenery.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/LevelState.h"

/// Static commands of the level tool; each returns the process exit status.
class LevelTool {
 public:
  LevelTool() = delete;

  /// What the commands are run on.
  struct Options {
    /// The folder of the campaign's board files.
    std::string folder;
    /// Board files or stage indexes to work on; empty: the whole campaign.
    std::vector<std::string> targets;
    /// An entry state chosen on the command line, for boards outside the campaign or to override.
    std::optional<LevelEntry> entry;
    /// validate: check only the level contract and winnability, not the campaign's design rules.
    bool contractOnly = false;
    /// validate, lint: print the table of the boards (markdown) after the checks.
    bool table = false;
    /// hint: print what would be written instead of writing it.
    bool dryRun = false;
    /// show: draw the board after every move of the solution.
    bool steps = false;
  };

  /// The validate command.
  static int validate(const Options& options, std::ostream& out, std::ostream& err);
  /// The solve command.
  static int solve(const Options& options, std::ostream& out, std::ostream& err);
  /// The hint command; targets are chapter numbers.
  static int hint(const Options& options, std::ostream& out, std::ostream& err);
  /// The show command.
  static int show(const Options& options, std::ostream& out, std::ostream& err);
  /// The lint command; with `table`, prints the lint's figures of every board (markdown).
  static int lint(const Options& options, std::ostream& out, std::ostream& err);
};
