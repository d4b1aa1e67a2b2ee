#include "calc/common/metal.h"

#include "estimate/estimate_grid.h"

namespace calc {

int materialClass(Family family, Metal metal)
{
    using namespace estimate::material;
    struct Codes {
        int galvanised, stainless, steel;
    };
    const Codes codes = [family]() -> Codes {
        switch (family) {
        case Family::RoundFitting: return {RoundFittingZinc, RoundFittingStainless, RoundFittingBlack};
        case Family::RectFitting: return {RectFittingZinc, RectFittingStainless, RectFittingBlack};
        case Family::RectDuct: return {RectDuctZinc, RectDuctStainless, RectDuctBlack};
        case Family::SpiralDuct: return {SpiralDuctZinc, SpiralDuctStainless, SpiralDuctBlack};
        case Family::SeamDuct: return {SeamDuctZinc, SeamDuctStainless, SeamDuctBlack};
        }
        return {};
    }();
    switch (metal) {
    case Metal::Galvanised: return codes.galvanised;
    case Metal::Stainless: return codes.stainless;
    case Metal::Steel: return codes.steel;
    }
    return 0;
}

}  // namespace calc
