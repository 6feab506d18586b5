#include "views/ContractPrice.h"

#include <share/NumberFormat.h>

#include <cmath>

namespace
{
// A tick finer than this is no tick a contract quotes in.
const int kMostTickDecimals = 8;
} // namespace

int TickDecimals(double tick)
{
    if (!(tick > 0.0) || !std::isfinite(tick))
        return 0;
    // The tick comes in single precision (0.2 as 0.2000000030): it is written with the first
    // number of decimals that leaves it whole to that precision.
    double scaled = tick;
    for (int decimals = 0; decimals < kMostTickDecimals; ++decimals)
    {
        if (std::fabs(scaled - std::floor(scaled + 0.5)) <= 1e-6 * (scaled > 1.0 ? scaled : 1.0))
            return decimals;
        scaled *= 10.0;
    }
    return kMostTickDecimals;
}

int PriceDecimals(int decimals, double tick)
{
    const int tickDecimals = TickDecimals(tick);
    if (decimals < 0)
        decimals = 0;
    return decimals > tickDecimals ? decimals : tickDecimals;
}

double ContractPrice(double price, int decimals)
{
    return RoundPrice(price, decimals < 0 ? 0 : decimals);
}

double ContractPriceSteps(double price, double tick, int steps, int decimals)
{
    return ContractPrice(ContractPrice(price, decimals) + steps * tick, decimals);
}
