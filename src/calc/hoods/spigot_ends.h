#pragma once

#include "calc/common/connections.h"

#include <array>

// The round connections of the hoods' spigots and duct ends: the star first, no connection after the
// sheet flanges, the rubber seal, the flanged edge and the rest of the flanges.
namespace calc::hoods {

extern const RoundConnection kSpigotEnds[22];
extern const std::array<const char16_t*, 22> kSpigotEndItems;
inline constexpr int kNoSpigotEnd = 8;
// The deflector's list: the same ends, its seal worded "Рез. уплотнитель".
extern const RoundConnection kDeflectorEnds[22];
extern const std::array<const char16_t*, 22> kDeflectorEndItems;

}  // namespace calc::hoods
