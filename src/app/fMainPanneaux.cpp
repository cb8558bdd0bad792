// The main window's property panels: which one shows for the selection, how
// it is filled from the plan, and how its edits go back into the plan.

#include <QCheckBox>
#include <functional>
#include <stdexcept>

#include "app/fMain.h"
#include "common/uCommun.h"
#include "common/uMultilangue.h"
#include "plan/Capacity.h"

namespace ostralune {

namespace {

// Sets a guard flag for one handler, giving back the state it found.
class Garde {
 public:
  // The state found is kept, so a nested guard on a flag that is already set leaves it set when
  // the inner guard ends.
  explicit Garde(bool& drapeau) : drapeau_(drapeau), avant_(drapeau) { drapeau_ = true; }
  ~Garde() { drapeau_ = avant_; }
  Garde(const Garde&) = delete;
  Garde& operator=(const Garde&) = delete;

 private:
  bool& drapeau_;
  bool avant_;
};

}  // namespace

// The wall, opening and object panels take the units so they can show and read lengths in them.
void TfmMain::CreerPanneaux() {
  pFichier = std::make_unique<TpFichier>();
  pAction = std::make_unique<TpAction>();
  pAffichage = std::make_unique<TpAffichage>();
  pMur = std::make_unique<TpMur>(Unites);
  pTrou = std::make_unique<TpTrou>(Unites);
  pObjet = std::make_unique<TpObjet>(Unites);
  pPiece = std::make_unique<TpPiece>();
}

// Each control calls the handler of its panel with itself as source, so Appliquer knows which
// field changed; all three delete buttons delete the current selection, whatever its kind.
void TfmMain::RelierPanneaux() {
  for (QComboBox* ab : {pMur->cbMurPointAB, pTrou->cbTrouPointAB})
    connect(ab, &QComboBox::activated, this, [this] { SelectionChange(); });
  for (TUnitEdit* entree : {pMur->ueMurLong, pMur->ueMurEpais})
    entree->OnChange = [this](TUnitEdit& source) { MurChange(&source); };
  for (TUnitEdit* entree : {pTrou->ueTrouLarge, pTrou->ueTroudCoin1})
    entree->OnChange = [this](TUnitEdit& source) { TrouChange(&source); };
  for (QComboBox* liste : {pTrou->cbTrouSorte, pTrou->cbTrouVolet})
    connect(liste, &QComboBox::currentIndexChanged, this, [this, liste] { TrouChange(liste); });
  connect(pTrou->cbTrouCote, &QCheckBox::clicked, this, [this] { TrouChange(pTrou->cbTrouCote); });

  for (TUnitEdit* entree : {pObjet->ueObjetL, pObjet->ueObjetH})
    entree->OnChange = [this](TUnitEdit& source) { ObjetChange(&source); };
  connect(pObjet->seObjetA, &QSpinBox::valueChanged, this, [this] { ObjetChange(pObjet->seObjetA); });
  connect(pObjet->eObjetNom, &QLineEdit::textChanged, this, [this] { ObjetChange(pObjet->eObjetNom); });
  connect(pObjet->cbObjetBordure, &QCheckBox::clicked, this, [this] { ObjetChange(pObjet->cbObjetBordure); });
  pObjet->vmlObjetDuplique->OnClick = [this] { vmlObjetDupliqueClick(); };
  pObjet->vmlObjetRechercheImage->OnClick = [this] { RechercherImageClick(); };
  pObjet->vmlObjetSupprimeImage->OnClick = [this] { vmlObjetSupprimeImageClick(); };
  for (TvrelMenuLabel* suppression : {pMur->vmlMurSupprime, pTrou->vmlTrouSupprime, pObjet->vmlObjetSupprime})
    suppression->OnClick = [this] { vmlMurSupprimeClick(); };

  connect(pPiece->ePieceNom, &QLineEdit::textChanged, this, [this] { PieceChange(pPiece->ePieceNom); });
  connect(pPiece->cbPieceSorte, &QComboBox::currentIndexChanged, this, [this] { PieceChange(pPiece->cbPieceSorte); });
  pPiece->sPieceCouleur->OnMouseDown = [this] { sPieceCouleurMouseDown(); };

  for (QCheckBox* boite : pAffichage->Cases()) connect(boite, &QCheckBox::clicked, this, [this] { cbVoirClick(); });
  connect(pAffichage->tbZoom, &QSlider::valueChanged, this, [this] { cbZoomChange(); });
  pAffichage->lZoom->OnClick = [this] { lZoomClick(); };
}

void TfmMain::SelectionChange() {
  // While a panel writes to the plan, refilling it would overwrite the values being applied.
  if (Applying) return;
  {
    // Filling is set while panels are filled so that the change signals they raise are ignored by
    // EcrirePanneau.
    Garde remplissage(Filling);
    const TBlomaPlan& plan = Editeur->Plan;
    pFichier->mlSauverPlan->setVisible(plan.WallCount > 0 && !ModeSite);
    pObjet->vmlObjetDuplique->setVisible(plan.Selected(selObject) > 0);
    // Adding objects and the laser rangefinder are only offered once the plan has more than three
    // walls.
    pAction->vmlAddObjet->setVisible(plan.WallCount > 3);
    pAction->vmlTelemetreLaser->setVisible(plan.WallCount > 3);
    MontrerAnnuler();

    pFichier->Panneau->setVisible(plan.SelIndex == 0);
    pAffichage->Panneau->setVisible(plan.SelIndex == 0 && !ModeSite);
    // Remembers what the panels show; later edits go to this element through ElementAffiche.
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
    if (mur > 0) pMur->Remplir(Editeur->Plan, mur);
    if (objet > 0) pObjet->Remplir(plan, objet);
    if (piece > 0) pPiece->Remplir(plan, piece);
  }
  // After the guard ends, so Filling is already restored to what it was before.
  MenuArrangeItems();
}

// Returns whether the button's visibility flips: hidden while undo becomes possible, or shown
// while it stops being possible; otherwise false.
bool TfmMain::MontrerAnnuler() {
  const bool annuler = Editeur->Journal.CanUndo();
  const bool change = pAction->vmlUndo->isHidden() == annuler;
  pAction->vmlUndo->setVisible(annuler);
  if (annuler) pAction->vmlUndo->setToolTip(QString::fromStdString(Editeur->Journal.LastLabel()));
  return change;
}

// Gives the shown index only when the kind asked for is the one shown and that element still
// exists; for a shown wall 5 that was deleted it gives 0, so no edit reaches the plan.
int32_t TfmMain::ElementAffiche(TSelKind kind) const {
  const TBlomaPlan& plan = Editeur->Plan;
  const bool existe = kind == selWall      ? plan.HasWall(indexAffiche_)
                      : kind == selOpening ? plan.HasOpening(indexAffiche_)
                      : kind == selObject  ? plan.HasObject(indexAffiche_)
                                           : kind == selRoom && plan.HasRoom(indexAffiche_);
  return kindAffiche_ == kind && existe ? indexAffiche_ : 0;
}

void TfmMain::JournaliserPanneau(const std::string& label, const std::string& fusion) {
  Editeur->AddUndo(label, fusion);
  // A name typed letter by letter journals at every letter: the menu is
  // laid out again only when "Annuler" comes or goes.
  if (MontrerAnnuler()) MenuArrangeItems();
}

// Nothing is written while panels are being filled or when no element of this kind is shown; an
// overflow becomes a status message and counts as no change, and only a change repaints.
bool TfmMain::EcrirePanneau(TSelKind kind, const std::function<bool(int32_t)>& ecrire) {
  const int32_t element = ElementAffiche(kind);
  if (Filling || element <= 0) return false;
  bool change = false;
  try {
    // Set during the write so that selection callbacks raised by the plan's change do not refill
    // the panel.
    Garde application(Applying);
    change = ecrire(element);
  } catch (const std::overflow_error&) {
    Editeur->Plan.Status(kMessageHorsDimensions);
  }
  if (change) Editeur->Repaint();
  return change;
}

void TfmMain::MurChange(const QObject* source) {
  if (EcrirePanneau(selWall, [&](int32_t mur) { return pMur->Appliquer(Editeur->Plan, mur, source); }))
    JournaliserPanneau("Modification mur");
}

void TfmMain::TrouChange(const QObject* source) {
  const bool change =
      EcrirePanneau(selOpening, [&](int32_t trou) { return pTrou->Appliquer(Editeur->Plan, trou, source); });
  // The refill also follows a rejected or unchanged value, so the panel always shows the plan's
  // actual values.
  if (const int32_t trou = ElementAffiche(selOpening); trou > 0 && !Filling) {
    // The panel shows where the opening ended up within its wall.
    Garde remplissage(Filling);
    pTrou->Remplir(Editeur->Plan, trou);
  }
  if (change) JournaliserPanneau("Modification ouverture");
}

void TfmMain::ObjetChange(const QObject* source) {
  // Read before the write so the merge key names the object edited, such as "nom objet 7"; other
  // fields get an empty key and are not merged.
  const int32_t objet = ElementAffiche(selObject);
  if (!EcrirePanneau(selObject, [&](int32_t o) { return pObjet->Appliquer(Editeur->Plan, o, source); })) return;
  // A name typed letter by letter, or a rotation stepped, is one edit.
  const char* champ = source == pObjet->eObjetNom ? "nom objet " : source == pObjet->seObjetA ? "rotation objet " : "";
  JournaliserPanneau("Modification objet", *champ ? champ + std::to_string(objet) : std::string());
}

void TfmMain::PieceChange(const QObject* source) {
  const int32_t piece = ElementAffiche(selRoom);
  if (!EcrirePanneau(selRoom, [&](int32_t p) { return pPiece->Appliquer(Editeur->Plan, p, source); })) return;
  // Only edits to the name are merged, keyed on the room's hash, so typing in two different rooms
  // makes two undo entries.
  JournaliserPanneau("Modification pièce",
                     source == pPiece->ePieceNom ? "nom pièce " + Editeur->Plan.Room(piece).hash : std::string());
}

void TfmMain::sPieceCouleurMouseDown() {
  const QColor actuelle = pPiece->sPieceCouleur->Couleur();
  const std::optional<uint32_t> choisie =
      prompts_.AskColour(RGB(static_cast<uint8_t>(actuelle.red()), static_cast<uint8_t>(actuelle.green()),
                             static_cast<uint8_t>(actuelle.blue())));
  if (!choisie) return;
  // RGB packs red in the low byte, so 0x336699 unpacks to red 0x99, green 0x66, blue 0x33.
  pPiece->sPieceCouleur->SetCouleur(QColor(*choisie & 0xFF, (*choisie >> 8) & 0xFF, (*choisie >> 16) & 0xFF));
  // The swatch already shows the new colour, so PieceChange reads it like any other field.
  PieceChange(pPiece->sPieceCouleur);
}

void TfmMain::cbVoirClick() {
  // Display boxes changed while a panel writes to the plan are not applied back to it.
  if (Applying) return;
  pAffichage->Appliquer(Editeur->Plan);
  MenuArrangeItems();
  Editeur->Repaint();
}

void TfmMain::vmlObjetDupliqueClick() {
  const int32_t objet = ElementAffiche(selObject);
  if (objet <= 0) return;
  try {
    Editeur->Plan.DuplicateObject(objet);
  } catch (const std::out_of_range& e) {
    prompts_.ShowError(MessagePlanPlein(e));
    return;
  }
  Editeur->Repaint();
  JournaliserPanneau("Dupliquer un objet");
}

void TfmMain::vmlObjetSupprimeImageClick() {
  // The user is asked before the shown object is checked; if it has disappeared meanwhile, the
  // answer does nothing.
  if (!prompts_.AskYesNo(Traduire("BLOMA_OBJET_SUPP_IMAGE"))) return;
  const int32_t objet = ElementAffiche(selObject);
  if (objet <= 0) return;
  TObjet& o = Editeur->Plan.Object(objet);
  o.picture.reset();
  o.thumbnail.reset();
  o.cle.clear();
  Editeur->Repaint();
  JournaliserPanneau("Supprimer l'image");
  // Refills the panel so it reflects the object without a picture.
  SelectionChange();
}

// Deletes the editor's current selection, whichever delete button was clicked.
void TfmMain::vmlMurSupprimeClick() { Editeur->DeleteSelection(); }

}  // namespace ostralune
