#include "ads/AdService.h"

namespace Corvel {

std::string adServiceName(AdService service) {
  switch (service) {
    case AdService::None:
      return "None";
    case AdService::Admob:
      return "Admob";
    case AdService::EngineAds:
      return "EngineAds";
  }
  // A priority digit may name a network this build does not know; its number keeps it distinct.
  return std::to_string(static_cast<std::int32_t>(service));
}

}  // namespace Corvel
