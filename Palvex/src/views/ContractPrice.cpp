#include "views/ContractPrice.h"

#include <share/NumberFormat.h>

double ContractPrice(double price, int decimals)
{
    return RoundPrice(price, decimals < 0 ? 0 : decimals);
}

double ContractPriceSteps(double price, double tick, int steps, int decimals)
{
    return ContractPrice(ContractPrice(price, decimals) + steps * tick, decimals);
}
