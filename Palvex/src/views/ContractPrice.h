#pragma once
// Prices as a contract quotes them. The quote wire carries prices in single precision (3635.4
// arrives as 3635.39990234375). Money and order prices are worked out from the price taken to
// the contract's decimals in double precision first, so that equal prices subtract to exactly
// 0 and a profit of 7380.00 is not shown as 7379.97.

// The decimals it takes to write the tick (0.2 -> 1, 0.05 -> 2, 10 -> 0; 0 for no tick).
int TickDecimals(double tick);

// The decimals a contract's prices are taken to: its own, never fewer than its tick's. The
// contract information may leave its decimals out (0); a fractional tick still keeps its
// precision, so that 3635.4 is not taken to 3635.
int PriceDecimals(int decimals, double tick);

// The price rounded to the contract's decimals (fewer than 0 count as 0).
double ContractPrice(double price, int decimals);

// The price that lies steps ticks from the given one (below it for negative steps), worked out
// from the contract's price and rounded to its decimals again.
double ContractPriceSteps(double price, double tick, int steps, int decimals);
