#pragma once
// Where a combination sits among the entries of an odds record (1-based entry index), for
// each kind of bet. Every function gives 0 when the numbers name no entry: a number outside
// 1 ... 18 (brackets 1 ... 8), or a horse named twice.
#include <string>

namespace hoofline {

// Bracket quinella (O1): pairs a <= b, same-bracket pairs included, 1-1 ... 8-8; either order.
int bracketPairIndex(int a, int b);
// Quinella and quinella place (O2, O3): pairs i < j, 1-2 ... 17-18; either order.
int quinellaIndex(int i, int j);
// Exacta (O4): ordered pairs, first i then j: 1-2 ... 1-18, 2-1, 2-3 ... 18-17.
int exactaIndex(int i, int j);
// Trio (O5): ascending triples in lexicographic order, 1-2-3 ... 16-17-18; any order given.
int trioIndex(int i, int j, int l);
// Trifecta (O6): ordered triples, 1-2-3, 1-2-4 ... 18-17-16.
int trifectaIndex(int i, int j, int l);

// The trio's key: the three numbers in ascending order, two digits each (7, 3, 12 -> "030712").
std::string trioKey(int i, int j, int l);

} // namespace hoofline
