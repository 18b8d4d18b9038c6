#pragma once
// The ad networks a format can be served by, identified by one decimal digit of a priority.

#include <cstdint>
#include <string>

namespace Corvel {

/// An ad network; the value is the digit that names it in a format's priority.
enum class AdService : std::int32_t { None = 0, Admob = 1, EngineAds = 2 };

/// The service's name ("None", "Admob", "EngineAds"); an id outside the list is named by its digits.
std::string adServiceName(AdService service);

}  // namespace Corvel
