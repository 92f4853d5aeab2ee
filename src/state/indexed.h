// Arrays indexed by an enum, or by numbers that do not start at 0.
#pragma once

#include <array>
#include <cstddef>

namespace kavendor {

template <class T, auto First, auto Last>
struct Indexed {
  using Index = decltype(First);
  static constexpr std::size_t kSize = static_cast<int>(Last) - static_cast<int>(First) + 1;

  std::array<T, kSize> items{};

  static constexpr std::size_t offset(Index index) { return static_cast<int>(index) - static_cast<int>(First); }
  constexpr T& operator[](Index index) { return items[offset(index)]; }
  constexpr const T& operator[](Index index) const { return items[offset(index)]; }

  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  bool operator==(const Indexed&) const = default;
};

// Every index from First to Last, to loop over.
template <auto First, auto Last>
constexpr auto indices() {
  std::array<decltype(First), Indexed<char, First, Last>::kSize> all{};
  for (std::size_t i = 0; i < all.size(); ++i) {
    all[i] = static_cast<decltype(First)>(static_cast<int>(First) + static_cast<int>(i));
  }
  return all;
}

template <class Enum>
constexpr int index_of(Enum value) {
  return static_cast<int>(value);
}

}  // namespace kavendor
