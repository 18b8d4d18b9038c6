// The layering check: reads the house map (docs/layers.map) and every #include of the code areas it
// names, and fails with file:line and the broken rule on an include the map does not allow, on a file
// that belongs to no room, and on include cycles between rooms. Entries of the map that no longer
// match anything (a stale allow or place) fail too, so the map never carries dead exceptions.
//
// Usage: layering_check <repository root> <map file>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Area {
  std::string name;
  // Room name -> tier (0 is lowest). An area without rooms is one room named after the area.
  std::map<std::string, int> tiers;
};

struct Uses {
  std::string prefix;  // an area name or a path under one
  std::set<std::string> areas;
};

struct Place {
  std::string prefix;
  std::string area;
  std::string room;
  int line = 0;
  bool used = false;
};

struct Allow {
  std::string from;
  std::string to;
  int line = 0;
  bool used = false;
};

struct Map {
  std::vector<Area> areas;
  std::vector<Uses> uses;
  std::vector<Place> places;
  std::vector<Allow> allows;
  std::vector<std::string> roots;
};

struct Room {
  std::string area;
  std::string name;
  std::string id() const { return area + "/" + name; }
};

struct Problems {
  int count = 0;
  void report(const std::string& where, const std::string& what) {
    std::cout << where << ": " << what << "\n";
    ++count;
  }
};

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string trimSlash(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

bool underPrefix(const std::string& path, const std::string& prefix) {
  return path == prefix || (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                            path[prefix.size()] == '/');
}

std::optional<Map> readMap(const fs::path& file, Problems& problems) {
  std::ifstream in(file);
  if (!in) {
    problems.report(file.string(), "cannot read the map");
    return std::nullopt;
  }
  Map map;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    const std::string where = file.string() + ":" + std::to_string(number);
    const std::string& kind = w[0];
    if (kind == "area" && w.size() >= 2) {
      Area area{trimSlash(w[1]), {}};
      int tier = 0;
      for (std::size_t i = 2; i < w.size(); ++i) {
        if (w[i] == "<") {
          ++tier;
          continue;
        }
        // "a, b" and "a ,b" both separate rooms of one tier.
        std::string item = w[i];
        std::string name;
        for (char c : item + ",") {
          if (c == ',') {
            if (!name.empty()) area.tiers[name] = tier;
            name.clear();
          } else {
            name += c;
          }
        }
      }
      map.areas.push_back(std::move(area));
    } else if (kind == "uses" && w.size() >= 2) {
      Uses uses{trimSlash(w[1]), {}};
      for (std::size_t i = 2; i < w.size(); ++i) uses.areas.insert(trimSlash(w[i]));
      map.uses.push_back(std::move(uses));
    } else if (kind == "place" && w.size() == 3) {
      const std::string target = trimSlash(w[2]);
      const auto slash = target.find('/');
      map.places.push_back({trimSlash(w[1]), target.substr(0, slash),
                            slash == std::string::npos ? std::string() : target.substr(slash + 1), number});
    } else if (kind == "allow" && w.size() == 3) {
      map.allows.push_back({w[1], w[2], number});
    } else if (kind == "roots" && w.size() >= 2) {
      for (std::size_t i = 1; i < w.size(); ++i) map.roots.push_back(trimSlash(w[i]));
    } else {
      problems.report(where, "not a line of the map: \"" + line + "\"");
    }
  }
  if (map.areas.empty()) problems.report(file.string(), "the map names no area");
  if (map.roots.empty()) map.roots.push_back(".");
  return map;
}

const Area* findArea(const Map& map, const std::string& name) {
  for (const Area& a : map.areas)
    if (a.name == name) return &a;
  return nullptr;
}

// The room of a repository path, or nothing when the path lies in no area.
std::optional<Room> roomOf(Map& map, const std::string& path, bool markPlaces) {
  Place* best = nullptr;
  for (Place& p : map.places)
    if (underPrefix(path, p.prefix) && (!best || p.prefix.size() > best->prefix.size())) best = &p;
  if (best) {
    if (markPlaces) best->used = true;
    const Area* area = findArea(map, best->area);
    return Room{best->area, best->room.empty() && area && area->tiers.empty() ? best->area : best->room};
  }
  const auto slash = path.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string areaName = path.substr(0, slash);
  const Area* area = findArea(map, areaName);
  if (!area) return std::nullopt;
  if (area->tiers.empty()) return Room{areaName, areaName};
  const std::string rest = path.substr(slash + 1);
  return Room{areaName, rest.substr(0, rest.find('/'))};
}

int tierOf(const Map& map, const Room& room) {
  const Area* area = findArea(map, room.area);
  if (!area || area->tiers.empty()) return 0;
  const auto it = area->tiers.find(room.name);
  return it == area->tiers.end() ? -1 : it->second;
}

// Whether a "uses" line speaks for a file: a line naming an area speaks for the files of that area
// (placed ones included), a line naming a path for the files under it.
bool speaksFor(const Uses& u, const std::string& path, const Room& room) {
  if (u.prefix.find('/') == std::string::npos) return u.prefix == room.area;
  return underPrefix(path, u.prefix);
}

// Every area that a file may include besides its own.
std::set<std::string> usableAreas(const Map& map, const std::string& path, const Room& room) {
  std::set<std::string> out;
  for (const Uses& u : map.uses)
    if (speaksFor(u, path, room)) out.insert(u.areas.begin(), u.areas.end());
  return out;
}

struct Include {
  std::string from;  // repository path of the including file
  int line = 0;
  std::string written;  // as written between the quotes or brackets
  std::string to;       // repository path of the included file
};

bool isSource(const fs::path& p) {
  static const std::set<std::string> kinds{".h", ".hpp", ".hh", ".inl", ".ipp", ".cpp", ".cc", ".cxx", ".c"};
  return kinds.count(p.extension().string()) > 0;
}

std::string repoPath(const fs::path& root, const fs::path& p) {
  return fs::relative(p, root).lexically_normal().generic_string();
}

// Where the compiler would find `written`: beside the including file (quoted form only), then under
// each include root of the map.
std::optional<std::string> resolve(const fs::path& root, const Map& map, const std::string& from,
                                   const std::string& written, bool quoted) {
  std::vector<fs::path> bases;
  if (quoted) bases.push_back((root / from).parent_path());
  for (const std::string& r : map.roots) bases.push_back(root / r);
  for (const fs::path& base : bases) {
    const fs::path candidate = (base / written).lexically_normal();
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) {
      const std::string rel = repoPath(root, candidate);
      if (rel.rfind("..", 0) == 0) continue;  // outside the repository
      return rel;
    }
  }
  return std::nullopt;
}

std::vector<Include> scan(const fs::path& root, const Map& map, const std::vector<std::string>& files) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<Include> out;
  for (const std::string& file : files) {
    std::ifstream in(root / file);
    std::string text;
    bool inBlockComment = false;
    for (int number = 1; std::getline(in, text); ++number) {
      // Skip block comments that start a line; an include inside one is not compiled.
      if (inBlockComment) {
        if (text.find("*/") != std::string::npos) inBlockComment = false;
        continue;
      }
      const auto first = text.find_first_not_of(" \t");
      if (first != std::string::npos && text.compare(first, 2, "/*") == 0 &&
          text.find("*/", first + 2) == std::string::npos) {
        inBlockComment = true;
        continue;
      }
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      const bool quoted = m[1] == "\"";
      if (auto to = resolve(root, map, file, m[2], quoted)) out.push_back({file, number, m[2], *to});
    }
  }
  return out;
}

// Rooms that reach each other through includes: the strongly connected parts of the room graph with
// more than one room (Tarjan's algorithm).
std::vector<std::vector<std::string>> cycles(const std::map<std::string, std::set<std::string>>& graph) {
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> out;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto it = graph.find(v); it != graph.end())
      for (const std::string& w : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          low[v] = std::min(low[v], index[w]);
        }
      }
    if (low[v] == index[v]) {
      std::vector<std::string> part;
      std::string w;
      do {
        w = stack.back();
        stack.pop_back();
        onStack.erase(w);
        part.push_back(w);
      } while (w != v);
      if (part.size() > 1) {
        std::sort(part.begin(), part.end());
        out.push_back(std::move(part));
      }
    }
  };
  for (const auto& [v, _] : graph)
    if (!index.count(v)) visit(v);
  return out;
}

std::string joined(const std::set<std::string>& items) {
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : ", ") + s;
  return out.empty() ? "nothing" : out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layering_check <repository root> <map file>\n";
    return 2;
  }
  const fs::path root = fs::weakly_canonical(argv[1]);
  const fs::path mapFile = argv[2];
  Problems problems;
  std::optional<Map> read = readMap(mapFile, problems);
  if (!read) return 1;
  Map& map = *read;
  const std::string mapName = mapFile.filename().string();

  // The files of every area, plus the folders placed into an area from elsewhere.
  std::set<std::string> fileSet;
  std::set<std::string> tops;
  for (const Area& a : map.areas) tops.insert(a.name);
  for (const Place& p : map.places) tops.insert(p.prefix.substr(0, p.prefix.find('/')));
  for (const std::string& top : tops) {
    std::error_code ec;
    if (!fs::is_directory(root / top, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root / top, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (ec) break;
      if (it->is_regular_file() && isSource(it->path())) fileSet.insert(repoPath(root, it->path()));
    }
  }
  const std::vector<std::string> files(fileSet.begin(), fileSet.end());
  if (files.empty()) problems.report(root.string(), "no source file found in the areas of " + mapName);

  for (const std::string& file : files) {
    const std::optional<Room> room = roomOf(map, file, true);
    if (!room) continue;  // a folder outside every area that only holds placed code
    if (tierOf(map, *room) < 0)
      problems.report(file, "belongs to no room of " + mapName + " (room \"" + room->name + "\" of " +
                                room->area + " is not listed)");
  }

  const std::vector<Include> includes = scan(root, map, files);
  // Room graph for the cycle search, with the first include that makes each edge.
  std::map<std::string, std::set<std::string>> graph;
  std::map<std::pair<std::string, std::string>, const Include*> witness;
  for (const Include& inc : includes) {
    const std::string where = inc.from + ":" + std::to_string(inc.line);
    const std::optional<Room> from = roomOf(map, inc.from, false);
    if (!from) continue;
    bool allowed = false;
    for (Allow& a : map.allows)
      if (a.from == inc.from && a.to == inc.to) {
        a.used = true;
        allowed = true;
      }
    if (allowed) continue;
    const std::optional<Room> to = roomOf(map, inc.to, false);
    const std::string quoted = "#include \"" + inc.written + "\"";
    if (!to) {
      problems.report(where, quoted + ": " + inc.to + " lies outside the code areas of " + mapName);
      continue;
    }
    if (from->id() == to->id()) continue;
    if (from->area != to->area) {
      const std::set<std::string> usable = usableAreas(map, inc.from, *from);
      if (!usable.count(to->area))
        problems.report(where, quoted + ": " + from->area + "/ may not include " + to->area + "/ (" +
                                   from->area + "/ may use " + joined(usable) + ")");
      continue;
    }
    const int tf = tierOf(map, *from), tt = tierOf(map, *to);
    if (tf < 0 || tt < 0) continue;  // already reported as a file in no room
    if (tt > tf) {
      problems.report(where, quoted + ": " + from->id() + " (tier " + std::to_string(tf) +
                                 ") may not include " + to->id() + " (tier " + std::to_string(tt) +
                                 "): a lower room never includes a higher one");
    }
    // Rooms of different tiers cannot close a cycle without an upward include, which is reported
    // above; the cycles left to find are those between rooms of one tier.
    if (tt == tf) {
      graph[from->id()].insert(to->id());
      witness.emplace(std::make_pair(from->id(), to->id()), &inc);
    }
  }

  for (const std::vector<std::string>& part : cycles(graph)) {
    std::string names;
    for (const std::string& r : part) names += (names.empty() ? "" : ", ") + r;
    std::string detail;
    const std::set<std::string> members(part.begin(), part.end());
    for (const auto& [edge, inc] : witness)
      if (members.count(edge.first) && members.count(edge.second))
        detail += "\n    " + edge.first + " -> " + edge.second + " at " + inc->from + ":" +
                  std::to_string(inc->line) + " (#include \"" + inc->written + "\")";
    const Include* first = nullptr;
    for (const auto& [edge, inc] : witness)
      if (members.count(edge.first) && members.count(edge.second)) {
        first = inc;
        break;
      }
    problems.report(first ? first->from + ":" + std::to_string(first->line) : mapName,
                    "include cycle between rooms " + names + ":" + detail);
  }

  for (const Allow& a : map.allows)
    if (!a.used)
      problems.report(
          mapFile.string() + ":" + std::to_string(a.line),
          "stale allow: no file includes " + a.to + " from " + a.from + " any more; remove the line");
  for (const Place& p : map.places)
    if (!p.used)
      problems.report(mapFile.string() + ":" + std::to_string(p.line),
                      "stale place: no source file is left under " + p.prefix + "; remove the line");

  std::cout << "layering: " << files.size() << " files, " << includes.size()
            << " includes of the house checked, " << problems.count << " problem(s)\n";
  return problems.count == 0 ? 0 : 1;
}
