#pragma once
// The program's texts as Qt shows them.

#include <QString>
#include <string>

namespace ostralune {

// Line breaks inside the program's texts are CR LF; Qt breaks lines on LF
// alone and would show the CR.
inline QString TexteAffiche(const std::string& texte) {
  return QString::fromStdString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace ostralune
