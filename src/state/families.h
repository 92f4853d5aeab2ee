// The fixed families of the game: resources, regions, stats, land types and ministries.
// Misspelt names (`forost`, `busyness`) are those of the save file.
#pragma once

#include "state/indexed.h"

namespace kavendor {

enum class Resource { money = -1, food, water, electro, gas, oil, atom };

// The five that are traded and produced.
inline constexpr auto kStocks = indices<Resource::food, Resource::oil>();
template <class T>
using ByStock = Indexed<T, Resource::food, Resource::oil>;

// Those and uranium: whatever has a store.
inline constexpr auto kStores = indices<Resource::food, Resource::atom>();
template <class T>
using ByStore = Indexed<T, Resource::food, Resource::atom>;

// Money and the five stocks: what a building costs, uses and produces.
inline constexpr auto kMeans = indices<Resource::money, Resource::oil>();
template <class T>
using ByMeans = Indexed<T, Resource::money, Resource::oil>;

enum class Region { north, north_east, north_west, east, centre, west, south_east, south_west, south };
inline constexpr auto kRegions = indices<Region::north, Region::south>();
template <class T>
using ByRegion = Indexed<T, Region::north, Region::south>;

// clang-format off
enum class Stat {
  welfare, hilarity, liberty, valuta, export_, import_, freedom, technology, economy, culture, tour,
  faith, transport, traffic, driving, weather, healthy, family, busyness, military, security
};
// clang-format on
inline constexpr auto kStats = indices<Stat::welfare, Stat::security>();
template <class T>
using ByStat = Indexed<T, Stat::welfare, Stat::security>;

enum class Land { none = -1, desert, mountain, fertile, forost, sea };
inline constexpr auto kLands = indices<Land::desert, Land::sea>();
template <class T>
using ByLand = Indexed<T, Land::desert, Land::sea>;

inline constexpr auto kMinistries = indices<1, 18>();
template <class T>
using ByMinistry = Indexed<T, 1, 18>;

// A kind of building: its ministry, and its number there from 0.
struct Kind {
  int ministry;
  int number;

  constexpr int key() const { return ministry * 10 + number; }
};

// The save file has room for ten kinds in every ministry, whether or not they exist.
inline constexpr auto kBuildingKeys = indices<10, 189>();
template <class T>
using ByBuildingKey = Indexed<T, 10, 189>;

enum class Project { water, electro, capacity, healthy, military, food };
inline constexpr auto kProjects = indices<Project::water, Project::food>();
template <class T>
using ByProject = Indexed<T, Project::water, Project::food>;

}  // namespace kavendor
