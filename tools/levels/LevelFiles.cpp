/*
 * Maps stage indexes to board files and moves their text in and out. Chapter and stage lists are
 * computed from GameProgress, not from what lies in the folder, so a listed stage may have no
 * file. Failures come back as messages that start with the path.
 */
#include "levels/LevelFiles.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "progress/GameProgress.h"

std::string LevelFiles::defaultFolder() { return std::string(SLIDEBOUND_SOURCE_ASSET_DIR) + "/Levels"; }

std::string LevelFiles::pathOf(const std::string& folder, std::int32_t index) {
  return folder + "/" + std::to_string(index) + ".board";
}

std::vector<std::int32_t> LevelFiles::chapters() {
  std::vector<std::int32_t> out;
  // With an upcoming stage of 501 this gives 5, and the loop lists chapters 1 to 4.
  const std::int32_t comingSoon = GameProgress::UPCOMING_STAGE / 100;
  for (std::int32_t c = 1; c < comingSoon; ++c) out.push_back(c);
  return out;
}

std::vector<std::int32_t> LevelFiles::stagesOf(std::int32_t chapter) {
  std::vector<std::int32_t> out;
  const std::int32_t n = GameProgress::getTotalStages(chapter);
  // Chapter 2 with three stages gives 201, 202 and 203.
  for (std::int32_t s = 1; s <= n; ++s) out.push_back(chapter * 100 + s);
  return out;
}

std::vector<std::int32_t> LevelFiles::allStages() {
  std::vector<std::int32_t> out;
  for (std::int32_t c : chapters())
    for (std::int32_t index : stagesOf(c)) out.push_back(index);
  return out;
}

bool LevelFiles::read(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

bool LevelFiles::write(const std::string& path, const std::string& text, std::string& error) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out errors of buffered data while they can still be reported.
    out.flush();
    if (!out) {
      error = temporary + ": cannot be written";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    error = path + ": cannot be replaced";
    return false;
  }
  return true;
}

BoardParseResult LevelFiles::load(const std::string& path) {
  std::string text;
  BoardParseResult result;
  // On a failed read the result goes back unparsed, carrying only the error.
  if (!read(path, text, result.error)) return result;
  return BoardParser::parse(text, path);
}
