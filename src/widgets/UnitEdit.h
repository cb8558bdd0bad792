#pragma once
// A length entry: the user types a number and an optional unit ("2,5 m",
// "12cm", "250"); the entry shows it back in the unit last used, gives the
// value to the program in Base's base unit, and has up/down buttons that
// step by one shown unit.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "widgets/UnitEditRules.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace ostralune {

class TUnitEdit : public QWidget, public TUnitEditSettings {
 public:
  explicit TUnitEdit(QWidget* parent = nullptr);
  ~TUnitEdit() override;

  // In Base's base unit (read converts from the shown unit, write converts
  // into it).
  double Value() const;
  void SetValue(double x);
  // Read: Value rounded, halves to even. Write: the number in the shown
  // unit, unconverted.
  int32_t ValueInt() const;
  void SetValueInt(int32_t n);
  // The unit the value shows in (empty when units are not allowed).
  const std::string& Unite() const { return UniteCourante; }
  // The shown text; writing reads it as if typed.
  std::string ValueStr() const;
  void SetValueStr(const std::string& texte);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // Raised after every committed value, typed or set by the program.
  std::function<void(TUnitEdit& sender)> OnChange;

  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  void changeEvent(QEvent* evenement) override;

 private:
  // Shows the value and raises OnChange; a value the user gave is first
  // held within the limits.
  void Commit(bool borner);
  // Reads the box's text as the current number and unit.
  void LireBoite();
  void Pas(double pas);
  void Colorer(const QColor& couleur);
  void TexteChange();
  void Disposer();
  int HauteurLegende() const;  // 0 without a caption
  int HauteurVoulue() const;

  double Valeur = 123.45;     // in the shown unit
  std::string UniteCourante;  // may be empty
  bool garde_ = false;        // set while the entry writes its own text
  std::string caption_;

  QLabel* legende_;
  QLineEdit* boite_;
  QWidget* boutons_;
  QToolButton* haut_;
  QToolButton* bas_;
};

}  // namespace ostralune
