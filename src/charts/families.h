#pragma once
// The optotype families by their numbers, as the configuration file, the
// function keys and the family icons count them.

constexpr int kFamilyCount = 11;

namespace family {
inline constexpr int Wecker = 1;
inline constexpr int Rasquin = 2;
inline constexpr int Marquez = 3;
inline constexpr int PalomarC = 4;
inline constexpr int Numerico = 5;
inline constexpr int Snellen = 6;
inline constexpr int Sloam = 7;
inline constexpr int Casanovas = 8;
inline constexpr int Sjogren = 9;
inline constexpr int Figuras = 10;
inline constexpr int Colores = 11;
}  // namespace family
