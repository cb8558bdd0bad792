#pragma once
// The building blocks of the property panels. The side menu stacks a
// panel's direct children from top to bottom, so each control, or each row
// of a caption and its control, is one direct child spanning the panel.

#include <QCheckBox>
#include <QComboBox>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "widgets/UnitEdit.h"
#include "widgets/vrelMenuLabel.h"

namespace ostralune {

// Wide enough for the side menu's column and its scroll bar.
inline constexpr int kLargeurPanneau = 222;

// An empty panel of the side menu's width.
QWidget* NouveauPanneau();

// A caption on the left and the control on its right, as one row.
void AjouterLigne(QWidget& panneau, const QString& legende, QWidget* controle);

// A length entry whose value is in plan units, shown in centimetres until
// the user types another unit, from 1 to `maximum` shown units.
TUnitEdit* AjouterLongueur(QWidget& panneau, TUnitEditBase& unites, double maximum, const std::string& legende);

// A drop-down list (no free text) with nothing chosen yet.
QComboBox* NouvelleListe(std::initializer_list<const char*> elements);

QCheckBox* AjouterCase(QWidget& panneau, const char* legende, int retrait = 0);

TvrelMenuLabel* AjouterCommande(QWidget& panneau, const char* legende, const char* bulle = nullptr);

}  // namespace ostralune
