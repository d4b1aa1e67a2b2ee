#include "pricelists/families.h"
#include "pricelists/price_list_run.h"

namespace pricelists {

void priceRoundDucts(PriceListRun& /*run*/)
{
}

}  // namespace pricelists
