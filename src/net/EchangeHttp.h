#pragma once
// What every HTTP exchange of the program shares, waited for or not: the
// request as the service expects it, through the proxy of the settings, and
// which replies count as answers.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <chrono>
#include <optional>
#include <string>

namespace ostralune {

// Posts the form body, or GETs the address when there is no body, through
// the proxy of the settings (read anew at each call). The reply belongs to
// the client. A zero timeout lets the exchange take as long as it takes;
// otherwise it is aborted once nothing has moved for that long.
QNetworkReply* EnvoyerHttp(QNetworkAccessManager& client, const std::string& adresse, const std::string* corps,
                           std::chrono::milliseconds delai = {});

// The body of a finished reply, or nothing: a failed transport (connection
// closed early, body shorter than announced, timeout, abort) or an error
// status other than 401 and 407, whose bodies the service still fills.
std::optional<std::string> CorpsReponse(QNetworkReply& reponse);

}  // namespace ostralune
