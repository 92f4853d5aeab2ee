// Every player's place in rank order, kept in memory: SQLite finds a rank only by counting all the players above,
// which for 100,000 takes most of the time that a leaderboard refresh may.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kavendor {

struct Place {
  double score;
  std::int64_t player;  // Counts up with each registration, and so breaks a tie.

  bool operator==(const Place&) const = default;
};

class Ranking {
 public:
  void add(Place place) { places_.insert(position(place), place); }

  void remove(Place place) {
    const auto found = position(place);
    if (found != places_.end() && *found == place) places_.erase(found);
  }

  void clear() { places_.clear(); }

  std::int64_t rank(Place place) const { return position(place) - places_.begin() + 1; }

 private:
  static bool is_above(Place a, Place b) { return a.score != b.score ? a.score > b.score : a.player < b.player; }

  std::vector<Place>::const_iterator position(Place place) const {
    if (places_.empty() || is_above(places_.back(), place)) return places_.end();  // Spares loading its searches.
    return std::ranges::lower_bound(places_, place, is_above);
  }

  std::vector<Place> places_;
};

}  // namespace kavendor
