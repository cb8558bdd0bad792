/*
 * Connects the side menu's plan panels to the editor. The constructor builds each panel, adds its
 * section and binds the controls. SelectionChange fills the panels under remplissage_ and records
 * which element they show. Every control edit goes through EcrirePanneau, which drops events
 * raised while filling and sets application_ while writing, so handlers reached by that write
 * return at once. A successful edit is repainted and journalled, and the menu is laid out again
 * only when Annuler or Rétablir appears or disappears.
 */
#include "panels/Panneaux.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "common/uCommun.h"
#include "common/uMultilangue.h"
#include "plan/Capacity.h"

namespace ostralune {

TPanneaux::TPanneaux(TBloma& editeur, TPrompts& prompts, TvrelMenu& menu)
    : editeur_(editeur), prompts_(prompts), menu_(menu) {
  // The table is filled before the wall, opening and object panels are built on it.
  EnregistrerUnitesDeLongueur(Unites);
  pFichier = std::make_unique<TpFichier>();
  pAction = std::make_unique<TpAction>();
  pAffichage = std::make_unique<TpAffichage>();
  pMur = std::make_unique<TpMur>(Unites);
  pTrou = std::make_unique<TpTrou>(Unites);
  pObjet = std::make_unique<TpObjet>(Unites);
  pPiece = std::make_unique<TpPiece>();
  // Both sections are kept so Arranger can fit them first.
  SectionFichier = menu_.AddSection(pFichier->Panneau, QStringLiteral("Fichier"), true);
  SectionAction = menu_.AddSection(pAction->Panneau, QStringLiteral("Action"), true);
  menu_.AddSection(pAffichage->Panneau, QStringLiteral("Affichage"), true);
  menu_.AddSection(pMur->Panneau, QStringLiteral("Mur"), true);
  menu_.AddSection(pTrou->Panneau, QStringLiteral("Ouverture"), true);
  menu_.AddSection(pObjet->Panneau, QStringLiteral("Objet"), true);
  menu_.AddSection(pPiece->Panneau, QStringLiteral("Pièce"), true);
  // Both start hidden, so MontrerAnnuler's first call reports a change only when there is
  // something to undo or redo.
  pAction->vmlUndo->hide();
  pAction->vmlRedo->hide();
  // Binding comes last: the lambdas reach into the panels created above.
  Relier();
}

// The editor may outlive the panels within the window's destruction.
TPanneaux::~TPanneaux() {
  // The editor's callbacks capture this, so they are cleared before the panels go away.
  editeur_.OnSelectChange = nullptr;
  editeur_.OnMouseWheel = nullptr;
  editeur_.ReadLength = nullptr;
}

void TPanneaux::Relier() {
  editeur_.OnSelectChange = [this] { SelectionChange(); };
  editeur_.OnMouseWheel = [this](Qt::KeyboardModifiers, int delta, TPoint pointer) { return Molette(delta, pointer); };
  editeur_.ReadLength = [this](const std::string& texte) { return LireLongueur(texte); };
  // Only the user's choice of end A or B raises activated; it refills the panels instead of
  // writing to the plan.
  for (QComboBox* ab : {pMur->cbMurPointAB, pTrou->cbTrouPointAB})
    connect(ab, &QComboBox::activated, this, [this] { SelectionChange(); });
  for (TUnitEdit* entree : {pMur->ueMurLong, pMur->ueMurEpais})
    entree->OnChange = [this](TUnitEdit& source) { MurChange(&source); };
  for (TUnitEdit* entree : {pTrou->ueTrouLarge, pTrou->ueTroudCoin1})
    entree->OnChange = [this](TUnitEdit& source) { TrouChange(&source); };
  for (QComboBox* liste : {pTrou->cbTrouSorte, pTrou->cbTrouVolet})
    connect(liste, &QComboBox::currentIndexChanged, this, [this, liste] { TrouChange(liste); });
  connect(pTrou->cbTrouCote, &QCheckBox::clicked, this, [this] { TrouChange(pTrou->cbTrouCote); });
  RelierObjet();
  for (TvrelMenuLabel* suppression : {pMur->vmlMurSupprime, pTrou->vmlTrouSupprime, pObjet->vmlObjetSupprime})
    suppression->OnClick = [this] { editeur_.DeleteSelection(); };

  connect(pPiece->ePieceNom, &QLineEdit::textChanged, this, [this] { PieceChange(pPiece->ePieceNom); });
  connect(pPiece->cbPieceSorte, &QComboBox::currentIndexChanged, this, [this] { PieceChange(pPiece->cbPieceSorte); });
  pPiece->sPieceCouleur->OnMouseDown = [this] { sPieceCouleurMouseDown(); };

  for (QCheckBox* boite : pAffichage->Cases()) connect(boite, &QCheckBox::clicked, this, [this] { cbVoirClick(); });
  connect(pAffichage->tbZoom, &QSlider::valueChanged, this, [this] { cbZoomChange(); });
  pAffichage->lZoom->OnClick = [this] { pAffichage->tbZoom->setValue(100); };
}

void TPanneaux::RelierObjet() {
  for (TUnitEdit* entree : {pObjet->ueObjetL, pObjet->ueObjetH})
    entree->OnChange = [this](TUnitEdit& source) { ObjetChange(&source); };
  connect(pObjet->seObjetA, &QSpinBox::valueChanged, this, [this] { ObjetChange(pObjet->seObjetA); });
  connect(pObjet->eObjetNom, &QLineEdit::textChanged, this, [this] { ObjetChange(pObjet->eObjetNom); });
  connect(pObjet->cbObjetBordure, &QCheckBox::clicked, this, [this] { ObjetChange(pObjet->cbObjetBordure); });
  pObjet->vmlObjetDuplique->OnClick = [this] { vmlObjetDupliqueClick(); };
  pObjet->vmlObjetRechercheImage->OnClick = [this] {
    if (OnRechercheImage) OnRechercheImage();
  };
  pObjet->vmlObjetSupprimeImage->OnClick = [this] { vmlObjetSupprimeImageClick(); };
}

void TPanneaux::SelectionChange() {
  // A selection change raised by an edit while it writes does not refill the panels under that
  // edit.
  if (application_) return;
  {
    // The rollback clears the flag at the end of the block, even if filling throws, before
    // Arranger runs.
    const QScopedValueRollback remplissage(remplissage_, true);
    const TBlomaPlan& plan = editeur_.Plan;
    pFichier->mlSauverPlan->setVisible(plan.WallCount > 0 && !site_);
    pObjet->vmlObjetDuplique->setVisible(plan.Selected(selObject) > 0);
    pAction->vmlAddObjet->setVisible(plan.WallCount > 3);
    pAction->vmlTelemetreLaser->setVisible(plan.WallCount > 3);
    MontrerAnnuler();

    // SelIndex 0 means nothing is selected; only then does the file panel show.
    pFichier->Panneau->setVisible(plan.SelIndex == 0);
    pAffichage->Panneau->setVisible(plan.SelIndex == 0 && !site_);
    // ElementAffiche later checks edits against this kind and index.
    kindAffiche_ = plan.SelKind;
    indexAffiche_ = plan.SelIndex;
    const int32_t trou = plan.Selected(selOpening);
    const int32_t mur = plan.Selected(selWall);
    const int32_t objet = plan.Selected(selObject);
    const int32_t piece = plan.Selected(selRoom);
    pTrou->Panneau->setVisible(trou > 0);
    pMur->Panneau->setVisible(mur > 0);
    pObjet->Panneau->setVisible(objet > 0);
    pPiece->Panneau->setVisible(piece > 0);

    if (trou > 0) pTrou->Remplir(plan, trou);
    if (mur > 0) pMur->Remplir(editeur_.Plan, mur);
    if (objet > 0) pObjet->Remplir(plan, objet);
    if (piece > 0) pPiece->Remplir(plan, piece);
  }
  Arranger();
}

void TPanneaux::MontrerSite(bool site) {
  site_ = site;
  if (site) {
    for (QWidget* panneau : {pFichier->Panneau, pAction->Panneau, pAffichage->Panneau, pMur->Panneau, pTrou->Panneau})
      panneau->hide();
  } else {
    pAction->Panneau->show();
    pAffichage->Panneau->show();
  }
}

// "Action" and "Fichier" first: their commands come and go the most.
void TPanneaux::Arranger() {
  menu_.FitSection(*SectionAction);
  menu_.FitSection(*SectionFichier);
  for (TvrelMenuItem* section : menu_.Sections())
    if (section != SectionAction && section != SectionFichier) menu_.FitSection(*section);
  menu_.Arrange(true);
}

bool TPanneaux::MontrerAnnuler() {
  const TUndoJournal& journal = editeur_.Journal;
  const bool annuler = journal.CanUndo();
  const bool retablir = journal.CanRedo();
  // A button changes when its hidden state equals its new visibility: Annuler hidden with
  // something to undo gives true.
  const bool change = pAction->vmlUndo->isHidden() == annuler || pAction->vmlRedo->isHidden() == retablir;
  pAction->vmlUndo->setVisible(annuler);
  pAction->vmlRedo->setVisible(retablir);
  if (annuler) pAction->vmlUndo->setToolTip(QString::fromStdString(journal.LastLabel()));
  if (retablir) pAction->vmlRedo->setToolTip(QString::fromStdString("Rétablir : " + journal.RedoLabel()));
  return change;
}

std::optional<int32_t> TPanneaux::LireLongueur(const std::string& texte) const {
  const TUnitEdit& longueur = *pMur->ueMurLong;
  const TTexteLu lu = longueur.ParseText(texte);
  // Any letter counts as a typed unit.
  const bool uniteTapee =
      std::any_of(texte.begin(), texte.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  if (uniteTapee && longueur.UniteRefusee(lu.Unite)) return std::nullopt;
  // With no unit typed, the number is read in the unit the box shows.
  const double mm = longueur.VersBase(lu.Nombre, uniteTapee ? lu.Unite : longueur.Unite());
  // Longer than any plan can hold is no length either.
  if (!(mm >= 1 && mm <= 1e8)) return std::nullopt;
  return static_cast<int32_t>(std::lround(mm));
}

int32_t TPanneaux::ElementAffiche(TSelKind kind) const {
  const TBlomaPlan& plan = editeur_.Plan;
  // The index is checked again, as the element may have been deleted since the panels were filled.
  const bool existe = kind == selWall      ? plan.HasWall(indexAffiche_)
                      : kind == selOpening ? plan.HasOpening(indexAffiche_)
                      : kind == selObject  ? plan.HasObject(indexAffiche_)
                                           : kind == selRoom && plan.HasRoom(indexAffiche_);
  return kindAffiche_ == kind && existe ? indexAffiche_ : 0;
}

void TPanneaux::Journaliser(const std::string& label, const std::string& fusion) {
  editeur_.AddUndo(label, fusion);
  // A name typed letter by letter journals at every letter: the menu is
  // laid out again only when "Annuler" comes or goes.
  if (MontrerAnnuler()) Arranger();
}

bool TPanneaux::EcrirePanneau(TSelKind kind, const std::function<bool(int32_t)>& ecrire) {
  const int32_t element = ElementAffiche(kind);
  // Writes made by filling the panels never go back into the plan.
  if (remplissage_ || element <= 0) return false;
  bool change = false;
  try {
    const QScopedValueRollback application(application_, true);
    change = ecrire(element);
  } catch (const std::overflow_error&) {
    editeur_.Plan.Status(kMessageHorsDimensions);
  }
  if (change) editeur_.Repaint();
  return change;
}

void TPanneaux::MurChange(const QObject* source) {
  if (EcrirePanneau(selWall, [&](int32_t mur) { return pMur->Appliquer(editeur_.Plan, mur, source); }))
    Journaliser("Modification mur");
}

void TPanneaux::TrouChange(const QObject* source) {
  const bool change =
      EcrirePanneau(selOpening, [&](int32_t trou) { return pTrou->Appliquer(editeur_.Plan, trou, source); });
  // The panel is refilled even when nothing changed, except while it is already being filled.
  if (const int32_t trou = ElementAffiche(selOpening); trou > 0 && !remplissage_) {
    // The panel shows where the opening ended up within its wall.
    const QScopedValueRollback remplissage(remplissage_, true);
    pTrou->Remplir(editeur_.Plan, trou);
  }
  if (change) Journaliser("Modification ouverture");
}

void TPanneaux::ObjetChange(const QObject* source) {
  const int32_t objet = ElementAffiche(selObject);
  if (!EcrirePanneau(selObject, [&](int32_t o) { return pObjet->Appliquer(editeur_.Plan, o, source); })) return;
  // A name typed letter by letter, or a rotation stepped, is one edit.
  const char* champ = source == pObjet->eObjetNom ? "nom objet " : source == pObjet->seObjetA ? "rotation objet " : "";
  Journaliser("Modification objet", *champ ? champ + std::to_string(objet) : std::string());
}

void TPanneaux::PieceChange(const QObject* source) {
  const int32_t piece = ElementAffiche(selRoom);
  if (!EcrirePanneau(selRoom, [&](int32_t p) { return pPiece->Appliquer(editeur_.Plan, p, source); })) return;
  // Rooms are keyed by their hash, not by their index.
  Journaliser("Modification pièce",
              source == pPiece->ePieceNom ? "nom pièce " + editeur_.Plan.Room(piece).hash : std::string());
}

void TPanneaux::sPieceCouleurMouseDown() {
  const QColor actuelle = pPiece->sPieceCouleur->Couleur();
  const std::optional<uint32_t> choisie =
      prompts_.AskColour(RGB(static_cast<uint8_t>(actuelle.red()), static_cast<uint8_t>(actuelle.green()),
                             static_cast<uint8_t>(actuelle.blue())));
  if (!choisie) return;
  // The chosen colour is unpacked with red in the low byte and blue in bits 16–23, so 0xFF8000
  // gives red 0, green 0x80 and blue 0xFF.
  pPiece->sPieceCouleur->SetCouleur(QColor(*choisie & 0xFF, (*choisie >> 8) & 0xFF, (*choisie >> 16) & 0xFF));
  PieceChange(pPiece->sPieceCouleur);
}

void TPanneaux::cbVoirClick() {
  // Skips the clicks raised while an edit or ShowZoom writes.
  if (application_) return;
  pAffichage->Appliquer(editeur_.Plan);
  Arranger();
  editeur_.Repaint();
}

void TPanneaux::MontrerObjets() {
  if (pAffichage->cbVoirObjet->isChecked()) return;
  pAffichage->cbVoirObjet->setChecked(true);
  // setChecked does not raise clicked, so the handler is called directly.
  cbVoirClick();
}

void TPanneaux::vmlObjetDupliqueClick() {
  const int32_t objet = ElementAffiche(selObject);
  if (objet <= 0) return;
  try {
    editeur_.Plan.DuplicateObject(objet);
  } catch (const std::out_of_range& e) {
    prompts_.ShowError(MessagePlanPlein(e));
    return;
  }
  editeur_.Repaint();
  Journaliser("Dupliquer un objet");
}

void TPanneaux::vmlObjetSupprimeImageClick() {
  // The question comes first; declining leaves the object untouched.
  if (!prompts_.AskYesNo(Traduire("BLOMA_OBJET_SUPP_IMAGE"))) return;
  const int32_t objet = ElementAffiche(selObject);
  if (objet <= 0) return;
  TObjet& o = editeur_.Plan.Object(objet);
  o.picture.reset();
  o.thumbnail.reset();
  o.cle.clear();
  editeur_.Repaint();
  Journaliser("Supprimer l'image");
  // Refills the object panel so it shows the picture is gone.
  SelectionChange();
}

}  // namespace ostralune
