#pragma once
// The victory popup, opened when the last stage of a chapter is cleared. It pays the chapter's
// diamonds each time it becomes enabled (it is opened once per cleared chapter), shows the gold the
// chapter's stages paid, and offers to double both once for a rewarded video; then the player goes
// home or on to the next chapter. The back key is ignored.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/ButtonTextNode.h"
#include "shell/popups/Popup.h"

/// The chapter-cleared popup.
class PopupVictory : public Popup {
  ENGINE_COMPONENT(PopupVictory)
 public:
  /// The class name, which is also the popup id.
  static constexpr std::string_view CLASS_NAME = "PopupVictory";
  /// Diamonds per chapter number.
  static constexpr std::int32_t DIAMONDS_PER_CHAPTER = 10;
  /// The most diamonds a chapter pays.
  static constexpr std::int32_t MAX_DIAMONDS = 100;
  /// How much the reward labels grow when the reward is doubled.
  static constexpr float PULSE_SCALE = 1.2f;
  /// Seconds of one half of that pulse.
  static constexpr float PULSE_DURATION = 0.3f;

  PopupVictory() = default;
  /// Copies the configuration and references; the copy has paid nothing.
  PopupVictory(const PopupVictory& other);

  /// The chapter number.
  engine::Handle<engine::Label> textChapterIndex;
  /// Doubles the reward for a rewarded video; greyed once used or when no video is ready.
  engine::Handle<ButtonTextNode> buttonX2;
  /// The chapter's gold.
  engine::Handle<engine::Label> textGoldReward;
  /// The chapter's diamonds.
  engine::Handle<engine::Label> textDiamondReward;
  /// Goes on to the next chapter.
  engine::Handle<engine::Button> buttonNextChapter;
  /// Goes home.
  engine::Handle<engine::Button> buttonHome;
  /// Diamonds given for the chapter: min(chapter x 10, 100).
  std::int32_t diamondReward = 0;
  /// Gold earned over the chapter's stages (already in the wallet).
  std::int32_t goldReward = 0;

  /// Fills the texts from the stage controller and pays the diamonds.
  void updateUI();
  /// Greys the double button and requests the rewarded video that doubles the reward.
  void onClickButtonX2();
  /// The next chapter, or the coming-soon dialog after the last released one.
  void onClickButtonNextChapter();
  /// Home.
  void onClickButtonHome();
  /// Ignores the back key.
  bool onBackPress() override;

  /// A new template of the popup.
  static std::unique_ptr<engine::GameObject> buildTemplate();

 protected:
  /// Binds the buttons.
  void awake() override;
  /// Joins the back-key stack, then updateUI().
  void onEnable() override;
  /// Points the references at their copies when instantiated from a template.
  void remapReferences(const engine::ReferenceMap& map) override;

 private:
  void payDouble();
};
