/*
 * Drives the static EventManager, which hands a triggered event to the listeners subscribed to
 * that event's type, in the order they subscribed. Recorder writes "name:code" into a journal
 * shared by a test's recorders, so the order of journal entries is the order of delivery; Badge
 * listens on two types and keeps counters instead. Subscriptions live in static state that
 * outlasts a test, so both helpers unsubscribe in their destructors, and checks such as "no entry
 * for int" in a later test depend on that. The EventManagerReentrancy group triggers, subscribes,
 * unsubscribes or destroys listeners from inside a running handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/events/EventManager.h"
#include "shell/events/EventRegister.h"
#include "shell/events/GameEvent.h"
#include "shell/events/PageScrollBarNotificationEvent.h"
#include "shell/events/UpdateAudioVolumeEvent.h"

namespace {

// Records what it hears into a shared journal and can run an action from inside its handler.
class Recorder : public EventListener<int> {
 public:
  // The journal is held by reference and must outlive the recorder, so tests declare it first.
  Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  // Runs for recorders that never subscribed or were already removed too, so removal has to
  // tolerate an absent listener.
  ~Recorder() override { EventManager::RemoveListener<int>(*this); }

  // Empty by default, in which case the recorder only writes its journal entry.
  std::function<void(int)> onHear;

  void OnEvent(int code) override {
    // The entry is written before the action runs, so anything a nested trigger records comes
    // after it.
    journal_.push_back(name_ + ":" + std::to_string(code));
    if (onHear) onHear(code);
  }

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

// Listens to two event types at once.
class Badge : public EventListener<PageScrollBarNotificationEvent>,
              public EventListener<UpdateAudioVolumeEvent> {
 public:
  explicit Badge(int page) : page_(page) {}
  // Each base is a separate subscription, and the type argument selects which one is removed;
  // dropping either call would leave a pointer to a dead badge in that channel.
  ~Badge() override {
    EventManager::RemoveListener<PageScrollBarNotificationEvent>(*this);
    EventManager::RemoveListener<UpdateAudioVolumeEvent>(*this);
  }
  void OnEvent(PageScrollBarNotificationEvent e) override {
    // Counts each delivery whatever its page, so heard tests the routing while shown tests the
    // badge's own page filter.
    ++heard;
    if (e.pageIndex == page_) shown = e.hasNotification;
  }
  void OnEvent(UpdateAudioVolumeEvent) override { ++volumeUpdates; }

  bool shown = false;
  int heard = 0;
  int volumeUpdates = 0;

 private:
  int page_;
};

TEST(EventManager, DeliversToSubscribersInSubscriptionOrder) {
  std::vector<std::string> journal;
  // The names are out of alphabetical order, so an ordering by name would fail the check.
  Recorder c("c", journal), a("a", journal), b("b", journal);
  EventManager::AddListener<int>(c);
  EventManager::AddListener<int>(a);
  EventManager::AddListener<int>(b);
  EventManager::TriggerEvent(GameEvent::LEVEL_START);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:100", "a:100", "b:100"}));
}

TEST(EventManager, SubscribingTwiceKeepsOneEntry) {
  std::vector<std::string> journal;
  Recorder a("a", journal);
  EventManager::AddListener<int>(a);
  EventManager::AddListener<int>(a);
  // The entry count and the journal are both checked: one entry held, and one delivery made from
  // it.
  EXPECT_EQ(EventManager::subscriberCount(typeid(int)), 1u);
  EventManager::TriggerEvent(GameEvent::LEVEL_FAIL);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:102"}));
}

TEST(EventManager, EveryGameEventCodeTravelsOnTheIntegerChannel) {
  std::vector<std::string> journal;
  Recorder a("a", journal);
  EventRegister::StartEventListener<int>(a);
  // The loop variable is an int, so the codes 100 to 105 go out on the int channel that the
  // recorder joined through EventRegister.
  for (int code : {GameEvent::LEVEL_START, GameEvent::LEVEL_COMPLETE, GameEvent::LEVEL_FAIL,
                   GameEvent::LEVEL_PAUSE, GameEvent::LEVEL_RESUME, GameEvent::WEAPON_SWITCHED})
    EventManager::TriggerEvent(code);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:100", "a:101", "a:102", "a:103", "a:104", "a:105"}));
}

TEST(EventManager, RemovingTheLastListenerRemovesTheTypeEntry) {
  std::vector<std::string> journal;
  Recorder a("a", journal), b("b", journal);
  EventManager::AddListener<int>(a);
  EventManager::AddListener<int>(b);
  EventRegister::StopEventListener<int>(a);
  // One of two listeners has gone, so the type keeps its entry; only b's removal empties it.
  EXPECT_TRUE(EventManager::hasEntry(typeid(int)));
  EXPECT_FALSE(EventManager::SubscriptionExists<int>(a));
  EventManager::RemoveListener<int>(b);
  EXPECT_FALSE(EventManager::hasEntry(typeid(int)));
  // The lookup by type and pointer must also answer false when the type has no entry left.
  EXPECT_FALSE(EventManager::SubscriptionExists(typeid(int), &b));
  EventManager::TriggerEvent(GameEvent::LEVEL_START);
  EXPECT_TRUE(journal.empty());
}

TEST(EventManager, RemovingWhatIsNotSubscribedChangesNothing) {
  std::vector<std::string> journal;
  Recorder a("a", journal), stranger("x", journal);
  EventManager::RemoveListener<int>(stranger);  // no entry for the type at all
  EXPECT_FALSE(EventManager::hasEntry(typeid(int)));
  EventManager::AddListener<int>(a);
  EventManager::RemoveListener<int>(stranger);  // an entry, but not this listener
  EXPECT_EQ(EventManager::subscriberCount(typeid(int)), 1u);
  // A plain 7 is delivered like any code, since the channel is chosen by type and not by value.
  EventManager::TriggerEvent(7);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:7"}));
}

TEST(EventManager, TypesAreSeparateChannels) {
  std::vector<std::string> journal;
  Recorder a("a", journal);
  Badge badge(2);
  EventManager::AddListener<int>(a);
  EventManager::AddListener<PageScrollBarNotificationEvent>(badge);
  // Badge has a handler for this type but was not subscribed to it; deriving from EventListener
  // alone delivers nothing.
  EventManager::TriggerEvent(UpdateAudioVolumeEvent{});  // nobody listens to volumes
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(badge.heard, 0);
  EXPECT_EQ(badge.volumeUpdates, 0);
  PageScrollBarNotificationEvent::trigger(2, true);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(badge.heard, 1);
}

TEST(EventManager, PageBadgeTriggerReachesEveryItemAndOnlyItsPageShows) {
  Badge home(0), world(1), shop(2);
  for (Badge* b : {&home, &world, &shop}) EventManager::AddListener<PageScrollBarNotificationEvent>(*b);
  PageScrollBarNotificationEvent::trigger(2, true);
  // Three deliveries in total, one for each badge; the page is compared in the badge, not in the
  // manager.
  EXPECT_EQ(home.heard + world.heard + shop.heard, 3);
  EXPECT_FALSE(home.shown);
  EXPECT_FALSE(world.shown);
  EXPECT_TRUE(shop.shown);
  // The static e keeps the values of the latest trigger and can be read after delivery ends.
  EXPECT_EQ(PageScrollBarNotificationEvent::e.pageIndex, 2);
  EXPECT_TRUE(PageScrollBarNotificationEvent::e.hasNotification);
  PageScrollBarNotificationEvent::trigger(2, false);
  EXPECT_FALSE(shop.shown);
}

TEST(EventManager, OneListenerOfTwoTypesHearsEach) {
  Badge badge(1);
  EventManager::AddListener<PageScrollBarNotificationEvent>(badge);
  EventManager::AddListener<UpdateAudioVolumeEvent>(badge);
  EventManager::TriggerEvent(UpdateAudioVolumeEvent{});
  PageScrollBarNotificationEvent::trigger(1, true);
  EXPECT_EQ(badge.volumeUpdates, 1);
  EXPECT_TRUE(badge.shown);
  // Removing one type must leave the same object's other subscription in place.
  EventManager::RemoveListener<UpdateAudioVolumeEvent>(badge);
  EXPECT_TRUE(EventManager::SubscriptionExists<PageScrollBarNotificationEvent>(badge));
}

TEST(EventManagerReentrancy, NestedTriggerCompletesBeforeTheOuterDeliveryGoesOn) {
  std::vector<std::string> journal;
  Recorder a("a", journal), b("b", journal), c("c", journal);
  EventManager::AddListener<int>(a);
  EventManager::AddListener<int>(b);
  EventManager::AddListener<int>(c);
  // The condition ends the recursion: the nested 105 reaches b again but does not match
  // LEVEL_COMPLETE (101). The nested event runs through a, b and c before the outer one reaches c,
  // which is why c:105 precedes c:101.
  b.onHear = [](int code) {
    if (code == GameEvent::LEVEL_COMPLETE) EventManager::TriggerEvent(GameEvent::WEAPON_SWITCHED);
  };
  EventManager::TriggerEvent(GameEvent::LEVEL_COMPLETE);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:101", "b:101", "a:105", "b:105", "c:105", "c:101"}));
}

TEST(EventManagerReentrancy, ListenerThatRemovesItselfSkipsNoOneAndRepeatsNoOne) {
  std::vector<std::string> journal;
  Recorder a("a", journal), b("b", journal), c("c", journal);
  for (Recorder* r : {&a, &b, &c}) EventManager::AddListener<int>(*r);
  // Removal happens while the manager is still going through the list. Event 1 must still reach c,
  // exactly once, and event 2 goes to a and c only.
  b.onHear = [&b](int) { EventManager::RemoveListener<int>(b); };
  EventManager::TriggerEvent(1);
  EventManager::TriggerEvent(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "c:1", "a:2", "c:2"}));
}

TEST(EventManagerReentrancy, ListenerRemovedBeforeItsTurnIsNotCalled) {
  std::vector<std::string> journal;
  Recorder a("a", journal), b("b", journal), c("c", journal);
  for (Recorder* r : {&a, &b, &c}) EventManager::AddListener<int>(*r);
  // The first listener switches off the second, as a handler that hides another object would.
  a.onHear = [&b](int) { EventManager::RemoveListener<int>(b); };
  EventManager::TriggerEvent(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "c:1"}));
}

TEST(EventManagerReentrancy, ListenerDestroyedDuringDeliveryIsNeverCalled) {
  std::vector<std::string> journal;
  Recorder a("a", journal), c("c", journal);
  auto doomed = std::make_unique<Recorder>("b", journal);
  EventManager::AddListener<int>(a);
  EventManager::AddListener<int>(*doomed);
  EventManager::AddListener<int>(c);
  // The recorder is freed while its turn is still to come, so the manager must notice the removal
  // before it uses the stored pointer.
  a.onHear = [&doomed](int) { doomed.reset(); };  // its destructor unsubscribes it
  EventManager::TriggerEvent(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "c:3"}));
}

TEST(EventManagerReentrancy, ListenerAddedDuringDeliveryHearsFromTheNextEventOn) {
  std::vector<std::string> journal;
  Recorder a("a", journal), late("late", journal);
  EventManager::AddListener<int>(a);
  // The handler runs for both events. On event 2 the add is a duplicate and is ignored, so late
  // still hears that event once.
  a.onHear = [&late](int) { EventManager::AddListener<int>(late); };
  EventManager::TriggerEvent(1);
  EventManager::TriggerEvent(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:2", "late:2"}));
}

TEST(EventManagerReentrancy, ListenerRemovedAndAddedAgainDuringDeliveryHearsOnce) {
  std::vector<std::string> journal;
  Recorder a("a", journal), b("b", journal);
  EventManager::AddListener<int>(a);
  EventManager::AddListener<int>(b);
  // Unlike a newcomer, b was subscribed when the event began, so it still hears event 1, but its
  // fresh subscription must not bring a second delivery.
  a.onHear = [&b](int) {
    EventManager::RemoveListener<int>(b);
    EventManager::AddListener<int>(b);
  };
  EventManager::TriggerEvent(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1"}));
}

}  // namespace
