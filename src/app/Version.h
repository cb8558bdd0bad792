/*
 * The program's name and version, which the main window's title shows.
 */
#pragma once

namespace ostralune {

inline constexpr const char* NomLogiciel = "Ostralune";
inline constexpr const char* VersionLogiciel = "3.2";

}  // namespace ostralune
