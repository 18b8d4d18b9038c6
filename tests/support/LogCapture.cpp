#include "support/LogCapture.h"

#include "engine/core/Log.h"

namespace testsupport {

namespace {

LogCapture* gActive = nullptr;

}  // namespace

void LogCapture::catchLine(std::string_view line, void* capture) {
  // Only the newest capture is registered, so `capture` is the one that takes the line.
  static_cast<LogCapture*>(capture)->lines_.emplace_back(line);
}

LogCapture::LogCapture() : previous_(gActive) {
  gActive = this;
  engine::setLogQuiet(true);
  engine::setLogObserver(&catchLine, this);
}

LogCapture::~LogCapture() {
  gActive = previous_;
  if (previous_) {
    engine::setLogObserver(&catchLine, previous_);
  } else {
    engine::setLogObserver(nullptr, nullptr);
    engine::setLogQuiet(false);
  }
}

const std::vector<std::string>& LogCapture::activeLines() {
  static const std::vector<std::string> none;
  return gActive ? gActive->lines_ : none;
}

}  // namespace testsupport
