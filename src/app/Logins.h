#pragma once
// Whether two logins name the same account.

#include <string>

namespace ostralune {

// The service finds an account by its login without regard to case, over
// the whole of Unicode ("Straße" is "STRASSE"): the program must see the
// same user where the service does, or it takes her for a stranger to her
// own plans. Both logins are UTF-8.
bool MemeLogin(const std::string& a, const std::string& b);

}  // namespace ostralune
