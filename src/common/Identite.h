#pragma once
// The program's identity and the addresses of its online service.

#include <string>

namespace ostralune {

// The product name: the settings section, the data folder's name, the first
// part of the window caption. A login may replace it for the rest of the run.
inline std::string NomLogiciel = "Ostralune";
inline constexpr const char* VersionLogiciel = "3.2";

// The service's web site (no trailing slash), also printed under plan
// images, and its endpoint. The settings "UrlSite" and "UrlService" name
// another service; by default, the local reference service on loopback.
inline constexpr const char* kUrlSiteDefaut = "http://127.0.0.1:8765";
inline std::string UrlSite = kUrlSiteDefaut;
inline std::string UrlService = UrlSite + "/soft2.php";

}  // namespace ostralune
