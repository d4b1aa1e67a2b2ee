#include "pricelists/families.h"
#include "pricelists/price_list_run.h"

namespace pricelists {

void priceRectangularProducts(PriceListRun& /*run*/)
{
}

}  // namespace pricelists
