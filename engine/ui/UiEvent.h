#pragma once
// A list of listeners that widgets notify (a button's click, a slider's or scroll view's value
// change). Listeners run in the order they were added; one that is added or removed while the event
// runs takes effect from the next run.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
 public:
  /// What a listener is.
  using Listener = std::function<void(Args...)>;

  /// Adds a listener; returns an id for removeListener.
  int addListener(Listener fn) {
    listeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
  }
  /// Removes one listener.
  void removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  /// Removes every listener.
  void removeAllListeners() { listeners_.clear(); }
  /// Number of listeners.
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  /// Calls every listener with `args`.
  void invoke(Args... args) const {
    auto copy = listeners_;
    for (const Entry& e : copy)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
