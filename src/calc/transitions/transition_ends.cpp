/*
 * Fixes the order of the round ends offered for transitions and derives the square-to-round list
 * from it, with the texts taken from the same tables so that a list's item number is also the
 * table index.
 */
#include "calc/transitions/transition_ends.h"

#include "util/numbers.h"

namespace calc::transitions {

const RoundConnection kRoundTransitionEnds[23] = {
    {u"Стандартный(Звезд.)", RoundEnd::Star},
    kRoundConnections[1], kRoundConnections[2], kRoundConnections[3], kRoundConnections[4], kRoundConnections[5],
    kRoundConnections[6], kRoundConnections[7],
    kRoundConnections[0],
    {u"Рез. уплотнитель", RoundEnd::Seal},
    kRoundConnections[9],
    {u"Сетка", RoundEnd::Mesh},
    kRoundConnections[10], kRoundConnections[11], kRoundConnections[12], kRoundConnections[13], kRoundConnections[14],
    kRoundConnections[15], kRoundConnections[16], kRoundConnections[17], kRoundConnections[18], kRoundConnections[19],
    kRoundConnections[20],
};
const std::array<const char16_t*, 23> kRoundTransitionEndItems = itemTexts(kRoundTransitionEnds);

namespace {

constexpr int kMeshItem = 11;

std::array<RoundConnection, 22> withoutMesh()
{
    // Items 0 to 10 keep their numbers and 12 to 22 move down by one, so kNoRoundTransitionEnd, 8,
    // fits both lists.
    std::array<RoundConnection, 22> ends{};
    int to = 0;
    for (int from = 0; from < 23; ++from) {
        if (from != kMeshItem) ends[static_cast<std::size_t>(to++)] = kRoundTransitionEnds[from];
    }
    return ends;
}

}  // namespace

// Has to stay below kRoundTransitionEnds and above the texts, because each is filled from the one
// before it.
const std::array<RoundConnection, 22> kSquareRoundEnds = withoutMesh();
const std::array<const char16_t*, 22> kSquareRoundEndItems = [] {
    std::array<const char16_t*, 22> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kSquareRoundEnds[i].text;
    return texts;
}();

double roundCollar(double diameter)
{
    // Rounding comes before the comparison, so 799.6 counts as 800 and gives 0.1.
    const auto d = util::roundHalfEven(diameter);
    return d >= 1000 ? 0.137 : d >= 800 ? 0.1 : 0.08;
}

}  // namespace calc::transitions
