#pragma once

#include "calc/common/connections.h"

#include <array>

// The end lists that the transitions share, and the straight collar of a round end.
namespace calc::transitions {

// The 23 round ends of the round transitions: the star first, no connection after the sheet flanges,
// the rubber seal, the flanged edge, the mesh (refused) and the rest of the flanges.
extern const RoundConnection kRoundTransitionEnds[23];
extern const std::array<const char16_t*, 23> kRoundTransitionEndItems;
inline constexpr int kNoRoundTransitionEnd = 8;

// The 22 round ends of the square-to-round transitions: the same without the mesh.
extern const std::array<RoundConnection, 22> kSquareRoundEnds;
extern const std::array<const char16_t*, 22> kSquareRoundEndItems;

// The 19 rectangular ends of the square-to-round transitions: the ducts' first 20 without the cap.
inline constexpr RectConnection kSquareRoundRectEnds[] = {
    kRectDuctConnections[0],  kRectDuctConnections[1],  kRectDuctConnections[2],  {u"----------", RectEnd::Separator},
    kRectDuctConnections[4],  kRectDuctConnections[5],  kRectDuctConnections[6],  kRectDuctConnections[8],
    kRectDuctConnections[9],  kRectDuctConnections[10], kRectDuctConnections[11], kRectDuctConnections[12],
    kRectDuctConnections[13], kRectDuctConnections[14], kRectDuctConnections[15], kRectDuctConnections[16],
    kRectDuctConnections[17], kRectDuctConnections[18], kRectDuctConnections[19],
};
inline constexpr auto kSquareRoundRectEndItems = itemTexts(kSquareRoundRectEnds);

// The straight collar of a round end in metres, by the diameter rounded: 0,08 up to 799 mm, 0,1 up
// to 999 mm, 0,137 from 1000 mm.
double roundCollar(double diameter);

}  // namespace calc::transitions
