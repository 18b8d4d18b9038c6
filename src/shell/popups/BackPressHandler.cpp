/*
 * Polls the back key and hands each press to the last registered listener only. The stack is
 * static, so listeners can register without a handler instance, and it holds plain pointers: a
 * listener must be removed before it is destroyed.
 */
#include "shell/popups/BackPressHandler.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/World.h"

std::vector<BackPressListener*>& BackPressHandler::listeners() {
  static std::vector<BackPressListener*> stack;
  return stack;
}

// Adding a listener again does not raise it to the top; remove it first for that.
void BackPressHandler::addListener(BackPressListener& listener) {
  auto& stack = listeners();
  if (std::find(stack.begin(), stack.end(), &listener) == stack.end()) stack.push_back(&listener);
}

void BackPressHandler::removeListener(const BackPressListener& listener) {
  auto& stack = listeners();
  if (auto it = std::find(stack.begin(), stack.end(), &listener); it != stack.end()) stack.erase(it);
}

void BackPressHandler::onBackPress() {
  auto& stack = listeners();
  if (stack.empty()) return;
  if (stack.back()->onBackPress() == BACK_PRESS_ENABLED && !stack.empty()) {
    // Read again after the call: the listener may have changed the stack while handling the key.
    stack.pop_back();
  }
}

void BackPressHandler::update() {
  if (world()->input().backPressed()) onBackPress();
}
