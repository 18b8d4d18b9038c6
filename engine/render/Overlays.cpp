/*
 * Keeps the entries of all worlds in one static list, from which listsFor() picks those of one
 * world and sorts them by order.
 */
#include "engine/render/Overlays.h"

#include <algorithm>

namespace engine {

std::vector<Overlays::Entry>& Overlays::entries() {
  static std::vector<Entry> list;
  return list;
}

void Overlays::add(const World* world, const DrawList* list, int order) {
  static long long sequence = 0;
  // Dropping the old entry first keeps each list in here once. Adding it again can thus move it to
  // another world, and puts it last among equal orders.
  remove(list);
  entries().push_back({world, list, order, sequence++});
}

void Overlays::remove(const DrawList* list) {
  std::erase_if(entries(), [list](const Entry& e) { return e.list == list; });
}

std::vector<const DrawList*> Overlays::listsFor(const World* world) {
  std::vector<Entry> mine;
  for (const Entry& e : entries())
    if (e.world == world) mine.push_back(e);
  // Equal orders keep the order they were added in.
  std::sort(mine.begin(), mine.end(), [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  std::vector<const DrawList*> out;
  out.reserve(mine.size());
  for (const Entry& e : mine) out.push_back(e.list);
  return out;
}

}  // namespace engine
