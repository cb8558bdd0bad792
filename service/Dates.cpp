/*
 * Converts clock instants to signed microseconds since the epoch, and such counts to a fixed-width
 * UTC text with six fractional digits.
 */
#include "service/Dates.h"

#include <cstdio>

namespace ostralune {

int64_t Microsecondes(std::chrono::system_clock::time_point instant) {
  return std::chrono::duration_cast<std::chrono::microseconds>(instant.time_since_epoch()).count();
}

std::string TexteDate(int64_t microsecondes) {
  using namespace std::chrono;
  const sys_time<microseconds> instant{microseconds(microsecondes)};
  // floor, unlike truncation, keeps instants before 1970 on the right day: -1 gives 1969-12-31
  // 23:59:59.999999.
  const sys_days jour = floor<days>(instant);
  const year_month_day date(jour);
  const hh_mm_ss heure(instant - jour);
  // 40 bytes hold the 26 characters of any four-digit year.
  char texte[40];
  std::snprintf(texte, sizeof texte, "%04d-%02u-%02u %02d:%02d:%02d.%06lld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(heure.hours().count()), static_cast<int>(heure.minutes().count()),
                static_cast<int>(heure.seconds().count()), static_cast<long long>(heure.subseconds().count()));
  return texte;
}

}  // namespace ostralune
