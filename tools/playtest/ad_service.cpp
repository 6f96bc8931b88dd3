/*
 * Answers the game's Java calls from two stored strings and reports void calls as events; other
 * string calls get an empty answer.
 */
#include "playtest/ad_service.h"

#include <string_view>

namespace playtest {

void AdService::callVoid(const engine::JavaMethod& method, std::span<const int> arguments) {
  std::string listed;
  for (const int argument : arguments) {
    if (!listed.empty()) listed += ' ';
    listed += std::to_string(argument);
  }
  // Arguments 3 and 50 are listed as "3 50".
  record_("java", {method.name, listed});
}

std::string AdService::callString(const engine::JavaMethod& method) {
  const std::string_view name = method.name;
  if (name == "bannerHeight") return banner_answer_;
  if (name == "isIconLoaded") return icon_answer_;
  return {};
}

}  // namespace playtest
