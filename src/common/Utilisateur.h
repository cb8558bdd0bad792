#pragma once
// The user logged in to the service, for this run.

#include <string>

namespace ostralune {

struct TUserInfo {
  std::string Email;
  std::string Login;
  // In clear in memory only; the settings keep it protected.
  std::string Pass;
  // Given by the service at login; sent with plan and picture requests.
  std::string UserId;
};

inline TUserInfo Utilisateur;

}  // namespace ostralune
