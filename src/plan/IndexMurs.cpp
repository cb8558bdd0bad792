/*
 * Keeps walls in a hashed grid of square cells, and corners in a hash keyed by exact position.
 * AjouterMur stores each wall's padded box and lists the wall in every cell the box covers, or
 * among the long walls. MursPres gathers the walls in the cells a query box covers, plus the long
 * ones. It keeps those numbered up to `dernier` whose boxes meet the query box, and returns them
 * sorted without repeats.
 */
#include "plan/IndexMurs.h"

#include <algorithm>
#include <cmath>

namespace ostralune {

namespace {

// Cells of 2 m: a room's walls fall in a few of them.
constexpr int kDecalageCase = 11;
// A wall over more cells than this, across or down, goes to the long ones.
constexpr int64_t kCasesAuPlus = 64;

// Packs x into the high 32 bits and y's low 32 bits into the low half, so cells and points within
// 32 bits get distinct keys.
uint64_t Cle(int64_t x, int64_t y) { return (static_cast<uint64_t>(x) << 32) ^ static_cast<uint32_t>(y); }

}  // namespace

TIndexMurs::Boite TIndexMurs::Enveloppe(TPoint a, TPoint b) {
  const double longueur = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
  // Rounded crossings and the 0.1 % past an end, with room to spare.
  const auto marge = static_cast<int64_t>(std::ceil(longueur * 0.002)) + 2;
  return {std::min<int64_t>(a.x, b.x) - marge, std::min<int64_t>(a.y, b.y) - marge, std::max<int64_t>(a.x, b.x) + marge,
          std::max<int64_t>(a.y, b.y) + marge};
}

template <typename Visite>
bool TIndexMurs::ParCase(const Boite& boite, Visite&& visite) {
  // An arithmetic shift floors negative coordinates as well: -1 falls in cell -1, and 0..2047 in
  // cell 0.
  const int64_t x0 = boite.gauche >> kDecalageCase, x1 = boite.droite >> kDecalageCase;
  const int64_t y0 = boite.haut >> kDecalageCase, y1 = boite.bas >> kDecalageCase;
  // A box whose cell numbers differ by 64 or more, across or down, visits no cell and returns
  // false.
  if (x1 - x0 >= kCasesAuPlus || y1 - y0 >= kCasesAuPlus) return false;
  for (int64_t x = x0; x <= x1; ++x)
    for (int64_t y = y0; y <= y1; ++y) visite(Cle(x, y));
  return true;
}

void TIndexMurs::AjouterMur(int32_t mur, TPoint a, TPoint b) {
  const Boite boite = Enveloppe(a, b);
  // The box table grows to cover the wall's number; numbers never added keep zero boxes.
  if (enveloppes_.size() <= static_cast<size_t>(mur)) enveloppes_.resize(static_cast<size_t>(mur) + 1);
  enveloppes_[static_cast<size_t>(mur)] = boite;
  // A wall too long for the grid is kept in grands_ instead of in any cell.
  if (!ParCase(boite, [&](uint64_t cle) { cases_[cle].push_back(mur); })) grands_.push_back(mur);
}

std::optional<std::vector<int32_t>> TIndexMurs::MursPres(TPoint a, TPoint b, int32_t dernier) const {
  const Boite zone = Enveloppe(a, b);
  std::vector<int32_t> murs;
  const auto garder = [&](int32_t mur) {
    // A shared cell only nominates a wall: its own box must still meet the query box, and its
    // number must not exceed dernier.
    if (mur <= dernier && zone.Rencontre(enveloppes_[static_cast<size_t>(mur)])) murs.push_back(mur);
  };
  const bool grille = ParCase(zone, [&](uint64_t cle) {
    if (const auto trouve = cases_.find(cle); trouve != cases_.end())
      for (int32_t mur : trouve->second) garder(mur);
  });
  // A query box too large for the grid gives nothing rather than a partial list.
  if (!grille) return std::nullopt;
  for (int32_t mur : grands_) garder(mur);
  // A wall met in several cells or also in grands_ is listed once, and the sort gives wall order.
  std::sort(murs.begin(), murs.end());
  murs.erase(std::unique(murs.begin(), murs.end()), murs.end());
  return murs;
}

// emplace leaves an existing entry in place, so the first corner added at a point is the one
// CoinEn returns.
void TIndexMurs::AjouterCoin(int32_t coin, TPoint p) { coins_.emplace(Cle(p.x, p.y), coin); }

int32_t TIndexMurs::CoinEn(TPoint p) const {
  const auto trouve = coins_.find(Cle(p.x, p.y));
  // 0 stands for no corner.
  return trouve == coins_.end() ? 0 : trouve->second;
}

}  // namespace ostralune
