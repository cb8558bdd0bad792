#pragma once
// The busy cursor for the length of a scope, back to normal however the
// scope ends.

#include <QApplication>

namespace ostralune {

class CurseurOccupe {
 public:
  CurseurOccupe() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CurseurOccupe() { QApplication::restoreOverrideCursor(); }
  CurseurOccupe(const CurseurOccupe&) = delete;
  CurseurOccupe& operator=(const CurseurOccupe&) = delete;
};

}  // namespace ostralune
