// ostralune-galerie: draws the furniture pictures of the service's gallery,
// seen from above as on a plan, and writes them as JPEG files into the
// folder it is given. Each picture has the proportions of the piece of
// furniture, so that it fills an object of that size without distortion;
// the back of a piece (a sofa's backrest, a bed's headboard) is at the top.
//
//   ostralune-galerie DOSSIER

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// The longer side of every picture, in pixels.
constexpr double kCotePixels = 480;
// Quality on Qt's 0 to 100 scale, given to QImage::save.
constexpr int kQualiteJpeg = 90;

const QColor kTrait(60, 60, 66);
const QColor kBlanc(252, 252, 250);
// Metal parts: handles, taps, drains and the plate on the desk.
const QColor kChrome(175, 182, 190);

QPen Trait(const QColor& couleur = kTrait, double pixels = 1.6) {
  QPen trait(couleur, pixels);
  trait.setCosmetic(true);  // the same line on every picture, whatever its scale
  trait.setJoinStyle(Qt::RoundJoin);
  return trait;
}

// From `haut` at the top of the rectangle to `bas` at its bottom.
QLinearGradient Degrade(const QRectF& r, const QColor& haut, const QColor& bas) {
  // Top-left to bottom-left makes the colour change only vertically.
  QLinearGradient degrade(r.topLeft(), r.bottomLeft());
  degrade.setColorAt(0, haut);
  degrade.setColorAt(1, bas);
  return degrade;
}

// Rayon is in the painter's units, millimetres once Image has scaled the painter; the outline
// stays cosmetic.
void Forme(QPainter& p, const QRectF& r, double rayon, const QBrush& fond, const QColor& trait = kTrait) {
  p.setPen(Trait(trait));
  p.setBrush(fond);
  p.drawRoundedRect(r, rayon, rayon);
}

// A wooden top of any outline: a soft gradient and a few wavy grain lines
// along its length, the same at every run.
void Bois(QPainter& p, const QPainterPath& contour, const QColor& bois) {
  const QRectF r = contour.boundingRect();
  p.setPen(Trait());
  // The top runs from slightly lighter at the back to slightly darker at the front.
  p.setBrush(Degrade(r, bois.lighter(112), bois.darker(104)));
  p.drawPath(contour);
  // The fixed seed 7 gives the same grain on every run and every call, so two tops of the same
  // size get identical veins.
  std::mt19937 hasard(7);
  std::uniform_real_distribution<double> ecart(-0.5, 0.5);
  p.save();
  // Clipping to the outline keeps the grain inside curved shapes such as the round table; restore
  // lifts the clip afterwards.
  p.setClipPath(contour);
  p.setPen(Trait(bois.darker(118), 1.0));
  p.setBrush(Qt::NoBrush);
  // Grain runs along the longer side: on the 1600 by 900 table the lines cross the 1600 mm width.
  const bool enLargeur = r.width() >= r.height();
  const double longueur = enLargeur ? r.width() : r.height();
  const double travers = enLargeur ? r.height() : r.width();
  // Lines sit at steps of a ninth of the cross dimension, starting one ninth in and stopping
  // before the far edge.
  for (double t = travers / 9; t < travers; t += travers / 9) {
    QPainterPath veine;
    // Each line is shifted by up to travers/40 either way, since ecart is within ±0.5 and is
    // multiplied by travers/20.
    const double decalage = t + ecart(hasard) * travers / 20;
    const auto point = [&](double l, double d) {
      return enLargeur ? QPointF(r.left() + l, r.top() + d) : QPointF(r.left() + d, r.top() + l);
    };
    veine.moveTo(point(0, decalage));
    const double onde = travers / 40;
    // The control points bend the line one way then the other by 0.5 to 1.5 times onde, a wave of
    // about travers/40.
    veine.cubicTo(point(longueur / 3, decalage + onde * (1 + ecart(hasard))),
                  point(2 * longueur / 3, decalage - onde * (1 + ecart(hasard))), point(longueur, decalage));
    p.drawPath(veine);
  }
  p.restore();
  // The outline is drawn again last so it covers the grain's ends at the edge.
  p.setPen(Trait());
  p.setBrush(Qt::NoBrush);
  p.drawPath(contour);
}

void Bois(QPainter& p, const QRectF& r, double rayon, const QColor& bois) {
  QPainterPath contour;
  contour.addRoundedRect(r, rayon, rayon);
  Bois(p, contour, bois);
}

// A seat for `places` people: frame, armrests, backrest, then the cushions.
void Siege(QPainter& p, const QRectF& r, int places, const QColor& tissu, double accoudoir, double dossier) {
  // Frame, then armrests over its sides, then the backrest between them, then the cushions: each
  // shape covers the earlier ones, so this order decides what stays visible.
  Forme(p, r, accoudoir / 3, tissu.darker(125));
  const QRectF gauche(r.left(), r.top(), accoudoir, r.height());
  const QRectF droite(r.right() - accoudoir, r.top(), accoudoir, r.height());
  for (const QRectF& bras : {gauche, droite}) {
    QLinearGradient volume(bras.topLeft(), bras.topRight());
    volume.setColorAt(0, tissu.darker(112));
    volume.setColorAt(0.5, tissu.lighter(108));
    volume.setColorAt(1, tissu.darker(112));
    Forme(p, bras, accoudoir / 3, volume);
  }
  const QRectF dos(r.left() + accoudoir, r.top(), r.width() - 2 * accoudoir, dossier);
  Forme(p, dos, dossier / 5, Degrade(dos, tissu.darker(125), tissu.darker(108)));

  // For the sofa, r is 2073.75 mm wide after the 13.125 mm margins, so each place gets (2073.75 −
  // 400) / 3 ≈ 558 mm.
  const double largeur = (r.width() - 2 * accoudoir) / places;
  // The gap between cushions scales with depth: the sofa's 873.75 mm gives about 11 mm.
  const double jeu = r.height() / 80;
  for (int i = 0; i < places; ++i) {
    const double x = r.left() + accoudoir + i * largeur;
    // The seat starts at 0.9 of the backrest depth, so it overlaps the backrest's lower edge, and
    // ends one gap above the bottom.
    const QRectF assise(x + jeu, r.top() + dossier * 0.9, largeur - 2 * jeu,
                        r.bottom() - jeu - r.top() - dossier * 0.9);
    Forme(p, assise, largeur / 9, Degrade(assise, tissu, tissu.lighter(118)));
    // The back cushion spans 0.45 to 1.2 backrest depths, lying over both backrest and seat.
    const QRectF coussin(x + 2 * jeu, r.top() + dossier * 0.45, largeur - 4 * jeu, dossier * 0.75);
    Forme(p, coussin, dossier / 4, Degrade(coussin, tissu.darker(110), tissu.lighter(106)));
  }
}

// Armrests 200 mm wide and a backrest 230 mm deep, in the painter's millimetres.
void Canape(QPainter& p, const QRectF& r) { Siege(p, r, 3, QColor(84, 110, 145), 200, 230); }

void Fauteuil(QPainter& p, const QRectF& r) { Siege(p, r, 1, QColor(176, 100, 68), 170, 210); }

void Lit(QPainter& p, const QRectF& r) {
  const QColor bois(140, 98, 62);
  Bois(p, r, 30, bois);
  // A 90 mm headboard band across the top, drawn over the wooden frame.
  Forme(p, QRectF(r.left(), r.top(), r.width(), 90), 25, bois.darker(125));
  const QRectF matelas = r.adjusted(45, 90, -45, -40);
  Forme(p, matelas, 40, QColor(244, 244, 238));
  // Gaps of 60 mm on each side and between make 60 + w + 60 + w + 60 the mattress width: for the
  // bed, (1485 − 180) / 2 = 652.5 mm per pillow.
  const double largeurOreiller = (matelas.width() - 180) / 2;
  for (int i = 0; i < 2; ++i) {
    const QRectF oreiller(matelas.left() + 60 + i * (largeurOreiller + 60), matelas.top() + 60, largeurOreiller, 330);
    Forme(p, oreiller, 90, Degrade(oreiller, kBlanc, QColor(228, 230, 232)), QColor(150, 150, 155));
  }
  // The folded sheet sits 560 mm below the top, under the pillows, which end 480 mm from the top.
  const QRectF drap(r.left() + 25, r.top() + 560, r.width() - 50, 150);
  Forme(p, drap, 30, QColor(238, 238, 232), QColor(150, 150, 155));
  const QColor couette(116, 160, 172);
  // The duvet starts 20 mm above the sheet's lower edge, overlapping it, and ends 20 mm above the
  // frame's bottom.
  const QRectF dessus(r.left() + 20, drap.bottom() - 20, r.width() - 40, r.bottom() - 20 - drap.bottom() + 20);
  Forme(p, dessus, 40, Degrade(dessus, couette.lighter(112), couette.darker(108)));
  p.setPen(Trait(couette.darker(120), 1.0));
  // Quilting lines at each quarter of the duvet's height, none within 60 mm of its bottom.
  for (double y = dessus.top() + dessus.height() / 4; y < dessus.bottom() - 60; y += dessus.height() / 4) {
    p.drawLine(QPointF(dessus.left() + 40, y), QPointF(dessus.right() - 40, y));
  }
}

void Table(QPainter& p, const QRectF& r) {
  Bois(p, r, 40, QColor(168, 122, 78));
  // A runner centred on the top, 60% of its width and 26% of its depth.
  const QRectF chemin(r.left() + r.width() * 0.2, r.center().y() - r.height() * 0.13, r.width() * 0.6,
                      r.height() * 0.26);
  Forme(p, chemin, 10, QColor(226, 216, 196), QColor(170, 150, 120));
}

void TableRonde(QPainter& p, const QRectF& r) {
  QPainterPath contour;
  contour.addEllipse(r);
  Bois(p, contour, QColor(160, 112, 70));
}

void Chaise(QPainter& p, const QRectF& r) {
  const QColor bois(150, 104, 64);
  // The seat begins 60 mm below the top, so the 90 mm backrest drawn last covers its back edge.
  const QRectF assise(r.left() + 25, r.top() + 60, r.width() - 50, r.height() - 85);
  Forme(p, assise, 60, Degrade(assise, bois, bois.lighter(118)));
  const QRectF coussin = assise.adjusted(45, 70, -45, -45);
  Forme(p, coussin, 50, Degrade(coussin, QColor(196, 70, 60), QColor(214, 96, 80)), QColor(130, 50, 45));
  const QRectF dossier(r.left(), r.top(), r.width(), 90);
  Forme(p, dossier, 40, Degrade(dossier, bois.darker(130), bois.darker(112)));
}

void Armoire(QPainter& p, const QRectF& r) {
  const QColor bois(196, 160, 112);
  Bois(p, r, 12, bois);
  p.setBrush(Qt::NoBrush);
  p.setPen(Trait(bois.darker(135), 1.0));
  // An inner outline 30 mm inside the top's edge.
  p.drawRect(r.adjusted(30, 30, -30, -30));
  // The doors open on the front, at the bottom of the picture.
  const QRectF facade(r.left(), r.bottom() - 45, r.width(), 45);
  Forme(p, facade, 6, bois.darker(118));
  p.setPen(Trait());
  p.drawLine(QPointF(r.center().x(), facade.top()), QPointF(r.center().x(), facade.bottom()));
  // Each handle is 40 mm wide from these x, spanning −70 to −30 and +30 to +70 from the centre:
  // symmetric about the line between the doors.
  for (const double x : {r.center().x() - 70, r.center().x() + 30}) {
    Forme(p, QRectF(x, facade.top() + 10, 40, 25), 8, kChrome);
  }
}

void Bureau(QPainter& p, const QRectF& r) {
  Bois(p, r, 25, QColor(206, 178, 138));
  const QColor sombre(52, 56, 62);
  const double milieu = r.center().x();
  Forme(p, QRectF(milieu - 90, r.top() + 130, 180, 90), 20, kChrome);
  Forme(p, QRectF(milieu - 280, r.top() + 80, 560, 60), 15, sombre);
  const QRectF clavier(milieu - 220, r.top() + 410, 440, 150);
  Forme(p, clavier, 15, QColor(80, 84, 92));
  p.setPen(Trait(QColor(120, 124, 132), 1.0));
  for (double y = clavier.top() + 30; y < clavier.bottom() - 10; y += 30) {
    p.drawLine(QPointF(clavier.left() + 20, y), QPointF(clavier.right() - 20, y));
  }
  Forme(p, QRectF(milieu + 300, r.top() + 440, 65, 105), 32, sombre);
  // save and restore confine the translation and rotation to the sheet, so the lamp after it is
  // placed in unrotated coordinates.
  p.save();
  p.translate(r.left() + 230, r.top() + 400);
  p.rotate(-12);
  // Centred on the origin, this 210 by 297 mm sheet turns 12° about its own centre.
  Forme(p, QRectF(-105, -150, 210, 297), 4, kBlanc, QColor(150, 150, 155));
  p.restore();
  QRadialGradient lampe(QPointF(r.right() - 170, r.top() + 170), 95);
  lampe.setColorAt(0, QColor(255, 238, 180));
  lampe.setColorAt(1, QColor(210, 180, 110));
  p.setPen(Trait());
  p.setBrush(lampe);
  p.drawEllipse(QPointF(r.right() - 170, r.top() + 170), 95, 95);
}

// A white appliance and its basin; the taps sit on the edge `robinet`.
void Sanitaire(QPainter& p, const QRectF& r, const QRectF& bassin, double rayonBassin, const QPointF& robinet,
               const QPointF& bonde) {
  Forme(p, r, 60, Degrade(r, kBlanc, QColor(236, 238, 240)), QColor(110, 116, 124));
  Forme(p, bassin, rayonBassin, Degrade(bassin, QColor(168, 204, 228), QColor(206, 228, 242)), QColor(110, 130, 150));
  p.setPen(Trait(QColor(90, 96, 104)));
  p.setBrush(kChrome);
  p.drawEllipse(bonde, 28, 28);
  // The tap bar is 140 mm tall, centred on robinet, with a knob 95 mm above and below that centre.
  p.drawRoundedRect(QRectF(robinet.x() - 25, robinet.y() - 70, 50, 140), 20, 20);
  p.drawEllipse(robinet + QPointF(0, -95), 30, 30);
  p.drawEllipse(robinet + QPointF(0, 95), 30, 30);
}

void Baignoire(QPainter& p, const QRectF& r) {
  // The basin leaves 150 mm at the left end for the taps set 75 mm from that edge, and 75 mm on
  // the other three sides.
  const QRectF bassin = r.adjusted(150, 75, -75, -75);
  Sanitaire(p, r, bassin, 180, QPointF(r.left() + 75, r.center().y()), QPointF(bassin.left() + 90, r.center().y()));
}

void Lavabo(QPainter& p, const QRectF& r) {
  // The 130 mm above the basin holds the tap bar from r.top + 25 and the knobs 60 mm down.
  const QRectF bassin = r.adjusted(80, 130, -80, -50);
  Forme(p, r, 40, Degrade(r, kBlanc, QColor(236, 238, 240)), QColor(110, 116, 124));
  QPainterPath ovale;
  ovale.addEllipse(bassin);
  p.setPen(Trait(QColor(110, 130, 150)));
  p.setBrush(Degrade(bassin, QColor(168, 204, 228), QColor(214, 232, 244)));
  p.drawPath(ovale);
  p.setPen(Trait(QColor(90, 96, 104)));
  p.setBrush(kChrome);
  p.drawEllipse(bassin.center(), 22, 22);
  p.drawRoundedRect(QRectF(r.center().x() - 22, r.top() + 25, 44, 120), 18, 18);
  p.drawEllipse(QPointF(r.center().x() - 85, r.top() + 60), 26, 26);
  p.drawEllipse(QPointF(r.center().x() + 85, r.top() + 60), 26, 26);
}

// One picture: its size in millimetres, largeur across the picture and profondeur down it, and the
// function that draws it into that rectangle.
struct Meuble {
  const char* nom;    // the file's name, which the service also labels
  double largeur;     // millimetres
  double profondeur;  // millimetres
  void (*dessiner)(QPainter&, const QRectF&);
};

constexpr Meuble kMeubles[] = {
    {"armoire", 1200, 600, Armoire}, {"baignoire", 1700, 750, Baignoire},
    {"bureau", 1400, 700, Bureau},   {"canape", 2100, 900, Canape},
    {"chaise", 450, 500, Chaise},    {"fauteuil", 850, 850, Fauteuil},
    {"lavabo", 600, 450, Lavabo},    {"lit", 1600, 2000, Lit},
    {"table", 1600, 900, Table},     {"table_ronde", 1100, 1100, TableRonde},
};

QImage Image(const Meuble& meuble) {
  // Pixels per millimetre that fit the longer side to kCotePixels: the 1600 by 2000 bed gives
  // 0.24, hence a 384 by 480 image.
  const double echelle = kCotePixels / std::max(meuble.largeur, meuble.profondeur);
  // Adding 0.5 before truncation rounds each side to the nearest pixel.
  QImage image(static_cast<int>(meuble.largeur * echelle + 0.5), static_cast<int>(meuble.profondeur * echelle + 0.5),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // From here the drawing functions work in millimetres.
  p.scale(echelle, echelle);
  // A thin margin keeps the outline whole.
  const double marge = 3 / echelle;
  meuble.dessiner(p, QRectF(marge, marge, meuble.largeur - 2 * marge, meuble.profondeur - 2 * marge));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // The JPEG writer is a plugin, found through the application.
  QCoreApplication application(argc, argv);
  // Exit code 2 for a wrong argument count, 1 for the failures below.
  if (argc != 2) {
    std::fprintf(stderr, "Usage : ostralune-galerie DOSSIER\n");
    return 2;
  }
  const QDir dossier(QString::fromLocal8Bit(argv[1]));
  // mkpath(".") creates the folder and any missing parents; a folder that already exists passes.
  if (!dossier.mkpath(".")) {
    std::fprintf(stderr, "Le dossier %s ne peut pas être créé.\n", argv[1]);
    return 1;
  }
  for (const Meuble& meuble : kMeubles) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // picture leaves no partial JPEG; the loop stops at the first failure and keeps the pictures
    // already written.
    QSaveFile fichier(dossier.filePath(QString::fromLatin1(meuble.nom) + ".jpg"));
    if (!fichier.open(QIODevice::WriteOnly) || !Image(meuble).save(&fichier, "JPG", kQualiteJpeg) ||
        !fichier.commit()) {
      std::fprintf(stderr, "L'image %s.jpg n'a pas pu être écrite.\n", meuble.nom);
      return 1;
    }
  }
  return 0;
}
